#pragma once
// On a prop visual: every level change shows the upgrade outline over the prop (and the unlock
// smoke on reaching level 1). A smoke-only prop only remembers, while it is hidden, to show the
// smoke the next time it is shown.
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Abstraction/IPropVisual.h"
#include "Game/Core/Feedback/Upgrade/CornerZSorting.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxHandler.h"

namespace Game::Core::Feedback::Upgrade {

class PropVfxFeedback : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("smokeVfxOnly", smokeVfxOnly)("sortingOrder", sortingOrder)("offset", offset)("width", width)(
            "height", height)("zSorting", zSorting)("vfxPositionOffset", vfxPositionOffset)("vfxSize", vfxSize);
    }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void OnVisualChanged(int32_t level);
    void ShowSmoke();

    bool smokeVfxOnly = false;
    int sortingOrder = 3;
    Engine::Core::Vec2 offset;
    float width = 1, height = 1;
    Vector4 zSorting{};
    Engine::Core::Vec3 vfxPositionOffset;
    Engine::Core::Vec2 vfxSize{1, 1};
    Engine::Core::IObjectPool<UpgradeVfxHandler*>* pool = nullptr;
    Abstraction::IPropVisual* propVisual = nullptr;
    Abstraction::Feedback::IUnlockPropVfxFeedback* unlockPropVfxFeedback = nullptr;
    bool showSmokeVfx = false;
    Engine::Core::Connection visualChanged;
};

}  // namespace Game::Core::Feedback::Upgrade
