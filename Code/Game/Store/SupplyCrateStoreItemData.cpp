/*
 * Sums every weight before touching a row, since each percentage needs the finished total.
 */
#include "Game/Store/SupplyCrateStoreItemData.h"

namespace Game::Store {

void SupplyCrateStoreItemData::CalculatePercentage() {
    int32_t total = 0;
    for (const auto& row : rewards) total += row.Weight();
    for (auto& row : rewards) row.CalculatePercent(total);
}

}  // namespace Game::Store
