/*
 * Builds and warms a pool of tap marks at creation, but listens for clicks only once the game
 * reports itself initialised. Each click then takes a mark and places it at the pointer. The mark
 * goes back by itself, through the pool pointer it was given during setup.
 */
#include "Game/Feedback/ClickFeedbackManager.h"

#include <exception>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace Game::Feedback {

void ClickFeedbackManager::OnCreated() {
    inputManager = Resolve<Abstraction::IInputManager>();
    gameManager = Resolve<Abstraction::IGameManager>();
    if (!feedbackTemplate) {
        Engine::Core::Log::Error("{} on '{}' has no tap effect template", ComponentTypeName(), ObjectName());
        return;
    }
    // The setup callback reads the member pool, which is assigned only after construction ends, so
    // the callback must not run before that.
    pool = std::make_unique<TemplatePool<ClickFeedback>>(*this, *feedbackTemplate, WarmCount, MaxIdle,
                                                         [this](ClickFeedback& effect) {
                                                             effect.SetPool(&pool->Pool());
                                                             effect.SetLifetime(despawnDuration);
                                                         });
    std::vector<ClickFeedback*> warm;
    // All ten are taken before any is released; returning each at once could hand out the same
    // mark again and create only one.
    for (int i = 0; i < WarmCount; ++i) warm.push_back(pool->Get());
    for (auto* e : warm) pool->Release(e);

    if (gameManager && inputManager)
        gameInitialized = gameManager->GameInitialized().Connect([this] {
            // If GameInitialized is raised again, this check keeps a click from placing two marks.
            if (!clickStarted.Connected()) clickStarted = inputManager->ClickStarted().Connect([this] { OnClickStarted(); });
        });
}

void ClickFeedbackManager::OnDestroyed() {
    if (pool) pool->Forget();
    gameInitialized.Disconnect();
    clickStarted.Disconnect();
}

void ClickFeedbackManager::OnClickStarted() {
    if (!pool) return;
    try {
        ClickFeedback* effect = pool->Get();
        effect->GetTransform().SetPosition(inputManager->PointerWorldPosition());
    } catch (const std::exception& ex) {
        // No stack trace is kept in this build; the line keeps its fields for log readers.
        Engine::Core::Log::Error("Error while invoking click feedback. Message:{}, Stacktrace:", ex.what());
    }
}

}  // namespace Game::Feedback
