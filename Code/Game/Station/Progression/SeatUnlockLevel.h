#pragma once
// One row of a seat purchase table.
#include "Game/Station/Progression/PricedLevel.h"

namespace Game::Station::Progression {

struct SeatUnlockLevel : PricedLevel {};

}  // namespace Game::Station::Progression
