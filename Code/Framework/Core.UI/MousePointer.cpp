/*
 * Turns a button's pointer events into cursor changes on the shared CursorManager. Creation finds
 * the button and connects the events, the first run decides whether a manager and a button exist,
 * and SetActive can later switch the effect on only if they did.
 */
#include "Framework/Core.UI/MousePointer.h"

#include "Framework/Core.UI/CursorManager.h"

namespace Framework::Core::UI {

void MousePointer::OnCreated() {
    if (!selectable) selectable = GetComponent<Engine::UI::SpriteUI::Button>();
    if (!selectable) return;
    connections += selectable->PointerEntered().Connect([this] { OnPointerEnter(); });
    connections += selectable->PointerExited().Connect([this] { OnPointerExit(); });
}

void MousePointer::OnFirstRun() {
    isValid = CursorManager::Instance() && selectable;
    isActive = isValid;
}

void MousePointer::OnPointerEnter() {
    isHover = true;
    if (isActive && selectable->IsInteractable())
        if (auto* cursors = CursorManager::Instance()) cursors->Clickable();
}

void MousePointer::OnPointerExit() {
    isHover = false;
    if (isActive)
        if (auto* cursors = CursorManager::Instance()) cursors->Default();
}

// The hover flag is kept up to date even while inactive, so switching on under a resting pointer
// changes the cursor without a new enter event.
void MousePointer::SetActive(bool active) {
    isActive = isValid && active;
    if (!isValid || !selectable->IsInteractable() || !isHover) return;
    if (auto* cursors = CursorManager::Instance()) {
        if (isActive)
            cursors->Clickable();
        else
            cursors->Default();
    }
}

void MousePointer::OnDisabled() {
    if (isActive)
        if (auto* cursors = CursorManager::Instance()) cursors->Default();
}

}  // namespace Framework::Core::UI
