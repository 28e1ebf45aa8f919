/*
 * Ties a tab to two services, the booth's lock and the upgrades on sale, and puts a camera move
 * before the opening of the menu. Refresh works out the usable state and the badge from both
 * services, and the subscriptions keep them current until ClearEvents.
 */
#include "Game/Core.UI/Navigation/BottomNavigationButtons/BiscuitBoothBottomNavigationButton.h"

#include "Game/Core.UI/Navigation/BottomNavigation.h"

namespace Game::Core::UI::Navigation::BottomNavigationButtons {

BiscuitBoothBottomNavigationButton::BiscuitBoothBottomNavigationButton(BottomNavigation& bar, Engine::UI::Element* root)
    : BottomNavigationButton(bar, root),
      upgrades(bar.Require<Abstraction::IAcademyUpgradeManager>()),
      booth(bar.Require<Abstraction::IBiscuitBooth>()) {}

void BiscuitBoothBottomNavigationButton::RegisterEvents() {
    BottomNavigationButton::RegisterEvents();
    connections +=
        upgrades.CanBuyUpgrade().Connect([this] { SetNotificationButtonActive(upgrades.IsCanBuyUpgrade()); });
    connections += booth.Unlocked().Connect([this] { Refresh(); });
}

void BiscuitBoothBottomNavigationButton::ClearEvents() {
    BottomNavigationButton::ClearEvents();
    connections.Clear();
}

void BiscuitBoothBottomNavigationButton::Refresh() {
    const bool unlocked = booth.IsUnlocked();
    SetActive(unlocked);
    SetNotificationButtonActive(unlocked && upgrades.IsCanBuyUpgrade());
}

void BiscuitBoothBottomNavigationButton::OnClick() {
    // The base tests this too, but without the test here a tap on a locked tab would still reach
    // Focus and the sound below. From another tab the || skips Focus, so the camera is not asked
    // to move.
    if (!IsUsable()) return;
    // Focus is true only when the camera already stands on the booth; otherwise it flies there.
    if (!bar.IsHomeSelected() || booth.Focus()) {
        BottomNavigationButton::OnClick();
        return;
    }
    // The tap is heard but the tab is not selected and onClicked is not raised, so home stays
    // current.
    bar.PlaySfx(Framework::Abstraction::UiSfxEnum::Toggle);
}

}  // namespace Game::Core::UI::Navigation::BottomNavigationButtons
