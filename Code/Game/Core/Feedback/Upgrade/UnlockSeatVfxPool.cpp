/*
 * Shows a pooled effect over a seat when a main station reports it unlocked. The connections are
 * made once, on the first run, and OnSeatUnlocked turns the reported count into a seat of that
 * station.
 */
#include "Game/Core/Feedback/Upgrade/UnlockSeatVfxPool.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationState.h"

namespace Game::Core::Feedback::Upgrade {

using Abstraction::Station::IStudentStation;

void UnlockSeatVfxPool::OnCreated() {
    EffectPool::OnCreated();
    studentStationManager = Resolve<Abstraction::Station::IStudentStationManager>();
}

void UnlockSeatVfxPool::OnFirstRun() {
    if (!studentStationManager) return;
    for (IStudentStation* station : studentStationManager->MainStations())
        if (station && station->State())
            unlocks += station->State()->SeatUnlocked().Connect(
                [this, station](int32_t count) { OnSeatUnlocked(*station, count); });
}

void UnlockSeatVfxPool::OnDestroyed() {
    unlocks.Clear();
    EffectPool::OnDestroyed();
}

void UnlockSeatVfxPool::OnSeatUnlocked(IStudentStation& station, int32_t count) {
    const auto& seats = station.State()->SeatInfo();
    // The count is 1-based: with 4 seats, 4 reads index 3, while 0 and 5 are dropped. Testing for
    // less than 1 first keeps a negative count from becoming a huge size_t.
    if (count < 1 || static_cast<size_t>(count) > seats.size() || !seats[static_cast<size_t>(count - 1)]) return;
    if (UnlockSeatVfxHandler* handler = Get())
        handler->Show(seats[static_cast<size_t>(count - 1)]->WorldPosition() + Engine::Core::Vec3{0.5f, 0.5f, 0});
}

}  // namespace Game::Core::Feedback::Upgrade
