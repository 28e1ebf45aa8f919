#pragma once
// One level of a processing-time table; the table also fills in the time change when a level is
// looked up.
#include "Game/Station/Progression/PricedLevel.h"

namespace Game::Station::Progression {

struct ProcessingTimeLevel : PricedLevel {
    // Seconds added to the slot's time (negative to make lessons shorter).
    float UpgradeAmount = 0;
};

}  // namespace Game::Station::Progression
