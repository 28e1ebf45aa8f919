/*
 * Adds a seat strip and a time panel to the shared generation menu. SetScreenElements builds both
 * after the base class has set up its own elements. Loading, event registration, clearing and
 * refreshing are then passed to these two and to generationUpgradeUI, the inherited track panel.
 */
#include "Game/Station/UI/GenerationStationMenu.h"

namespace Game::Station::UI {

void GenerationStationMenu::SetScreenElements() {
    GenerationMenuBase::SetScreenElements();
    // The other overrides use both panels without a null test, so this has to run before them.
    seatUpgradeUI = std::make_unique<StationSeatUpgradeUI>(this, Required("seat_upgrade"), SeatSlots);
    timeUpgradeUI = std::make_unique<StationTimeUpgradeUI>(this, Required("time_upgrade"));
    seatUpgradeUI->Initialize();
    timeUpgradeUI->Initialize();
}

void GenerationStationMenu::LoadExtraState(State::GenerationStationState& state) {
    seatUpgradeUI->LoadData(&state);
    timeUpgradeUI->LoadData(&state);
    generationUpgradeUI->LoadData(&state);
    ShowTitleAndArrows(state);
}

void GenerationStationMenu::RegisterEventsInternal() {
    seatUpgradeUI->RegisterEvents();
    timeUpgradeUI->RegisterEvents();
    generationUpgradeUI->RegisterEvents();
}

void GenerationStationMenu::ClearEventsInternal() {
    seatUpgradeUI->ClearEvents();
    timeUpgradeUI->ClearEvents();
    generationUpgradeUI->ClearEvents();
}

void GenerationStationMenu::Refresh() {
    seatUpgradeUI->Refresh();
    timeUpgradeUI->Refresh();
    generationUpgradeUI->Refresh();
}

}  // namespace Game::Station::UI
