/*
 * Holds what the side buttons share: the click area, the badge and the lookup of a workspace to
 * open. FindUiReferences must run before SetupButtons, which uses the container without a null
 * check. Derived classes supply the click action and Refresh.
 */
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

#include "Engine/Core/FatalError.h"
#include "Engine/UI/Element.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/Navigation/SideMenu.h"

namespace Game::Core::UI::Navigation {

using Framework::Core::UI::Documents::UiExtensions;

SideMenuButtonBase::SideMenuButtonBase(SideMenu& menu, Engine::UI::Element* root)
    : UiElementBase(&menu, root), menu(menu) {}

// An override has to call this version too, or the click area and badge stay null.
void SideMenuButtonBase::FindUiReferences() {
    container = Find(NavigationLayout::ButtonRoot);
    notificationIcon = Find(NavigationLayout::NotificationIcon);
}

void SideMenuButtonBase::SetupButtons() {
    // This callback is not kept in connections, so ClearEvents does not remove it.
    container->RegisterCallback(Engine::UI::EventType::Click, [this](Engine::UI::UiEvent&) {
        ButtonClickInternal();
        menu.PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
    });
}

void SideMenuButtonBase::SetNotificationActive(bool active) {
    UiExtensions::SetVisible(notificationIcon, active);
}

// False as well before FindUiReferences has set the icon.
bool SideMenuButtonBase::NotificationShown() const {
    return notificationIcon && UiExtensions::IsDisplayedSelf(*notificationIcon);
}

bool SideMenuButtonBase::IsShown() const {
    return root && UiExtensions::IsDisplayedSelf(*root);
}

Framework::Abstraction::IWorkSpace* SideMenuButtonBase::FindWorkspace(const std::string& name, bool optional) const {
    Framework::Abstraction::IWorkSpace* found = nullptr;
    // A missing workspace is fatal unless optional; an optional one comes back as null, which
    // OpenWorkspace ignores, leaving a click with only its sound.
    if (!menu.TryGetWorkspace(name, found) && !optional)
        throw Engine::Core::FatalError(menu.Name() + ": the side button of " + root->Name() + " opens the workspace '" +
                                       name + "', which the scene does not hold");
    return found;
}

void SideMenuButtonBase::OpenWorkspace(Framework::Abstraction::IWorkSpace* workspace) {
    if (workspace) workspace->SetActive(true, "SideNav");
}

}  // namespace Game::Core::UI::Navigation
