#pragma once
// What every row of a station's purchase tables holds: its price, the points the bank must hold
// to buy it (they are not spent) and the points the purchase credits. The table fills in the two
// resources when a row is looked up.
#include <cstdint>

#include "Game/Abstraction/IResource.h"

namespace Game::Station::Progression {

struct PricedLevel {
    uint32_t cost = 0;
    uint32_t pointRequirement = 0;
    uint32_t pointBonus = 0;
    Abstraction::IResource* CostResource = nullptr;
    Abstraction::IResource* PointResource = nullptr;

    template <class V>
    void Fields(V& v) {
        v("cost", cost)("pointRequirement", pointRequirement)("pointBonus", pointBonus);
    }
};

}  // namespace Game::Station::Progression
