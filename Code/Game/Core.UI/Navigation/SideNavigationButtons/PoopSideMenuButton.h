#pragma once
// The dog mess button: shown while mess lies in the academy, with its count, or with the robot'\''s look while the
// cleaning robot works; a tap flies the camera to the mess. It follows the mess for its whole life.
#include <array>
#include <string_view>

#include "Game/Abstraction/IPoopManager.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class PoopSideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::PoopSideMenuButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::IPoopManager::TypeName};
    static constexpr std::string_view Workspace{};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 3> Elements{"count_text", "poop_icon", "Icon"};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/DogMessButton.xml";

    PoopSideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;

private:
    Abstraction::IPoopManager& poop;
    Engine::UI::TextElement* countText = nullptr;
    Engine::UI::Element* poopIcon = nullptr;
    Engine::UI::Element* icon = nullptr;
    Engine::Core::Connections lifeConnections;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
