/*
 * Keeps one side menu button in step with the mess count and the robot's state. Either change runs
 * Refresh, and a tap calls the manager's Focus.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/PoopSideMenuButton.h"

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/Navigation/SideMenu.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

using Framework::Core::UI::Documents::UiExtensions;

PoopSideMenuButton::PoopSideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root), poop(menu.Require<Abstraction::IPoopManager>()) {
    // Kept for the button's life, as the lazy students' button does.
    lifeConnections += poop.PoopCountChanged().Connect([this] { Refresh(); });
    // The robot's state can change while the count stays the same, so it needs its own
    // subscription.
    lifeConnections += poop.VodizadezarStateChanged().Connect([this] { Refresh(); });
}

void PoopSideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
    countText = Find<Engine::UI::TextElement>("count_text");
    poopIcon = Find("poop_icon");
    icon = Find("Icon");
}

void PoopSideMenuButton::RegisterEvents() {}

void PoopSideMenuButton::ButtonClickInternal() {
    poop.Focus();
}

void PoopSideMenuButton::Refresh() {
    const int32_t count = poop.PoopCount();
    SetVisible(count > 0);
    if (count <= 0) return;
    const bool robot = poop.HaveVodizadezar();
    // With a count of 3 and no robot, the badge is on, the poop icon hidden and the text reads 3.
    // With the robot, the badge is off, the icon shown and the text left as it was.
    SetNotificationActive(!robot);
    UiExtensions::SetVisible(poopIcon, robot);
    UiExtensions::ToggleClass(icon, "vodizadezar", "poop", robot);
    if (!robot) countText->SetText(std::to_string(count));
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
