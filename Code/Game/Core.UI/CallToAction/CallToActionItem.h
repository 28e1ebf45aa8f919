#pragma once
// One call-to-action marker: the picture on the overlay canvas that points at a UI element.
// While shown it bobs towards `bounce` and back (a looping tween of its anchored position,
// started each time the pool hands it out); Release hides it and gives it back to its pool.
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IUiCallToActionItem.h"

namespace Game::Core::UI::CallToAction {

class CallToActionItem final : public Framework::Core::BaseComponent<>, public Abstraction::IUiCallToActionItem {
public:
    template <class V>
    void Fields(V& v) {
        v("trans", trans)("bounce", bounce)("bounceDuration", bounceDuration);
    }

    void Release() override;
    // Also before the marker's first showing has created it (a copy shown under an open menu).
    Engine::UI::RectTransform* Transform() const override;
    void SetPool(Engine::Core::IObjectPool<CallToActionItem*>* p) { pool = p; }
    bool IsBouncing() const { return bounceTween.IsActive(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::UI::RectTransform* trans = nullptr;
    Engine::Core::Vec2 bounce{0, 24};
    float bounceDuration = 0.45f;
    Engine::Core::IObjectPool<CallToActionItem*>* pool = nullptr;
    Engine::Tween::Tween bounceTween;
};

}  // namespace Game::Core::UI::CallToAction
