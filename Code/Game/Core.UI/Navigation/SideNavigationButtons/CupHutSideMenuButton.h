#pragma once
// The cup game's button: shown while a game can be played; a tap flies the camera to the hut.
#include <array>
#include <string_view>

#include "Game/Abstraction/ICupHut.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class CupHutSideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::CupHutSideMenuButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::ICupHut::TypeName};
    static constexpr std::string_view Workspace{};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 0> Elements{};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/CupHutButton.xml";

    CupHutSideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;

private:
    Abstraction::ICupHut& cupHut;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
