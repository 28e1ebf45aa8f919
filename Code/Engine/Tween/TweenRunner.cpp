/*
 * Hands each frame's scaled and unscaled delta to the bound manager, and reports the runner's end
 * to it.
 */
#include "Engine/Tween/TweenRunner.h"

#include "Engine/Core/Application.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine::Tween {

void TweenRunner::OnFrame() {
    if (!manager) return;
    const Core::Time& time = GetScene().App().GetTime();
    manager->Update(time.deltaTime, time.unscaledDeltaTime);
}

void TweenRunner::OnDestroyed() {
    if (manager) manager->RunnerGone(this);
}

}  // namespace Engine::Tween
