/*
 * Looks up, sells and adds up the levels of a time table. A purchase first copies the row into the
 * caller's data, and the gate, the charge and the bonus all read prices and resources from that
 * copy. The table keeps no current level, so the caller passes the level to buy.
 */
#include "Game/Station/Progression/ProcessingTimeUpgrade.h"

#include <algorithm>

#include "Game/Station/Progression/StationTransactions.h"

namespace Game::Station::Progression {

bool ProcessingTimeUpgrade::TryGetUpgradeLevel(int32_t level, ProcessingTimeLevel& data) const {
    data = ProcessingTimeLevel{};
    // The test for level < 2 comes first so that the cast never sees a negative number; with 3
    // rows, levels 2 to 4 pass.
    if (level < 2 || static_cast<size_t>(level - 2) >= levels.size()) return false;
    data = levels[static_cast<size_t>(level - 2)];
    data.UpgradeAmount = processingTimeUpgrade;
    data.CostResource = costResource;
    data.PointResource = pointResource;
    return true;
}

bool ProcessingTimeUpgrade::TryUpgradeProcessingTime(Abstraction::IBank& bank, int32_t level,
                                                     const std::string& stationId, ProcessingTimeLevel& data) const {
    if (!TryGetUpgradeLevel(level, data)) return false;
    // A refusal from here on leaves data filled, so the caller can still read the price.
    if (!StationTransactions::HasPoints(bank, data.PointResource, data.pointRequirement)) return false;
    const std::string reason = stationId + "_TimeUpgrade";
    if (!StationTransactions::Charge(bank, data.CostResource, data.cost, reason)) return false;
    StationTransactions::Credit(bank, data.PointResource, data.pointBonus, reason);
    return true;
}

float ProcessingTimeUpgrade::GetTotalUpgradeForLevel(int32_t level) const {
    if (level < 2) return 0;
    // Level 1 changes nothing, and the rows cap the count: with 3 rows at -0.5 seconds, level 3
    // gives -1 and level 10 gives -1.5.
    const int64_t held = std::min<int64_t>(int64_t{level} - 1, static_cast<int64_t>(levels.size()));
    float total = 0;
    for (int64_t i = 0; i < held; ++i) total += processingTimeUpgrade;
    return total;
}

}  // namespace Game::Station::Progression
