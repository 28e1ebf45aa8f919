/*
 * Sells a station's seats one level at a time. TryUnlockSeat copies the next row, joined with the
 * table's resources, and hands that copy to the gate, the charge and the bonus in turn. The caller
 * keeps the current level and must raise it after a true result, since nothing here records a
 * purchase.
 */
#include "Game/Station/Progression/SeatUnlock.h"

#include "Engine/Core/Log.h"
#include "Game/Station/Progression/StationTransactions.h"

namespace Game::Station::Progression {

bool SeatUnlock::TryGetLevelData(int32_t level, SeatUnlockLevel& levelData) const {
    levelData = SeatUnlockLevel{};
    // Levels start at 1 here, not 2: with 4 rows, levels 1 to 4 pass and level 4 reads row 3.
    if (level < 1 || static_cast<size_t>(level) > levels.size()) return false;
    levelData = levels[static_cast<size_t>(level - 1)];
    levelData.CostResource = costResource;
    levelData.PointResource = pointResource;
    return true;
}

bool SeatUnlock::CheckPointGate(const SeatUnlockLevel& levelData, Abstraction::IBank& bank) {
    return StationTransactions::HasPoints(bank, levelData.PointResource, levelData.pointRequirement);
}

void SeatUnlock::CheckPointBonus(Abstraction::IBank& bank, const SeatUnlockLevel& levelData,
                                 const std::string& stationName) {
    StationTransactions::Credit(bank, levelData.PointResource, levelData.pointBonus, stationName + "_SeatUpgrade");
}

bool SeatUnlock::TryUnlockSeat(int32_t currentLevel, Abstraction::IBank& bank, const std::string& stationName) const {
    SeatUnlockLevel level;
    // A currentLevel of 0 buys level 1 from row 0; once the last row is bought the lookup fails,
    // with no warning.
    if (!TryGetLevelData(currentLevel + 1, level)) return false;
    if (!CheckPointGate(level, bank)) {
        Engine::Core::Log::Warning("Not enough {} to unlock seat.",
                                   level.PointResource ? level.PointResource->Name() : std::string("points"));
        return false;
    }
    // The charge follows the gate so that missing points cost nothing. A null resource with a cost
    // above 0 is refused too, hence the fallback name in the warning.
    if (!StationTransactions::Charge(bank, level.CostResource, level.cost, stationName + "_SeatUpgrade")) {
        Engine::Core::Log::Warning("Not enough {} to unlock seat number {}",
                                   level.CostResource ? level.CostResource->Name() : std::string("resource"),
                                   currentLevel + 1);
        return false;
    }
    // Credited only after the charge has passed; the purchase counts whatever the bank answers to
    // the credit.
    CheckPointBonus(bank, level, stationName);
    return true;
}

bool SeatUnlock::ValidateLevels(int32_t maxSeats) {
    // Recorded even when the row count does not match.
    maxLevels = maxSeats;
    return static_cast<int64_t>(levels.size()) == maxSeats;
}

}  // namespace Game::Station::Progression
