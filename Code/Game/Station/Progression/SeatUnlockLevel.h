#pragma once
// One row of a seat purchase table; the table fills in its two resources when a row is looked up.
#include <cstdint>

#include "Game/Abstraction/IResource.h"

namespace Game::Station::Progression {

struct SeatUnlockLevel {
    uint32_t cost = 0;
    // Points the bank must hold to buy the row (they are not spent).
    uint32_t pointRequirement = 0;
    // Points credited by the purchase.
    uint32_t pointBonus = 0;
    Abstraction::IResource* CostResource = nullptr;
    Abstraction::IResource* PointResource = nullptr;

    template <class V>
    void Fields(V& v) {
        v("cost", cost)("pointRequirement", pointRequirement)("pointBonus", pointBonus);
    }
};

}  // namespace Game::Station::Progression
