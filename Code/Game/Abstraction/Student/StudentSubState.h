#pragma once
#include <cstdint>

namespace Game::Abstraction::Student {

// The outcome of a student's visit. The values below Fail are the good outcomes.
enum class StudentSubState : int32_t { Default = 0, Finished = 1, Fail = 2, GiveUp = 3 };

}  // namespace Game::Abstraction::Student
