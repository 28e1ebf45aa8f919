#pragma once
// A classroom's teacher at run time: its level and the five modifications its attributes set
// (not hired: level 0, every modification 0).
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Station/Progression/Teacher/TeacherTemplate.h"

namespace Game::Station::Progression::Teacher {

class Teacher {
public:
    Teacher(const TeacherTemplate* teacherTemplate, int32_t maxLevel)
        : teacherTemplate(teacherTemplate), maxLevel(maxLevel) {}
    Teacher(const Teacher&) = delete;
    Teacher& operator=(const Teacher&) = delete;

    // The new level.
    Engine::Core::Event<int32_t>& LevelUp() { return levelUp; }
    // One level more, below the maximum.
    void DoLevelUp();
    // Any level (no limit check); LevelUp is raised for a level above 0.
    void SetLevel(int32_t level);
    // Sets each attribute's modification for the level; std::out_of_range for an attribute
    // type outside the five.
    void ApplyLevel(int32_t level);

    int32_t CurrentLevel() const { return currentLevel; }
    int32_t MaxLevel() const { return maxLevel; }
    bool IsMaxLevel() const { return currentLevel >= maxLevel; }
    const TeacherTemplate* Template() const { return teacherTemplate; }

    Core::Stats::StatModification ClassSuccessRateBonus{"teacher_class_success", Abstraction::ModificationType::Add, 0};
    Core::Stats::StatModification ExamSuccessRateBonus{"teacher_exam_success", Abstraction::ModificationType::Add, 0};
    Core::Stats::StatModification HypeChance{"teacher_hype_bonus", Abstraction::ModificationType::Add, 0};
    Core::Stats::StatModification RewardBonus{"teacher_reward_bonus", Abstraction::ModificationType::Multiply, 0};
    Core::Stats::StatModification PreventLaziness{"teacher_reduce_laziness", Abstraction::ModificationType::Multiply,
                                                  0};

private:
    const TeacherTemplate* teacherTemplate;
    Engine::Core::Event<int32_t> levelUp;
    int32_t currentLevel = 0;
    int32_t maxLevel;
};

}  // namespace Game::Station::Progression::Teacher
