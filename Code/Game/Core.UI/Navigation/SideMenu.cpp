/*
 * Turns the scene's two lists of items into live buttons and passes the menu's own steps on to
 * them. SetScreenElements finds the containers, then makes and initializes the buttons;
 * InitializeExtra relies on that having happened when it registers and refreshes them. The menu
 * owns the buttons through sideButtons, left side first.
 */
#include "Game/Core.UI/Navigation/SideMenu.h"

#include "Engine/Core/FatalError.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/Navigation/NavigationLayout.h"

namespace Game::Core::UI::Navigation {

void SideMenu::SetScreenElements() {
    sideButtons.clear();
    leftContainer = NavigationLayout::Require(Root(), NavigationLayout::LeftSide, Layout());
    leftTopContainer = NavigationLayout::Require(Root(), NavigationLayout::LeftSideTop, Layout());
    rightContainer = NavigationLayout::Require(Root(), NavigationLayout::RightSide, Layout());
    rightTopContainer = NavigationLayout::Require(Root(), NavigationLayout::RightSideTop, Layout());
    AttachAll(leftSide, "leftSide", leftTopContainer, leftContainer);
    AttachAll(rightSide, "rightSide", rightTopContainer, rightContainer);
    // Runs only after both sides are attached, so an entry with an unknown class throws before any
    // button is initialized.
    for (auto& b : sideButtons) b->Initialize();
}

void SideMenu::AttachAll(const std::vector<SideMenuItem>& items, const char* field, Engine::UI::Element* top,
                         Engine::UI::Element* bottom) {
    for (size_t i = 0; i < items.size(); ++i) {
        auto button = items[i].Attach(*this, *(items[i].isTop ? top : bottom));
        // The index counts from zero within its own list: a bad second entry on the left reads
        // "leftSide[1].logic".
        if (!button)
            throw Engine::Core::FatalError(Name() + ": " + field + "[" + std::to_string(i) + "].logic: '" +
                                           items[i].logic + "' is not a registered side button class");
        sideButtons.push_back(std::move(button));
    }
}

void SideMenu::InitializeExtra() {
    Framework::Core::UI::Documents::UiExtensions::Show(Root());
    RegisterEvents();
    // Puts the present state on the buttons at once instead of waiting for their first event.
    Refresh();
}

void SideMenu::RegisterEventsInternal() {
    for (auto& b : sideButtons) b->RegisterEvents();
}

void SideMenu::ClearEventsInternal() {
    for (auto& b : sideButtons) b->ClearEvents();
}

void SideMenu::Refresh() {
    for (auto& b : sideButtons) b->Refresh();
}

void SideMenu::OnDestroyed() {
    // The base class goes first, while the buttons still exist for anything it passes on to them.
    MenuComponent::OnDestroyed();
    // The buttons' own subscriptions (kept for their life) end here with them.
    sideButtons.clear();
}

}  // namespace Game::Core::UI::Navigation
