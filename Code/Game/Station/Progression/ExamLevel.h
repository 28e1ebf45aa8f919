#pragma once
// One level of an exam's experience bonus.
#include <cstdint>

namespace Game::Station::Progression {

struct ExamLevel {
    uint32_t upgradeCost = 0;
    uint32_t experienceBonus = 1;

    template <class V>
    void Fields(V& v) {
        v("upgradeCost", upgradeCost)("experienceBonus", experienceBonus);
    }
    uint32_t Cost() const { return upgradeCost; }
    uint32_t ExpBonus() const { return experienceBonus; }
};

}  // namespace Game::Station::Progression
