#pragma once
// A classroom: beside seats and one processing time, a class level bought step by step (every
// tenth a major level with its preset's exam bonus, change of the success chance and points),
// a booster bought once and a teacher hired and levelled with coins and fragments. Its exam
// bonus feeds the exams' chances of its rank; its lazy and hype chances drive its seats.
// Study-time modifications scale its lessons: a seat's time is its slot's time with the
// reduction, times 1 + the sum of their values (never less than a tenth), read when the
// student sits down.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Abstraction/ILazyStudentHelper.h"
#include "Game/Abstraction/Station/IClassroomState.h"
#include "Game/Core/Stats/FloatStat.h"
#include "Game/Station/Data/ClassroomData.h"
#include "Game/Station/Progression/Teacher/Teacher.h"
#include "Game/Station/Seats/ClassroomSeat.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station::State {

class ClassroomState final : public StudentStationStateBaseOf<Data::ClassroomData>,
                             public Abstraction::Station::IClassroomState {
public:
    static constexpr float MinimumStudyTimeFactor = 0.1f;

    template <class V>
    void Fields(V& v) {
        StudentStationStateBaseOf::Fields(v);
    }

    // The new level and whether it is major; after a bought level, never at a restore.
    Engine::Core::Event<int32_t, bool>& LevelChanged() override { return levelChanged; }
    Engine::Core::Event<>& SuccessChangeReduces() override { return successChangeReduces; }
    Engine::Core::Event<>& BoosterUnlocked() { return boosterUnlocked; }
    // Whether the teacher was hired by the restore.
    Engine::Core::Event<bool>& TeacherUnlocked() { return teacherUnlocked; }
    Engine::Core::Event<Abstraction::Student::IStudent*, bool>& StudentBecameLazy() { return studentBecameLazy; }
    Engine::Core::Event<Abstraction::Student::IStudent*, bool>& StudentBecameHyped() { return studentBecameHyped; }
    Engine::Core::Event<Abstraction::Student::IStudent*>& LazyStudentSlapped() { return lazyStudentSlapped; }
    // A student left one of the seats (its lesson ended, or it left the academy from it).
    Engine::Core::Event<Abstraction::Student::IStudent*>& StudentLeftSeat() { return studentLeftSeat; }
    Engine::Core::Event<int32_t, const Progression::ClassPassiveUpgrade&>& PassiveUpgradeUnlocked() {
        return passiveUpgradeUnlocked;
    }

    bool TryLevelUp();
    bool TryAddBooster();
    bool TryUpgradeTeacher();
    bool TryUpgradeProcessingTime(int32_t seatIndex) override;
    const Progression::ProcessingTimeUpgrade* GetProcessingTimeUpgrade(int32_t seatIndex) const override;
    float GetSeatProcessingTime(int32_t seatIndex) override;
    void AddSuccessChanceModifier(Abstraction::IStatModification* modification);
    void AddStudyTimeModification(Abstraction::IStatModification* modification);
    bool ReleaseStudent(Abstraction::Student::IStudent* student) override;

    int32_t Level() const override { return level; }
    int32_t MajorLevel() const;
    bool IsMaxLevel() const { return isMaxLevel; }
    int32_t ExamSuccessRateBonus() const { return examSuccessRateBonus.Value(); }
    Core::Stats::IntStat& ExamSuccessRateBonusStat() { return examSuccessRateBonus; }
    Core::Stats::FloatStat& LazyChance() { return lazyChance; }
    Core::Stats::FloatStat& HypeChance() { return hypeChance; }
    bool IsBoosterUnlocked() const { return isBoosterUnlocked; }
    bool IsTeacherUnlocked() const { return isTeacherUnlocked; }
    Progression::Teacher::Teacher* Teacher() const { return teacher.get(); }
    int32_t PassiveUpgradeIndex() const { return passiveUpgradeIndex; }
    bool IsStationCompleted() const override;
    float StudyTimeFactor() const;

protected:
    void SetDefaultSate() override;
    std::unique_ptr<Abstraction::Station::IStudentSeat> MakeSeat(std::unique_ptr<Seats::StudentSeat> seat,
                                                                 int32_t seatIndex) override;
    void RestoreProcessingTime(const SerializedStationState& record) override;
    void RestoreAdditionalState(const SerializedStationState& record) override;
    void SaveAdditionalState(SerializedStationState& record) override;

private:
    void ApplyLevelUp(const Progression::ClassLevel& levelData, bool invokeEvent);
    void AddBooster(bool invokeEvent);
    void UnlockTeacher(int32_t teacherLevel, bool isGameStart);

    mutable Core::Stats::IntStat examSuccessRateBonus;
    Core::Stats::FloatStat lazyChance;
    Core::Stats::FloatStat hypeChance;
    int32_t level = 1;
    bool isMaxLevel = false;
    bool isBoosterUnlocked = false;
    bool isTeacherUnlocked = false;
    std::unique_ptr<Progression::Teacher::Teacher> teacher;
    int32_t passiveUpgradeIndex = -1;
    std::vector<Abstraction::IStatModification*> studyTime;
    Abstraction::ILazyStudentHelper* lazyStudentHelper = nullptr;
    Engine::Core::Connections seatSubscriptions;

    Engine::Core::Event<int32_t, bool> levelChanged;
    Engine::Core::Event<> successChangeReduces;
    Engine::Core::Event<> boosterUnlocked;
    Engine::Core::Event<bool> teacherUnlocked;
    Engine::Core::Event<Abstraction::Student::IStudent*, bool> studentBecameLazy;
    Engine::Core::Event<Abstraction::Student::IStudent*, bool> studentBecameHyped;
    Engine::Core::Event<Abstraction::Student::IStudent*> lazyStudentSlapped;
    Engine::Core::Event<Abstraction::Student::IStudent*> studentLeftSeat;
    Engine::Core::Event<int32_t, const Progression::ClassPassiveUpgrade&> passiveUpgradeUnlocked;
};

}  // namespace Game::Station::State
