/*
 * Assembles the exam menu from its navigation, student rows and three upgrade rows, and fans each
 * menu step out to them. SetScreenElements creates all the parts and must come first, since the
 * later steps dereference them unchecked. LoadExtraState hands the exam over, Refresh updates the
 * parts, and the two event steps mirror each other. The navigation is only initialised here and
 * takes no part in those steps.
 */
#include "Game/Station/UI/ExamStationMenu.h"

#include "Engine/Core/FatalError.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiLoadError.h"

namespace Game::Station::UI {

namespace {
// The row is named before it is initialised, as the menu shows it from the first refresh.
template <class R>
std::unique_ptr<R> MakeRow(Framework::Core::UI::Documents::MenuComponent* menu, Engine::UI::Element* root,
                           const char* label) {
    auto row = std::make_unique<R>(menu, root);
    row->SetLabelText(label);
    row->Initialize();
    return row;
}
}  // namespace

void ExamStationMenu::SetScreenElements() {
    // The base's lookup runs before this menu adds its own parts.
    StationUiBase::SetScreenElements();
    navigationUI = std::make_unique<StationNavigationUI>(this, Required("station_navigation"));
    navigationUI->Initialize();

    std::shared_ptr<const Engine::UI::LayoutAsset> itemLayout;
    // A load error is rethrown as a fatal one with the screen's name added, so the message tells
    // which menu's setting names the unusable layout.
    try {
        itemLayout = GetDocument()->Context().LoadLayout(studentItemLayout);
    } catch (const Engine::UI::UiLoadError& e) {
        throw Engine::Core::FatalError(std::string(e.what()) + " (the student item layout of the screen " + Name() + ")");
    }
    // The students' widget takes over this reference to the layout and builds its rows from it.
    studentsUi = std::make_unique<ExamStationStudentsUi>(this, Required("students_container"), std::move(itemLayout));
    studentsUi->Initialize();

    upgradeSeatUi = MakeRow<UpgradeItemSeatUi>(this, Required("item_1"), "Dog Kennel Doors");
    upgradeProcessingTimeUI = MakeRow<UpgradeItemProcessingTimeUi>(this, Required("item_2"), "Efficiency");
    upgradeItemExperienceBonusUi = MakeRow<UpgradeItemExperienceBonusUi>(this, Required("item_3"), "Experience");
    title = Required<Engine::UI::TextElement>("title_label");
}

void ExamStationMenu::LoadExtraState(State::ExamStationState& state) {
    // The title is set only here, so a Refresh alone does not pick up another name.
    title->SetText(state.Name());
    upgradeSeatUi->LoadData(&state);
    upgradeProcessingTimeUI->LoadData(&state);
    upgradeItemExperienceBonusUi->LoadData(&state);
    studentsUi->LoadData(&state);
}

void ExamStationMenu::Refresh() {
    studentsUi->Refresh();
    upgradeSeatUi->Refresh();
    upgradeProcessingTimeUI->Refresh();
    upgradeItemExperienceBonusUi->Refresh();
}

void ExamStationMenu::RegisterEventsInternal() {
    studentsUi->RegisterEvents();
    upgradeSeatUi->RegisterEvents();
    upgradeProcessingTimeUI->RegisterEvents();
    upgradeItemExperienceBonusUi->RegisterEvents();
}

// A part added to RegisterEventsInternal belongs here as well, or its connections outlive this
// step.
void ExamStationMenu::ClearEventsInternal() {
    studentsUi->ClearEvents();
    upgradeSeatUi->ClearEvents();
    upgradeProcessingTimeUI->ClearEvents();
    upgradeItemExperienceBonusUi->ClearEvents();
}

}  // namespace Game::Station::UI
