/*
 * Works out an attribute's value at a teacher level and finds its menu label.
 */
#include "Game/Station/Progression/Teacher/TeacherLevel.h"

#include <stdexcept>

namespace Game::Station::Progression::Teacher {

int32_t TeacherLevel::GetBonusForLevel(int32_t level, int32_t index) const {
    // With baseValue 10, valuePerLevel 5 and index 1, level 1 gives 0, level 2 gives 10 and level
    // 4 gives 20.
    if (level <= 0 || index >= level) return 0;
    return baseValue + valuePerLevel * (level - index - 1);
}

const std::string& TeacherLevel::GetLabel() const {
    // The order must follow the numbers of TeacherUpgradeType, which index this array.
    static const std::string labels[] = {"Class Success Chance", "Hype Probability", "Tuition Bonus", "Reduce Laziness",
                                         "Exam Success Rate"};
    const auto i = static_cast<int32_t>(type);
    if (i < 0 || i > 4) throw std::out_of_range("teacher upgrade type " + std::to_string(i));
    return labels[i];
}

}  // namespace Game::Station::Progression::Teacher
