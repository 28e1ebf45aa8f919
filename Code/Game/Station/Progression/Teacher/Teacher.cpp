/*
 * Moves a teacher between levels and turns the template's attributes into modification values.
 * Both DoLevelUp and SetLevel store the level, apply it and only then raise the event, so
 * listeners find the new values in place.
 */
#include "Game/Station/Progression/Teacher/Teacher.h"

#include <stdexcept>
#include <string>

namespace Game::Station::Progression::Teacher {

void Teacher::DoLevelUp() {
    if (currentLevel >= maxLevel) return;
    ++currentLevel;
    ApplyLevel(currentLevel);
    levelUp.Raise(currentLevel);
}

void Teacher::SetLevel(int32_t level) {
    currentLevel = level;
    ApplyLevel(level);
    // Level 0 sets the template's attributes back to 0 without an event.
    if (level > 0) levelUp.Raise(level);
}

void Teacher::ApplyLevel(int32_t level) {
    if (!teacherTemplate) return;
    const auto& levels = teacherTemplate->Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        // The place in the list matters: attribute i gives 0 until the teacher reaches level i +
        // 1.
        const float x = static_cast<float>(levels[i].GetBonusForLevel(level, static_cast<int32_t>(i)));
        switch (levels[i].type) {
            case TeacherUpgradeType::ClassSuccessChance:
                ClassSuccessRateBonus.SetValue(x);
                break;
            case TeacherUpgradeType::ExcitementProbability:
                HypeChance.SetValue(x);
                break;
            case TeacherUpgradeType::RewardBonus:
                // Percent to fraction, as this modification is a Multiply: 25 gives 0.25. The Add
                // kinds take x unchanged.
                RewardBonus.SetValue(x / 100.0f);
                break;
            case TeacherUpgradeType::ReduceLaziness:
                // Negated so that a positive attribute value lowers laziness: 20 gives -0.2.
                PreventLaziness.SetValue(-x / 100.0f);
                break;
            case TeacherUpgradeType::ExamSuccessRate:
                ExamSuccessRateBonus.SetValue(x);
                break;
            default:
                throw std::out_of_range("teacher upgrade type " + std::to_string(static_cast<int32_t>(levels[i].type)));
        }
    }
}

}  // namespace Game::Station::Progression::Teacher
