#pragma once
// The station unlock effects ("unlock_room_vfx"): after start-up it follows the unlock of every
// main and then every side station, plays the unlock sound for a station that teaches (a success
// rate above 0) and shows an effect at the station.
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Abstraction/ISoundClip.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Core/Feedback/Upgrade/EffectPool.h"
#include "Game/Core/Feedback/Upgrade/UnlockVfxHandler.h"

namespace Game::Core::Feedback::Upgrade {

class UnlockRoomVfxPool;

class UnlockRoomVfxHandler final : public UnlockVfxHandler<UnlockRoomVfxHandler, UnlockRoomVfxPool> {};

class UnlockRoomVfxPool final : public EffectPool<UnlockRoomVfxHandler, UnlockRoomVfxPool> {
public:
    static constexpr const char* PoolName = "unlock_room_vfx";

    template <class V>
    void Fields(V& v) {
        EffectPool::Fields(v);
        v("unlockSfx", unlockSfx);
    }

    std::string Name() const override { return PoolName; }
    Framework::Abstraction::ISoundClip* UnlockSfx() const { return unlockSfx; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    void OnUnlocked(Abstraction::Station::IStudentStation& station);

    Framework::Abstraction::ISoundClip* unlockSfx = nullptr;
    Abstraction::Station::IStudentStationManager* studentStationManager = nullptr;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    Engine::Core::Connections unlocks;
};

}  // namespace Game::Core::Feedback::Upgrade
