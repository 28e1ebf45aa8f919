/*
 * Extends the common station definition with what an exam needs: a list of time tables, a bonus
 * table and the possible promotions. All three are held by value and handed out by reference, so
 * readers see later edits made through the Mutable getters.
 */
#pragma once
// An exam's definition: its processing-time tables (one per processing-time slot), its
// experience-bonus table and the student types it promotes to.
#include <vector>

#include "Game/Station/Data/ExamStudentTypeEditor.h"
#include "Game/Station/Data/StudentStationData.h"
#include "Game/Station/Progression/ExamUpgrade.h"
#include "Game/Station/Progression/ProcessingTimeUpgrade.h"

namespace Game::Station::Data {

class ExamStationData final : public StudentStationData {
public:
    template <class V>
    void Fields(V& v) {
        StudentStationData::Fields(v);
        v("processingTimeUpgrades", processingTimeUpgrades)("examUpgrade", examUpgrade)("studentTypes", studentTypes);
    }

    // Nothing here ties the number of tables to the seat count, so check the size before indexing
    // by slot.
    const std::vector<Progression::ProcessingTimeUpgrade>& ProcessingTimeUpgrades() const {
        return processingTimeUpgrades;
    }
    const Progression::ExamUpgrade& ExamUpgrade() const { return examUpgrade; }
    const std::vector<ExamStudentTypeEditor>& StudentTypes() const { return studentTypes; }

    // Growing the list may move its tables, so don't keep a reference to one table across an
    // insertion.
    std::vector<Progression::ProcessingTimeUpgrade>& MutableProcessingTimeUpgrades() { return processingTimeUpgrades; }
    Progression::ExamUpgrade& MutableExamUpgrade() { return examUpgrade; }
    std::vector<ExamStudentTypeEditor>& MutableStudentTypes() { return studentTypes; }

private:
    std::vector<Progression::ProcessingTimeUpgrade> processingTimeUpgrades;
    Progression::ExamUpgrade examUpgrade;
    std::vector<ExamStudentTypeEditor> studentTypes;
};

}  // namespace Game::Station::Data
