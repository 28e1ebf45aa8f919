#pragma once
// The save form of one step of a student's route.
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Game::Abstraction::Station {

struct SerializedStationDestination {
    // The name of the step's station; empty when none.
    std::string destination;
    // The name of the fall-back station; empty when none.
    std::string fallback;
    // The cells to walk before the station.
    std::vector<Engine::Core::Vec3Int> goBefore;
};

}  // namespace Game::Abstraction::Station
