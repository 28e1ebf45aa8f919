#pragma once
// The wandering room's wander-time row: the time a student wanders now, and after the next level
// of the room's wander-time table. The owning menu sets the label before each load.
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/UI/UpgradeItemBaseUi.h"

namespace Game::Station::UI {

class AdvanceGenerationWanderingTimeUi : public UpgradeItemBaseUi<State::AdvancedGenerationStationState> {
public:
    using UpgradeItemBaseUi::UpgradeItemBaseUi;

protected:
    bool FetchNextUpgradeLevel() override;
    float CurrentValue() override;
    float NextValue() override;
    std::string ValuePrefix() const override { return "s"; }
};

}  // namespace Game::Station::UI
