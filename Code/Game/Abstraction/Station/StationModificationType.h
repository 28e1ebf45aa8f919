#pragma once
#include <cstdint>

namespace Game::Abstraction::Station {

// The kinds of station-wide stat modification.
enum class StationModificationType : int32_t {
    IncomeBoost = 0,
    ClassSuccess = 1,
    ExamSuccess = 2,
    XpEarned = 3,
    StudyTime = 4,
    RegistrationFee = 5,
};

}  // namespace Game::Abstraction::Station
