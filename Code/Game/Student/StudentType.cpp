/*
 * Turns two events into progress: a released student may add a graduate, and one finishing at a
 * main room may add experience, which can unlock the type, raise its level and open rewards.
 * Claiming is a separate path, started by a caller, that ends by working out isRewardAvailable
 * again. Counters are written before their event is raised, so listeners read the new value. A
 * null manager leaves out its subscription, and a null bank or reward value leaves out payments.
 */
#include "Game/Student/StudentType.h"

#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"

namespace Game::Student {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;

// Both handlers capture this, so the object has to stay at one address while connected; copying is
// deleted for that reason too. claimedRewards gets one flag per reward here, which later indexing
// relies on.
StudentType::StudentType(StudentTypeData& definition, Abstraction::Station::IStudentStationManager* stations,
                         Abstraction::IRewardValue* rewards, Abstraction::IBank* theBank,
                         Abstraction::Student::IStudentManager* students, std::optional<int32_t> ceiling)
    : data(&definition),
      stationManager(stations),
      rewardValue(rewards),
      bank(theBank),
      studentManager(students),
      rankCeiling(ceiling),
      claimedRewards(definition.Rewards().size(), false) {
    if (stationManager)
        subscriptions += stationManager->StudentFinished().Connect(
            [this](Abstraction::Station::IStudentStation* station, Abstraction::Student::IStudent* student) {
                OnStudentFinished(station, student);
            });
    if (studentManager)
        subscriptions += studentManager->StudentReleased().Connect(
            [this](Abstraction::Student::IStudent* student) { OnStudentReleased(student); });
}

StudentType::~StudentType() = default;

// With types at ranks 0, 5 and 10, the middle one counts ranks 5 to 10, while rank 5 also counts
// for the first.
bool StudentType::CountsRank(uint32_t rank) const {
    // Widened to signed 64 bits because the definition's rank is signed: compared as unsigned, a
    // rank of -1 would become 4294967295.
    const int64_t r = rank;
    if (r < data->Rank()) return false;
    // The bands overlap at their edges: a student of the next type's rank counts for both.
    return !rankCeiling || r <= *rankCeiling;
}

void StudentType::OnStudentReleased(Abstraction::Student::IStudent* student) {
    if (CountsRank(student->Rank())) AddGraduates(1);
}

void StudentType::OnStudentFinished(Abstraction::Station::IStudentStation* station,
                                    Abstraction::Student::IStudent* student) {
    auto* state = station ? station->State() : nullptr;
    if (!state || !state->IsMainRoom()) return;
    // The rank is read after the station raised it: a promoted student earns for its new type.
    if (static_cast<int64_t>(student->Rank()) != data->Rank()) return;
    AddXp(state->Xp());
    // While a reward is already waiting the check is skipped, so RewardAvailable isn't raised
    // again at every finished student.
    if (!isRewardAvailable) CheckIfUpgradeAvailable();
}

void StudentType::AddGraduates(uint32_t count) {
    graduates += count;
    graduatesBalanceChanged.Raise(graduates);
}

bool StudentType::TrySpendGraduates(uint32_t count) {
    // Compared before subtracting because the counter is unsigned: 3 - 5 would wrap to 4294967294.
    if (graduates < count) return false;
    graduates -= count;
    graduatesBalanceChanged.Raise(graduates);
    return true;
}

void StudentType::AddXp(float amount) {
    const float old = xp;
    xp += amount;
    // True on the step away from zero. Experience set by LoadData makes old non-zero, so a
    // restored type isn't paid its unlock points again.
    if (old == 0 && xp > 0) {
        if (bank && data->DisciplinePointResource())
            bank->TryPerformTransaction(BankTransaction(data->DisciplinePointResource(),
                                                        data->DisciplinePointsOnOnUnlock(), BankTransactionType::Credit,
                                                        TransactionSource::Core, data->StateName() + "_Unlock", true));
        // Raised before the level check below, so a listener sees the new experience but still the
        // old level.
        unlocked.Raise(this);
    }
    const auto& rewards = data->Rewards();
    // level doubles as the index of the next requirement: at level 1, rewards[1] is tested. The
    // size check ends this after the last reward.
    if (level < rewards.size() && xp >= static_cast<float>(rewards[level].XpRequirement())) {
        ++level;
        levelChanged.Raise(level);
    }
}

bool StudentType::HasRewardAt(int32_t index) const {
    return data->HaveRewards() && index >= 0 && static_cast<size_t>(index) < data->Rewards().size();
}

// An index out of range gives an empty reward. The amounts are the definition's own figures,
// whereas a claim pays what the reward value makes of them.
Abstraction::Student::StudentRankReward StudentType::GetRewardData(int32_t index) {
    Abstraction::Student::StudentRankReward reward;
    if (index < 0 || static_cast<size_t>(index) >= data->Rewards().size()) return reward;
    const auto& r = data->Rewards()[static_cast<size_t>(index)];
    reward.requiredXp = r.XpRequirement();
    for (const auto& res : r.Resources()) reward.rewards.emplace_back(res.Resource(), res.Amount());
    return reward;
}

bool StudentType::CanClaimReward(int32_t index) {
    return HasRewardAt(index) && !claimedRewards[static_cast<size_t>(index)] &&
           xp >= static_cast<float>(data->Rewards()[static_cast<size_t>(index)].XpRequirement());
}

bool StudentType::TryClaimReward(int32_t claimLevel) {
    // Level 1 is reward 0; level 0 becomes -1, which HasRewardAt turns down.
    const int32_t index = claimLevel - 1;
    if (!HasRewardAt(index) || claimedRewards[static_cast<size_t>(index)]) return false;
    if (bank && rewardValue)
        for (const auto& res : data->Rewards()[static_cast<size_t>(index)].Resources())
            bank->TryPerformTransaction(res.ToTransaction(*rewardValue, data->StateName() + "_Reward"));
    claimedRewards[static_cast<size_t>(index)] = true;
    // Has to follow the flag above, or the reward just claimed could be found again, and precede
    // the event below, whose listener in the manager reads IsRewardAvailable.
    CheckIfUpgradeAvailable();
    rewardClaimed.Raise(this, index);
    return true;
}

void StudentType::CheckIfUpgradeAvailable() {
    isRewardAvailable = false;
    if (!data->HaveRewards()) return;
    for (size_t i = 0; i < data->Rewards().size(); ++i) {
        if (claimedRewards[i]) continue;
        // One claimable reward is enough, so the search stops there and the event is raised once
        // per check.
        if (CanClaimReward(static_cast<int32_t>(i))) {
            isRewardAvailable = true;
            rewardAvailable.Raise();
            return;
        }
    }
}

void StudentType::LoadData(uint32_t savedLevel, uint32_t graduationCounter, float savedXp,
                           const std::vector<bool>& claimed) {
    graduates = graduationCounter;
    level = savedLevel;
    xp = savedXp;
    // Stops at the shorter list: two saved flags against three rewards leave the third flag as it
    // was.
    for (size_t i = 0; i < claimed.size() && i < claimedRewards.size(); ++i) claimedRewards[i] = claimed[i];
    // Can raise RewardAvailable, so listeners that need it must be connected before the restore.
    CheckIfUpgradeAvailable();
}

}  // namespace Game::Student
