#pragma once
// An on/off switch: a click flips it. It carries the class "toggle__checked" while on, and
// holds a checkmark ("toggle__checkmark") and a label ("toggle__label") for the sheets to style.
#include "Engine/Core/Event.h"
#include "Engine/UI/TextElement.h"

namespace Engine::UI {

class Toggle : public Element {
public:
    explicit Toggle(std::string text = {});
    std::string_view TypeName() const override { return "Toggle"; }

    bool Value() const { return value; }
    void SetValue(bool v);
    void SetValueWithoutNotify(bool v);
    Core::Event<bool>& ValueChanged() { return changed; }
    Label* TextLabel() const { return label; }
    Element* Checkmark() const { return checkmark; }

    bool SetAttribute(std::string_view attribute, std::string_view value) override;

private:
    bool value = false;
    Element* checkmark;
    Label* label;
    Core::Event<bool> changed;
};

}  // namespace Engine::UI
