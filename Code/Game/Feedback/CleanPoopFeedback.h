#pragma once
// The little icon that pops up where dog mess was cleaned: each showing scales it in, holds,
// then rises and fades (the resource popup's sequence, 1.4 s with the defaults), after which it
// returns itself to its pool.
#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"

namespace Game::Feedback {

class CleanPoopFeedbackPool;

class CleanPoopFeedback : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("showDuration", showDuration)("hideDuration", hideDuration)("moveDistance", moveDistance)("icon", icon)(
            "container", container);
    }

    void SetPool(CleanPoopFeedbackPool* p) { pool = p; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float showDuration = 0.2f;
    float hideDuration = 1.0f;
    float moveDistance = 2.0f;
    Engine::Render::SpriteRenderer* icon = nullptr;
    Engine::Core::Transform* container = nullptr;
    CleanPoopFeedbackPool* pool = nullptr;
    Engine::Tween::Tween sequence;
};

}  // namespace Game::Feedback
