/*
 * Connects to the map's two level events on the first run: one can hide the object after a
 * restore, the other shows it and then disconnects itself.
 */
#include "Game/Map/MapProgressionTrigger.h"

#include "Engine/Core/SceneObject.h"

namespace Game::Map {

void MapProgressionTrigger::OnFirstRun() {
    if (progressionTarget == 0) return;
    auto* progression = Resolve<Abstraction::IMapProgression>();
    if (!progression) return;
    // Widened to int64_t so that a negative target keeps its sign when compared with the unsigned
    // level.
    const auto target = static_cast<int64_t>(progressionTarget);
    loaded = progression->DataLoaded().Connect([this, target](uint32_t level) {
        if (static_cast<int64_t>(level) < target) Object().SetActive(false);
    });
    changed = progression->MapProgressionChanged().Connect([this, target](uint32_t level) {
        if (static_cast<int64_t>(level) < target) return;
        Object().SetActive(true);
        triggered.Raise();
        changed.Disconnect();
    });
}

}  // namespace Game::Map
