/*
 * Lets an unsigned 32-bit stat act as a modification of another stat; values above 2^24 may round
 * in the float.
 */
#pragma once
#include <cstdint>

#include "Game/Core/Stats/StatModificationAdapter.h"

namespace Game::Core::Stats {

class UintModificationAdapter final : public StatModificationAdapter<uint32_t> {
public:
    using StatModificationAdapter::StatModificationAdapter;

protected:
    float ToFloat(uint32_t value) const override { return static_cast<float>(value); }
};

}  // namespace Game::Core::Stats
