/*
 * Supplies the shared upgrade row with the exam's experience values, pairing the station's offer
 * with the matching table entry.
 */
#include "Game/Station/UI/UpgradeItemExperienceBonusUi.h"

namespace Game::Station::UI {

UpgradeItemExperienceBonusUi::UpgradeItemExperienceBonusUi(Framework::Core::UI::Documents::MenuComponent* parent,
                                                           Engine::UI::Element* root)
    : UpgradeItemBaseUi(parent, root) {
    isWholeNumber = true;
}

bool UpgradeItemExperienceBonusUi::FetchNextUpgradeLevel() {
    // False makes the base row treat the station as being at its last level.
    if (!data || !StationOffers::Next(*data, OfferKind::ExperienceBonus, 0, offer)) return false;
    // The bonus the level adds comes from the table; the price from the offer.
    return data->FullData()->ExamUpgrade().TryGetUpgradeLevel(offer.level, nextUpgradeLevel);
}

float UpgradeItemExperienceBonusUi::CurrentValue() {
    return data ? data->Xp() : 0.f;
}

float UpgradeItemExperienceBonusUi::NextValue() {
    // With 12 now and a level bonus of 3, the row shows 15.
    return reachedMaxLevel ? 0.f : CurrentValue() + static_cast<float>(nextUpgradeLevel.experienceBonus);
}

}  // namespace Game::Station::UI
