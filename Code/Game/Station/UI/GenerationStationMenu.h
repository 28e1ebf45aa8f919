#pragma once
// The menu of a generation room: the track panel, the seat strip (12 slots) and the study-time
// panel, under the room's name, with the arrows once two side rooms are unlocked.
//
// Layout elements: those of GenerationMenuBase, "seat_upgrade" (the seat strip), "time_upgrade"
// (the time panel).
#include <memory>

#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/UI/GenerationMenuBase.h"
#include "Game/Station/UI/StationSeatUpgradeUI.h"
#include "Game/Station/UI/StationTimeUpgradeUI.h"

namespace Game::Station::UI {

class GenerationStationMenu : public GenerationMenuBase<State::GenerationStationState, Data::GenerationStationData> {
public:
    static constexpr int SeatSlots = 12;

    template <class V>
    void Fields(V& v) {
        GenerationMenuBase::Fields(v);
    }

    StationSeatUpgradeUI* SeatUpgradeUI() const { return seatUpgradeUI.get(); }
    StationTimeUpgradeUI* TimeUpgradeUI() const { return timeUpgradeUI.get(); }

protected:
    void SetScreenElements() override;
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;
    void LoadExtraState(State::GenerationStationState& state) override;

private:
    std::unique_ptr<StationSeatUpgradeUI> seatUpgradeUI;
    std::unique_ptr<StationTimeUpgradeUI> timeUpgradeUI;
};

}  // namespace Game::Station::UI
