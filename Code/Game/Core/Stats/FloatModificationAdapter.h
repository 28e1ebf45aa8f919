/*
 * Lets a float stat act as a modification of another stat; its value passes through with no
 * conversion.
 */
#pragma once
#include <cstdint>

#include "Game/Core/Stats/StatModificationAdapter.h"

namespace Game::Core::Stats {

class FloatModificationAdapter final : public StatModificationAdapter<float> {
public:
    using StatModificationAdapter::StatModificationAdapter;

protected:
    float ToFloat(float value) const override { return value; }
};

}  // namespace Game::Core::Stats
