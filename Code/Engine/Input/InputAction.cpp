/*
 * Turns each frame's input into started, performed and canceled callbacks for one action. The
 * constructor parses the bindings and refuses those that cannot give the value type, so the update
 * code can rely on them. Update then takes one of three paths: counted presses for Button actions,
 * a finger's transitions for Touch values, and the strongest binding for the rest. Each path
 * stores the new value and state before it raises a callback, so a callback that reads the action
 * sees what it was told about.
 */
#include "Engine/Input/InputAction.h"

#include <cmath>

#include "Engine/Input/InputError.h"
#include "Engine/Input/InputSystem.h"

namespace Engine::Input {

InputAction::InputAction(const InputActionDefinition& d) : name(d.name), type(d.type), valueType(d.valueType) {
    if (type == InputActionType::Button && valueType != InputValueType::Button)
        throw InputError("Input action \"" + name + "\": a Button action has the value type Button");
    for (const auto& b : d.bindings) {
        InputBinding binding;
        std::string error;
        if (!InputBinding::Parse(b, binding, error)) throw InputError("Input action \"" + name + "\": " + error);
        if (!binding.Feeds(valueType))
            throw InputError("Input action \"" + name + "\": a binding cannot give the action's value type");
        bindings.push_back(binding);
    }
}

// Started and Canceled are not returned here: they exist only in the context handed to a callback,
// and a callback that asks the action itself gets Performed or Waiting.
InputActionPhase InputAction::Phase() const {
    if (!enabled) return InputActionPhase::Disabled;
    return active ? InputActionPhase::Performed : InputActionPhase::Waiting;
}

void InputAction::Enable() {
    enabled = true;
    // Forgets the settled mark so that the next update runs even on a still frame and can start a
    // value action whose control is already held.
    settledOn = nullptr;
}

void InputAction::Disable() {
    enabled = false;
    settledOn = nullptr;
    active = false;
    // With the count at zero, the release of a press made before disabling is ignored after the
    // action is enabled again.
    presses = 0;
    scalar = 0;
    vector = {};
    touch = {};
}

void InputAction::WrongType(const char* asked) const {
    // Indexed by the value of InputValueType, so the order must match that enum.
    static const char* names[] = {"Button", "Axis", "Vector2", "Touch"};
    throw InputError("Input action \"" + name + "\" holds a " + names[static_cast<int>(valueType)] + " value, not " +
                     asked);
}

template <>
float InputAction::ReadValue<float>() const {
    if (valueType != InputValueType::Button && valueType != InputValueType::Axis) WrongType("a float");
    return scalar;
}

template <>
Core::Vec2 InputAction::ReadValue<Core::Vec2>() const {
    if (valueType != InputValueType::Vector2) WrongType("a 2-vector");
    return vector;
}

template <>
TouchState InputAction::ReadValue<TouchState>() const {
    if (valueType != InputValueType::Touch) WrongType("a touch");
    return touch;
}

void InputAction::Raise(Callback& event, InputActionPhase phase) {
    event.Raise(InputActionContext{*this, phase});
}

void InputAction::Update(const InputSystem& input) {
    if (!enabled) return;
    // A still frame brings no press, release, move or change, so a value action only starts or
    // ends to match what is held; once that is done, the same input gives nothing more.
    if (input.Still()) {
        // The change count is compared too: if input arrived while this action was disabled or not
        // updated, the count differs and the update runs.
        if (settledOn == &input && settledAt == input.Changes()) return;
        // Marked before the callbacks run, so that an Enable or Disable made inside one clears the
        // mark and is not overwritten.
        settledOn = &input;
        settledAt = input.Changes();
    } else {
        settledOn = nullptr;
    }
    if (type == InputActionType::Button)
        UpdateButton(input);
    else if (valueType == InputValueType::Touch)
        UpdateTouch(input);
    else
        UpdateValue(input);
}

void InputAction::Press() {
    // Counts the controls held across all bindings. With two held, the first press raises started
    // and performed, the second only makes the count 2, and canceled waits until both are
    // released.
    if (++presses != 1) return;
    active = true;
    scalar = 1;
    Raise(started, InputActionPhase::Started);
    Raise(performed, InputActionPhase::Performed);
}

void InputAction::Release() {
    // A release with no counted press belongs to a press made before the action was enabled.
    if (presses == 0 || --presses != 0) return;
    active = false;
    scalar = 0;
    Raise(canceled, InputActionPhase::Canceled);
}

// Replays the transitions instead of comparing held states, so a press and release within one
// frame still raise started, performed and canceled. A control that was already down when the
// action was enabled has no transition and does not press it.
void InputAction::UpdateButton(const InputSystem& input) {
    for (const InputBinding& b : bindings) {
        if (b.GetControl() == InputBinding::Control::PointerPress) {
            for (InputSystem::Press p : input.PointerTransitions()) p == InputSystem::Press::Down ? Press() : Release();
        } else if (b.GetControl() == InputBinding::Control::Touch) {
            for (TouchPhase p : input.TouchTransitions(b.TouchIndex())) {
                if (p == TouchPhase::Began)
                    Press();
                else if (p == TouchPhase::Ended || p == TouchPhase::Canceled)
                    Release();
            }
        }
    }
}

void InputAction::ReadTouch(const InputSystem& input, int slot) {
    // A finger that has just lifted still has its slot for this frame, so canceled callbacks can
    // read its last position.
    if (!input.TryGetTouch(slot, touch)) touch = {};
}

void InputAction::UpdateTouch(const InputSystem& input) {
    for (const InputBinding& b : bindings) {
        const auto transitions = input.TouchTransitions(b.TouchIndex());
        if (transitions.empty()) continue;
        // A pass-through action performs once per binding and frame, however many transitions
        // there were, and leaves the active flag alone.
        if (type == InputActionType::PassThrough) {
            ReadTouch(input, b.TouchIndex());
            Raise(performed, InputActionPhase::Performed);
            continue;
        }
        // One performed per activation: the value read is the frame's final state anyway.
        bool performedNow = false;
        for (TouchPhase p : transitions) {
            ReadTouch(input, b.TouchIndex());
            // A move can also start the action: that is a finger which was already down when the
            // action was enabled. Began, Moved, Ended in one frame gives started, performed and
            // canceled; the move adds nothing because performed has already run.
            if (p == TouchPhase::Began || (p == TouchPhase::Moved && !active)) {
                if (active) continue;
                active = true;
                Raise(started, InputActionPhase::Started);
                Raise(performed, InputActionPhase::Performed);
                performedNow = true;
            } else if (p == TouchPhase::Moved) {
                if (performedNow) continue;
                Raise(performed, InputActionPhase::Performed);
                performedNow = true;
            } else if (active) {
                active = false;
                Raise(canceled, InputActionPhase::Canceled);
                performedNow = false;
            }
        }
    }
}

// Polls every binding, then compares the result with the active flag. The actuated binding of
// greatest magnitude supplies the value; on a tie the earlier binding wins, because the comparison
// is strict.
void InputAction::UpdateValue(const InputSystem& input) {
    bool actuated = false, changed = false;
    // Below zero, so that an actuated binding of magnitude 0 can still be chosen.
    float bestMagnitude = -1;
    float bestScalar = 0, restScalar = 0;
    Core::Vec2 bestVector{}, restVector{};
    bool first = true;
    for (const InputBinding& b : bindings) {
        float s = 0;
        Core::Vec2 v{};
        bool act = false, ch = false;
        float magnitude = 0;
        switch (b.GetControl()) {
            case InputBinding::Control::PointerPosition:
                v = b.Process(input.PointerPosition());
                // Change is tracked apart from actuation: a pointer resting away from the origin
                // stays actuated but performs nothing more until it moves.
                ch = input.PointerPositionChanged();
                magnitude = v.Length();
                act = magnitude > 0;
                break;
            case InputBinding::Control::PointerDelta:
                v = b.Process(b.WhilePressed() ? input.PointerPressedDelta() : input.PointerDelta());
                magnitude = v.Length();
                // A delta is actuated only in frames with movement. A step of (3, 4) without
                // processors has magnitude 5 and starts the action; the next frame without
                // movement clears the delta and cancels it.
                act = ch = magnitude > 0;
                break;
            case InputBinding::Control::PointerScroll:
                s = b.Process(input.Scroll());
                magnitude = std::fabs(s);
                act = magnitude > 0;
                // Notches of +1 and -1 in one frame sum to 0: changed, yet not actuated.
                ch = input.ScrollChanged();
                break;
            case InputBinding::Control::Pinch: {
                const PinchComposite& pinch = b.Pinch();
                s = b.Process(pinch.ReadValue(input));
                TouchState a, c;
                // A finger that has just lifted can still be fetched, so the phase has to be
                // tested as well.
                act = input.TryGetTouch(pinch.FirstTouch, a) && input.TryGetTouch(pinch.SecondTouch, c) &&
                      a.IsInProgress() && c.IsInProgress();
                ch = !input.TouchTransitions(pinch.FirstTouch).empty() ||
                     !input.TouchTransitions(pinch.SecondTouch).empty();
                magnitude = pinch.EvaluateMagnitude();
                break;
            }
            case InputBinding::Control::PointerPress:
                s = input.PointerPressed() ? 1.0f : 0.0f;
                act = input.PointerPressed();
                ch = !input.PointerTransitions().empty();
                magnitude = s;
                break;
            // Reached only by actions with a Button value type that are not Button actions; Touch
            // values go through UpdateTouch.
            case InputBinding::Control::Touch: {
                TouchState t;
                act = input.TryGetTouch(b.TouchIndex(), t) && t.IsInProgress();
                s = act ? 1.0f : 0.0f;
                ch = !input.TouchTransitions(b.TouchIndex()).empty();
                magnitude = s;
                break;
            }
        }
        if (first) {
            // The first binding's processed value stands for rest, which a pass-through action
            // reports when nothing is actuated.
            restScalar = s;
            restVector = v;
            first = false;
        }
        // A change on any binding counts, even on one that does not supply the value.
        changed = changed || ch;
        if (act && magnitude > bestMagnitude) {
            bestMagnitude = magnitude;
            bestScalar = s;
            bestVector = v;
            actuated = true;
        }
    }

    if (type == InputActionType::PassThrough) {
        if (!changed) return;
        scalar = actuated ? bestScalar : restScalar;
        vector = actuated ? bestVector : restVector;
        Raise(performed, InputActionPhase::Performed);
        return;
    }
    // Starting does not need a change, which is how a control held since before Enable starts the
    // action on a still frame.
    if (actuated && !active) {
        active = true;
        scalar = bestScalar;
        vector = bestVector;
        Raise(started, InputActionPhase::Started);
        Raise(performed, InputActionPhase::Performed);
    } else if (actuated && changed) {
        scalar = bestScalar;
        vector = bestVector;
        Raise(performed, InputActionPhase::Performed);
    } else if (!actuated && active) {
        active = false;
        // Zeroed before the callback, so canceled reads the rest value.
        scalar = 0;
        vector = {};
        Raise(canceled, InputActionPhase::Canceled);
    }
}

}  // namespace Engine::Input
