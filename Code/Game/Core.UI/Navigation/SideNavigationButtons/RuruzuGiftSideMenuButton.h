#pragma once
// The seasonal gift's button: shown with its badge while a gift waits; a tap opens the gift dialog.
#include <array>
#include <string_view>

#include "Game/Abstraction/IRuruzuGiftManager.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class RuruzuGiftSideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::RuruzuGiftSideMenuButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::IRuruzuGiftManager::TypeName};
    static constexpr std::string_view Workspace{"RuruzuGiftDialog"};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 0> Elements{};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/SeasonalGiftButton.xml";

    RuruzuGiftSideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;

private:
    Abstraction::IRuruzuGiftManager& gift;
    Framework::Abstraction::IWorkSpace* workspace = nullptr;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
