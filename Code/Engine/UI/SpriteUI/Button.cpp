/*
 * Gates clicks on the button's own state and that of the groups above it, and turns hover changes
 * into paired events.
 */
#include "Engine/UI/SpriteUI/Button.h"

#include "Engine/Core/Application.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"

namespace Engine::UI::SpriteUI {

bool Button::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the button's own object; one non-interactable group anywhere up the chain blocks
    // it.
    for (const Core::SceneObject* o = &Object(); o; o = o->Parent())
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && !g->Interactable()) return false;
    return true;
}

void Button::Click() {
    if (IsInteractable()) clicked.Raise();
}

void Button::SetHovered(bool h) {
    if (hovered == h) return;
    hovered = h;
    (h ? entered : exited).Raise();
}

void Button::OnDisabled() {
    if (auto* system = GetScene().App().FindGlobal<SpriteUISystem>()) system->Forget(this);
    // Reset directly, so disabling raises no exited event.
    hovered = false;
}

}  // namespace Engine::UI::SpriteUI
