#pragma once
#include <cstdint>
#include <string>

#include "Game/Core/Stats/StatBase.h"

namespace Game::Core::Stats {

// Final value: S + trunc(m × S), then + trunc(a) only when a > 0, in unsigned 32-bit
// arithmetic that wraps. A negative m × S is truncated as a signed number and lowers the value,
// wrapping below 0; positive products and adds saturate when truncated.
class UintStat final : public StatBase<uint32_t> {
public:
    Abstraction::IStatModification* AsStatModification(const std::string& id,
                                                       Abstraction::ModificationType type) override;

protected:
    void AddValueInternal(uint32_t value) override;
    void ReCalculateInternal(float add) override;
};

}  // namespace Game::Core::Stats
