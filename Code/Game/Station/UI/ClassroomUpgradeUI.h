#pragma once
// The Class tab of the classroom menu: the class level row, the seat strip (nine slots), the
// processing-time panel and the passive upgrades with the booster entry, each passed the
// classroom and the menu's steps in that order.
//
// Layout elements: "level_upgrade", "seat_upgrade", "time_upgrade", "passive_upgrade".
#include <memory>

#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Station/UI/ClassroomLevelUpgradeUI.h"
#include "Game/Station/UI/ClassroomPassiveUpgradeUI.h"
#include "Game/Station/UI/StationSeatUpgradeUI.h"
#include "Game/Station/UI/StationTimeUpgradeUI.h"

namespace Game::Station::UI {

class ClassroomUpgradeUI : public Framework::Core::UI::Documents::UiElementBase<State::ClassroomState*> {
public:
    static constexpr int32_t SeatSlots = 9;

    using UiElementBase::UiElementBase;

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(State::ClassroomState* state) override;
    bool Refresh() override;

    ClassroomLevelUpgradeUI* LevelUpgradeUI() const { return levelUpgradeUI.get(); }
    StationSeatUpgradeUI* SeatUpgradeUI() const { return seatUpgradeUI.get(); }
    StationTimeUpgradeUI* TimeUpgradeUI() const { return timeUpgradeUI.get(); }
    ClassroomPassiveUpgradeUI* PassiveUpgradeUI() const { return passiveUpgradeUI.get(); }

private:
    std::unique_ptr<ClassroomLevelUpgradeUI> levelUpgradeUI;
    std::unique_ptr<StationSeatUpgradeUI> seatUpgradeUI;
    std::unique_ptr<StationTimeUpgradeUI> timeUpgradeUI;
    std::unique_ptr<ClassroomPassiveUpgradeUI> passiveUpgradeUI;
};

}  // namespace Game::Station::UI
