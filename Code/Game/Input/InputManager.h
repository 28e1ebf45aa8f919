#pragma once
// Pointer input for the game: press, release and click from the "click" action; drags from
// "drag" once the press has been held past a threshold of moving frames (so a tap is never a
// drag); zoom from the wheel ("zoom") or from two fingers ("TouchZero", "TouchOne"); and the
// pointer's place on the screen ("position") and in the world, through the main camera.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/Input/TouchState.h"
#include "Engine/Render/Camera.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IInputManager.h"

namespace Game::Input {

class InputManager final : public Framework::Core::BaseComponent<Abstraction::IInputManager>,
                           public Abstraction::IInputManager {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("playerInput", playerInput)("dragHoldThreshold", dragHoldThreshold)(
            "zoomNegativeValue", zoomNegativeValue)("zoomPositiveValue", zoomPositiveValue);
    }
    // Scenes built in code set it before the component is created.
    void SetPlayerInput(Engine::Input::PlayerInput* p) { playerInput = p; }
    // The pinch's factors while the fingers spread (negative) and close (positive).
    void SetZoomFactors(float negative, float positive) {
        zoomNegativeValue = negative;
        zoomPositiveValue = positive;
    }

    Engine::Core::Event<>& Click() override { return click; }
    Engine::Core::Event<>& ClickStarted() override { return clickStarted; }
    Engine::Core::Event<>& ClickRelease() override { return clickRelease; }
    Engine::Core::Event<Engine::Core::Vec2>& Drag() override { return drag; }
    Engine::Core::Event<float>& Zoom() override { return zoom; }
    Engine::Core::Vec3 PointerWorldPosition() const override;
    Engine::Core::Vec2 PointerScreenPosition() const override;
    bool IsDrag() const override { return dragThresh <= 0; }

    // The hold left before the press counts as a drag (seconds of moving frames).
    float DragThresh() const { return dragThresh; }
    bool IsZooming() const { return isZooming; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct Subscription {
        Engine::Input::InputAction::Callback* event = nullptr;
        Engine::Core::EventToken token = 0;
    };
    Engine::Input::InputAction& Action(const char* name);
    void On(Engine::Input::InputAction::Callback& event, void (InputManager::*handler)());
    void OnClickStarted();
    void OnClickPerformed();
    void OnClickCanceled();
    void OnDragPerformed();
    void OnZoomPerformed();
    void OnTouchZeroPerformed();
    void OnTouchOnePerformed();
    void OnTouchOneCanceled();

    Engine::Input::PlayerInput* playerInput = nullptr;
    float dragHoldThreshold = 0.3f;
    float zoomNegativeValue = 1;
    float zoomPositiveValue = 1;

    Engine::Render::Camera* mainCamera = nullptr;
    Engine::Input::InputAction* clickAction = nullptr;
    Engine::Input::InputAction* dragAction = nullptr;
    Engine::Input::InputAction* positionAction = nullptr;
    Engine::Input::InputAction* zoomAction = nullptr;
    Engine::Input::InputAction* touchZeroAction = nullptr;
    Engine::Input::InputAction* touchOneAction = nullptr;
    float dragThresh = 0;
    bool isZooming = false;
    Engine::Input::TouchState touchZero{};
    Engine::Input::TouchState touchOne{};
    Subscription subscriptions[8];
    int subscriptionCount = 0;

    Engine::Core::Event<> click, clickStarted, clickRelease;
    Engine::Core::Event<Engine::Core::Vec2> drag;
    Engine::Core::Event<float> zoom;
};

}  // namespace Game::Input
