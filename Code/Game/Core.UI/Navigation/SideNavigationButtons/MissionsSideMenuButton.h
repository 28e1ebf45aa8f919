#pragma once
// The missions button: its badge while the active mission runs, the completed badge once it is done, hidden when every
// mission is claimed; a tap opens the missions menu. From the third mission on it points the player at itself with a
// call-to-action marker one minute after the missions menu closed (at once, the first time the menu closes at the third
// mission), never while a menu is open.
#include <array>
#include <cstdint>
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Game/Abstraction/IUiCallToActionItem.h"
#include "Game/Abstraction/IUiCallToActionManager.h"
#include "Game/Abstraction/IUiManager.h"
#include "Game/Abstraction/Missions/IMissionManager.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class MissionsSideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::MissionsSideMenuButton";
    static constexpr std::array<std::string_view, 3> Contracts{Abstraction::Missions::IMissionManager::TypeName,
                                                               Abstraction::IUiCallToActionManager::TypeName,
                                                               Abstraction::IUiManager::TypeName};
    static constexpr std::string_view Workspace{"MissionsMenu"};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 1> Elements{"notification_icon_completed"};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/MissionsButton.xml";

    MissionsSideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;
    static constexpr float CountDownDuration = 60.0f;
    static constexpr uint32_t TargetMissionIndex = 3;
    bool MarkerShown() const { return callToActionItem != nullptr; }
    Abstraction::IUiCallToActionItem* Marker() const { return callToActionItem; }
    bool CountingDown() const { return countDownRoutine.IsRunning(); }

private:
    void StartCountDown();
    void StopCountDown();
    Engine::Core::Routine CountDown();
    Engine::Core::Routine ShowWhenNoMenu();
    void ShowMarker();
    void ReleaseMarker();
    void OnMenuShown();
    void OnMenuHidden();

    Abstraction::Missions::IMissionManager& missions;
    Abstraction::IUiCallToActionManager& callToAction;
    Abstraction::IUiManager& uiManager;
    Framework::Abstraction::IWorkSpace* workspace = nullptr;
    Engine::UI::Element* completedIcon = nullptr;
    Abstraction::IUiCallToActionItem* callToActionItem = nullptr;
    Engine::Core::RoutineHandle countDownRoutine;
    bool targetMissionFlag = false;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
