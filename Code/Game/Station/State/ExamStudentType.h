#pragma once
// One student type an exam promotes to, with its chance: its own base chance plus the exam's
// success chance plus the exam bonus of each related classroom, kept up to date as those change.
#include <cstdint>
#include <vector>

#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudentType.h"
#include "Game/Abstraction/Student/IStudentTypeManager.h"
#include "Game/Core/Stats/IntStat.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Station/Data/ExamStudentTypeEditor.h"

namespace Game::Station::State {

class ClassroomState;

class ExamStudentType {
public:
    ExamStudentType(const Data::ExamStudentTypeEditor& entry, Core::Stats::IntStat& examSuccess,
                    Abstraction::Student::IStudentTypeManager* types,
                    Abstraction::Station::IStudentStationManager* stations);
    ExamStudentType(const ExamStudentType&) = delete;
    ExamStudentType& operator=(const ExamStudentType&) = delete;

    // A percentage.
    int32_t SuccessRate() const { return successChance.Value(); }
    Core::Stats::IntStat& SuccessChance() { return successChance; }
    // The type's rank (its definition's), the rank a passing student rises to.
    int32_t Rank() const { return rank; }
    Abstraction::Student::IStudentType* StudentType() const { return studentType; }
    const std::vector<ClassroomState*>& ClassroomStates() const { return classroomStates; }

private:
    std::vector<ClassroomState*> classroomStates;
    Core::Stats::IntStat successChance;
    Core::Stats::StatModification baseChance;
    Abstraction::Student::IStudentType* studentType = nullptr;
    int32_t rank = 0;
};

}  // namespace Game::Station::State
