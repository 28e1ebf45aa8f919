#pragma once
// A named action with its bindings, its phase and its typed value (see InputActionPhase.h for
// when each callback runs). Update runs once per frame, after the input system's BeginFrame;
// within a frame an action is performed at most once per press or activation, with the
// frame's final value, so a finger that comes down and moves in one frame is started and
// performed once.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputBinding.h"
#include "Engine/Input/TouchState.h"

namespace Engine::Input {

class InputAction;
class InputSystem;

// What a callback is told: the action and the phase it was raised for.
struct InputActionContext {
    const InputAction& action;
    InputActionPhase phase;
    template <class T>
    T ReadValue() const;
};

class InputAction {
public:
    using Callback = Core::Event<const InputActionContext&>;

    // Throws InputError when a binding names no control we have or cannot give the value type.
    explicit InputAction(const InputActionDefinition& definition);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name; }
    InputActionType Type() const { return type; }
    InputValueType ValueType() const { return valueType; }
    InputActionPhase Phase() const;
    bool Enabled() const { return enabled; }
    // Disabling drops whatever is in progress without callbacks.
    void Enable();
    void Disable();

    Callback& Started() { return started; }
    Callback& Performed() { return performed; }
    Callback& Canceled() { return canceled; }

    // float (Button and Axis), Core::Vec2 (Vector2) or TouchState (Touch); another type throws
    // InputError.
    template <class T>
    T ReadValue() const;

    void Update(const InputSystem& input);

private:
    void Raise(Callback& event, InputActionPhase phase);
    void UpdateButton(const InputSystem& input);
    void Press();
    void Release();
    void UpdateTouch(const InputSystem& input);
    void UpdateValue(const InputSystem& input);
    void ReadTouch(const InputSystem& input, int slot);
    [[noreturn]] void WrongType(const char* asked) const;

    std::string name;
    InputActionType type;
    InputValueType valueType;
    std::vector<InputBinding> bindings;
    bool enabled = true;
    bool active = false;  // in progress: pressed, or away from rest
    int presses = 0;
    float scalar = 0;
    Core::Vec2 vector{};
    TouchState touch{};
    // Set by an update on a still frame of `settledOn`: until that input changes (or the action
    // is enabled or disabled), updating again would raise nothing and change nothing.
    const InputSystem* settledOn = nullptr;
    uint64_t settledAt = 0;
    Callback started, performed, canceled;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Core::Vec2 InputAction::ReadValue<Core::Vec2>() const;
template <>
TouchState InputAction::ReadValue<TouchState>() const;

template <class T>
T InputActionContext::ReadValue() const {
    return action.ReadValue<T>();
}

}  // namespace Engine::Input
