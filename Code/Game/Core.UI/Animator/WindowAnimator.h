#pragma once
// Turns a screen's show and hide into short animations (fades, slides in from a side, scales)
// described by a preset, all entries playing together. It follows the events of the screen on
// its object: when shown, the show animation plays; when hidden, the screen is displayed
// again for the hide animation and goes when it ends. While the hide animation plays the
// screen still counts as visible, so a request to show it waits for the end.
//
// Slides move the root by its translate from one window height (or width) away into its place.
// The window's size is taken from the root's layout, and followed on every geometry change.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/UiEvent.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core.UI/Animator/WindowAnimatorPreset.h"

namespace Game::Core::UI::Animator {

class WindowAnimator final : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("animatorPreset", animatorPreset)("menuComponent", menuComponent);
    }

    void SetPreset(WindowAnimatorPreset* preset) { animatorPreset = preset; }
    Engine::Core::Vec3 DefaultPosition() const { return defaultPosition; }
    float Height() const { return height; }
    float Width() const { return width; }
    // The position a Move entry starts a show from (and ends a hide at).
    Engine::Core::Vec3 HidePosition(eAnimationMoveDirection direction) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnInitialized();
    Engine::Tween::Sequence Build(bool isShow);
    void MeasureIfUnknown();

    WindowAnimatorPreset* animatorPreset = nullptr;
    // The screen on this object unless the scene names another.
    Framework::Core::UI::Documents::MenuComponent* menuComponent = nullptr;
    Engine::Core::Vec3 defaultPosition;
    float height = 0;
    float width = 0;
    Engine::UI::Element* root = nullptr;
    Engine::UI::CallbackId geometryCallback = 0;
    Engine::Core::Connections connections;
};

}  // namespace Game::Core::UI::Animator
