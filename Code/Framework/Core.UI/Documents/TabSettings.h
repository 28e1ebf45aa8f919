#pragma once
// One tab of a tab bar: the text of its button and the panel shown while it is selected.
#include <string>

namespace Engine::UI {
class Element;
}

namespace Framework::Core::UI::Documents {

struct TabSettings {
    TabSettings() = default;
    TabSettings(std::string tabText, Engine::UI::Element* tabContent)
        : tabText(std::move(tabText)), tabContent(tabContent) {}

    std::string tabText;
    Engine::UI::Element* tabContent = nullptr;
};

}  // namespace Framework::Core::UI::Documents
