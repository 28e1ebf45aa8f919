#pragma once
// The seat strip: "{0} Seats", one slot per seat group (a room of SeatMultiplier seats a row has
// MaxSeats / SeatMultiplier groups; a slot is enabled while its group is unlocked), and the
// button that unlocks the next group at the station's seat offer (format "N0"). A tap attempts
// the purchase whether or not the balance covers it; the strip updates from SeatUnlocked.
//
// Layout elements: "seats_text", "upgrade_seat_button" (an upgrade button), "seat_1",
// "seat_2", ... (at least as many as the count the menu passes; further ones are hidden).
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Station/State/StudentStationStateBase.h"
#include "Game/Station/StationOffers.h"

namespace Game::Station::UI {

class StationSeatUpgradeUI : public Framework::Core::UI::Documents::UiElementBase<State::StudentStationStateBase*> {
public:
    // count: the seat slots the menu uses (9 for classrooms, 12 for generation rooms).
    StationSeatUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root,
                         int32_t count);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(State::StudentStationStateBase* state) override;
    bool Refresh() override;

    Engine::UI::TextElement* Label() const { return label; }
    const std::vector<Engine::UI::Element*>& SeatItems() const { return seatItems; }
    Core::UI::Buttons::UpgradeButton* GetUpgradeButton() const { return upgradeButton.get(); }
    const StationOffer& NextOffer() const { return nextUpgradeLevel; }
    int32_t MaxCount() const { return maxCount; }

private:
    void ShowSeats(int32_t total);
    void SetButtonState();
    void OnClick();

    Engine::UI::TextElement* label = nullptr;
    std::vector<Engine::UI::Element*> seatItems;
    std::unique_ptr<Core::UI::Buttons::UpgradeButton> upgradeButton;
    Abstraction::IBank* bank = nullptr;
    StationOffer nextUpgradeLevel;
    bool hasNextLevel = false;
    int32_t maxCount = 0;
    int32_t seatMulti = 1;
    Engine::Core::Connection seatUnlocked, bankEvent;
};

}  // namespace Game::Station::UI
