/*
 * Supplies the wander-time row with its next offer, the current time and the time after that
 * upgrade, falling back to no offer and zero without data.
 */
#include "Game/Station/UI/AdvanceGenerationWanderingTimeUi.h"

namespace Game::Station::UI {

bool AdvanceGenerationWanderingTimeUi::FetchNextUpgradeLevel() {
    return data && StationOffers::Next(*data, OfferKind::WanderTime, 0, offer);
}

float AdvanceGenerationWanderingTimeUi::CurrentValue() {
    return data ? data->WanderProcessingTime() : 0.f;
}

float AdvanceGenerationWanderingTimeUi::NextValue() {
    return CurrentValue() + (data ? data->FullData()->QueueProcessingTimeUpgrade().TimeChange() : 0.f);
}

}  // namespace Game::Station::UI
