#pragma once
#include <cstdint>

#include "Engine/Core/DateTime.h"

namespace Game::Components {

// The gold frenzy's record: the day's ad-free activations, the reward bar, and the end of the
// running frenzy (the minimum date-time when none runs).
struct GoldFrenzySaveState {
    uint16_t activationCounter = 0;
    uint16_t rewardProgression = 0;
    Engine::Core::DateTime endTime = Engine::Core::DateTime::MinValue();
    template <class V>
    void Save(V& v) {
        v("activationCounter", activationCounter);
        v("rewardProgression", rewardProgression);
        v("endTime", endTime);
    }
};

}  // namespace Game::Components
