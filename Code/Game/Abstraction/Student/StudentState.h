#pragma once
#include <cstdint>

namespace Game::Abstraction::Student {

// The main state of a student. Inactive students wait in the pool.
enum class StudentState : int32_t {
    Inactive = -1,
    Free = 0,
    MovingToStation = 1,
    InQueue = 2,
    Processing = 3,
    Leaving = 4,
};

}  // namespace Game::Abstraction::Student
