#pragma once
// The ad-free pass button: shown while the player still sees adverts; a tap opens the pass's menu when the scene has
// one.
#include <array>
#include <string_view>

#include "Game/Abstraction/IAdManager.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class VipSideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::VipSideMenuButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::IAdManager::TypeName};
    static constexpr std::string_view Workspace{"VipPassMenu"};
    static constexpr bool WorkspaceOptional = true;
    static constexpr std::array<std::string_view, 0> Elements{};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/AdFreeButton.xml";

    VipSideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;

private:
    Abstraction::IAdManager& ads;
    Framework::Abstraction::IWorkSpace* workspace = nullptr;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
