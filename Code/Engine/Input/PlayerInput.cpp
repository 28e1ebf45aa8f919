/*
 * Ties one live action set to the component's life and advances it each frame, applying the queued
 * events first so that the actions read this frame's state.
 */
#include "Engine/Input/PlayerInput.h"

#include "Engine/Core/Application.h"
#include "Engine/Input/InputSystem.h"

namespace Engine::Input {

void PlayerInput::SetActionAsset(InputActionAsset* asset) {
    actions = asset;
    // References handed out by Actions() die with the old set; the next call builds a new one.
    live.reset();
}

InputActionSet& PlayerInput::Actions() {
    if (!live)
        live = actions ? std::make_unique<InputActionSet>(actions->Actions()) : std::make_unique<InputActionSet>();
    return *live;
}

void PlayerInput::OnCreated() {
    Actions();
}

void PlayerInput::OnEnabled() {
    Actions().Enable();
}

void PlayerInput::OnDisabled() {
    Actions().Disable();
}

void PlayerInput::OnFrame() {
    Core::Application& app = GetScene().App();
    if (!input) input = &app.Global<InputSystem>();
    input->BeginFrame(app.GetTime().frameCount);
    Actions().Update(*input);
}

}  // namespace Engine::Input
