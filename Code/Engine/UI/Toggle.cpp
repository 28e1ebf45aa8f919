/*
 * Builds the switch from two children that ignore picking, so a press on the mark or the text
 * counts for the toggle itself. A click goes through SetValue, which stores the state, switches
 * the class and then raises the change event, while the "value" attribute sets the state silently.
 */
#include "Engine/UI/Toggle.h"

namespace Engine::UI {

Toggle::Toggle(std::string text) {
    checkmark = AddChild(std::make_unique<Element>(), SIZE_MAX);
    checkmark->AddClass("toggle__checkmark");
    checkmark->SetPickingMode(PickingMode::Ignore);
    label = static_cast<Label*>(AddChild(std::make_unique<Label>(std::move(text)), SIZE_MAX));
    label->AddClass("toggle__label");
    label->SetPickingMode(PickingMode::Ignore);
    RegisterCallback(EventType::Click, [this](UiEvent&) {
        if (EnabledInHierarchy()) SetValue(!value);
    });
}

void Toggle::SetValue(bool v) {
    // An unchanged value raises nothing, so a listener may write the value back without starting a
    // loop.
    if (v == value) return;
    SetValueWithoutNotify(v);
    changed.Raise(v);
}

void Toggle::SetValueWithoutNotify(bool v) {
    value = v;
    EnableClass("toggle__checked", v);
}

bool Toggle::SetAttribute(std::string_view attribute, std::string_view v) {
    if (attribute == "value") {
        SetValueWithoutNotify(ParseBool(v));
        return true;
    }
    if (attribute == "text" || attribute == "label") {
        label->SetText(std::string(v));
        return true;
    }
    return Element::SetAttribute(attribute, v);
}

}  // namespace Engine::UI
