/*
 * Turns taps on a tab, and the opening and closing of its workspace, into a selected state and two
 * events for the bar. Load stores the menu id, FindMenu resolves it to a workspace through the
 * bar, and RegisterEvents subscribes to that workspace, so FindMenu has to run before
 * RegisterEvents or the tab hears nothing from it. Select and DeSelect change state without
 * raising an event themselves; OnClick and the workspace handlers raise them.
 */
#include "Game/Core.UI/Navigation/BottomNavigationButton.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Element.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Game/Core.UI/Navigation/NavigationLayout.h"

namespace Game::Core::UI::Navigation {

using Framework::Core::UI::Documents::UiExtensions;

BottomNavigationButton::BottomNavigationButton(BottomNavigation& bar, Engine::UI::Element* root, std::string layoutFile)
    : UiElementBase(&bar, root), bar(bar), layoutFile(std::move(layoutFile)) {}

void BottomNavigationButton::FindUiReferences() {
    icon = NavigationLayout::Require(root, NavigationLayout::Icon, layoutFile);
    notificationIcon = NavigationLayout::Require(root, NavigationLayout::NotificationIcon, layoutFile);
    button = NavigationLayout::Require<Engine::UI::Button>(root, NavigationLayout::NavigationButton, layoutFile);
}

void BottomNavigationButton::SetupButtons() {
    button->Clicked().Subscribe([this] { OnClick(); });
}

void BottomNavigationButton::RegisterEvents() {
    if (!menu) return;
    // Select sets isSelected before it shows the workspace, so if showing it raises ScreenStarted,
    // this handler does not enter Select again. onClicked is raised in either case.
    menuConnections += menu->ScreenStarted().Connect([this](const std::string&) {
        if (!isSelected) Select();
        onClicked.Raise(this);
    });
    menuConnections += menu->ScreenEnded().Connect([this](const std::string&) { onMenuClosed.Raise(this); });
}

void BottomNavigationButton::ClearEvents() {
    menuConnections.Clear();
}

void BottomNavigationButton::Load(const NavBarButtonConfig& cfg) {
    // Copied before the SetActive calls below, which take the icon's sprite from config.
    config = cfg;
    menuId = cfg.menuId;
    SetNotificationButtonActive(false);
    // An empty id leaves a slot with the disabled icon whose taps OnClick ignores; isHome keeps
    // its earlier value, false on a new tab.
    if (menuId.empty()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    isHome = cfg.IsHome();
}

void BottomNavigationButton::Select() {
    isSelected = true;
    if (menu) menu->SetActive(true, "BottomNav");
    if (button) button->AddClass(std::string(SelectedClass));
    if (icon) icon->AddClass(std::string(IconSelectedClass));
}

void BottomNavigationButton::DeSelect() {
    isSelected = false;
    if (menu) menu->SetActive(false, "BottomNav");
    if (button) button->RemoveClass(std::string(SelectedClass));
    if (icon) icon->RemoveClass(std::string(IconSelectedClass));
}

void BottomNavigationButton::FindMenu() {
    // Reset first, so an empty id ends with no workspace and not with the one of an earlier Load.
    menu = nullptr;
    if (!menuId.empty()) bar.TryGetWorkspace(menuId, menu);
}

void BottomNavigationButton::SetActive(bool active) {
    // Changes only the tap gate and the sprite; a tab that is already selected stays selected with
    // its workspace shown.
    isActive = active;
    if (icon) icon->Style().SetBackgroundImage(active ? config.icon : config.iconDisabled);
}

void BottomNavigationButton::SetNotificationButtonActive(bool active) {
    UiExtensions::SetVisible(notificationIcon, active);
}

bool BottomNavigationButton::NotificationShown() const {
    return notificationIcon && UiExtensions::IsDisplayedSelf(*notificationIcon);
}

void BottomNavigationButton::OnClick() {
    if (!isActive) return;
    bar.PlaySfx(Framework::Abstraction::UiSfxEnum::Toggle);
    Select();
    onClicked.Raise(this);
}

}  // namespace Game::Core::UI::Navigation
