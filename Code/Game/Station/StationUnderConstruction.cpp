/*
 * Shows or hides the construction site by following the station's state. It waits for the station
 * to be initialized, then either hides the container at once or shows it and listens for the
 * unlock.
 */
#include "Game/Station/StationUnderConstruction.h"

#include "Engine/Core/SceneObject.h"

namespace Game::Station {

void StationUnderConstruction::OnCreated() {
    if (!station) return;
    if (station->IsInitialized())
        OnStationInitialized();
    else
        stationInitialized = station->Initialized().Connect([this] { OnStationInitialized(); });
}

// The handlers capture this, so they must not outlive the component.
void StationUnderConstruction::OnDestroyed() {
    stationInitialized.Disconnect();
    stateSubscriptions.Clear();
}

void StationUnderConstruction::OnStationInitialized() {
    auto* state = station->State();
    if (!state || state->IsUnlocked()) {
        Show(false);
        return;
    }
    Show(true);
    stateSubscriptions += state->StationUnlocked().Connect(
        [this](Abstraction::Station::IStudentStationState*) { Show(false); });
    stateSubscriptions += state->StateChanged().Connect([this, state] {
        if (state->IsUnlocked()) Show(false);
    });
    // Raised after the container is shown and the subscriptions are made; an unlocked station
    // returns earlier and never raises it.
    initialized.Raise(state);
}

void StationUnderConstruction::Show(bool shown) {
    if (mainContainer) mainContainer->Object().SetActive(shown);
    // Once unlocked a station never locks again: nothing more to follow.
    if (!shown) stateSubscriptions.Clear();
}

bool StationUnderConstruction::IsShown() const {
    return mainContainer && mainContainer->Object().ActiveSelf();
}

void StationUnderConstruction::TryUnlock() {
    auto* state = station ? station->State() : nullptr;
    if (!state || state->IsUnlocked()) return;
    // The container is not hidden here: the state's events do that.
    state->TryUnlockSeat();
}

}  // namespace Game::Station
