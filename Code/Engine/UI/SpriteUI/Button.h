#pragma once
// A button of the sprite UI: a press and a release over the same button clicks it, while it is
// interactable (its own flag and every canvas group above it). It is hit through the graphics
// on its object and below it. Pointer enter and exit are reported whether or not it is
// interactable (cursors change on hover).
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine::UI::SpriteUI {

class Button : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
    }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool i) { interactable = i; }
    // Its own flag, its groups' and being active and enabled.
    bool IsInteractable() const;
    bool IsHovered() const { return hovered; }

    Core::Event<>& Clicked() { return clicked; }
    Core::Event<>& PointerEntered() { return entered; }
    Core::Event<>& PointerExited() { return exited; }

    // Raises Clicked when interactable (the pointer handling calls it).
    void Click();
    void SetHovered(bool h);

protected:
    void OnDisabled() override;

private:
    bool interactable = true;
    bool hovered = false;
    Core::Event<> clicked;
    Core::Event<> entered;
    Core::Event<> exited;
};

}  // namespace Engine::UI::SpriteUI
