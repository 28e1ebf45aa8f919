/*
 * Supplies the unsigned 32-bit arithmetic behind the stat base, which sums the modifications first
 * and then calls in here.
 */
#include "Game/Core/Stats/UintStat.h"

#include <memory>

#include "Engine/Core/Convert.h"
#include "Game/Core/Stats/UintModificationAdapter.h"

namespace Game::Core::Stats {

using Engine::Core::SaturatingCast;
using Engine::Core::WrappingTruncate;

Abstraction::IStatModification* UintStat::AsStatModification(const std::string& id,
                                                             Abstraction::ModificationType type) {
    return Keep(std::make_unique<UintModificationAdapter>(*this, id, type));
}

void UintStat::AddValueInternal(uint32_t value) {
    // Unsigned addition wraps by itself, so the base class's WrappingAdd isn't needed.
    baseValue += value;
}

void UintStat::ReCalculateInternal(float add) {
    const uint32_t s = BaseWithSubStats();
    const float product = modificationValue * static_cast<float>(s);
    // The product can be negative: s = 10 and a multiply sum of -0.25 give -2.5, cut to -2, and
    // the wrapping sum comes to 8.
    uint32_t result = s + WrappingTruncate<uint32_t>(product);
    // A negative or zero add is ignored: an unsigned stat is never lowered by adds.
    if (add > 0) result += SaturatingCast<uint32_t>(add);
    finalValue = result;
}

}  // namespace Game::Core::Stats
