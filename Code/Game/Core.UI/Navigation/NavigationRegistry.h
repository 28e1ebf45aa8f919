#pragma once
// The classes the shell's data may name: the custom tabs of the bottom bar and the side
// buttons, each with its constructor, the contracts it resolves and the workspace it opens.
#include <string_view>
#include <vector>

#include "Game/Core.UI/Navigation/ShellItemClass.h"

namespace Game::Core::UI::Navigation {

class BottomNavigation;
class BottomNavigationButton;
class SideMenu;
class SideMenuButtonBase;

using TabClass = ShellItemClass<BottomNavigationButton, BottomNavigation>;
using SideButtonClass = ShellItemClass<SideMenuButtonBase, SideMenu>;

class NavigationRegistry {
public:
    NavigationRegistry() = delete;
    static const std::vector<TabClass>& Tabs();
    static const std::vector<SideButtonClass>& SideButtons();
    static const TabClass* FindTab(std::string_view className) { return TabClass::Find(Tabs(), className); }
    static const SideButtonClass* FindSideButton(std::string_view className) {
        return SideButtonClass::Find(SideButtons(), className);
    }
};

}  // namespace Game::Core::UI::Navigation
