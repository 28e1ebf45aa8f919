/*
 * Plays a sound and shows a pooled effect when a student station unlocks. OnCreated looks up the
 * services, OnFirstRun connects to the stations listed at that moment, and OnUnlocked answers each
 * event until OnDestroyed drops the connections.
 */
#include "Game/Core/Feedback/Upgrade/UnlockRoomVfxPool.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationSettings.h"
#include "Game/Abstraction/Station/IStudentStationState.h"

namespace Game::Core::Feedback::Upgrade {

using Abstraction::Station::IStudentStation;

void UnlockRoomVfxPool::OnCreated() {
    EffectPool::OnCreated();
    studentStationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
}

void UnlockRoomVfxPool::OnFirstRun() {
    if (!studentStationManager) return;
    for (const auto* list : {&studentStationManager->MainStations(), &studentStationManager->SideStations()})
        for (IStudentStation* station : *list)
            if (station && station->State())
                unlocks += station->State()->StationUnlocked().Connect(
                    [this, station](Abstraction::Station::IStudentStationState*) { OnUnlocked(*station); });
}

void UnlockRoomVfxPool::OnDestroyed() {
    // The handlers capture this, so they are dropped before the base pool is torn down.
    unlocks.Clear();
    EffectPool::OnDestroyed();
}

void UnlockRoomVfxPool::OnUnlocked(IStudentStation& station) {
    const auto* settings = station.State()->Settings();
    // Sound and effect are independent: with a success rate of 0 or no clip, the effect below is
    // still shown.
    if (settings && settings->SuccessRate() > 0 && audioManager && unlockSfx) audioManager->PlaySfx(unlockSfx);
    if (UnlockRoomVfxHandler* handler = Get()) handler->Show(station.WorldPosition());
}

}  // namespace Game::Core::Feedback::Upgrade
