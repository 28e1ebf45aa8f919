/*
 * Runs one marker's bobbing from its enable and disable callbacks, and hands the marker back
 * through the pool pointer it was given.
 */
#include "Game/Core.UI/CallToAction/CallToActionItem.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SpriteUI/SpriteTweens.h"

namespace Game::Core::UI::CallToAction {

void CallToActionItem::OnCreated() {
    if (!trans) trans = Object().GetComponent<Engine::UI::RectTransform>();
}

Engine::UI::RectTransform* CallToActionItem::Transform() const {
    return trans ? trans : Object().GetComponent<Engine::UI::RectTransform>();
}

void CallToActionItem::OnEnabled() {
    if (!trans || bounceDuration <= 0) return;
    // The last showing may have stopped mid-bob, so each one restarts from zero; with the defaults
    // it swings between (0, 0) and (0, 24).
    trans->SetAnchoredPosition({});
    bounceTween = Engine::UI::SpriteUI::SpriteTweens::AnchorPos(*trans, bounce, bounceDuration);
    bounceTween.SetEase(Engine::Tween::Ease::InOutSine).SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

void CallToActionItem::OnDisabled() {
    bounceTween.Kill();
}

void CallToActionItem::Release() {
    if (pool) pool->Release(this);
}

}  // namespace Game::Core::UI::CallToAction
