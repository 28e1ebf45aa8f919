/*
 * Supplies the unsigned 64-bit arithmetic behind the stat base, which sums the modifications first
 * and then calls in here.
 */
#include "Game/Core/Stats/UlongStat.h"

#include <memory>

#include "Engine/Core/Convert.h"
#include "Game/Core/Stats/UlongModificationAdapter.h"

namespace Game::Core::Stats {

using Engine::Core::SaturatingCast;
using Engine::Core::WrappingTruncate;

Abstraction::IStatModification* UlongStat::AsStatModification(const std::string& id,
                                                              Abstraction::ModificationType type) {
    return Keep(std::make_unique<UlongModificationAdapter>(*this, id, type));
}

void UlongStat::AddValueInternal(uint64_t value) {
    baseValue += value;
}

void UlongStat::ReCalculateInternal(float add) {
    const uint64_t s = BaseWithSubStats();
    // A float holds 24 significant bits, so a large s is rounded for the product only: 16777217 is
    // multiplied as 16777216, while the s added on the next line stays exact.
    const float product = modificationValue * static_cast<float>(static_cast<double>(s));
    uint64_t result = s + WrappingTruncate<uint64_t>(product);
    // A negative or zero add is ignored: an unsigned stat is never lowered by adds.
    if (add > 0) result += SaturatingCast<uint64_t>(add);
    finalValue = result;
}

}  // namespace Game::Core::Stats
