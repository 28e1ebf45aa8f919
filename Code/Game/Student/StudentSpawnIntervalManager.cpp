/*
 * Works out the seconds between two student spawns from a rate in students per minute, which
 * bought levels set and an approval bonus and a timed promotion modify. A new review, a level
 * purchase, a restore and the start or end of a promotion lead to the same recalculation, which
 * announces the new interval. A promotion is paid through the bank or by an ad, then runs as a
 * routine that measures its age against the UTC clock, so a restored one goes on from its saved
 * start time.
 */
#include "Game/Student/StudentSpawnIntervalManager.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/TransactionSource.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Student/StudentSpawnSaveData.h"

namespace Game::Student {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;
using Abstraction::Student::IStudentSpawnPromotionData;

StudentSpawnIntervalManager::StudentSpawnIntervalManager() = default;
StudentSpawnIntervalManager::~StudentSpawnIntervalManager() = default;

void StudentSpawnIntervalManager::OnCreated() {
    database = Resolve<Abstraction::IGameDatabase>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    bank = Resolve<Abstraction::IBank>();
    evaluation = Resolve<Abstraction::IAcademyEvaluation>();
    rewardValue = Resolve<Abstraction::IRewardValue>();
    dateManager = Resolve<Abstraction::IDateManager>();
    // The placement of the enrolment promotions' ad sits on this manager's own object.
    for (const auto& c : Object().Components())
        if (auto* ad = dynamic_cast<Abstraction::Ads::IRewardAd*>(c.get())) {
            rewardAd = ad;
            break;
        }
    const auto* gameplay = database ? database->GameplayData() : nullptr;
    // The gameplay data's value is used as a rate, in students per minute, although its getter
    // speaks of an interval. It applies until a level sets its own.
    studentsPerMinute.AddValue(gameplay ? gameplay->StudentSpawnInterval() : 0.0f, false);
    // Both buffs are handed over by address and are changed later only through SetValue in the
    // recalculation.
    studentsPerMinute.AddValueModification(&evaluationBuff, false);
    studentsPerMinute.AddValueModification(&promotionBuff, false);
    if (evaluation)
        subscriptions += evaluation->NewReview().Connect(
            [this](Abstraction::Student::IStudent*, const std::string&) { CalculateSpawnInterval(); });
    if (rewardAd) subscriptions += rewardAd->AdSuccess().Connect([this] { OnAdSuccess(); });
    if (dateManager) subscriptions += dateManager->NewDay().Connect([this] { adPromotionCounter = 0; });
}

void StudentSpawnIntervalManager::OnDestroyed() {
    // The callbacks capture this object, so they are disconnected when it is destroyed.
    subscriptions.Clear();
}

int32_t StudentSpawnIntervalManager::MaxLevel() const {
    return data ? static_cast<int32_t>(data->LevelData().size()) : 0;
}

Abstraction::IResource* StudentSpawnIntervalManager::UpgradeResource() const {
    return data ? data->CostResource() : nullptr;
}

uint32_t StudentSpawnIntervalManager::MaxFreeAdPromotion() const {
    return data ? data->MaxFreeAdPromotion() : 0;
}

bool StudentSpawnIntervalManager::AdsSkipped() const {
    return rewardAd && rewardAd->AdManager() && rewardAd->AdManager()->SkipAds();
}

bool StudentSpawnIntervalManager::CanUseFreeAdPromotion() const {
    // The limit counts only while ads are skipped; a player who watches the ads is not limited.
    // With a limit of 3, the counter values 0 to 2 still allow one.
    return !AdsSkipped() || adPromotionCounter < MaxFreeAdPromotion();
}

void StudentSpawnIntervalManager::CalculateSpawnInterval() {
    // The tiers are whole percents and the rating moves in small steps, so any change of the
    // rating may cross a tier: the bonus is worked out again whenever the rating differs from
    // the one it was last worked out from (and at the first calculation, which starts from 0).
    const float rating = evaluation ? evaluation->ApprovalRating() : 1.0f;
    if (rating != approvalRating) {
        approvalRating = rating;
        float bonus = 0;
        static const std::vector<EvaluationBuffData> none;
        const auto& tiers = data ? data->EvaluationBuffs() : none;
        for (size_t i = 0; i < tiers.size(); ++i) {
            // Tiers must be sorted by rising threshold, because the loop stops at the first one
            // out of reach. The first tier applies even below its own threshold. With thresholds
            // 0, 50 and 80 and bonuses 0, 10 and 25, a rating of 0.6 stops at the third and keeps
            // 0.10.
            if (i > 0 && tiers[i].EvaluationThreshold() > rating) break;
            bonus = tiers[i].Bonus();
        }
        evaluationBuff.SetValue(bonus);
    }
    // Set on every call, so a promotion that has just ended loses its bonus here.
    promotionBuff.SetValue(activePromotion ? static_cast<float>(activePromotion->Bonus()) / 100.0f : 0.0f);
    // A rate of 12 students per minute gives an interval of 5 seconds.
    spawnInterval = 60.0f / studentsPerMinute.Value();
    spawnIntervalChanged.Raise();
}

bool StudentSpawnIntervalManager::TryUpgradeTime() {
    if (!data || currentLevel >= MaxLevel()) return false;
    // Levels count from 1 and the table from 0, so the current level is the index of the next
    // entry: at level 2 the third entry is for sale.
    const StudentSpawnUpgrade& next = data->LevelData()[static_cast<size_t>(currentLevel)];
    // The charge comes last among the checks, so a refused purchase changes neither level nor
    // rate.
    if (!bank ||
        !bank->TryPerformTransaction(BankTransaction(data->CostResource(), next.cost, BankTransactionType::Charge,
                                                     TransactionSource::Core, "UpgradeStudentsSpawnInterval", true)))
        return false;
    ++currentLevel;
    studentsPerMinute.SetValue(next.value);
    CalculateSpawnInterval();
    // Raised after the level, rate and interval are updated, so listeners read the new values.
    levelUp.Raise();
    return true;
}

void StudentSpawnIntervalManager::TryActivatePromotion(int32_t index) {
    if (!data || index < 0 || activePromotion || static_cast<size_t>(index) >= data->Promotions().size()) return;
    SpawnPromotionData* promotion = &data->Promotions()[static_cast<size_t>(index)];
    // Remembered because an ad reports its success later through an event, and OnAdSuccess needs
    // to know what to start.
    selectedPromotion = promotion;
    if (promotion->Cost() == 0) {
        if (rewardAd) rewardAd->ShowAd();
        return;
    }
    if (!rewardValue || !bank) return;
    // The promotion's cost is only the input here; the amount charged is what the reward value
    // returns for it.
    const auto price = rewardValue->GetRewardValue(data->CostResource(), static_cast<float>(promotion->Cost()));
    if (bank->TryPerformTransaction(BankTransaction(data->CostResource(), price.Value(), BankTransactionType::Charge,
                                                    TransactionSource::Core, promotion->Title(), true)))
        StartPromotion(promotion, std::nullopt);
}

void StudentSpawnIntervalManager::OnAdSuccess() {
    if (!selectedPromotion) return;
    StartPromotion(selectedPromotion, std::nullopt);
    if (AdsSkipped()) ++adPromotionCounter;
}

void StudentSpawnIntervalManager::StartPromotion(SpawnPromotionData* promotion,
                                                 std::optional<Engine::Core::DateTime> startTime) {
    StartRoutine(ActivatePromotion(promotion, startTime));
}

int32_t StudentSpawnIntervalManager::WholeSecondsSinceStart() const {
    const auto span = GetScene().App().Clock().UtcNow() - promotionStartTime;
    // An int32_t holds about 68 years of seconds, so a longer span is clamped instead of wrapping.
    // The result is negative if the clock now stands before the start.
    return static_cast<int32_t>(std::clamp<int64_t>(span.Ticks() / Engine::Core::TimeSpan::TicksPerSecond,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

Engine::Core::Routine StudentSpawnIntervalManager::ActivatePromotion(SpawnPromotionData* promotion,
                                                                     std::optional<Engine::Core::DateTime> startTime) {
    activePromotion = promotion;
    if (startTime) {
        promotionStartTime = *startTime;
        // A saved promotion may have run out in the meantime: one of 600 seconds started 700
        // seconds ago is dropped without any event. RestoreState has already calculated the
        // interval without it.
        if (static_cast<float>(WholeSecondsSinceStart()) >= promotion->Duration()) {
            activePromotion = nullptr;
            co_return;
        }
    } else {
        promotionStartTime = GetScene().App().Clock().UtcNow();
    }
    CalculateSpawnInterval();
    promotionStarted.Raise(promotion);
    if (saveGame) saveGame->SaveGame(2);
    for (;;) {
        co_await Engine::Core::WaitRealSeconds{1};
        // Taken from the clock instead of counting ticks, so a late tick does not lengthen the
        // promotion.
        elapsedSeconds = WholeSecondsSinceStart();
        promotionUpdate.Raise();
        if (promotion->Duration() <= static_cast<float>(elapsedSeconds)) {
            // Cleared before the recalculation, which would otherwise keep the bonus. Listeners of
            // the end event then find no promotion and zero elapsed seconds.
            activePromotion = nullptr;
            promotionStartTime = Engine::Core::DateTime::MinValue();
            CalculateSpawnInterval();
            elapsedSeconds = 0;
            promotionEnded.Raise();
            co_return;
        }
    }
}

std::pair<uint32_t, float> StudentSpawnIntervalManager::GetUpgradeData(int32_t level) {
    // Levels count from 1, so level 1 reads entry 0; a level outside the table gives a cost and
    // rate of 0.
    if (!data || level < 1 || level > MaxLevel()) return {0, 0.0f};
    const auto& entry = data->LevelData()[static_cast<size_t>(level - 1)];
    return {entry.cost, entry.value};
}

IStudentSpawnPromotionData* StudentSpawnIntervalManager::GetStudentSpawnPromotionData(int32_t index) {
    if (!data || index < 0 || static_cast<size_t>(index) >= data->Promotions().size()) return nullptr;
    // Points into the data asset's own list, which keeps ownership.
    return &data->Promotions()[static_cast<size_t>(index)];
}

int32_t StudentSpawnIntervalManager::GetStudentSpawnPromotionIndex(IStudentSpawnPromotionData* promotion) {
    if (!data) return 0;
    // Compares addresses, so only a pointer to an entry of this list matches; anything else gives
    // 0, the same as the first promotion.
    for (size_t i = 0; i < data->Promotions().size(); ++i)
        if (&data->Promotions()[i] == promotion) return static_cast<int32_t>(i);
    return 0;
}

bool StudentSpawnIntervalManager::IsPromotionActive(IStudentSpawnPromotionData*& promotion) {
    // Written in both cases, so the caller's pointer becomes null when no promotion runs.
    promotion = activePromotion;
    return activePromotion != nullptr;
}

void StudentSpawnIntervalManager::SaveState() {
    if (!saveGame) return;
    StudentSpawnSaveData record;
    record.level = currentLevel;
    // Left unset without a promotion; restoring treats a missing name and an empty one alike.
    if (activePromotion) record.activePromotionName = activePromotion->Title();
    record.promotionStartTime = promotionStartTime;
    record.freeAdPromotionCounter = adPromotionCounter;
    saveGame->SaveState(SaveId, record);
}

void StudentSpawnIntervalManager::RestoreState() {
    StudentSpawnSaveData record;
    if (!saveGame || !saveGame->RestoreState(SaveId, record)) {
        // Without a record the interval must still be calculated from the starting rate.
        CalculateSpawnInterval();
        return;
    }
    // The counter of free ad promotions belongs to the day it was counted on, whatever the
    // level: it is taken over from every record and starts again after a day has passed.
    adPromotionCounter = record.freeAdPromotionCounter;
    if (dateManager && dateManager->HasDayPassed(saveGame->LastSaveDate())) adPromotionCounter = 0;
    // A saved level names a bought level only when the table has one; with no table there is
    // no rate to take over.
    if (record.level >= 1 && MaxLevel() > 0) {
        // A table shorter than at the time of saving caps the level: a saved 7 with 5 entries
        // becomes 5 and takes the rate of entry 4.
        currentLevel = std::min(record.level, MaxLevel());
        studentsPerMinute.SetValue(data->LevelData()[static_cast<size_t>(currentLevel - 1)].value);
    }
    CalculateSpawnInterval();
    if (!record.activePromotionName || record.activePromotionName->empty() || !data) return;
    for (auto& promotion : data->Promotions())
        if (promotion.Title() == *record.activePromotionName) {
            // Passing the saved start time makes the time spent away count towards the duration.
            StartPromotion(&promotion, record.promotionStartTime);
            break;
        }
}

}  // namespace Game::Student
