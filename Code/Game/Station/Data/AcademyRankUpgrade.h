#pragma once
// The tuition a station adds per academy rank (map progression level) above the first.
#include <cstdint>

namespace Game::Station::Data {

struct AcademyRankUpgrade {
    uint32_t bonusRewardPerLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("bonusRewardPerLevel", bonusRewardPerLevel);
    }
};

}  // namespace Game::Station::Data
