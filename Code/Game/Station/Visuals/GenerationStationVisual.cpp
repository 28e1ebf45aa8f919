/*
 * Takes the upgrade tracks from the station's state by a cast to the generation state, and throws
 * an error naming the object when the station has another state or none.
 */
#include "Game/Station/Visuals/GenerationStationVisual.h"

#include <stdexcept>

#include "Game/Station/State/GenerationStationState.h"

namespace Game::Station::Visuals {

State::GenerationStationState* GenerationStationVisual::GenerationState() const {
    return dynamic_cast<State::GenerationStationState*>(State());
}

void GenerationStationVisual::SetUpgrades() {
    auto* state = GenerationState();
    if (!state) throw std::logic_error(ObjectName() + ": a generation room's picture needs a generation state");
    TakeUpgrades(*state);
}

}  // namespace Game::Station::Visuals
