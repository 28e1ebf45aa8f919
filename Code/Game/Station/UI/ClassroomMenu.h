#pragma once
// The menu of a classroom: a tab bar with the Class tab (named after the classroom) and the
// Teacher tab, the navigation arrows, and the booster dialog opened from the Class tab. A load
// error is logged with what the menu holds and thrown on. The Class tab is selected again 1 s of
// game time after the menu hides, so it reopens there; a showing before that cancels it, so a
// menu reopened at once (on the Teacher tab, say) stays where it was.
//
// Layout elements: "root", "tabs" (with "tab_1" and "tab_2"), "tab_1_content",
// "tab_2_content", "station_navigation".
#include <memory>
#include <string>

#include "Engine/Core/Routine.h"
#include "Framework/Core.UI/Documents/TabHeader.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/UI/ClassroomUpgradeUI.h"
#include "Game/Station/UI/StationNavigationUI.h"
#include "Game/Station/UI/StationUiBase.h"
#include "Game/Station/UI/TeacherUpgradeUI.h"

namespace Game::Station::UI {

class ClassroomMenu : public StationUiBase<State::ClassroomState> {
public:
    static constexpr float SelectClassDelay = 1.0f;

    template <class V>
    void Fields(V& v) {
        StationUiBase::Fields(v);
    }

    // The booster dialog for the loaded classroom (the station menus' "booster" argument).
    void OpenBoosterUI();
    // The Teacher tab (the "teacher" argument).
    void OpenTeacherUI();
    void SelectClassUI();

    void ShowScreen(const std::string& source) override;
    void HideScreen(const std::string& source) override;

    Framework::Core::UI::Documents::TabHeader* Tabs() const { return tabs.get(); }
    ClassroomUpgradeUI* ClassUpgradeUI() const { return classroomUpgradeUI.get(); }
    TeacherUpgradeUI* TeacherUI() const { return teacherUpgradeUI.get(); }
    StationNavigationUI* NavigationUI() const { return navigationUI.get(); }
    Engine::UI::Element* ClassTabContent() const { return classContent; }
    Engine::UI::Element* TeacherTabContent() const { return teacherContent; }
    // The Class tab's selection after a hide is still to come.
    bool ClassSelectionPending() const { return selectClass.IsRunning(); }

protected:
    void LoadExtraState(State::ClassroomState& state) override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    std::unique_ptr<Framework::Core::UI::Documents::TabHeader> tabs;
    std::unique_ptr<ClassroomUpgradeUI> classroomUpgradeUI;
    std::unique_ptr<TeacherUpgradeUI> teacherUpgradeUI;
    std::unique_ptr<StationNavigationUI> navigationUI;
    Engine::UI::Element* classContent = nullptr;
    Engine::UI::Element* teacherContent = nullptr;
    Engine::Core::RoutineHandle selectClass;
};

}  // namespace Game::Station::UI
