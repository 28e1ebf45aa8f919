#pragma once
// A text element that raises Clicked for every click that reaches it while enabled: a tap, a
// click on one of its children, or a click sent from code.
#include "Engine/Core/Event.h"
#include "Engine/UI/TextElement.h"

namespace Engine::UI {

class Button : public TextElement {
public:
    explicit Button(std::string text = {});
    std::string_view TypeName() const override { return "Button"; }
    Core::Event<>& Clicked() { return clicked; }

private:
    Core::Event<> clicked;
};

}  // namespace Engine::UI
