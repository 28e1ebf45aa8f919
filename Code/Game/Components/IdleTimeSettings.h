#pragma once
// The tuning of the offline earnings (Data/Settings/IdleTime.json).
#include <cstdint>

namespace Game::Components {

struct IdleTimeSettings {
    // The base of the cap on counted minutes.
    uint32_t baseIdleTimeMinutes = 120;
    float doggyBankGemsPerIdleMinute = 0;
    // The ad bonus over the plain amount.
    float rewardGoldMultiplier = 2;
    // Minutes of current income one idle minute is worth.
    float idleMinuteMultiplier = 1;

    template <class V>
    void Save(V& v) {
        v("baseIdleTimeMinutes", baseIdleTimeMinutes)("doggyBankGemsPerIdleMinute", doggyBankGemsPerIdleMinute);
        v("rewardGoldMultiplier", rewardGoldMultiplier)("idleMinuteMultiplier", idleMinuteMultiplier);
    }
};

}  // namespace Game::Components
