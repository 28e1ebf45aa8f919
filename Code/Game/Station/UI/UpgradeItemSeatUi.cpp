/*
 * Feeds the seat row with the unlocked count, the next count and the seat offer, all read from the
 * station state. RegisterEvents connects the unlock signal, which plays the upgrade sound and runs
 * the purchase handler until ClearEvents cuts it.
 */
#include "Game/Station/UI/UpgradeItemSeatUi.h"

#include <algorithm>

#include "Framework/Abstraction/UiSfxEnum.h"

namespace Game::Station::UI {

UpgradeItemSeatUi::UpgradeItemSeatUi(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root)
    : UpgradeItemBaseUi(parent, root) {
    isWholeNumber = true;
}

void UpgradeItemSeatUi::RegisterEvents() {
    UpgradeItemBaseUi::RegisterEvents();
    if (!data) return;
    seatUnlocked = data->SeatUnlocked().Connect([this](int32_t) {
        if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Upgrade);
        OnPurchased();
    });
}

void UpgradeItemSeatUi::ClearEvents() {
    UpgradeItemBaseUi::ClearEvents();
    seatUnlocked.Disconnect();
}

bool UpgradeItemSeatUi::FetchNextUpgradeLevel() {
    return data && StationOffers::Next(*data, OfferKind::Seat, 0, offer);
}

float UpgradeItemSeatUi::CurrentValue() {
    return data ? static_cast<float>(data->UnlockedSeats()) : 0.f;
}

float UpgradeItemSeatUi::NextValue() {
    const auto* stationData = data ? data->StationData() : nullptr;
    // A missing or non-positive multiplier still adds one seat: 3 unlocked shows 4, while a
    // multiplier of 2 shows 5.
    return CurrentValue() + static_cast<float>(stationData ? std::max(1, stationData->SeatMultiplier()) : 1);
}

}  // namespace Game::Station::UI
