/*
 * Shows a station's seats as a strip of slots with one button that buys the next seat level.
 * LoadData works out how many slots the station uses, then Refresh draws the slots and the button
 * from the current state. After a purchase the SeatUnlocked event redraws both, while bank
 * transactions only recheck the price. FindUiReferences has to come before SetupButtons and
 * LoadData, since they use the button, label and slots it finds.
 */
#include "Game/Station/UI/StationSeatUpgradeUI.h"

#include <algorithm>
#include <string>

#include "Framework/Abstraction/UiSfxEnum.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Game::Station::UI {

using Framework::Core::UI::Documents::UiExtensions;

StationSeatUpgradeUI::StationSeatUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent,
                                           Engine::UI::Element* root, int32_t count)
    : UiElementBase(parent, root), seatItems(static_cast<size_t>(std::max(0, count)), nullptr), maxCount(count) {
    if (parent) bank = parent->Resolve<Abstraction::IBank>();
}

void StationSeatUpgradeUI::FindUiReferences() {
    label = Required<Engine::UI::TextElement>("seats_text");
    upgradeButton = std::make_unique<Core::UI::Buttons::UpgradeButton>(parent, Required("upgrade_seat_button"));
    upgradeButton->Initialize();
    // Slot names count from 1, so item 0 is "seat_1".
    for (size_t i = 0; i < seatItems.size(); ++i) seatItems[i] = Required("seat_" + std::to_string(i + 1));
    // Slots beyond the count the menu uses are hidden for good.
    for (size_t n = seatItems.size() + 1;; ++n) {
        Engine::UI::Element* slot = root->Q("seat_" + std::to_string(n));
        // The search ends at the first missing number, so the layout's slots must be numbered
        // without gaps.
        if (!slot) break;
        UiExtensions::Hide(slot);
    }
}

void StationSeatUpgradeUI::SetupButtons() {
    upgradeButton->ButtonClicked().Subscribe([this] { OnClick(); });
    upgradeButton->ButtonClickedDisabled().Subscribe([this] { OnClick(); });
}

void StationSeatUpgradeUI::OnClick() {
    // The result is not used: the strip updates from SeatUnlocked.
    if (parent && parent->IsActive() && data && hasNextLevel) StationOffers::Buy(nextUpgradeLevel);
}

void StationSeatUpgradeUI::RegisterEvents() {
    if (data)
        seatUnlocked = data->SeatUnlocked().Connect([this](int32_t seatCount) {
            ShowSeats(seatCount);
            SetButtonState();
            // The sound belongs to the event and not to ShowSeats, so loading a station stays
            // silent.
            if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Upgrade);
        });
    if (bank)
        bankEvent = bank->TransactionPerformed().Connect([this](const Abstraction::BankTransaction& t, uint64_t balance) {
            // The event's balance belongs to the transaction's own resource, so it is compared
            // with the price only when the two match.
            if (hasNextLevel && t.Resource() == nextUpgradeLevel.resource) upgradeButton->ValidateBalance(balance);
        });
}

void StationSeatUpgradeUI::ClearEvents() {
    seatUnlocked.Disconnect();
    bankEvent.Disconnect();
}

void StationSeatUpgradeUI::LoadData(State::StudentStationStateBase* state) {
    UiElementBase::LoadData(state);
    const auto* stationData = state ? state->StationData() : nullptr;
    // The multiplier is a divisor here and in ShowSeats, so it is kept at 1 or more.
    seatMulti = stationData ? std::max(1, stationData->SeatMultiplier()) : 1;
    // One slot stands for a group of seats: 12 seats with a multiplier of 3 use 4 slots.
    maxCount = stationData ? stationData->MaxSeats() / seatMulti : 0;
    Refresh();
}

bool StationSeatUpgradeUI::Refresh() {
    if (!data) return false;
    ShowSeats(data->UnlockedSeats());
    SetButtonState();
    return true;
}

void StationSeatUpgradeUI::ShowSeats(int32_t total) {
    // Only complete groups count: 7 seats with a multiplier of 3 light 2 slots, and the third
    // stays visible but disabled.
    const int32_t unlockedGroups = total / seatMulti;
    for (int32_t i = 0; i < static_cast<int32_t>(seatItems.size()); ++i) {
        UiExtensions::SetVisible(seatItems[i], i < maxCount);
        if (i < maxCount) seatItems[i]->SetEnabled(i < unlockedGroups);
    }
    label->SetText(std::to_string(total) + " Seats");
}

// The seat offer prices level UnlockedSeats / SeatMultiplier + 1; none at the last level.
void StationSeatUpgradeUI::SetButtonState() {
    // Both callers make sure that a station is loaded, so data is not tested here. The stored
    // result also guards OnClick and the bank handler, which ignore the offer once there is no
    // next level.
    hasNextLevel = StationOffers::Next(*data, OfferKind::Seat, 0, nextUpgradeLevel);
    upgradeButton->ReachedMaxLevel(!hasNextLevel);
    if (!hasNextLevel) return;
    upgradeButton->LoadData(nextUpgradeLevel.resource);
    upgradeButton->SetValue(nextUpgradeLevel.price, "N0");
    upgradeButton->SetEnabled(bank && bank->GetResource(nextUpgradeLevel.resource) >= nextUpgradeLevel.price);
}

}  // namespace Game::Station::UI
