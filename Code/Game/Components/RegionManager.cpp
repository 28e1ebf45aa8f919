/*
 * Follows a region's progress and raises regionStateChanged when it moves on. The restored state
 * decides what OnGameInitialized does: a fresh region becomes started, a started one counts its
 * stations and listens for further completions, and a finished one needs nothing more.
 * OnStationCompleted then adds to that count until it reaches the target.
 */
#include "Game/Components/RegionManager.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Framework/Core/NoIdentifier.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Components/RegionManagerSaveState.h"

namespace Game::Components {

// The members named RegionState hide the enumeration inside the class.
using State = Abstraction::RegionState;

const Framework::Abstraction::IIdentifier& RegionManager::RegionId() const {
    if (!region) return Framework::Core::NoIdentifier::Instance();
    return region->Identifier();
}

const std::string& RegionManager::RegionName() const {
    // Static because the method returns a reference, which needs a string that outlives the call
    // when there is no region.
    static const std::string none;
    return region ? region->RegionName() : none;
}

void RegionManager::OnCreated() {
    saveGame = Resolve<Abstraction::ISaveGame>();
    gameManager = Resolve<Abstraction::IGameManager>();
    studentStationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    if (gameManager) gameInitialized = gameManager->GameInitialized().Connect([this] { OnGameInitialized(); });
}

void RegionManager::OnDestroyed() {
    gameInitialized.Disconnect();
    stationCompleted.Disconnect();
}

void RegionManager::ChangeState(State newState) {
    if (newState == state) return;
    // Set before the event, so a listener that asks for RegionState gets the new value.
    state = newState;
    regionStateChanged.Raise();
}

void RegionManager::OnGameInitialized() {
    switch (state) {
        case State::Finished:
            return;
        case State::Started: {
            // The counters are not part of the save record; they are rebuilt from the stations,
            // and start at zero so a repeated call does not add to an older count.
            completionTarget = 0;
            currentCompleted = 0;
            if (!studentStationManager) return;
            // Both calls below add to the same totals. With 3 main and 2 side stations, 4 of them
            // completed, the target is 5 and the count 4, so the next completion finishes the
            // region.
            const auto count = [&](const auto& stations) {
                for (auto* station : stations) {
                    ++completionTarget;
                    auto* stationState = station ? station->State() : nullptr;
                    if (stationState && stationState->IsStationCompleted()) ++currentCompleted;
                }
            };
            count(studentStationManager->MainStations());
            count(studentStationManager->SideStations());
            // The handler captures this, so the connection is kept for OnDestroyed to cut.
            stationCompleted =
                studentStationManager->StationCompleted().Connect([this](auto*) { OnStationCompleted(); });
            return;
        }
        case State::Fresh:
            // Completions count from the next start on.
            ChangeState(State::Started);
            return;
    }
    throw std::out_of_range("RegionState " + std::to_string(static_cast<int32_t>(state)));
}

void RegionManager::OnStationCompleted() {
    ++currentCompleted;
    // The state test keeps a completion after the finish from changing anything but the count.
    if (currentCompleted >= completionTarget && state != State::Finished) ChangeState(State::Finished);
}

void RegionManager::SaveState() {
    if (saveGame) saveGame->SaveState(RecordId, RegionManagerSaveState{state});
}

void RegionManager::RestoreState() {
    RegionManagerSaveState saved;
    if (!saveGame || !saveGame->RestoreState(RecordId, saved)) return;
    // Checked as a number because the enumeration can hold a value that names none of its members,
    // and OnGameInitialized would throw on one.
    const auto value = static_cast<int32_t>(saved.state);
    if (value < static_cast<int32_t>(State::Fresh) || value > static_cast<int32_t>(State::Finished)) {
        Engine::Core::Log::Error(
            "RegionManager: the saved region state {} is not one of Fresh (0), Started (1) or "
            "Finished (2); read as Started",
            value);
        state = State::Started;
        return;
    }
    // No event: the restore only puts the saved progress back.
    state = saved.state;
}

}  // namespace Game::Components
