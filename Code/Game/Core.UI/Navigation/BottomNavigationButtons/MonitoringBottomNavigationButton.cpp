/*
 * Carries the student-type manager's state over to the tab's usable flag and badge. Refresh reads
 * both anew, and the subscriptions made in RegisterEvents follow later changes until ClearEvents
 * drops them.
 */
#include "Game/Core.UI/Navigation/BottomNavigationButtons/MonitoringBottomNavigationButton.h"

#include "Game/Core.UI/Navigation/BottomNavigation.h"

namespace Game::Core::UI::Navigation::BottomNavigationButtons {

MonitoringBottomNavigationButton::MonitoringBottomNavigationButton(BottomNavigation& bar, Engine::UI::Element* root)
    : BottomNavigationButton(bar, root), types(bar.Require<Abstraction::Student::IStudentTypeManager>()) {}

void MonitoringBottomNavigationButton::RegisterEvents() {
    BottomNavigationButton::RegisterEvents();
    connections += types.Unlocked().Connect([this] { Refresh(); });
    connections += types.RewardAvailable().Connect([this] { SetNotificationButtonActive(true); });
    // Other rewards may still be waiting after a claim, so the badge follows the manager's answer
    // and is not simply switched off.
    connections += types.RewardClaimed().Connect([this](Abstraction::Student::IStudentType*, int32_t) {
        SetNotificationButtonActive(types.IsRewardAvailable());
    });
}

void MonitoringBottomNavigationButton::ClearEvents() {
    BottomNavigationButton::ClearEvents();
    connections.Clear();
}

void MonitoringBottomNavigationButton::Refresh() {
    const bool usable = types.IsUnlocked();
    SetActive(usable);
    // While the tab is not usable the badge stays off, whatever the rewards say.
    SetNotificationButtonActive(usable && types.IsRewardAvailable());
}

}  // namespace Game::Core::UI::Navigation::BottomNavigationButtons
