/*
 * Builds the tab bar from its configs and keeps one tab current. Setup creates and connects the
 * tabs, then InitializeExtra finds their menus and selects home. A tab click moves the selection
 * and closes the previous tab, while a menu closing by itself leads back to home once no tab menu
 * is visible. The sound-effects track is muted on every tab but home.
 */
#include "Game/Core.UI/Navigation/BottomNavigation.h"

#include "Engine/Core/FatalError.h"
#include "Engine/UI/LayoutAsset.h"
#include "Game/Core.UI/Navigation/NavigationLayout.h"

namespace Game::Core::UI::Navigation {

void BottomNavigation::SetScreenElements() {
    buttons.clear();
    tabConnections.Clear();
    Engine::UI::Element* navBar = NavigationLayout::Require(Root(), NavigationLayout::NavBar, Layout());
    auto buttonAsset = NavigationLayout::Load(*GetDocument(), navigationButtonLayout, Name(), "navigationButtonLayout");
    separatorAsset =
        NavigationLayout::Load(*GetDocument(), navigationSeparatorLayout, Name(), "navigationSeparatorLayout");
    // One separator leads and one follows each tab, so 3 tabs get 4 separators.
    AddSeparator(*navBar);
    for (size_t i = 0; i < buttonConfigs.size(); ++i) {
        const NavBarButtonConfig& cfg = buttonConfigs[i];
        auto tab = cfg.Instantiate(*this, *navBar, *buttonAsset);
        if (!tab)
            throw Engine::Core::FatalError(Name() + ": buttonConfigs[" + std::to_string(i) + "].logic: '" + cfg.logic +
                                           "' is not a registered tab class");
        BottomNavigationButton* made = tab.get();
        buttons.push_back(std::move(tab));
        made->Initialize();
        made->Load(cfg);
        // If several tabs call themselves home, the last one wins; with none, Refresh has nothing
        // to select.
        if (made->IsHome()) homeButton = made;
        tabConnections += made->OnClicked().Connect([this](BottomNavigationButton* t) { OnTabClicked(t); });
        tabConnections += made->OnMenuClosed().Connect([this](BottomNavigationButton*) { OnTabMenuClosed(); });
        AddSeparator(*navBar);
    }
}

void BottomNavigation::AddSeparator(Engine::UI::Element& navBar) {
    separatorAsset->InstantiateInto(navBar)->SetName("separator");
}

void BottomNavigation::RegisterButtonCallbacks() {}

void BottomNavigation::InitializeExtra() {
    // Every tab looks up its menu before Refresh selects home and refreshes the tabs.
    for (auto& b : buttons) b->FindMenu();
    Refresh();
}

void BottomNavigation::RegisterEventsInternal() {
    for (auto& b : buttons) b->RegisterEvents();
}

void BottomNavigation::ClearEventsInternal() {
    for (auto& b : buttons) b->ClearEvents();
}

void BottomNavigation::Refresh() {
    // Only selects home; it does not deselect the others, so OnTabMenuClosed does that itself
    // afterwards.
    current = homeButton;
    if (current) current->Select();
    for (auto& b : buttons) b->Refresh();
}

void BottomNavigation::OnTabClicked(BottomNavigationButton* tab) {
    // A click counts only if the tab has already marked itself selected; a tab that did not, or
    // the current one again, changes nothing.
    if (tab == current || !tab->IsSelected()) return;
    // Closing the previous tab's menu here is part of the switch, not a fall-back to home.
    switching = true;
    if (current) current->DeSelect();
    switching = false;
    current = tab;
    MuteSfxTrack(!tab->IsHome());
    // Going home clears the mark of every other tab, not just the previous one.
    if (tab->IsHome())
        for (auto& b : buttons)
            if (b.get() != tab) b->DeSelect();
}

void BottomNavigation::OnTabMenuClosed() {
    if (switching) return;
    // Another tab's menu still being open means the player has not left for home.
    for (auto& b : buttons)
        if (b->Menu() && b->Menu()->IsVisible()) return;
    // The fall-back is a tap on home: without the deselection and the unmute, a tab closed by
    // its own close button stayed marked and the world stayed silent.
    Refresh();
    for (auto& b : buttons)
        if (b.get() != current) b->DeSelect();
    MuteSfxTrack(false);
}

void BottomNavigation::OnDestroyed() {
    // Cut first, so a menu closing during the teardown cannot call back into the bar. The tabs
    // themselves stay alive until the base class has finished.
    tabConnections.Clear();
    MenuComponent::OnDestroyed();
    buttons.clear();
}

}  // namespace Game::Core::UI::Navigation
