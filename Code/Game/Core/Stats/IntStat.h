#pragma once
#include <cstdint>
#include <string>

#include "Game/Core/Stats/StatBase.h"

namespace Game::Core::Stats {

// Final value: S + trunc(a) + trunc(m × S), with m × S in float; the sums wrap at 32 bits and
// the truncations saturate (NaN gives 0).
class IntStat final : public StatBase<int32_t> {
public:
    Abstraction::IStatModification* AsStatModification(const std::string& id,
                                                       Abstraction::ModificationType type) override;

protected:
    void AddValueInternal(int32_t value) override;
    void ReCalculateInternal(float add) override;
};

}  // namespace Game::Core::Stats
