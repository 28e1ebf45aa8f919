/*
 * Turns the player's input actions into the game's own events. On creation it looks up six actions
 * and binds eight handlers to their events; a handler then reads what it needs and raises a click,
 * drag or zoom event, or only updates the stored touches. The handlers share dragThresh, which a
 * press refills and drag events run down, and isZooming, which a pinch sets to hold drags back
 * until the second touch is cancelled.
 */
#include "Game/Input/InputManager.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Input/InputError.h"
#include "Engine/Input/InputSystem.h"
#include "Game/Abstraction/ICamera.h"

namespace Game::Input {

using Engine::Input::InputAction;
using Engine::Input::InputSystem;

// Throws rather than returning null, so OnCreated can store and use the result unchecked; the
// message names the asset, or a placeholder when there is none.
InputAction& InputManager::Action(const char* name) {
    InputAction* a = playerInput ? playerInput->FindAction(name) : nullptr;
    if (!a) {
        const std::string set = playerInput && playerInput->ActionAsset() ? playerInput->ActionAsset()->AssetName()
                                                                          : std::string("(no action set)");
        throw Engine::Core::FatalError("The input action \"" + std::string(name) + "\" is missing from " + set);
    }
    return *a;
}

void InputManager::On(InputAction::Callback& event, void (InputManager::*handler)()) {
    // The array has eight slots and OnCreated makes eight bindings, so a further binding needs a
    // larger array.
    Subscription& s = subscriptions[subscriptionCount++];
    s.event = &event;
    s.token = event.Subscribe([this, handler](const Engine::Input::InputActionContext&) { (this->*handler)(); });
}

void InputManager::OnCreated() {
    if (auto* camera = Resolve<Abstraction::ICamera>()) mainCamera = camera->MainCamera();
    clickAction = &Action("click");
    dragAction = &Action("drag");
    positionAction = &Action("position");
    zoomAction = &Action("zoom");
    touchZeroAction = &Action("TouchZero");
    touchOneAction = &Action("TouchOne");
    On(clickAction->Started(), &InputManager::OnClickStarted);
    On(clickAction->Performed(), &InputManager::OnClickPerformed);
    On(clickAction->Canceled(), &InputManager::OnClickCanceled);
    On(dragAction->Performed(), &InputManager::OnDragPerformed);
    On(zoomAction->Performed(), &InputManager::OnZoomPerformed);
    On(touchZeroAction->Performed(), &InputManager::OnTouchZeroPerformed);
    On(touchOneAction->Performed(), &InputManager::OnTouchOnePerformed);
    On(touchOneAction->Canceled(), &InputManager::OnTouchOneCanceled);
}

void InputManager::OnDestroyed() {
    // The subscribed lambdas hold this object's address, so they must be removed before it goes.
    for (int i = 0; i < subscriptionCount; ++i) subscriptions[i].event->Unsubscribe(subscriptions[i].token);
    subscriptionCount = 0;
}

Engine::Core::Vec2 InputManager::PointerScreenPosition() const {
    return positionAction ? positionAction->ReadValue<Engine::Core::Vec2>() : Engine::Core::Vec2{};
}

Engine::Core::Vec3 InputManager::PointerWorldPosition() const {
    const Engine::Core::Vec2 screen = PointerScreenPosition();
    if (!mainCamera) return {screen.x, screen.y, 0};
    Engine::Core::Vec3 world = mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = 0;
    return world;
}

void InputManager::OnClickStarted() {
    // Refills the hold for this press. With the default 0.3 and drag events on frames of 0.125 s,
    // it falls to 0.175, 0.05 and then -0.075, so IsDrag turns true at the third.
    dragThresh = dragHoldThreshold;
    clickStarted.Raise();
}

void InputManager::OnClickPerformed() {
    click.Raise();
}

void InputManager::OnClickCanceled() {
    clickRelease.Raise();
}

void InputManager::OnDragPerformed() {
    // Game time, so a paused game never turns a press into a drag.
    dragThresh -= GetScene().App().GetTime().deltaTime;
    // Tested after the countdown, so hold time runs down during a pinch as well, while no drag is
    // raised.
    if (isZooming) return;
    drag.Raise(dragAction->ReadValue<Engine::Core::Vec2>());
}

void InputManager::OnZoomPerformed() {
    zoom.Raise(zoomAction->ReadValue<float>());
}

void InputManager::OnTouchZeroPerformed() {
    try {
        touchZero = GetScene().App().Global<InputSystem>().GetTouch(0);
    } catch (const Engine::Input::InputError&) {
        // The finger has already gone; the gesture simply does not advance.
    }
}

void InputManager::OnTouchOnePerformed() {
    const InputSystem& input = GetScene().App().Global<InputSystem>();
    try {
        touchOne = input.GetTouch(1);
    } catch (const Engine::Input::InputError&) {
        return;
    }
    // The first finger is read again too: the copy kept from its own action may be from an
    // earlier frame, and its delta would then count a movement twice.
    Engine::Input::TouchState first;
    if (input.TryGetTouch(0, first)) touchZero = first;

    const Engine::Core::Vec2 p0 = touchZero.position, d0 = touchZero.delta;
    const Engine::Core::Vec2 p1 = touchOne.position, d1 = touchOne.delta;
    // Position minus delta is where a finger was before. Fingers at x 0 and 10 with deltas 0 and 2
    // were 8 apart and are now 10: change is -2, clamps to -1 with a factor of 1, and zoom gets
    // 0.05.
    const float previous = ((p0 - d0) - (p1 - d1)).Length();
    const float current = (p0 - p1).Length();
    float change = previous - current;  // positive while the fingers close
    change *= change < 0 ? zoomNegativeValue : zoomPositiveValue;
    // At most 0.05 per step, positive while the fingers spread.
    zoom.Raise(-0.05f * std::clamp(change, -1.0f, 1.0f));
    isZooming = true;
}

void InputManager::OnTouchOneCanceled() {
    touchZero = {};
    touchOne = {};
    isZooming = false;
}

}  // namespace Game::Input
