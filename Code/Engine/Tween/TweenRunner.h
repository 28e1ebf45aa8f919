#pragma once
// Steps the TweenManager once per frame, in the per-frame phase. Made by the manager itself on
// an object "[Tweens]" of the current scene; nothing else needs to create one.
#include "Engine/Core/Component.h"

namespace Engine::Tween {

class TweenManager;

class TweenRunner final : public Core::Component {
public:
    void Bind(TweenManager& m) { manager = &m; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    TweenManager* manager = nullptr;
};

}  // namespace Engine::Tween
