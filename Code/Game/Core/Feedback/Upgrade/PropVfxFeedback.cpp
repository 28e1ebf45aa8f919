/*
 * Ties a prop visual's change event to its effects. OnCreated finds the visual and connects,
 * OnFirstRun fetches the outline pool, and OnVisualChanged then shows the outline or sets the flag
 * that OnEnabled uses up. If no visual is found, nothing is connected and no pool is looked up.
 */
#include "Game/Core/Feedback/Upgrade/PropVfxFeedback.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Game/Core/Feedback/Upgrade/UpgradePool.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxPool.h"

namespace Game::Core::Feedback::Upgrade {

void PropVfxFeedback::OnCreated() {
    propVisual = GetComponent<Abstraction::IPropVisual>();
    if (!propVisual) propVisual = GetComponentInParent<Abstraction::IPropVisual>(true);
    if (!propVisual) return;
    unlockPropVfxFeedback = Resolve<Abstraction::Feedback::IUnlockPropVfxFeedback>();
    visualChanged = propVisual->OnVisualChanged().Connect([this](int32_t level) { OnVisualChanged(level); });
}

void PropVfxFeedback::OnFirstRun() {
    if (propVisual) pool = FindEffectPool<UpgradeVfxHandler>(*this, UpgradeVfxPool::PoolName);
}

void PropVfxFeedback::OnDestroyed() {
    visualChanged.Disconnect();
}

void PropVfxFeedback::OnEnabled() {
    if (!showSmokeVfx) return;
    // Cleared first, so a remembered change gives one smoke and not another at each later enable.
    showSmokeVfx = false;
    ShowSmoke();
}

void PropVfxFeedback::OnVisualChanged(int32_t level) {
    if (smokeVfxOnly) {
        if (level > 0 && !Object().ActiveInHierarchy()) showSmokeVfx = true;
        return;
    }
    // Until OnFirstRun has found the pool, a change shows neither the outline nor the level 1
    // smoke.
    if (!pool) return;
    const Engine::Core::Vec3 at = GetTransform().Position();
    pool->Get()->Show(sortingOrder, {at.x + offset.x, at.y + offset.y, 0}, {width, height}, Vector4{}, zSorting,
                      CornerZSorting{}, false);
    if (level == 1) ShowSmoke();
}

void PropVfxFeedback::ShowSmoke() {
    if (unlockPropVfxFeedback) unlockPropVfxFeedback->Show(GetTransform().Position() + vfxPositionOffset, vfxSize);
}

}  // namespace Game::Core::Feedback::Upgrade
