/*
 * Turns a booster's data into the tuition modification it grants and the bank charge that buys it;
 * performing the charge is left to the caller.
 */
#include "Game/Station/Progression/StationBooster.h"

namespace Game::Station::Progression {

Abstraction::IStatModification* StationBooster::RewardBonus() const {
    // rewardBonus is read only when the object is made, so Set must come before the first call; 50
    // percent gives 0.5. The booster owns the object.
    if (!mod)
        mod = std::make_unique<Core::Stats::StatModification>("booster", Abstraction::ModificationType::Multiply,
                                                              static_cast<float>(rewardBonus) / 100.0f);
    return mod.get();
}

Abstraction::BankTransaction StationBooster::GetUnlockBoosterTransaction(const std::string& className) const {
    return Abstraction::BankTransaction(resource, cost, Abstraction::BankTransactionType::Charge,
                                        Abstraction::TransactionSource::Core, className + "_BoosterUnlock", true);
}

}  // namespace Game::Station::Progression
