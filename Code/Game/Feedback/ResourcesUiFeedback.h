#pragma once
// One canvas popup: the twin of ResourcesFeedback drawn in the sprite UI over a world point;
// the container's anchored Y rises (canvas units) instead of the world height.
#include <string>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Feedback {

class ResourcesUiFeedback : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("showDuration", showDuration)("hideDuration", hideDuration)("moveDistance", moveDistance)("icon", icon)(
            "label", label)("container", container);
    }

    void Set(const Abstraction::IResource* resourceData, const std::string& text);

    Engine::UI::SpriteUI::Text* Label() const { return label; }
    Engine::UI::RectTransform* Container() const { return container; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:

    float showDuration = 0.2f;
    float hideDuration = 1.0f;
    float moveDistance = 2.0f;
    Engine::UI::SpriteUI::Image* icon = nullptr;
    Engine::UI::SpriteUI::Text* label = nullptr;
    Engine::UI::RectTransform* container = nullptr;
    Engine::Tween::Tween sequence;
};

}  // namespace Game::Feedback
