#pragma once
// The mark of one tap: shown for `lifetime` seconds of game time from its activation (so it
// stays while the game's time scale is 0), then back to its pool.
#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectPoolInterface.h"

namespace Game::Feedback {

class ClickFeedback : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V&) {}

    void SetPool(Engine::Core::IObjectPool<ClickFeedback*>* owner) { pool = owner; }
    void SetLifetime(float seconds) { lifetime = seconds; }
    float RemainingTime() const { return remainingTime; }

protected:
    void OnEnabled() override { remainingTime = lifetime; }
    void OnFrame() override;

private:
    Engine::Core::IObjectPool<ClickFeedback*>* pool = nullptr;
    float lifetime = 1.0f;
    float remainingTime = 0;
};

}  // namespace Game::Feedback
