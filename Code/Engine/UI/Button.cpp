/*
 * Turns Click events into Clicked, testing EnabledInHierarchy at each click.
 */
#include "Engine/UI/Button.h"

namespace Engine::UI {

Button::Button(std::string text) : TextElement(std::move(text)) {
    RegisterCallback(EventType::Click, [this](UiEvent&) {
        if (EnabledInHierarchy()) clicked.Raise();
    });
}

}  // namespace Engine::UI
