#pragma once
// The processing-time row: seat 0's time without the station's reduction, and that time after
// the next level (the table's time change added).
#include "Game/Station/State/StudentStationStateBase.h"
#include "Game/Station/UI/UpgradeItemBaseUi.h"

namespace Game::Station::UI {

class UpgradeItemProcessingTimeUi : public UpgradeItemBaseUi<State::StudentStationStateBase> {
public:
    using UpgradeItemBaseUi::UpgradeItemBaseUi;

    void LoadData(State::StudentStationStateBase* state) override;

protected:
    bool FetchNextUpgradeLevel() override;
    float CurrentValue() override;
    float NextValue() override;
    std::string ValuePrefix() const override { return "s"; }
    void OnPurchased() override;

private:
    const Progression::ProcessingTimeUpgrade* timeUpgradeTable = nullptr;
};

}  // namespace Game::Station::UI
