#pragma once
// Fades and gates a subtree of the sprite UI together: its alpha multiplies every graphic
// below it (groups multiply through each other); with interactable off no button below it
// reacts; with blocksRaycasts off nothing below it takes pointer hits.
#include "Engine/Core/Component.h"

namespace Engine::UI::SpriteUI {

class CanvasGroup : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
    }

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool i) { interactable = i; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool b) { blocksRaycasts = b; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Engine::UI::SpriteUI
