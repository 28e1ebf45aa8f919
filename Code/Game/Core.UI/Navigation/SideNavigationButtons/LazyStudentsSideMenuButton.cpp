/*
 * Mirrors the helper's count of lazy students onto one side menu button. Count changes run
 * Refresh, which shows or hides the button and writes the number, and a tap is passed on to the
 * helper's Focus.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/LazyStudentsSideMenuButton.h"

#include "Engine/UI/TextElement.h"
#include "Game/Core.UI/Navigation/SideMenu.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

LazyStudentsSideMenuButton::LazyStudentsSideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root), helper(menu.Require<Abstraction::ILazyStudentHelper>()) {
    // Kept for the button's life: the count changes while the side menu's events are cleared too.
    lifeConnections += helper.CountChanged().Connect([this] { Refresh(); });
}

void LazyStudentsSideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
    countText = Find<Engine::UI::TextElement>("count_text");
}

// Left empty because the constructor's subscription already drives Refresh.
void LazyStudentsSideMenuButton::RegisterEvents() {}

void LazyStudentsSideMenuButton::ButtonClickInternal() {
    helper.Focus();
}

void LazyStudentsSideMenuButton::Refresh() {
    const int32_t count = helper.LazyStudentCount();
    SetVisible(count > 0);
    // At zero the text keeps its last number, which the hidden button does not show.
    if (count > 0) countText->SetText(std::to_string(count));
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
