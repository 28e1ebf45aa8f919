/*
 * Supplies the shared upgrade row with a station's processing time and plays a sound on purchase.
 */
#include "Game/Station/UI/UpgradeItemProcessingTimeUi.h"

#include "Framework/Abstraction/UiSfxEnum.h"

namespace Game::Station::UI {

void UpgradeItemProcessingTimeUi::LoadData(State::StudentStationStateBase* state) {
    // Set before the base LoadData, which refreshes at once and reads the table through NextValue.
    timeUpgradeTable = state ? state->GetProcessingTimeUpgrade(0) : nullptr;
    UpgradeItemBaseUi::LoadData(state);
}

bool UpgradeItemProcessingTimeUi::FetchNextUpgradeLevel() {
    return data && StationOffers::Next(*data, OfferKind::ProcessingTime, 0, offer);
}

float UpgradeItemProcessingTimeUi::CurrentValue() {
    return data ? data->GetProcessingTime(0, false) : 0.f;
}

float UpgradeItemProcessingTimeUi::NextValue() {
    // The change is signed: 10 with a change of -0.5 gives 9.5, shown as "9.5s".
    return CurrentValue() + (timeUpgradeTable ? timeUpgradeTable->TimeChange() : 0.f);
}

void UpgradeItemProcessingTimeUi::OnPurchased() {
    if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Upgrade);
    UpgradeItemBaseUi::OnPurchased();
}

}  // namespace Game::Station::UI
