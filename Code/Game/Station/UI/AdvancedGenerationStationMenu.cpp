#include "Game/Station/UI/AdvancedGenerationStationMenu.h"

#include "Engine/UI/TextElement.h"

namespace Game::Station::UI {

void AdvancedGenerationStationMenu::OnCreated() {
    StationUiBase::OnCreated();
    arrows.SetStationManager(Resolve<Abstraction::Station::IStudentStationManager>());
}

void AdvancedGenerationStationMenu::SetScreenElements() {
    StationUiBase::SetScreenElements();
    generationUpgradeUI = std::make_unique<GenerationStationUpgradeUI<Data::AdvancedGenerationStationData>>(
        this, Required("level_upgrade"));
    navigationUI = std::make_unique<StationNavigationUI>(this, Required("navigation"));
    wanderingTimeUi = std::make_unique<AdvanceGenerationWanderingTimeUi>(this, Required("item_1"));
    timeUpgradeUI = std::make_unique<UpgradeItemProcessingTimeUi>(this, Required("item_2"));
    title = Required<Engine::UI::TextElement>("title_label");
    generationUpgradeUI->Initialize();
    navigationUI->Initialize();
    wanderingTimeUi->Initialize();
    timeUpgradeUI->Initialize();
}

void AdvancedGenerationStationMenu::RegisterButtonCallbacks() {
    StationUiBase::RegisterButtonCallbacks();
}

void AdvancedGenerationStationMenu::LoadExtraState(State::AdvancedGenerationStationState& state) {
    generationUpgradeUI->LoadData(&state);
    const auto& data = *state.FullData();
    timeUpgradeUI->SetLabelText(data.ProcessingTimeLabelText());
    timeUpgradeUI->LoadData(&state);
    wanderingTimeUi->SetLabelText(data.WanderingTimeLabelText());
    wanderingTimeUi->LoadData(&state);
    title->SetText(state.Name());
    arrows.Check(*navigationUI);
}

void AdvancedGenerationStationMenu::RegisterEventsInternal() {
    timeUpgradeUI->RegisterEvents();
    generationUpgradeUI->RegisterEvents();
    wanderingTimeUi->RegisterEvents();
}

void AdvancedGenerationStationMenu::ClearEventsInternal() {
    timeUpgradeUI->ClearEvents();
    generationUpgradeUI->ClearEvents();
    wanderingTimeUi->ClearEvents();
}

void AdvancedGenerationStationMenu::Refresh() {
    timeUpgradeUI->Refresh();
    generationUpgradeUI->Refresh();
    wanderingTimeUi->Refresh();
}

}  // namespace Game::Station::UI
