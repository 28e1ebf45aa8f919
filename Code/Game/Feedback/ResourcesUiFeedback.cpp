/*
 * Animates one canvas popup each time its object is enabled: the sequence raises the container's
 * anchored height, drives the alpha of icon and label, and finally switches the object off. Set
 * fills in the look separately.
 */
#include "Game/Feedback/ResourcesUiFeedback.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Feedback/PopupSequence.h"

namespace Game::Feedback {

void ResourcesUiFeedback::Set(const Abstraction::IResource* resourceData, const std::string& text) {
    SetPopupLook(label, icon, resourceData, text);
}

// As the world popup: an old sequence must never touch a reused popup.
void ResourcesUiFeedback::OnDisabled() { StopSequence(sequence); }

void ResourcesUiFeedback::OnEnabled() {
    StopSequence(sequence);
    auto* rect = container;
    sequence = PlayPopupSequence(
        {showDuration, hideDuration, moveDistance}, rect ? &rect->GetTransform() : nullptr,
        [rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
        [rect](float y) {
            if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        },
        [i = icon, l = label](float a) {
            if (i) i->SetColor({1, 1, 1, a});
            if (l) {
                auto c = l->GetColor();
                c.a = a;
                l->SetColor(c);
            }
        },
        [this] {
            // The handle is cleared first because switching the object off leads to OnDisabled,
            // which would otherwise stop the sequence from within its own callback.
            sequence = {};
            Object().SetActive(false);
        });
    sequence.KillWith(Object());
}

}  // namespace Game::Feedback
