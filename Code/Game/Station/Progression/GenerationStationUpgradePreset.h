#pragma once
// One generation track's definition: its name and its levels, bought in order.
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Station/Progression/GenerationStationLevel.h"

namespace Game::Station::Progression {

struct GenerationStationUpgradePreset {
    std::string upgradeName;
    std::vector<GenerationStationLevel> levels;

    const std::string& Name() const { return upgradeName; }
    const std::vector<GenerationStationLevel>& Levels() const { return levels; }

    template <class V>
    void Fields(V& v) {
        v("upgradeName", upgradeName)("levels", levels);
    }
};

}  // namespace Game::Station::Progression
