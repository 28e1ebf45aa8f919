/*
 * Plays a pooled unlock effect at a position and size; each handler returns itself to the pool
 * through Release, so no routine runs here.
 */
#include "Game/Feedback/UnlockPropVfxFeedbackManager.h"

#include "Engine/Core/Log.h"

namespace Game::Feedback {

void UnlockPropVfxFeedbackManager::OnCreated() {
    if (!vfxTemplate) {
        Engine::Core::Log::Error("{} on '{}' has no effect template", ComponentTypeName(), ObjectName());
        return;
    }
    // Each copy stores vfxDuration when it is made, so a later change does not reach existing
    // copies.
    pool = std::make_unique<TemplatePool<UnlockPropVfxHandler>>(
        *this, *vfxTemplate, DefaultCapacity, MaxIdle,
        [this](UnlockPropVfxHandler& handler) { handler.Initialize(this, vfxDuration); });
}

void UnlockPropVfxFeedbackManager::OnDestroyed() {
    if (pool) pool->Forget();
}

void UnlockPropVfxFeedbackManager::Show(Engine::Core::Vec3 position, Engine::Core::Vec2 size) {
    if (!pool) return;
    pool->Get()->Show(position, size);
}

}  // namespace Game::Feedback
