/*
 * Turns a classroom's purchases into changes of its stats: class levels, the booster and the
 * teacher feed the reward, the success chance and the exam bonus, and the teacher also feeds the
 * lazy and hype chances that the seats hold by pointer. A purchase has to pay the bank before its
 * effect is applied, and a restore reuses the same helpers without a charge. What happens at the
 * seats is passed on as events of the room.
 */
#include "Game/Station/State/ClassroomState.h"

#include <algorithm>
#include <array>
#include <span>

#include "Engine/Core/Log.h"
#include "Game/Station/Progression/StationTransactions.h"
#include "Game/Station/Seats/StudentSeat.h"

namespace Game::Station::State {

using Abstraction::BankTransaction;
using Abstraction::Student::IStudent;
using Engine::Core::Log;

void ClassroomState::SetDefaultSate() {
    StudentStationStateBase::SetDefaultSate();
    const Abstraction::IGameplayData* gameplay = database ? database->GameplayData() : nullptr;
    lazyChance.SetValue(gameplay ? static_cast<float>(gameplay->BaseLazyChance()) : 0.0f);
    hypeChance.SetValue(gameplay ? static_cast<float>(gameplay->BaseHypeChance()) : 0.0f);
    teacher = std::make_unique<Progression::Teacher::Teacher>(FullData()->TeacherTemplate(),
                                                              gameplay ? gameplay->TeacherMaxLevel() : 0);
    level = 1;
    isBoosterUnlocked = false;
    isTeacherUnlocked = false;
}

std::unique_ptr<Abstraction::Station::IStudentSeat> ClassroomState::MakeSeat(std::unique_ptr<Seats::StudentSeat> seat,
                                                                             int32_t) {
    // Resolved with the first seat and then shared by the later ones.
    if (!lazyStudentHelper) lazyStudentHelper = Resolve<Abstraction::ILazyStudentHelper>();
    auto wrapped = std::make_unique<Seats::ClassroomSeat>(std::move(seat), &lazyChance, &hypeChance, lazyStudentHelper);
    seatSubscriptions +=
        wrapped->StudentBecameLazy().Connect([this](IStudent* s, bool fresh) { studentBecameLazy.Raise(s, fresh); });
    seatSubscriptions +=
        wrapped->StudentBecameHyped().Connect([this](IStudent* s, bool fresh) { studentBecameHyped.Raise(s, fresh); });
    seatSubscriptions += wrapped->LazyStudentSlapped().Connect([this](IStudent* s) { lazyStudentSlapped.Raise(s); });
    seatSubscriptions += wrapped->StudentFinished().Connect([this](IStudent* s) { studentLeftSeat.Raise(s); });
    return wrapped;
}

int32_t ClassroomState::MajorLevel() const {
    return FullData()->ClassUpgrade().GetMajorLevel(level);
}

bool ClassroomState::TryUpgradeProcessingTime(int32_t seatIndex) {
    return StudentStationStateBase::TryUpgradeProcessingTime(FullData()->ProcessingTimeUpgrade(),
                                                             GetProcessingTimeUpgradeLevel(seatIndex) + 1, seatIndex);
}

const Progression::ProcessingTimeUpgrade* ClassroomState::GetProcessingTimeUpgrade(int32_t) const {
    return &FullData()->ProcessingTimeUpgrade();
}

float ClassroomState::StudyTimeFactor() const {
    float sum = 0;
    for (const auto* m : studyTime) sum += m->Value();
    // Values are fractions added to 1: -0.3 and 0.1 give 0.8 of the normal lesson, while -0.3 and
    // -0.8 would give -0.1 and are held at 0.1, so a lesson time can't turn zero or negative
    // through them.
    return std::max(MinimumStudyTimeFactor, 1.0f + sum);
}

float ClassroomState::GetSeatProcessingTime(int32_t seatIndex) {
    return GetProcessingTime(seatIndex, true) * StudyTimeFactor();
}

void ClassroomState::AddSuccessChanceModifier(Abstraction::IStatModification* modification) {
    successChance.AddValueModification(modification, true);
}

void ClassroomState::AddStudyTimeModification(Abstraction::IStatModification* modification) {
    // The pointer is kept without ownership and its value is read at each StudyTimeFactor call, so
    // the modification must live as long as the classroom may ask for it. Null is left out, since
    // that loop doesn't test for it.
    if (modification) studyTime.push_back(modification);
}

bool ClassroomState::ReleaseStudent(IStudent* student) {
    bool seated = false;
    // Looked up before the base class releases the student, because the seat may no longer name
    // them afterwards. A student who held no seat here is released without the StudentLeftSeat
    // event.
    for (auto* info : SeatInfo())
        if (auto* seat = dynamic_cast<Abstraction::Station::IStudentSeat*>(info);
            seat && seat->CurrentStudent() == student)
            seated = true;
    const bool released = StudentStationStateBase::ReleaseStudent(student);
    if (seated) studentLeftSeat.Raise(student);
    return released;
}

bool ClassroomState::IsStationCompleted() const {
    return seatsFullyUpgraded && processingTimeFullyUpgraded && isMaxLevel && isBoosterUnlocked && teacher &&
           teacher->CurrentLevel() >= teacher->MaxLevel();
}

// Applies one row of the class table and moves up one level, so rows must come in order, one for
// each level. The amounts are added to what the stats already hold; a row that lowers the success
// chance therefore carries a negative number.
void ClassroomState::ApplyLevelUp(const Progression::ClassLevel& levelData, bool invokeEvent) {
    rewardAmount.AddValue(levelData.rewardBonus, true);
    successChance.AddValue(levelData.classSuccessRatePenalty, true);
    examSuccessRateBonus.AddValue(levelData.examSuccessRateBonus, true);
    ++level;
    if (levelData.examSuccessRateBonus > 0) {
        // The index starts at -1, so the first row with an exam bonus unlocks passive 0, the
        // second passive 1. This stands before the invokeEvent test, so a restore raises the
        // passive event as well. Past the end of the list the index still counts, but no event
        // follows.
        ++passiveUpgradeIndex;
        const auto& passives = FullData()->ClassUpgrade().PassiveUpgrades();
        if (passiveUpgradeIndex >= 0 && static_cast<size_t>(passiveUpgradeIndex) < passives.size())
            passiveUpgradeUnlocked.Raise(passiveUpgradeIndex, passives[static_cast<size_t>(passiveUpgradeIndex)]);
    }
    if (!invokeEvent) return;
    if (levelData.classSuccessRatePenalty != 0) successChangeReduces.Raise();
    levelChanged.Raise(level, levelData.isMajor);
}

bool ClassroomState::TryLevelUp() {
    if (!bank) return false;
    Progression::ClassLevel levelData;
    if (!FullData()->ClassUpgrade().TryLevelUp(level + 1, *bank, Name(), levelData)) return false;
    ApplyLevelUp(levelData, true);
    // Refreshed before the completion check, since IsStationCompleted reads it.
    isMaxLevel = level == FullData()->ClassUpgrade().TotalLevel();
    CheckIfStationCompleted();
    return true;
}

void ClassroomState::AddBooster(bool invokeEvent) {
    auto* booster = FullData()->StationBooster();
    if (!booster) return;
    isBoosterUnlocked = true;
    examSuccessRateBonus.AddValue(booster->ExamSuccessRateBonus(), true);
    rewardAmount.AddValueModification(booster->RewardBonus(), true);
    if (invokeEvent) boosterUnlocked.Raise();
}

bool ClassroomState::TryAddBooster() {
    if (isBoosterUnlocked) {
        Log::Warning("Booster is already unlocked.");
        return false;
    }
    auto* booster = FullData()->StationBooster();
    // Both branches have to give a BankTransaction, so a room without a booster gets an empty
    // charge of 0. The !booster test below returns before that charge could reach the bank.
    const auto charge = booster ? booster->GetUnlockBoosterTransaction(Name())
                                : BankTransaction(nullptr, 0, Abstraction::BankTransactionType::Charge,
                                                  Abstraction::TransactionSource::Core, {}, true);
    if (!booster || !bank ||
        !Progression::StationTransactions::Charge(*bank, charge.Resource(), charge.Value(), charge.Reason())) {
        Log::Warning("Failed to unlock booster.");
        return false;
    }
    AddBooster(true);
    CheckIfStationCompleted();
    return true;
}

void ClassroomState::UnlockTeacher(int32_t teacherLevel, bool isGameStart) {
    // This lets the bonuses be added once. Later levels go through DoLevelUp instead, because a
    // second pass would hand the same five modifications to the stats again.
    if (isTeacherUnlocked || !teacher) return;
    isTeacherUnlocked = true;
    teacher->SetLevel(teacherLevel);
    rewardAmount.AddValueModification(&teacher->RewardBonus, true);
    successChance.AddValueModification(&teacher->ClassSuccessRateBonus, true);
    examSuccessRateBonus.AddValueModification(&teacher->ExamSuccessRateBonus, true);
    lazyChance.AddValueModification(&teacher->PreventLaziness, true);
    hypeChance.AddValueModification(&teacher->HypeChance, true);
    teacherUnlocked.Raise(isGameStart);
}

bool ClassroomState::TryUpgradeTeacher() {
    if (!teacher || !bank || teacher->CurrentLevel() >= teacher->MaxLevel()) return false;
    const auto* tpl = FullData()->TeacherTemplate();
    if (!tpl || !tpl->CostResource() || !tpl->FragmentResource()) return false;
    const auto [coins, fragments] = tpl->GetCost(teacher->CurrentLevel() + 1);
    const std::string reason = Name() + "_TeacherUpgrade";
    // Coins and fragments go to the bank in one call with one answer, and the teacher stays
    // unchanged unless that answer is true.
    const std::array<BankTransaction, 2> batch{
        BankTransaction(tpl->CostResource(), coins, Abstraction::BankTransactionType::Charge,
                        Abstraction::TransactionSource::Core, reason, true),
        BankTransaction(tpl->FragmentResource(), fragments, Abstraction::BankTransactionType::Charge,
                        Abstraction::TransactionSource::Core, reason, true)};
    if (!bank->TryPerformTransaction(std::span<const BankTransaction>(batch))) return false;
    // The first purchase hires the teacher at level 1; later ones raise the teacher already hired.
    if (isTeacherUnlocked)
        teacher->DoLevelUp();
    else
        UnlockTeacher(1, false);
    CheckIfStationCompleted();
    return true;
}

void ClassroomState::RestoreProcessingTime(const SerializedStationState& record) {
    StudentStationStateBase::RestoreProcessingTime(record, FullData()->ProcessingTimeUpgrade(), 0);
}

void ClassroomState::RestoreAdditionalState(const SerializedStationState& record) {
    const auto& table = FullData()->ClassUpgrade();
    if (const auto saved = record.Get("class_level"); saved && *saved > 0) {
        // The inner max keeps the upper limit from falling below the lower limit of 1 when the
        // table has no levels.
        const auto kept = SavedWhole(record, "class_level", 1, std::max(1, table.TotalLevel()));
        // Each row lifts the level by one from the default 1, so four rows end at level 5. Passing
        // false holds back the level and success-chance events.
        for (const auto& entry : table.GetTotalUpgradesForLevel(*kept, Name())) ApplyLevelUp(entry, false);
        isMaxLevel = level == table.TotalLevel();
    }
    if (const auto booster = record.Get("booster"); booster && *booster > 0) AddBooster(false);
    if (const auto saved = record.Get("teacher"); saved && *saved > 0 && teacher) {
        const auto kept = SavedWhole(record, "teacher", 1, std::max(1, teacher->MaxLevel()));
        UnlockTeacher(*kept, true);
    }
}

void ClassroomState::SaveAdditionalState(SerializedStationState& record) {
    record.Set("booster", isBoosterUnlocked ? 1.0f : 0.0f);
    // A saved 0 reads back as no teacher, since the restore hires one just for values above 0.
    record.Set("teacher", teacher ? static_cast<float>(teacher->CurrentLevel()) : 0.0f);
    record.Set("class_level", static_cast<float>(level));
}

}  // namespace Game::Station::State
