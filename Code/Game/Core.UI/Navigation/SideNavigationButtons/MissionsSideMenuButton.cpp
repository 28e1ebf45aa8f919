/*
 * Switches the missions button between its two badges and decides when a call-to-action marker
 * points at it. Mission state changes go through Refresh, while the workspace's screen events
 * steer the marker: opening the menu releases it and stops the wait, closing the menu starts a new
 * one. The wait is a routine run by the side menu, and countDownRoutine holds one at a time
 * because a running one is stopped before the next starts.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/MissionsSideMenuButton.h"

#include <utility>

#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Missions/IActiveMission.h"
#include "Game/Core.UI/Navigation/SideMenu.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

using Framework::Core::UI::Documents::UiExtensions;

MissionsSideMenuButton::MissionsSideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root),
      missions(menu.Require<Abstraction::Missions::IMissionManager>()),
      callToAction(menu.Require<Abstraction::IUiCallToActionManager>()),
      uiManager(menu.Require<Abstraction::IUiManager>()) {
    workspace = FindWorkspace(std::string(Workspace), WorkspaceOptional);
    // Mission 3 gives 3 > 2 and starts the wait at construction, without a menu having closed
    // first; mission 2 starts nothing.
    if (auto* active = missions.ActiveMission(); active && active->Index() > TargetMissionIndex - 1) StartCountDown();
}

void MissionsSideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
    completedIcon = Find("notification_icon_completed");
}

void MissionsSideMenuButton::RegisterEvents() {
    connections += missions.ActiveMissionStateChanged().Connect([this] { Refresh(); });
    connections += workspace->ScreenStarted().Connect([this](const std::string&) { OnMenuShown(); });
    connections += workspace->ScreenEnded().Connect([this](const std::string&) { OnMenuHidden(); });
}

void MissionsSideMenuButton::ButtonClickInternal() {
    OpenWorkspace(workspace);
}

void MissionsSideMenuButton::Refresh() {
    auto* active = missions.ActiveMission();
    if (!active) {
        // Every mission is claimed; a later refresh does not bring the button back.
        SetVisible(false);
        return;
    }
    const bool completed = active->IsCompleted();
    // The badges exclude each other: a completed mission shows its own icon and turns the plain
    // notification off.
    UiExtensions::SetVisible(completedIcon, completed);
    SetNotificationActive(!completed);
}

void MissionsSideMenuButton::OnMenuShown() {
    ReleaseMarker();
    StopCountDown();
}

void MissionsSideMenuButton::OnMenuHidden() {
    auto* active = missions.ActiveMission();
    if (!active || active->Index() < TargetMissionIndex) return;
    // The flag is set once and never cleared, so the first closing at mission 3 skips the 60
    // seconds and later closings fall through to the full count-down.
    if (active->Index() == TargetMissionIndex && !targetMissionFlag) {
        targetMissionFlag = true;
        StopCountDown();
        countDownRoutine = menu.StartRoutine(ShowWhenNoMenu());
        return;
    }
    StartCountDown();
}

void MissionsSideMenuButton::StartCountDown() {
    // With every mission claimed there is nothing to point at.
    if (!missions.ActiveMission()) return;
    StopCountDown();
    countDownRoutine = menu.StartRoutine(CountDown());
}

void MissionsSideMenuButton::StopCountDown() {
    if (countDownRoutine.IsRunning()) menu.StopRoutine(countDownRoutine);
    // The handle is emptied even when the routine has already ended by itself.
    countDownRoutine = {};
}

Engine::Core::Routine MissionsSideMenuButton::CountDown() {
    co_await Engine::Core::WaitSeconds{CountDownDuration};
    auto* ui = &uiManager;
    // The 60 seconds may run out while a menu is open; the marker then waits until the number of
    // active menus falls to zero.
    co_await Engine::Core::WaitUntil{[ui] { return ui->ActiveMenus() <= 0; }};
    ShowMarker();
}

Engine::Core::Routine MissionsSideMenuButton::ShowWhenNoMenu() {
    auto* ui = &uiManager;
    co_await Engine::Core::WaitUntil{[ui] { return ui->ActiveMenus() <= 0; }};
    ShowMarker();
}

void MissionsSideMenuButton::ShowMarker() {
    // A marker already held is kept, since a second Show would overwrite the only pointer through
    // which the first can be released.
    if (callToActionItem) return;
    Abstraction::CallToActionSettings settings;
    settings.targetElement = Container();
    settings.positionOffset = {0.02f, 0.01f};
    settings.flipX = true;
    settings.flipY = false;
    callToActionItem = callToAction.Show(settings);
}

void MissionsSideMenuButton::ReleaseMarker() {
    // Forgotten once released: the pool may hand the same marker to someone else.
    if (auto* item = std::exchange(callToActionItem, nullptr)) item->Release();
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
