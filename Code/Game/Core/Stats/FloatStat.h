#pragma once
#include <cstdint>
#include <string>

#include "Game/Core/Stats/StatBase.h"

namespace Game::Core::Stats {

// Final value: (S + S × m) + a, in float arithmetic in exactly that order.
class FloatStat final : public StatBase<float> {
public:
    Abstraction::IStatModification* AsStatModification(const std::string& id,
                                                       Abstraction::ModificationType type) override;

protected:
    void AddValueInternal(float value) override;
    void ReCalculateInternal(float add) override;
};

}  // namespace Game::Core::Stats
