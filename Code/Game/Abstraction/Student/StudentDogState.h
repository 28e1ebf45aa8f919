#pragma once
#include <cstdint>

namespace Game::Abstraction::Student {

// Whether a student's dog is out with its student.
enum class StudentDogState : int32_t { None = 0, Active = 1 };

}  // namespace Game::Abstraction::Student
