/*
 * Extends the generation menu with two rows of its own and drives them together with the inherited
 * track panel. SetScreenElements builds the rows, so it has to run before a load, an event
 * registration or a refresh, all of which use them directly. A load passes one state to all three.
 */
#include "Game/Station/UI/AdvancedGenerationStationMenu.h"

namespace Game::Station::UI {

void AdvancedGenerationStationMenu::SetScreenElements() {
    GenerationMenuBase::SetScreenElements();
    wanderingTimeUi = std::make_unique<AdvanceGenerationWanderingTimeUi>(this, Required("item_1"));
    timeUpgradeUI = std::make_unique<UpgradeItemProcessingTimeUi>(this, Required("item_2"));
    wanderingTimeUi->Initialize();
    timeUpgradeUI->Initialize();
}

void AdvancedGenerationStationMenu::LoadExtraState(State::AdvancedGenerationStationState& state) {
    generationUpgradeUI->LoadData(&state);
    const auto& data = *state.FullData();
    // Labels can differ from room to room, so they are set again on each load, ahead of the row's
    // data.
    timeUpgradeUI->SetLabelText(data.ProcessingTimeLabelText());
    timeUpgradeUI->LoadData(&state);
    wanderingTimeUi->SetLabelText(data.WanderingTimeLabelText());
    wanderingTimeUi->LoadData(&state);
    ShowTitleAndArrows(state);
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
