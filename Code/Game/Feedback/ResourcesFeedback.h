#pragma once
// One floating popup in the world: a plus sign and an amount beside a resource's icon that
// scales in, holds, then rises and fades. Each activation plays the animation from its start;
// the manager that pools it returns it before the animation ends (see ResourcesFeedbackManager).
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Tween/Tween.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Feedback {

class ResourcesFeedback : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("showDuration", showDuration)("hideDuration", hideDuration)("moveDistance", moveDistance)("icon", icon)(
            "label", label)("container", container);
    }

    // The label reads `text` in the resource's colours, beside the resource's icon.
    void Set(const Abstraction::IResource* resourceData, const std::string& text);
    // Whether the icon lies inside the camera's view (false without an icon or a camera).
    bool IsVisible(const Engine::Render::Camera* camera) const;

    Engine::Render::WorldText* Label() const { return label; }
    Engine::Render::SpriteRenderer* Icon() const { return icon; }
    Engine::Core::Transform* Container() const { return container; }
    bool IsAnimating() const { return sequence.IsActive(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Animate();

    float showDuration = 0.2f;
    float hideDuration = 1.0f;
    float moveDistance = 2.0f;
    Engine::Render::SpriteRenderer* icon = nullptr;
    Engine::Render::WorldText* label = nullptr;
    Engine::Core::Transform* container = nullptr;
    Engine::Tween::Tween sequence;
};

}  // namespace Game::Feedback
