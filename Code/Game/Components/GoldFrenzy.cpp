/*
 * Runs a timed income boost by changing the value of one modification that the stations hold. A
 * successful ad leads to Activate, which counts the activation and then either moves the end of
 * the running frenzy or starts Run. Run wakes once a second and shares endTime and
 * remainingSeconds with Activate, so an extension reaches the loop without a restart. RestoreState
 * resumes a saved frenzy through the same routine.
 */
#include "Game/Components/GoldFrenzy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Application.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Components/GoldFrenzySaveState.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;
using Engine::Core::DateTime;

namespace {

DateTime UtcNow() { return Engine::Core::Application::Current().Clock().UtcNow(); }

// Whole seconds, truncated toward zero, held inside 32 bits.
int32_t WholeSeconds(double seconds) {
    // NaN would pass through the clamp unchanged, and casting it to an integer is undefined.
    if (std::isnan(seconds)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(seconds), double{std::numeric_limits<int32_t>::min()},
                                           double{std::numeric_limits<int32_t>::max()}));
}

}  // namespace

void GoldFrenzy::OnCreated() {
    rewardAd = GetComponent<Abstraction::Ads::IRewardAd>();
    gameManager = Resolve<Abstraction::IGameManager>();
    bank = Resolve<Abstraction::IBank>();
    stationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    dateManager = Resolve<Abstraction::IDateManager>();
    adManager = Resolve<Abstraction::IAdManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    if (gameManager)
        connections += gameManager->GameInitialized().Connect([this] {
            // One modification for every station: its value changes move all incomes at once.
            if (stationManager)
                stationManager->AddStationModification(Abstraction::Station::StationModificationType::IncomeBoost,
                                                       &goldModification);
        });
    if (rewardAd) connections += rewardAd->AdSuccess().Connect([this] { Activate(); });
    if (dateManager) connections += dateManager->NewDay().Connect([this] { OnNewDay(); });
}

void GoldFrenzy::OnDestroyed() { connections.Clear(); }

bool GoldFrenzy::AdsSkipped() const { return adManager && adManager->SkipAds(); }

// The daily limit binds just the players who skip ads: with a target of 5 their sixth activation
// is refused, while ad watchers may go on.
bool GoldFrenzy::CanActivateGoldFrenzy() const {
    return !AdsSkipped() || activationCounter < goldFrenzyTarget;
}

void GoldFrenzy::ActivateGoldFrenzy() {
    if (rewardAd) rewardAd->ShowAd();
}

void GoldFrenzy::Activate() {
    if (!CanActivateGoldFrenzy()) return;
    if (AdsSkipped()) ++activationCounter;
    // The bar stops at the target, and RewardAvailable is raised on the step that fills it; later
    // activations still add time.
    if (rewardProgression < goldFrenzyTarget) {
        ++rewardProgression;
        if (rewardProgression == goldFrenzyTarget) rewardAvailable.Raise();
    }
    if (isStarted) {
        const DateTime now = UtcNow();
        endTime = endTime.AddSeconds(goldFrenzyDurationInSeconds);
        // With a duration of 300 and a maximum of 1000, 900 seconds left become 1000 rather than
        // 1200.
        if ((endTime - now).TotalSeconds() > goldFrenzyMaxDurationInSeconds)
            endTime = now.AddSeconds(goldFrenzyMaxDurationInSeconds);
        UpdateRemaining();
        durationChanged.Raise();
    } else {
        routine = StartRoutine(Run(goldFrenzyDurationInSeconds, true));
    }
    if (saveGame) saveGame->SaveGame(1.0f);
}

void GoldFrenzy::UpdateRemaining() {
    remainingSeconds = WholeSeconds((endTime - UtcNow()).TotalSeconds());
    updated.Raise();
}

Engine::Core::Routine GoldFrenzy::Run(double seconds, bool fresh) {
    isStarted = true;
    // A bonus of 50 percent becomes the value 0.5.
    goldModification.SetValue(static_cast<float>(goldBonus) / 100.0f);
    endTime = UtcNow().AddSeconds(seconds);
    started.Raise(fresh);
    UpdateRemaining();
    Engine::Core::WaitRealSeconds second{1};
    for (;;) {
        co_await second;
        // Tested before the next update, so listeners see the final 0 for about a second before
        // the end. An activation within that second makes the value positive again and the loop
        // goes on.
        if (remainingSeconds <= 0) break;
        UpdateRemaining();
    }
    // The incomes drop back before anyone hears of the end.
    goldModification.SetValue(0);
    // The minimum time marks that no frenzy runs, and SaveState writes it as such.
    endTime = DateTime::MinValue();
    isStarted = false;
    ended.Raise();
}

void GoldFrenzy::ClaimGemReward() {
    if (rewardProgression < goldFrenzyTarget) return;
    // Emptied before the bank is called, so a second claim made while the credit is being handled
    // finds nothing to pay.
    rewardProgression = 0;
    if (bank && gemResource)
        bank->TryPerformTransaction(BankTransaction(gemResource, gemReward, BankTransactionType::Credit,
                                                    TransactionSource::SideFeatures, std::string(SourceName), true));
    rewardClaimed.Raise();
}

void GoldFrenzy::OnNewDay() {
    // Taken before the counter is cleared, because availability changes just for a player whom the
    // limit was blocking.
    const bool wasLimited = AdsSkipped() && activationCounter >= goldFrenzyTarget;
    activationCounter = 0;
    if (wasLimited) availabilityChanged.Raise();
}

void GoldFrenzy::SaveState() {
    if (saveGame) saveGame->SaveState(RecordId, GoldFrenzySaveState{activationCounter, rewardProgression, endTime});
}

void GoldFrenzy::RestoreState() {
    GoldFrenzySaveState saved;
    if (!saveGame || !saveGame->RestoreState(RecordId, saved)) return;
    // IsRewardAvailable tests for equality, so a saved value above a lowered target would not
    // count as full.
    rewardProgression = std::min(saved.rewardProgression, goldFrenzyTarget);
    activationCounter = saved.activationCounter;
    const DateTime now = UtcNow();
    // A frenzy whose end has passed is not resumed, and one already running is not started twice.
    // The false passed to Run tells Started listeners that this is a resumption.
    if (saved.endTime > now && !isStarted) {
        // Halves to even; a saved end beyond the maximum (a clock set back since, or an edited
        // save) resumes with the maximum.
        const double left = std::nearbyint((saved.endTime - now).TotalSeconds());
        routine = StartRoutine(Run(std::min(left, static_cast<double>(goldFrenzyMaxDurationInSeconds)), false));
    }
    if (dateManager && dateManager->HasDayPassed(saved.endTime)) activationCounter = 0;
}

}  // namespace Game::Components
