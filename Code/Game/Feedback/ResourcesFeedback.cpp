#include "Game/Feedback/ResourcesFeedback.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Feedback/PopupSequence.h"

namespace Game::Feedback {

void ResourcesFeedback::Set(const Abstraction::IResource* resourceData, const std::string& text) {
    SetPopupLook(label, icon, resourceData, text);
}

bool ResourcesFeedback::IsVisible(const Engine::Render::Camera* camera) const {
    return icon && camera && icon->IsInView(*camera);
}

void ResourcesFeedback::OnEnabled() { Animate(); }

// A popup taken again, or put away early by its pool, must not be hidden later by the
// sequence of its previous showing.
void ResourcesFeedback::OnDisabled() { StopSequence(sequence); }

void ResourcesFeedback::Animate() {
    StopSequence(sequence);
    sequence = PlayWorldPopupSequence(
        {showDuration, hideDuration, moveDistance}, GetTransform(), container,
        [r = icon, l = label](float a) {
            // The icon goes back to opaque white at each showing, then fades with the label.
            if (r) r->SetColor({1, 1, 1, a});
            if (l) l->SetAlpha(a);
        },
        [this] {
            sequence = {};
            Object().SetActive(false);
        });
    sequence.KillWith(Object());
}

}  // namespace Game::Feedback
