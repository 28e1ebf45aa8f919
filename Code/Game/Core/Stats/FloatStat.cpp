/*
 * Supplies the float arithmetic behind the stat base, which sums the modifications first and then
 * calls in here for the final value.
 */
#include "Game/Core/Stats/FloatStat.h"

#include <memory>

#include "Game/Core/Stats/FloatModificationAdapter.h"

namespace Game::Core::Stats {

Abstraction::IStatModification* FloatStat::AsStatModification(const std::string& id,
                                                              Abstraction::ModificationType type) {
    return Keep(std::make_unique<FloatModificationAdapter>(*this, id, type));
}

void FloatStat::AddValueInternal(float value) {
    baseValue += value;
}

void FloatStat::ReCalculateInternal(float add) {
    const float s = BaseWithSubStats();
    // With s = 10, a multiply sum of 0.5 and add = 2 this gives (10 + 5) + 2 = 17.
    finalValue = (s + s * modificationValue) + add;
}

}  // namespace Game::Core::Stats
