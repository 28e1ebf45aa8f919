#pragma once
// A generation station's upgrade table: the tracks (one preset each), what their levels cost and
// the points that gate and reward them.
#include <cstdint>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/Progression/GenerationStationUpgradePreset.h"

namespace Game::Station::Progression {

class GenerationStationUpgrade {
public:
    template <class V>
    void Fields(V& v) {
        v("baseReward", baseReward)("costResource", costResource)("pointsResource", pointsResource)(
            "upgradePresets", upgradePresets);
    }

    uint32_t BaseReward() const { return baseReward; }
    Core::Data::ResourceData* CostResource() const { return costResource; }
    Core::Data::ResourceData* PointsResource() const { return pointsResource; }
    const std::vector<GenerationStationUpgradePreset>& UpgradePresets() const { return upgradePresets; }

    // For tables made in code.
    void Set(Core::Data::ResourceData* cost, Core::Data::ResourceData* points,
             std::vector<GenerationStationUpgradePreset> presets) {
        costResource = cost;
        pointsResource = points;
        upgradePresets = std::move(presets);
    }

private:
    // Carried by the data; the tuition comes from the station's reward and the levels.
    uint32_t baseReward = 0;
    Core::Data::ResourceData* costResource = nullptr;
    Core::Data::ResourceData* pointsResource = nullptr;
    std::vector<GenerationStationUpgradePreset> upgradePresets;
};

}  // namespace Game::Station::Progression
