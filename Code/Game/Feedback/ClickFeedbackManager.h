#pragma once
// Marks every tap (presses over menus too) with a pooled effect at the pointer's world point,
// from the game's initialisation on. The pool is filled with 10 effects at creation so the
// first taps create nothing; it keeps at most 20 idle effects.
#include <memory>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IInputManager.h"
#include "Game/Feedback/ClickFeedback.h"
#include "Game/Feedback/TemplatePool.h"

namespace Game::Feedback {

class ClickFeedbackManager : public Framework::Core::BaseComponent<> {
public:
    static constexpr int WarmCount = 10;
    static constexpr int MaxIdle = 20;

    template <class V>
    void Fields(V& v) {
        v.Required("feedbackTemplate", feedbackTemplate);
        v("despawnDuration", despawnDuration);
    }

    const Engine::Core::ObjectPool<ClickFeedback*>* Pool() const { return pool ? &pool->Pool() : nullptr; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnClickStarted();

    ClickFeedback* feedbackTemplate = nullptr;
    float despawnDuration = 1.0f;
    std::unique_ptr<TemplatePool<ClickFeedback>> pool;
    Abstraction::IInputManager* inputManager = nullptr;
    Abstraction::IGameManager* gameManager = nullptr;
    Engine::Core::Connection gameInitialized, clickStarted;
};

}  // namespace Game::Feedback
