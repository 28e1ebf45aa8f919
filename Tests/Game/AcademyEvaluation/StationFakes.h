#pragma once
// A station as its users see it: a scene component with a state whose data gives the floor
// area and whose settings say whether failures are expelled. Everything else answers nothing.
// The fakes themselves are shared with the other game tests.
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationState.h"

namespace StationFakes {

using namespace Game::Abstraction::Station;

using GameTestSupport::FakeStation;
using GameTestSupport::FakeStationData;
using GameTestSupport::FakeStationSettings;
using GameTestSupport::FakeStationState;

}  // namespace StationFakes
