/*
 * Ties the button's visibility to the cup game's availability, read anew on each Refresh, and
 * hands a click straight to the game's service. No workspace is looked up, unlike buttons that
 * open a menu.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/CupHutSideMenuButton.h"

#include "Game/Core.UI/Navigation/SideMenu.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

CupHutSideMenuButton::CupHutSideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root), cupHut(menu.Require<Abstraction::ICupHut>()) {}

void CupHutSideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
}

void CupHutSideMenuButton::RegisterEvents() {
    // Kept in connections so that ClearEvents ends it.
    connections += cupHut.CupHutAvailabilityChanged().Connect([this] { Refresh(); });
}

void CupHutSideMenuButton::ButtonClickInternal() {
    cupHut.Focus("SideNav");
}

void CupHutSideMenuButton::Refresh() {
    SetVisible(cupHut.IsAvailable());
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
