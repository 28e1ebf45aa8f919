#pragma once
// The row of tabs along the bottom of the screen: the home tab (the academy itself) and one tab
// per large menu. Selecting a tab opens its menu and closes the previous one; the effects of
// the world are muted while a menu tab is current. When no tab's menu is visible any more the
// bar falls back to the home tab as a tap on it would: every other tab deselected and the
// effects unmuted (softly, so a mute from the settings stays).
//
// The bar reads separator, tab, separator, tab, ..., separator inside "nav_bar". Tabs with
// logic of their own are made from the class their config names (NavigationRegistry).
#include <memory>
#include <string>
#include <vector>

#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core.UI/Navigation/BottomNavigationButton.h"
#include "Game/Core.UI/Navigation/NavBarButtonConfig.h"

namespace Game::Core::UI::Navigation {

class BottomNavigation : public Framework::Core::UI::Documents::MenuComponent {
public:
    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
        v("buttonConfigs", buttonConfigs)("navigationButtonLayout", navigationButtonLayout)("navigationSeparatorLayout",
                                                                                            navigationSeparatorLayout);
    }

    bool IsHomeSelected() const { return current && current == homeButton; }
    BottomNavigationButton* Current() const { return current; }
    BottomNavigationButton* HomeButton() const { return homeButton; }
    const std::vector<std::unique_ptr<BottomNavigationButton>>& Buttons() const { return buttons; }
    const std::vector<NavBarButtonConfig>& ButtonConfigs() const { return buttonConfigs; }
    const std::string& NavigationButtonLayout() const { return navigationButtonLayout; }
    const std::string& NavigationSeparatorLayout() const { return navigationSeparatorLayout; }

    // For bars made in code (tests).
    void SetButtonConfigs(std::vector<NavBarButtonConfig> configs) { buttonConfigs = std::move(configs); }
    void SetButtonLayouts(std::string button, std::string separator) {
        navigationButtonLayout = std::move(button);
        navigationSeparatorLayout = std::move(separator);
    }

protected:
    void OnDestroyed() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override;
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    void AddSeparator(Engine::UI::Element& navBar);
    void OnTabClicked(BottomNavigationButton* tab);
    void OnTabMenuClosed();

    std::vector<NavBarButtonConfig> buttonConfigs;
    std::string navigationButtonLayout;     // below Data/UI
    std::string navigationSeparatorLayout;  // below Data/UI
    std::vector<std::unique_ptr<BottomNavigationButton>> buttons;
    BottomNavigationButton* current = nullptr;
    BottomNavigationButton* homeButton = nullptr;
    bool switching = false;
    std::shared_ptr<const Engine::UI::LayoutAsset> separatorAsset;
    Engine::Core::Connections tabConnections;
};

}  // namespace Game::Core::UI::Navigation
