/*
 * Supplies the signed 32-bit arithmetic behind the stat base, which sums the modifications first
 * and then calls in here.
 */
#include "Game/Core/Stats/IntStat.h"

#include <memory>

#include "Engine/Core/Convert.h"
#include "Game/Core/Stats/IntModificationAdapter.h"

namespace Game::Core::Stats {

using Engine::Core::SaturatingCast;

Abstraction::IStatModification* IntStat::AsStatModification(const std::string& id, Abstraction::ModificationType type) {
    return Keep(std::make_unique<IntModificationAdapter>(*this, id, type));
}

void IntStat::AddValueInternal(int32_t value) {
    baseValue = WrappingAdd(baseValue, value);
}

void IntStat::ReCalculateInternal(float add) {
    const int32_t s = BaseWithSubStats();
    const float product = modificationValue * static_cast<float>(s);
    // Each part is truncated by itself before the sum: s = 5, a multiply sum of 0.5 and add = 1.5
    // give 5 + 1 + 2 = 8, not 9.
    finalValue = WrappingAdd(WrappingAdd(s, SaturatingCast<int32_t>(add)), SaturatingCast<int32_t>(product));
}

}  // namespace Game::Core::Stats
