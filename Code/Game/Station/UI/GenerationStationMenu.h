#pragma once
// The menu of a generation room: the track panel, the seat strip (12 slots) and the study-time
// panel, under the room's name. The navigation arrows show once more than one side room is
// unlocked, and stay shown from then on (side rooms are never locked again).
//
// Layout elements: "root", "title_label", "level_upgrade" (the track panel), "seat_upgrade"
// (the seat strip), "time_upgrade" (the time panel), "navigation" (the arrows).
#include <memory>

#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/UI/GenerationStationUpgradeUI.h"
#include "Game/Station/UI/SideRoomArrows.h"
#include "Game/Station/UI/StationNavigationUI.h"
#include "Game/Station/UI/StationSeatUpgradeUI.h"
#include "Game/Station/UI/StationTimeUpgradeUI.h"
#include "Game/Station/UI/StationUiBase.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Station::UI {

class GenerationStationMenu : public StationUiBase<State::GenerationStationState> {
public:
    static constexpr int SeatSlots = 12;

    template <class V>
    void Fields(V& v) {
        StationUiBase::Fields(v);
    }

    StationSeatUpgradeUI* SeatUpgradeUI() const { return seatUpgradeUI.get(); }
    StationTimeUpgradeUI* TimeUpgradeUI() const { return timeUpgradeUI.get(); }
    GenerationStationUpgradeUI<Data::GenerationStationData>* GenerationUpgradeUI() const {
        return generationUpgradeUI.get();
    }
    StationNavigationUI* NavigationUI() const { return navigationUI.get(); }
    Engine::UI::TextElement* Title() const { return title; }
    int UnlockedSideRooms() const { return arrows.UnlockedSideRooms(); }

protected:
    void OnCreated() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;
    void LoadExtraState(State::GenerationStationState& state) override;

private:
    std::unique_ptr<StationSeatUpgradeUI> seatUpgradeUI;
    std::unique_ptr<StationTimeUpgradeUI> timeUpgradeUI;
    std::unique_ptr<GenerationStationUpgradeUI<Data::GenerationStationData>> generationUpgradeUI;
    std::unique_ptr<StationNavigationUI> navigationUI;
    Engine::UI::TextElement* title = nullptr;
    SideRoomArrows arrows;
};

}  // namespace Game::Station::UI
