#pragma once
// One level of a processing-time table; the table fills in the time change and its resources
// when a level is looked up.
#include <cstdint>

#include "Game/Abstraction/IResource.h"

namespace Game::Station::Progression {

struct ProcessingTimeLevel {
    uint32_t cost = 0;
    uint32_t pointRequirement = 0;
    uint32_t pointBonus = 0;
    // Seconds added to the slot's time (negative to make lessons shorter).
    float UpgradeAmount = 0;
    Abstraction::IResource* CostResource = nullptr;
    Abstraction::IResource* PointResource = nullptr;

    template <class V>
    void Fields(V& v) {
        v("cost", cost)("pointRequirement", pointRequirement)("pointBonus", pointBonus);
    }
};

}  // namespace Game::Station::Progression
