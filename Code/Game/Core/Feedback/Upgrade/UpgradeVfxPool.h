#pragma once
// The pool of upgrade outlines, registered as "upgrade_vfx"; each outline stays VfxDuration
// seconds of game time.
#include <string>

#include "Game/Core/Feedback/Upgrade/EffectPool.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxHandler.h"

namespace Game::Core::Feedback::Upgrade {

class UpgradeVfxPool final : public EffectPool<UpgradeVfxHandler, UpgradeVfxPool> {
public:
    static constexpr const char* PoolName = "upgrade_vfx";

    template <class V>
    void Fields(V& v) {
        EffectPool::Fields(v);
    }

    std::string Name() const override { return PoolName; }
};

}  // namespace Game::Core::Feedback::Upgrade
