#pragma once
// The seat row: unlocked seats now and after the next purchase. A room whose seats come in rows
// of SeatMultiplier sells a whole row at a time, so the next value is current + SeatMultiplier
// and the price is the seat-unlock level UnlockedSeats / SeatMultiplier + 1, the level the
// purchase charges. Also refreshes on the state's SeatUnlocked, whoever bought the seat.
#include "Game/Station/State/StudentStationStateBase.h"
#include "Game/Station/UI/UpgradeItemBaseUi.h"

namespace Game::Station::UI {

class UpgradeItemSeatUi : public UpgradeItemBaseUi<State::StudentStationStateBase> {
public:
    UpgradeItemSeatUi(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

    void RegisterEvents() override;
    void ClearEvents() override;

protected:
    bool FetchNextUpgradeLevel() override;
    float CurrentValue() override;
    float NextValue() override;

private:
    Engine::Core::Connection seatUnlocked;
};

}  // namespace Game::Station::UI
