/*
 * Builds the four parts of the tab and passes each menu step on to them in a fixed order.
 * FindUiReferences creates the parts, so it must run before any other step, which use them without
 * a null check.
 */
#include "Game/Station/UI/ClassroomUpgradeUI.h"

#include "Game/Station/State/ClassroomState.h"

namespace Game::Station::UI {

void ClassroomUpgradeUI::FindUiReferences() {
    levelUpgradeUI = std::make_unique<ClassroomLevelUpgradeUI>(parent, Required("level_upgrade"));
    levelUpgradeUI->Initialize();
    seatUpgradeUI = std::make_unique<StationSeatUpgradeUI>(parent, Required("seat_upgrade"), SeatSlots);
    seatUpgradeUI->Initialize();
    timeUpgradeUI = std::make_unique<StationTimeUpgradeUI>(parent, Required("time_upgrade"));
    timeUpgradeUI->Initialize();
    passiveUpgradeUI = std::make_unique<ClassroomPassiveUpgradeUI>(parent, Required("passive_upgrade"));
    passiveUpgradeUI->Initialize();
}

void ClassroomUpgradeUI::LoadData(State::ClassroomState* state) {
    // Kept only for the result of Refresh; each part receives the classroom itself.
    data = state;
    levelUpgradeUI->LoadData(state);
    seatUpgradeUI->LoadData(state);
    timeUpgradeUI->LoadData(state);
    passiveUpgradeUI->LoadData(state);
}

// The parts' own results are dropped: the return value says only whether a classroom is loaded.
bool ClassroomUpgradeUI::Refresh() {
    levelUpgradeUI->Refresh();
    seatUpgradeUI->Refresh();
    timeUpgradeUI->Refresh();
    passiveUpgradeUI->Refresh();
    return data != nullptr;
}

// Call after LoadData: the passive part, for one, connects nothing while it has no classroom.
void ClassroomUpgradeUI::RegisterEvents() {
    levelUpgradeUI->RegisterEvents();
    seatUpgradeUI->RegisterEvents();
    timeUpgradeUI->RegisterEvents();
    passiveUpgradeUI->RegisterEvents();
}

void ClassroomUpgradeUI::ClearEvents() {
    levelUpgradeUI->ClearEvents();
    seatUpgradeUI->ClearEvents();
    timeUpgradeUI->ClearEvents();
    passiveUpgradeUI->ClearEvents();
}

}  // namespace Game::Station::UI
