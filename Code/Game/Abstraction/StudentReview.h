#pragma once
// One review of the academy by a student.
#include <cstdint>
#include <string>

#include "Game/Abstraction/Student/StudentSubState.h"

namespace Game::Abstraction {

struct StudentReview {
    int32_t studentId = 0;
    uint32_t rank = 0;
    Student::StudentSubState studentSubState = Student::StudentSubState::Default;
    std::string message;

    // Default and Finished count as positive, Fail and GiveUp do not.
    bool IsPositive() const { return static_cast<int32_t>(studentSubState) < 2; }
};

}  // namespace Game::Abstraction
