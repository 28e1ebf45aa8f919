/*
 * Looks up an exam's upgrade levels and charges for them; storing the level reached is left to the
 * caller.
 */
#include "Game/Station/Progression/ExamUpgrade.h"

#include "Game/Station/Progression/StationTransactions.h"

namespace Game::Station::Progression {

bool ExamUpgrade::TryGetUpgradeLevel(int32_t level, ExamLevel& examLevel) const {
    examLevel = ExamLevel{};
    // Rows start at level 2, so level 2 reads levels[0]. Testing for less than 2 first keeps the
    // cast from seeing a negative number.
    if (level < 2 || static_cast<size_t>(level - 2) >= levels.size()) return false;
    examLevel = levels[static_cast<size_t>(level - 2)];
    return true;
}

bool ExamUpgrade::TryUpgradeProcessingTime(Abstraction::IBank& bank, int32_t level, const std::string& id,
                                           ExamLevel& examLevel) const {
    if (!TryGetUpgradeLevel(level, examLevel)) return false;
    return StationTransactions::Charge(bank, costResource, examLevel.upgradeCost, id + "_UpgradeTime");
}

}  // namespace Game::Station::Progression
