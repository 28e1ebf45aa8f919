#pragma once
// A student wandering in a room, or a restored one still waiting for its student: the cell it
// walks to or stands on, when its wandering may end, how often it moves on and when it last
// did, and its place on the bonding yard's path (0 elsewhere).
#include <cstdint>

#include "Game/Abstraction/MapCell.h"
#include "Game/Abstraction/Student/IStudent.h"

namespace Game::Station {

struct WanderingStudent {
    Abstraction::Student::IStudent* student = nullptr;
    Abstraction::MapCell targetPosition;
    float endTime = 0;
    float moveInterval = 0;
    float positionStartTime = 0;
    int32_t index = 0;
};

}  // namespace Game::Station
