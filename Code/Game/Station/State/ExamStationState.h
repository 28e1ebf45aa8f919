#pragma once
// An exam: students of a rank are examined and, when they pass, evolve into one of the exam's
// student types. One roll over all the types decides both: with n types a whole number from 0
// to n x 100, a pass when it is at most the sum of the chances, the type the first whose
// running sum reaches it. The exam also sells an experience bonus, the experience a student
// type earns for each student finishing here.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Abstraction/Station/IExamStationState.h"
#include "Game/Core/Stats/FloatStat.h"
#include "Game/Station/Data/ExamStationData.h"
#include "Game/Station/State/ExamStudentType.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station::State {

class ExamStationState final : public StudentStationStateBaseOf<Data::ExamStationData>,
                               public Abstraction::Station::IExamStationState {
public:
    template <class V>
    void Fields(V& v) {
        StudentStationStateBaseOf::Fields(v);
    }

    // The new experience level, after a purchase.
    Engine::Core::Event<int32_t>& XpLevelChanged() { return xpLevelChanged; }

    // Also builds the types; the rank a passing student rises to starts as the first type's,
    // so a student seated with a restored result (and no roll) is never sent back to rank 0.
    void Initialize() override;
    // A purchase (charged here) with invokeEvent; the replay of a saved level without.
    bool TryUpgradeExperienceBonus(bool invokeEvent) override;
    int32_t GetStudentTypeSuccessChance(int32_t rank) override;
    int32_t ExperienceBonusLevel() const override { return experienceBonusLevel; }
    Abstraction::IResource* CostResource() const override { return FullData()->ExamUpgrade().CostResource(); }
    int32_t MaxExperienceLevel() const { return FullData()->ExamUpgrade().GetMaxUpgradeLevel(); }

    bool DidStudentPass() override;
    uint32_t GetNextRank(uint32_t currentRank) override;
    // Buys the next level of the seat's slot with that slot's table (every seat shares slot 0).
    bool TryUpgradeProcessingTime(int32_t seatIndex) override;
    float GetProcessingTime(int32_t seatIndex, bool withReduction) override;
    int32_t GetProcessingTimeUpgradeLevel(int32_t seatIndex) override;
    const Progression::ProcessingTimeUpgrade* GetProcessingTimeUpgrade(int32_t seatIndex) const override;
    bool IsStationCompleted() const override;
    float Xp() const override { return xp.Value(); }
    void AddSuccessChanceModifier(Abstraction::IStatModification* modification);
    Core::Stats::FloatStat& XpStat() { return xp; }
    const std::vector<std::unique_ptr<ExamStudentType>>& StudentTypes() const { return studentTypes; }
    int32_t NextEvolutionRank() const { return nextEvolutionRank; }

protected:
    void SetDefaultSate() override;
    void RestoreProcessingTime(const SerializedStationState& record) override;
    void RestoreAdditionalState(const SerializedStationState& record) override;
    void SaveAdditionalState(SerializedStationState& record) override;

private:
    std::vector<std::unique_ptr<ExamStudentType>> studentTypes;
    mutable Core::Stats::FloatStat xp;
    Engine::Core::Event<int32_t> xpLevelChanged;
    int32_t experienceBonusLevel = 1;
    int32_t nextEvolutionRank = 0;
    bool xpFullyUpgraded = false;
};

}  // namespace Game::Station::State
