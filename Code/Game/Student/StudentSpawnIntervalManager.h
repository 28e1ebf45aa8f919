/*
 * Declares a component that hands out current enrolment figures and keeps what they are worked out
 * from. Most getters return stored members, so a change of level or bonus shows in the interval
 * once spawnInterval has been written again. The students-per-minute figure is read from its stat
 * instead. Listeners connect through the event accessors, which return the members themselves by
 * reference.
 */
#pragma once
// How many students enrol per minute, and so the spawn interval the student manager counts
// down: a base rate the player raises by buying enrolment levels, times (1 + the approval
// bonus + the bonus of a running enrolment promotion). Promotions are bought with the
// enrolment's resource or by watching a rewarded ad, and run on the wall clock.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAcademyEvaluation.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IDateManager.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Core/Stats/FloatStat.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Student/StudentSpawnData.h"
#include "Game/Student/StudentSpawnSaveData.h"

namespace Game::Student {

// The interface appears twice: as BaseComponent's template argument and as a base class whose
// virtual functions are overridden here.
class StudentSpawnIntervalManager final
    : public Framework::Core::BaseComponent<Abstraction::Student::IStudentSpawnInterval>,
      public Abstraction::Student::IStudentSpawnInterval,
      public Abstraction::ISaveGameEntity {
public:
    static constexpr const char* SaveId = "StudentSpawnIntervalManager";

    StudentSpawnIntervalManager();
    ~StudentSpawnIntervalManager() override;

    template <class V>
    void Fields(V& v) {
        v.Required("data", data);
    }

    Engine::Core::Event<>& SpawnIntervalChanged() override { return spawnIntervalChanged; }
    Engine::Core::Event<Abstraction::Student::IStudentSpawnPromotionData*>& PromotionStarted() override {
        return promotionStarted;
    }
    Engine::Core::Event<>& PromotionEnded() override { return promotionEnded; }
    Engine::Core::Event<>& PromotionUpdate() override { return promotionUpdate; }
    Engine::Core::Event<>& LevelUp() override { return levelUp; }

    bool TryUpgradeTime() override;
    void TryActivatePromotion(int32_t index) override;
    std::pair<uint32_t, float> GetUpgradeData(int32_t level) override;
    Abstraction::Student::IStudentSpawnPromotionData* GetStudentSpawnPromotionData(int32_t index) override;
    int32_t GetStudentSpawnPromotionIndex(Abstraction::Student::IStudentSpawnPromotionData* promotion) override;
    // The pointer is taken by reference, so the call can replace the caller's pointer; don't pass
    // one whose old value is still needed.
    bool IsPromotionActive(Abstraction::Student::IStudentSpawnPromotionData*& promotion) override;
    float StudentsPerMinute() const override { return studentsPerMinute.Value(); }
    float StudentSpawnInterval() const override { return spawnInterval; }
    int32_t CurrentLevel() const override { return currentLevel; }
    int32_t MaxLevel() const override;
    // Compares with >= rather than ==, so a level beyond the maximum, say 12 when the data allows
    // 10, still counts as the maximum.
    bool IsMaxLevel() const override { return currentLevel >= MaxLevel(); }
    // Gives the approval bonus itself, not the resulting rate: 0 means no bonus, 0.2 a fifth more
    // students.
    float EvaluationModifier() const override { return evaluationBuff.Value(); }
    Abstraction::IResource* UpgradeResource() const override;
    Abstraction::Ads::IRewardAd* RewardAd() const override { return rewardAd; }
    // Returns the stored count and doesn't read the clock, so it is as fresh as the last write to
    // elapsedSeconds.
    int32_t PromotionElapsedSeconds() const override { return elapsedSeconds; }
    uint32_t MaxFreeAdPromotion() const override;
    bool CanUseFreeAdPromotion() const override;

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    // Sixteen bits, as in the save record; widening one without the other would cut the value off
    // on its way through a save.
    uint16_t FreeAdPromotionCounter() const { return adPromotionCounter; }
    Engine::Core::DateTime PromotionStartTime() const { return promotionStartTime; }
    const StudentSpawnData* Data() const { return data; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CalculateSpawnInterval();
    void OnAdSuccess();
    void StartPromotion(SpawnPromotionData* promotion, std::optional<Engine::Core::DateTime> startTime);
    Engine::Core::Routine ActivatePromotion(SpawnPromotionData* promotion,
                                            std::optional<Engine::Core::DateTime> startTime);
    int32_t WholeSecondsSinceStart() const;
    bool AdsSkipped() const;

    StudentSpawnData* data = nullptr;

    // Both modifications below feed one sum. With a base of 10, an approval bonus of 0.2 and a
    // promotion bonus of 0.5, the rate is 10 * 1.7 = 17 a minute, one student about every 3.5
    // seconds, and not 10 * 1.2 * 1.5 = 18.
    Core::Stats::FloatStat studentsPerMinute;
    Core::Stats::StatModification evaluationBuff{"evaluation_buff", Abstraction::ModificationType::Multiply, 0};
    Core::Stats::StatModification promotionBuff{"promotion_buff", Abstraction::ModificationType::Multiply, 0};
    // Holds 0 until it is first calculated, which is no usable interval.
    float spawnInterval = 0;
    int32_t currentLevel = 0;
    float approvalRating = 0;
    SpawnPromotionData* activePromotion = nullptr;
    // The minimum date stands for "no start", the same convention the save record uses, so test
    // for it before doing arithmetic with this value.
    Engine::Core::DateTime promotionStartTime = Engine::Core::DateTime::MinValue();
    int32_t elapsedSeconds = 0;
    // Separate from activePromotion: OnAdSuccess takes no argument, so a choice made before an ad
    // has to be kept in a member until then.
    SpawnPromotionData* selectedPromotion = nullptr;
    uint16_t adPromotionCounter = 0;
    Abstraction::Ads::IRewardAd* rewardAd = nullptr;

    // These services are raw pointers that start out null and are not deleted through this class's
    // members.
    Abstraction::IGameDatabase* database = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IAcademyEvaluation* evaluation = nullptr;
    Abstraction::IRewardValue* rewardValue = nullptr;
    Abstraction::IDateManager* dateManager = nullptr;
    Engine::Core::Connections subscriptions;

    Engine::Core::Event<> spawnIntervalChanged;
    Engine::Core::Event<Abstraction::Student::IStudentSpawnPromotionData*> promotionStarted;
    Engine::Core::Event<> promotionEnded;
    Engine::Core::Event<> promotionUpdate;
    Engine::Core::Event<> levelUp;
};

}  // namespace Game::Student
