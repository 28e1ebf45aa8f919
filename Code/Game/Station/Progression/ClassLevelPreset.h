#pragma once
// One block of class levels (majorLevelBreakpoint of them): minor levels cost baseCost +
// baseCostStep x (minor level - 1) and add minorLevelRewardBonus to the tuition; the last,
// major, level costs majorCost and carries the block's tuition bonus, exam bonus, change of
// the class's success chance and points. pointRequirement gates every level of the block.
#include <cstdint>
#include <string>

#include "Game/Station/Progression/ClassPropData.h"

namespace Game::Station::Progression {

struct ClassLevelPreset {
    uint32_t baseCost = 0;
    uint32_t baseCostStep = 0;
    uint32_t minorLevelRewardBonus = 0;
    uint32_t majorCost = 0;
    std::string upgradeName;
    uint32_t rewardBonus = 0;
    uint32_t pointRequirement = 0;
    uint32_t pointsBonus = 0;
    int32_t examSuccessRateBonus = 0;
    // A drop of the success chance is a negative number.
    int32_t classSuccessRatePenalty = 0;
    ClassPropData propData;

    template <class V>
    void Fields(V& v) {
        v("baseCost", baseCost)("baseCostStep", baseCostStep)("minorLevelRewardBonus", minorLevelRewardBonus)(
            "majorCost", majorCost)("upgradeName", upgradeName)("rewardBonus", rewardBonus)(
            "pointRequirement", pointRequirement)("pointsBonus", pointsBonus)(
            "examSuccessRateBonus", examSuccessRateBonus)("classSuccessRatePenalty", classSuccessRatePenalty)(
            "propData", propData);
    }
};

}  // namespace Game::Station::Progression
