/*
 * Defines the attribute kinds a teacher can have and pairs each with a text name.
 * Teacher::ApplyLevel switches on the kind to pick the modification to set.
 */
#pragma once
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Game::Station::Progression::Teacher {

// The kinds of a teacher's attributes.
enum class TeacherUpgradeType : int32_t {
    // TeacherLevel::GetLabel uses these numbers as array indexes and accepts 0 to 4, so a new or
    // renumbered kind needs its labels and range check changed too, and a new one also a case in
    // ApplyLevel.
    ClassSuccessChance = 0,
    ExcitementProbability = 1,
    RewardBonus = 2,
    ReduceLaziness = 3,
    ExamSuccessRate = 4,
};

}  // namespace Game::Station::Progression::Teacher

ACADEMY_ENUM_NAMES(Game::Station::Progression::Teacher::TeacherUpgradeType,
                   {Game::Station::Progression::Teacher::TeacherUpgradeType::ClassSuccessChance, "ClassSuccessChance"},
                   {Game::Station::Progression::Teacher::TeacherUpgradeType::ExcitementProbability,
                    "ExcitementProbability"},
                   {Game::Station::Progression::Teacher::TeacherUpgradeType::RewardBonus, "RewardBonus"},
                   {Game::Station::Progression::Teacher::TeacherUpgradeType::ReduceLaziness, "ReduceLaziness"},
                   {Game::Station::Progression::Teacher::TeacherUpgradeType::ExamSuccessRate, "ExamSuccessRate"});
