#pragma once
// One student type at run time: the graduates released within its band of ranks, the
// experience earned at main rooms by students of exactly its rank, the levels that experience
// reaches and the rank rewards the player claims.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Abstraction/Student/IStudentType.h"
#include "Game/Student/StudentTypeData.h"

namespace Game::Student {

class StudentType final : public Abstraction::Student::IStudentType {
public:
    // rankCeiling: the next type's rank; none for the last type.
    StudentType(StudentTypeData& data, Abstraction::Station::IStudentStationManager* stationManager,
                Abstraction::IRewardValue* rewardValue, Abstraction::IBank* bank,
                Abstraction::Student::IStudentManager* studentManager, std::optional<int32_t> rankCeiling);
    ~StudentType() override;
    StudentType(const StudentType&) = delete;
    StudentType& operator=(const StudentType&) = delete;

    Engine::Core::Event<>& RewardAvailable() override { return rewardAvailable; }
    Engine::Core::Event<IStudentType*, int32_t>& RewardClaimed() override { return rewardClaimed; }
    Engine::Core::Event<IStudentType*>& Unlocked() override { return unlocked; }
    Engine::Core::Event<uint32_t>& LevelChanged() override { return levelChanged; }
    Engine::Core::Event<uint32_t>& GraduatesBalanceChanged() override { return graduatesBalanceChanged; }

    Abstraction::Student::StudentRankReward GetRewardData(int32_t index) override;
    // level counts from 1 (the reward index + 1).
    bool TryClaimReward(int32_t level) override;
    bool CanClaimReward(int32_t index) override;
    bool TrySpendGraduates(uint32_t count) override;
    uint32_t Graduates() const override { return graduates; }
    float Xp() const override { return xp; }
    uint32_t Level() const override { return level; }
    int32_t Rank() const override { return data->Rank(); }
    bool IsUnlocked() const override { return xp > 0; }
    const std::vector<bool>& RewardsClaimed() const override { return claimedRewards; }
    const std::string& Name() const override { return data->StateName(); }
    Engine::Render::Sprite* Icon() const override { return data->Icon(); }
    bool IsRewardAvailable() const override { return isRewardAvailable; }
    bool HaveRewards() const override { return data->HaveRewards(); }

    void AddGraduates(uint32_t count);
    // Experience from a main room; the first experience unlocks the type.
    void AddXp(float amount);
    // A restore: counters set directly, without payment or events, then the reward check.
    void LoadData(uint32_t savedLevel, uint32_t graduationCounter, float savedXp, const std::vector<bool>& claimed);
    const StudentTypeData& Data() const { return *data; }
    std::optional<int32_t> RankCeiling() const { return rankCeiling; }
    // Whether a student of that rank counts for this type's graduates.
    bool CountsRank(uint32_t rank) const;

private:
    void CheckIfUpgradeAvailable();
    void OnStudentReleased(Abstraction::Student::IStudent* student);
    void OnStudentFinished(Abstraction::Station::IStudentStation* station, Abstraction::Student::IStudent* student);
    bool HasRewardAt(int32_t index) const;

    StudentTypeData* data;
    Abstraction::Station::IStudentStationManager* stationManager;
    Abstraction::IRewardValue* rewardValue;
    Abstraction::IBank* bank;
    Abstraction::Student::IStudentManager* studentManager;
    std::optional<int32_t> rankCeiling;
    float xp = 0;
    uint32_t level = 0;
    uint32_t graduates = 0;
    std::vector<bool> claimedRewards;
    bool isRewardAvailable = false;
    Engine::Core::Connections subscriptions;

    Engine::Core::Event<> rewardAvailable;
    Engine::Core::Event<IStudentType*, int32_t> rewardClaimed;
    Engine::Core::Event<IStudentType*> unlocked;
    Engine::Core::Event<uint32_t> levelChanged;
    Engine::Core::Event<uint32_t> graduatesBalanceChanged;
};

}  // namespace Game::Student
