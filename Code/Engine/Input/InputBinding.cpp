/*
 * Turns the text form of a binding into a control code with its settings, and applies its
 * processors to values. Parse settles the control first, since the checks on whilePressed and on
 * processors depend on it. Feeds then says which value types that control can give.
 */
#include "Engine/Input/InputBinding.h"

#include "Engine/Input/InputSystem.h"

namespace Engine::Input {

bool InputBinding::Parse(const InputBindingDefinition& d, InputBinding& out, std::string& error) {
    // Starts from defaults, so nothing of an earlier parse remains. The result is meant for use
    // only when Parse returns true.
    out = {};
    if (!d.composite.empty()) {
        if (d.composite != "Pinch") {
            error = "unknown composite \"" + d.composite + "\"";
            return false;
        }
        if (!d.path.empty()) {
            error = "a composite binding has no path";
            return false;
        }
        // Both indices must be slots of the input system, and one finger cannot pinch with itself:
        // 0 and 1 pass, 2 and 2 do not.
        if (d.firstTouch < 0 || d.firstTouch >= InputSystem::MaxTouches || d.secondTouch < 0 ||
            d.secondTouch >= InputSystem::MaxTouches || d.firstTouch == d.secondTouch) {
            error = "a pinch needs two different touches from 0 to " + std::to_string(InputSystem::MaxTouches - 1);
            return false;
        }
        out.control = Control::Pinch;
        out.pinch.FirstTouch = d.firstTouch;
        out.pinch.SecondTouch = d.secondTouch;
        out.pinch.NegativeValue = d.negativeValue;
        out.pinch.PositiveValue = d.positiveValue;
    } else if (d.path == "<Pointer>/press") {
        out.control = Control::PointerPress;
    } else if (d.path == "<Pointer>/position") {
        out.control = Control::PointerPosition;
    } else if (d.path == "<Pointer>/delta") {
        out.control = Control::PointerDelta;
    } else if (d.path == "<Pointer>/scroll") {
        // Exactly one digit may follow the prefix. "<Touchscreen>/touch7" gives slot 7, while
        // "touch12" is one character too long and falls through to the unknown control error.
        out.control = Control::PointerScroll;
    } else if (const std::string prefix = "<Touchscreen>/touch";
               d.path.rfind(prefix, 0) == 0 && d.path.size() == prefix.size() + 1 && d.path.back() >= '0' &&
               d.path.back() < '0' + InputSystem::MaxTouches) {
        out.control = Control::Touch;
        out.touch = d.path.back() - '0';
    } else {
        error = "unknown control \"" + d.path + "\"";
        return false;
    }

    if (d.whilePressed) {
        if (out.control != Control::PointerDelta) {
            error = "only \"<Pointer>/delta\" can count while pressed";
            return false;
        }
        out.whilePressed = true;
    }
    for (const auto& p : d.processors) {
        // Tested inside the loop, so a button or touch binding with an empty processor list is
        // accepted.
        if (out.control == Control::Touch || out.control == Control::PointerPress) {
            error = "processors do not apply to buttons and touches";
            return false;
        }
        if (p.name == "invert")
            out.processors.push_back({true, 1});
        else if (p.name == "scale")
            out.processors.push_back({false, p.factor});
        else {
            error = "unknown processor \"" + p.name + "\"";
            return false;
        }
    }
    return true;
}

// A press can serve as an axis of 0 or 1, but a touch cannot: it gives its full state or acts as a
// button.
bool InputBinding::Feeds(InputValueType type) const {
    switch (control) {
        case Control::PointerPress:
            return type == InputValueType::Button || type == InputValueType::Axis;
        case Control::Touch:
            return type == InputValueType::Touch || type == InputValueType::Button;
        case Control::PointerPosition:
        case Control::PointerDelta:
            return type == InputValueType::Vector2;
        case Control::PointerScroll:
        case Control::Pinch:
            return type == InputValueType::Axis;
    }
    return false;
}

float InputBinding::Process(float v) const {
    // Runs in the listed order, each step on the result of the one before: invert, then scale by
    // 5, takes 2 to -2 to -10. With no processors the value passes unchanged.
    for (const Processor& p : processors) v = p.invert ? -v : v * p.factor;
    return v;
}

Core::Vec2 InputBinding::Process(Core::Vec2 v) const {
    for (const Processor& p : processors) v = p.invert ? -v : v * p.factor;
    return v;
}

}  // namespace Engine::Input
