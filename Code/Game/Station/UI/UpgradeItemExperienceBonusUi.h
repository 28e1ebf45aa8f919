#pragma once
// The exam's experience row: the experience a student type earns per student now, and after the
// next level (0 at the last one). The purchase is the state's own TryUpgradeExperienceBonus,
// which charges the level once (reason the station's name + "_UpgradeTime").
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/UI/UpgradeItemBaseUi.h"

namespace Game::Station::UI {

class UpgradeItemExperienceBonusUi : public UpgradeItemBaseUi<State::ExamStationState> {
public:
    UpgradeItemExperienceBonusUi(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

protected:
    bool FetchNextUpgradeLevel() override;
    float CurrentValue() override;
    float NextValue() override;

private:
    Progression::ExamLevel nextUpgradeLevel;
};

}  // namespace Game::Station::UI
