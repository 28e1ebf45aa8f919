/*
 * Sizes and plays one pooled burst, then hands itself back to the manager. Initialize must come
 * before Show, because it records the authored shape and burst count that every later Show scales
 * from.
 */
#include "Game/Feedback/UnlockPropVfxHandler.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Game/Feedback/UnlockPropVfxFeedbackManager.h"

namespace Game::Feedback {

void UnlockPropVfxHandler::Initialize(UnlockPropVfxFeedbackManager* owner, float duration) {
    pool = owner;
    vfxDuration = duration;
    if (!particle) return;
    size = {particle->ShapeScale().x, particle->ShapeScale().y};
    defaultBurstCount = particle->BurstCount() > 0 ? particle->GetBurst(0).maxCount : 0;
}

void UnlockPropVfxHandler::Show(Engine::Core::Vec3 position, Engine::Core::Vec2 scale) {
    GetTransform().SetPosition(position);
    if (particle) {
        // The authored effect is resized in place rather than kept once per size.
        particle->SetShapeScale({scale.x * size.x, scale.y * size.y, 1});
        if (particle->BurstCount() > 0) {
            Engine::Render::ParticleBurst burst = particle->GetBurst(0);
            // Scaled from the stored count, not the current one, so reuse does not compound. Size
            // 2 x 3 with an authored count of 10 gives (2 + 3) / 2 * 10 = 25; the cast drops any
            // fraction.
            burst.minCount = burst.maxCount =
                static_cast<int>((scale.x + scale.y) / 2 * static_cast<float>(defaultBurstCount));
            particle->SetBurst(0, burst);
        }
    }
    // The end is an absolute game time, which Release compares with the clock once a frame.
    StartRoutine(Release(GetScene().App().GetTime().time + vfxDuration));
}

Engine::Core::Routine UnlockPropVfxHandler::Release(double endTime) {
    while (GetScene().App().GetTime().time < endTime) co_await Engine::Core::NextFrame{};
    if (pool) pool->Release(this);
}

}  // namespace Game::Feedback
