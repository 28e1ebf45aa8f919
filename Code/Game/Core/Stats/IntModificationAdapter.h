/*
 * Lets a signed 32-bit stat act as a modification of another stat; magnitudes above 2^24 may round
 * in the float.
 */
#pragma once
#include <cstdint>

#include "Game/Core/Stats/StatModificationAdapter.h"

namespace Game::Core::Stats {

class IntModificationAdapter final : public StatModificationAdapter<int32_t> {
public:
    using StatModificationAdapter::StatModificationAdapter;

protected:
    float ToFloat(int32_t value) const override { return static_cast<float>(value); }
};

}  // namespace Game::Core::Stats
