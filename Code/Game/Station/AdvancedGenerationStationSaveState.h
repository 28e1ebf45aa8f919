#pragma once
// The record of a wandering room, under the station's name + "_AD_EXTRA": its wandering
// students, each by the cell it stands on and its timers relative to the time of the save.
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace Game::Station {

struct SerializedWanderingStudent {
    Engine::Core::Vec3Int cellPosition{};
    float timeRemaining = 0;
    float moveInterval = 0;
    float positionTimePassed = 0;
    int32_t index = 0;

    template <class V>
    void Save(V& v) {
        v("cellPosition", cellPosition)("timeRemaining", timeRemaining)("moveInterval", moveInterval)(
            "positionTimePassed", positionTimePassed)("index", index);
    }
};

struct AdvancedGenerationStationSaveState {
    std::vector<SerializedWanderingStudent> wanderingStudents;

    template <class V>
    void Save(V& v) {
        v("wanderingStudents", wanderingStudents);
    }
};

}  // namespace Game::Station
