/*
 * Adds the classroom's own upgrade tables, booster and teacher to the common station definition.
 * Loading fills them through Fields, readers take them through the const getters, and stations
 * built in code fill the same members through the Mutable and Set methods.
 */
#pragma once
// A classroom's definition: its level table, its one processing-time table (shared by all its
// seats), its booster and its teacher.
#include "Game/Station/Data/StudentStationData.h"
#include "Game/Station/Progression/ClassUpgrade.h"
#include "Game/Station/Progression/ProcessingTimeUpgrade.h"
#include "Game/Station/Progression/StationBooster.h"
#include "Game/Station/Progression/Teacher/TeacherTemplate.h"

namespace Game::Station::Data {

class ClassroomData final : public StudentStationData {
public:
    template <class V>
    void Fields(V& v) {
        // The base fields go first, so a classroom takes every common station key as well as its
        // own four.
        StudentStationData::Fields(v);
        v("classUpgrade", classUpgrade)("processingTimeUpgrade", processingTimeUpgrade)("booster", booster)("teacher",
                                                                                                            teacher);
    }

    const Progression::ClassUpgrade& ClassUpgrade() const { return classUpgrade; }
    const Progression::ProcessingTimeUpgrade& ProcessingTimeUpgrade() const { return processingTimeUpgrade; }
    // Null when no booster is set, and the same holds for the teacher, so callers must check.
    Progression::StationBooster* StationBooster() const { return booster; }
    Progression::Teacher::TeacherTemplate* TeacherTemplate() const { return teacher; }

    // Hands out the member itself, so an edit shows at once in the const getter.
    Progression::ClassUpgrade& MutableClassUpgrade() { return classUpgrade; }
    Progression::ProcessingTimeUpgrade& MutableProcessingTimeUpgrade() { return processingTimeUpgrade; }
    void SetBooster(Progression::StationBooster* b) { booster = b; }
    void SetTeacher(Progression::Teacher::TeacherTemplate* t) { teacher = t; }

private:
    Progression::ClassUpgrade classUpgrade;
    Progression::ProcessingTimeUpgrade processingTimeUpgrade;
    // Plain pointers: this class neither creates nor deletes the booster or the teacher.
    Progression::StationBooster* booster = nullptr;
    Progression::Teacher::TeacherTemplate* teacher = nullptr;
};

}  // namespace Game::Station::Data
