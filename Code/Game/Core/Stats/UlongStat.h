#pragma once
#include <cstdint>
#include <string>

#include "Game/Core/Stats/StatBase.h"

namespace Game::Core::Stats {

// As UintStat in unsigned 64-bit arithmetic; S goes to float through double before the
// multiplication.
class UlongStat final : public StatBase<uint64_t> {
public:
    Abstraction::IStatModification* AsStatModification(const std::string& id,
                                                       Abstraction::ModificationType type) override;

protected:
    void AddValueInternal(uint64_t value) override;
    void ReCalculateInternal(float add) override;
};

}  // namespace Game::Core::Stats
