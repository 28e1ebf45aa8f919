#include "Game/Station/UI/GenerationStationMenu.h"

#include "Engine/UI/TextElement.h"

namespace Game::Station::UI {

void GenerationStationMenu::OnCreated() {
    StationUiBase::OnCreated();
    arrows.SetStationManager(Resolve<Abstraction::Station::IStudentStationManager>());
}

void GenerationStationMenu::SetScreenElements() {
    StationUiBase::SetScreenElements();
    seatUpgradeUI = std::make_unique<StationSeatUpgradeUI>(this, Required("seat_upgrade"), SeatSlots);
    timeUpgradeUI = std::make_unique<StationTimeUpgradeUI>(this, Required("time_upgrade"));
    generationUpgradeUI =
        std::make_unique<GenerationStationUpgradeUI<Data::GenerationStationData>>(this, Required("level_upgrade"));
    navigationUI = std::make_unique<StationNavigationUI>(this, Required("navigation"));
    title = Required<Engine::UI::TextElement>("title_label");
    seatUpgradeUI->Initialize();
    timeUpgradeUI->Initialize();
    generationUpgradeUI->Initialize();
    navigationUI->Initialize();
}

void GenerationStationMenu::RegisterButtonCallbacks() {
    StationUiBase::RegisterButtonCallbacks();
}

void GenerationStationMenu::LoadExtraState(State::GenerationStationState& state) {
    seatUpgradeUI->LoadData(&state);
    timeUpgradeUI->LoadData(&state);
    generationUpgradeUI->LoadData(&state);
    title->SetText(state.Name());
    arrows.Check(*navigationUI);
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
