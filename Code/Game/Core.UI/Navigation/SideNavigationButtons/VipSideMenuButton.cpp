/*
 * Shows one side menu button for as long as the ad manager does not report adverts as skipped. A
 * change of that state runs Refresh, and a tap opens the workspace.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/VipSideMenuButton.h"

#include "Game/Core.UI/Navigation/SideMenu.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

VipSideMenuButton::VipSideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root), ads(menu.Require<Abstraction::IAdManager>()) {
    // The workspace is looked up as optional, so a scene may do without it.
    workspace = FindWorkspace(std::string(Workspace), WorkspaceOptional);
}

void VipSideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
}

void VipSideMenuButton::RegisterEvents() {
    connections += ads.SkipAdsChanged().Connect([this] { Refresh(); });
}

void VipSideMenuButton::ButtonClickInternal() {
    OpenWorkspace(workspace);
}

void VipSideMenuButton::Refresh() {
    SetVisible(!ads.SkipAds());
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
