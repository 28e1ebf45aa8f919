#pragma once
// An exam station's progression. It does not extend IStudentStationState: the exam station's
// state implements both, and callers reach this side by a cast of the station's state.
#include <cstdint>
#include <string_view>

#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction::Station {

class IExamStationState {
public:
    static constexpr std::string_view TypeName = "IExamStationState";
    virtual ~IExamStationState() = default;
    virtual bool TryUpgradeExperienceBonus(bool invokeEvent) = 0;
    // A percentage.
    virtual int32_t GetStudentTypeSuccessChance(int32_t rank) = 0;
    virtual int32_t ExperienceBonusLevel() const = 0;
    virtual IResource* CostResource() const = 0;
};

}  // namespace Game::Abstraction::Station
