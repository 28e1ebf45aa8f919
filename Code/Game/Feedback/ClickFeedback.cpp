/*
 * Counts the mark's time down by each frame's deltaTime and releases it at zero or below.
 */
#include "Game/Feedback/ClickFeedback.h"

#include "Engine/Core/Application.h"

namespace Game::Feedback {

void ClickFeedback::OnFrame() {
    remainingTime -= Engine::Core::Application::Current().GetTime().deltaTime;
    if (remainingTime <= 0 && pool) pool->Release(this);
}

}  // namespace Game::Feedback
