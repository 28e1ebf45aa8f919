#pragma once
// One level of a generation track: its price, the points the bank must hold to buy it (they
// are not spent), the tuition it adds and the points it credits.
#include <cstdint>

#include "Engine/Assets/Fields.h"
#include "Engine/Render/Sprite.h"

namespace Game::Station::Progression {

struct GenerationStationLevel {
    Engine::Render::Sprite* icon = nullptr;
    uint32_t upgradeCost = 0;
    uint32_t pointCost = 0;
    uint32_t upgradeAmount = 0;
    uint32_t pointBonus = 0;

    Engine::Render::Sprite* Icon() const { return icon; }
    uint32_t Cost() const { return upgradeCost; }
    uint32_t PointCost() const { return pointCost; }
    uint32_t Amount() const { return upgradeAmount; }
    uint32_t PointBonus() const { return pointBonus; }

    template <class V>
    void Fields(V& v) {
        v("icon", icon)("upgradeCost", upgradeCost)("pointCost", pointCost)("upgradeAmount", upgradeAmount)(
            "pointBonus", pointBonus);
    }
};

}  // namespace Game::Station::Progression
