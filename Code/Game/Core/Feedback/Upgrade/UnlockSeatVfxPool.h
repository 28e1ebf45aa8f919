#pragma once
// The seat unlock effects ("unlock_seat_vfx"): after start-up it follows the seat unlocks of
// every main station and shows an effect at the newly unlocked seat (the count names it: seat
// count - 1, plus half a cell); a count outside the station's seats shows nothing.
#include <string>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Core/Feedback/Upgrade/EffectPool.h"
#include "Game/Core/Feedback/Upgrade/UnlockVfxHandler.h"

namespace Game::Core::Feedback::Upgrade {

class UnlockSeatVfxPool;

class UnlockSeatVfxHandler final : public UnlockVfxHandler<UnlockSeatVfxHandler, UnlockSeatVfxPool> {};

class UnlockSeatVfxPool final : public EffectPool<UnlockSeatVfxHandler, UnlockSeatVfxPool> {
public:
    static constexpr const char* PoolName = "unlock_seat_vfx";

    template <class V>
    void Fields(V& v) {
        EffectPool::Fields(v);
    }

    std::string Name() const override { return PoolName; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    void OnSeatUnlocked(Abstraction::Station::IStudentStation& station, int32_t count);

    Abstraction::Station::IStudentStationManager* studentStationManager = nullptr;
    Engine::Core::Connections unlocks;
};

}  // namespace Game::Core::Feedback::Upgrade
