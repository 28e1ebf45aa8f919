/*
 * Runs the classroom menu as two tabs fed by one state. SetScreenElements builds the tab bar, both
 * tab panels and the navigation, and the load, event and refresh methods then pass each call on to
 * the two panels. Showing and hiding share selectClass, the handle of the delayed return to the
 * first tab.
 */
#include "Game/Station/UI/ClassroomMenu.h"

#include <exception>

#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"

namespace Game::Station::UI {

using Framework::Core::UI::Documents::TabHeader;
using Framework::Core::UI::Documents::TabSettings;

void ClassroomMenu::SetScreenElements() {
    StationUiBase::SetScreenElements();
    classContent = Required("tab_1_content");
    teacherContent = Required("tab_2_content");
    tabs = std::make_unique<TabHeader>(
        this, Required("tabs"), std::vector<TabSettings>{{"Class", classContent}, {"Teacher", teacherContent}},
        "tab-default", "tab-default__inactive");
    tabs->Initialize();
    classroomUpgradeUI = std::make_unique<ClassroomUpgradeUI>(this, classContent);
    classroomUpgradeUI->Initialize();
    teacherUpgradeUI = std::make_unique<TeacherUpgradeUI>(this, teacherContent);
    teacherUpgradeUI->Initialize();
    navigationUI = std::make_unique<StationNavigationUI>(this, Required("station_navigation"));
    navigationUI->Initialize();
}

void ClassroomMenu::RegisterButtonCallbacks() { StationUiBase::RegisterButtonCallbacks(); }

void ClassroomMenu::LoadExtraState(State::ClassroomState& state) {
    // Names the call about to run, so the log entry can tell which of the three steps threw.
    const char* step = "ClassroomUpgradeUI.LoadData";
    try {
        classroomUpgradeUI->LoadData(&state);
        step = "TeacherUpgradeUI.LoadData";
        teacherUpgradeUI->LoadData(&state);
        step = "TabHeader.ChangeTabHeaderText";
        // Tab 0 starts out as "Class" and takes the loaded classroom's name here.
        tabs->ChangeTabHeaderText(0, state.StationData()->Name());
    } catch (const Engine::Core::FatalError&) {
        // Fatal errors leave without the log entry below, so their handler has to stand before the
        // general one.
        throw;
    } catch (const std::exception& e) {
        const auto* data = state.StationData();
        Engine::Core::Log::Error(
            "Error when opening Classroom ui for {0}. Ui Objects:{1},{2},{3}. Message:{4}, Stacktrace:{5}, Source:{6}",
            data ? data->Name() : state.Name(), classroomUpgradeUI != nullptr, teacherUpgradeUI != nullptr,
            tabs != nullptr, e.what(), std::string("ClassroomMenu.LoadExtraState > ") + step, "ClassroomMenu");
        throw;
    }
}

void ClassroomMenu::RegisterEventsInternal() {
    classroomUpgradeUI->RegisterEvents();
    teacherUpgradeUI->RegisterEvents();
}

void ClassroomMenu::ClearEventsInternal() {
    classroomUpgradeUI->ClearEvents();
    teacherUpgradeUI->ClearEvents();
}

void ClassroomMenu::Refresh() {
    classroomUpgradeUI->Refresh();
    teacherUpgradeUI->Refresh();
}

void ClassroomMenu::ShowScreen(const std::string& source) {
    StopRoutine(selectClass);
    selectClass = {};
    StationUiBase::ShowScreen(source);
}

void ClassroomMenu::HideScreen(const std::string& source) {
    StationUiBase::HideScreen(source);
    // An earlier pending selection is stopped before a new one starts, so hiding twice within the
    // delay leaves one, timed from the second hide.
    StopRoutine(selectClass);
    selectClass = Invoke([this] { SelectClassUI(); }, SelectClassDelay);
}

void ClassroomMenu::OpenBoosterUI() { classroomUpgradeUI->PassiveUpgradeUI()->OpenBoosterDialog(); }

// Tab indexes start at 0, so 1 is the Teacher tab, second in the list given to the header.
void ClassroomMenu::OpenTeacherUI() { tabs->SelectTab(1); }

void ClassroomMenu::SelectClassUI() { tabs->SelectTab(0); }

}  // namespace Game::Station::UI
