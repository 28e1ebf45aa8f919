/*
 * Builds one exam student type by gathering the parts of its success chance into a single stat.
 * The exam's stat and those of the classrooms are attached as modifications rather than added up
 * as numbers.
 */
#include "Game/Station/State/ExamStudentType.h"

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Station/State/ClassroomState.h"

namespace Game::Station::State {

ExamStudentType::ExamStudentType(const Data::ExamStudentTypeEditor& entry, Core::Stats::IntStat& examSuccess,
                                 Abstraction::Student::IStudentTypeManager* types,
                                 Abstraction::Station::IStudentStationManager* stations)
    : baseChance("base_chance", Abstraction::ModificationType::Add, static_cast<float>(entry.BaseSuccessChance())) {
    // A base chance of 0 or less is left out of the stat altogether.
    if (entry.BaseSuccessChance() > 0) successChance.AddValueModification(&baseChance, false);
    successChance.AddValueModification(&examSuccess, false);
    if (auto* data = entry.StudentTypeData()) {
        rank = data->Rank();
        if (types) studentType = types->GetStudentType(rank);
    }
    for (const auto* id : entry.RelatedClassesIdentifiers()) {
        Abstraction::Station::IStudentStation* station = nullptr;
        // An identifier that finds no station is passed over silently, while a station of another
        // kind is logged below.
        if (!stations || !stations->TryGetStation(*id, station) || !station) continue;
        if (auto* classroom = dynamic_cast<ClassroomState*>(station->State())) {
            classroomStates.push_back(classroom);
            successChance.AddValueModification(&classroom->ExamSuccessRateBonusStat(), false);
        } else {
            Engine::Core::Log::Error("Exam related station {} is not a classroom", station->Name());
        }
    }
    // Brings the value up to date once, after every part is attached.
    successChance.Recalculate();
}

}  // namespace Game::Station::State
