#pragma once
// One attribute of a teacher: it starts at the teacher level one above its place in the list
// and grows by valuePerLevel with every level after that.
#include <cstdint>
#include <string>

#include "Game/Station/Progression/Teacher/TeacherUpgradeType.h"

namespace Game::Station::Progression::Teacher {

struct TeacherLevel {
    TeacherUpgradeType type = TeacherUpgradeType::ClassSuccessChance;
    int32_t baseValue = 0;
    int32_t valuePerLevel = 0;

    template <class V>
    void Fields(V& v) {
        v.Required("type", type);
        v("baseValue", baseValue)("valuePerLevel", valuePerLevel);
    }

    // baseValue + valuePerLevel x (level - index - 1) for a teacher at level of the attribute at
    // index; 0 before the attribute starts.
    int32_t GetBonusForLevel(int32_t level, int32_t index) const;
    // The attribute's name in the teacher menu; std::out_of_range for a type outside the five.
    const std::string& GetLabel() const;
};

}  // namespace Game::Station::Progression::Teacher
