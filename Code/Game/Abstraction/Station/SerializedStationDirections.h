#pragma once
// The save form of a student's route through stations.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Abstraction/Station/SerializedStationDestination.h"

namespace Game::Abstraction::Station {

struct SerializedStationDirections {
    bool isFinished = false;
    // The index of the next step to take.
    int32_t index = 0;
    // The name of the station of the step taken last; empty when none.
    std::string currentStation;
    // The steps in order.
    std::vector<SerializedStationDestination> destinations;
};

}  // namespace Game::Abstraction::Station
