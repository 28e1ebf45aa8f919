#pragma once
#include <cstdint>

#include "Game/Core/Stats/StatModificationAdapter.h"

namespace Game::Core::Stats {

class UlongModificationAdapter final : public StatModificationAdapter<uint64_t> {
public:
    using StatModificationAdapter::StatModificationAdapter;

protected:
    // Through double, as the stat's own arithmetic converts it.
    float ToFloat(uint64_t value) const override { return static_cast<float>(static_cast<double>(value)); }
};

}  // namespace Game::Core::Stats
