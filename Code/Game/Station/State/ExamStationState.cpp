/*
 * Decides whether a student passes the exam and which rank follows, and keeps the exam's
 * experience bonus and processing time. DidStudentPass leaves the rank it picked in
 * nextEvolutionRank and GetNextRank hands it out, so the rank has to be read before the next exam
 * is decided. Initialize builds the list of student types that both the roll and the chance lookup
 * work on.
 */
#include "Game/Station/State/ExamStationState.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Application.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudentTypeManager.h"

namespace Game::Station::State {

void ExamStationState::SetDefaultSate() {
    StudentStationStateBase::SetDefaultSate();
    xp.AddValue(static_cast<float>(FullData()->ExamUpgrade().InitialExp()), true);
}

void ExamStationState::Initialize() {
    if (Initialized()) return;
    StudentStationStateBase::Initialize();
    auto* stations = Resolve<Abstraction::Station::IStudentStationManager>();
    auto* types = Resolve<Abstraction::Student::IStudentTypeManager>();
    studentTypes.clear();
    for (const auto& entry : FullData()->StudentTypes())
        studentTypes.push_back(std::make_unique<ExamStudentType>(entry, successChance, types, stations));
    // Gives GetNextRank a rank to return before any roll has picked one.
    if (!studentTypes.empty()) nextEvolutionRank = studentTypes.front()->Rank();
}

bool ExamStationState::DidStudentPass() {
    auto& random = Engine::Core::Application::Current().Random();
    if (studentTypes.size() == 1) {
        nextEvolutionRank = studentTypes.front()->Rank();
        return random.Range(0, 101) <= studentTypes.front()->SuccessRate();
    }
    const auto n = static_cast<int32_t>(studentTypes.size());
    // One roll decides both pass and type, on a scale of 100 for each type. With rates 60 and 30
    // the scale is 200 and the sum 90: a roll of 120 fails, 50 picks the first type, and 75 the
    // second, as 60 is too low and 90 reaches it.
    const int32_t roll = random.Range(0, n * 100 + 1);
    int64_t sum = 0;
    for (const auto& t : studentTypes) sum += t->SuccessRate();
    if (roll > sum) return false;
    int64_t running = 0;
    for (const auto& t : studentTypes) {
        running += t->SuccessRate();
        if (running >= roll) {
            nextEvolutionRank = t->Rank();
            return true;
        }
    }
    // The last running total equals sum and the roll is no higher, so a list with any type in it
    // returns from inside the loop.
    return true;
}

uint32_t ExamStationState::GetNextRank(uint32_t) {
    // A negative rank is raised to 0 first, as the cast would turn it into a huge unsigned number.
    return static_cast<uint32_t>(std::max(0, nextEvolutionRank));
}

int32_t ExamStationState::GetStudentTypeSuccessChance(int32_t rank) {
    // A single type answers for whatever rank is asked; with several, a rank not in the list gives
    // 0.
    if (studentTypes.size() == 1) return studentTypes.front()->SuccessRate();
    for (const auto& t : studentTypes)
        if (t->Rank() == rank) return t->SuccessRate();
    return 0;
}

bool ExamStationState::TryUpgradeProcessingTime(int32_t seatIndex) {
    // The charge comes from the table at the seat's index, while every seat shares the time
    // and level of slot 0; the shipped exams have one table, so their buyers pass seat 0.
    const auto& tables = FullData()->ProcessingTimeUpgrades();
    if (seatIndex < 0 || static_cast<size_t>(seatIndex) >= tables.size())
        throw std::out_of_range(Name() + " has no processing-time table " + std::to_string(seatIndex));
    return StudentStationStateBase::TryUpgradeProcessingTime(tables[static_cast<size_t>(seatIndex)],
                                                             GetProcessingTimeUpgradeLevel(0) + 1, 0);
}

float ExamStationState::GetProcessingTime(int32_t, bool withReduction) {
    return StudentStationStateBase::GetProcessingTime(0, withReduction);
}

int32_t ExamStationState::GetProcessingTimeUpgradeLevel(int32_t) {
    return StudentStationStateBase::GetProcessingTimeUpgradeLevel(0);
}

const Progression::ProcessingTimeUpgrade* ExamStationState::GetProcessingTimeUpgrade(int32_t seatIndex) const {
    const auto& tables = FullData()->ProcessingTimeUpgrades();
    if (tables.empty()) return nullptr;
    const auto slot = static_cast<size_t>(SlotOf(seatIndex));
    // A slot beyond the last table falls back on the first, so an exam with one table offers it
    // for such seats too.
    return slot < tables.size() ? &tables[slot] : &tables.front();
}

bool ExamStationState::IsStationCompleted() const {
    return seatsFullyUpgraded && processingTimeFullyUpgraded && xpFullyUpgraded;
}

void ExamStationState::AddSuccessChanceModifier(Abstraction::IStatModification* modification) {
    successChance.AddValueModification(modification, true);
}

bool ExamStationState::TryUpgradeExperienceBonus(bool invokeEvent) {
    const auto& table = FullData()->ExamUpgrade();
    Progression::ExamLevel levelData;
    // The row is looked up before the bank is asked, so nothing is charged once the table has no
    // further level.
    if (!table.TryGetUpgradeLevel(experienceBonusLevel + 1, levelData)) return false;
    // invokeEvent also decides about payment: true buys the level and announces it, false is the
    // restore's free and silent step.
    if (invokeEvent && (!bank || !table.TryUpgradeProcessingTime(*bank, experienceBonusLevel + 1, Name(), levelData)))
        return false;
    ++experienceBonusLevel;
    // The bonus is added to the stat, so each row holds the gain of its own level and not a total.
    xp.AddValue(static_cast<float>(levelData.experienceBonus), true);
    xpFullyUpgraded = experienceBonusLevel == table.GetMaxUpgradeLevel();
    if (invokeEvent) {
        xpLevelChanged.Raise(experienceBonusLevel);
        CheckIfStationCompleted();
    }
    return true;
}

void ExamStationState::RestoreProcessingTime(const SerializedStationState& record) {
    const auto& tables = FullData()->ProcessingTimeUpgrades();
    for (size_t i = 0; i < tables.size(); ++i)
        StudentStationStateBase::RestoreProcessingTime(record, tables[i], static_cast<int32_t>(i));
}

void ExamStationState::RestoreAdditionalState(const SerializedStationState& record) {
    const auto saved = SavedWhole(record, "xp_level", 1, MaxExperienceLevel());
    if (!saved) return;
    while (*saved > experienceBonusLevel)
        if (!TryUpgradeExperienceBonus(false)) break;
}

void ExamStationState::SaveAdditionalState(SerializedStationState& record) {
    record.Set("xp_level", static_cast<float>(experienceBonusLevel));
}

}  // namespace Game::Station::State
