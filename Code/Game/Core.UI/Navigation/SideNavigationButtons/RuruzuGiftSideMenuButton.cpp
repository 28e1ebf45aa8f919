/*
 * Ties one side menu button to the gift manager: its state changes run Refresh, and a tap opens
 * the workspace looked up in the constructor.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/RuruzuGiftSideMenuButton.h"

#include "Game/Core.UI/Navigation/SideMenu.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

RuruzuGiftSideMenuButton::RuruzuGiftSideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root), gift(menu.Require<Abstraction::IRuruzuGiftManager>()) {
    workspace = FindWorkspace(std::string(Workspace), WorkspaceOptional);
}

void RuruzuGiftSideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
}

void RuruzuGiftSideMenuButton::RegisterEvents() {
    connections += gift.StateChanged().Connect([this] { Refresh(); });
}

void RuruzuGiftSideMenuButton::ButtonClickInternal() {
    OpenWorkspace(workspace);
}

void RuruzuGiftSideMenuButton::Refresh() {
    const bool available = gift.GiftAvailable();
    SetVisible(available);
    // One flag drives both calls, so a refresh leaves the button shown with its badge or hidden
    // without it.
    SetNotificationActive(available);
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
