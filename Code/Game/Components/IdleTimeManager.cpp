/*
 * Measures how long the player was away and turns the minutes into a pending reward of gold and
 * doggy bank gems. The absence starts at the saved time or when the game goes into the background,
 * and CalculateIdleTime measures it at game start or on return. The amounts are fixed at that
 * moment and wait until ClaimIdleReward pays them, directly or after an ad. RestoreState must
 * precede the game start event for the saved time to count.
 */
#include "Game/Components/IdleTimeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Application.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Components/IdleTimeManagerState.h"
#include "Game/Platform/SettingsFile.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;

namespace {

Engine::Core::DateTime LocalNow() {
    return Engine::Core::Application::Current().Clock().LocalNow();
}

// An amount as a whole unsigned number: 0 below 0 (and for NaN), the largest one beyond it.
template <class U, class F>
U Truncated(F value) {
    if (!(value > 0)) return 0;
    // The largest 64-bit number rounds up to 2^64 as a float, which no longer fits the type, so
    // the test includes equality to keep the cast defined.
    if (value >= static_cast<F>(std::numeric_limits<U>::max())) return std::numeric_limits<U>::max();
    return static_cast<U>(value);
}

}  // namespace

void IdleTimeManager::OnCreated() {
    settings = Platform::LoadSettingsFile<IdleTimeSettings>(settingsFile, "IdleTimeManager.settings");
    rewardAd = GetComponent<Abstraction::Ads::IRewardAd>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    bank = Resolve<Abstraction::IBank>();
    doggyBank = Resolve<Abstraction::IDoggyBank>();
    rewardValue = Resolve<Abstraction::IRewardValue>();
    gameManager = Resolve<Abstraction::IGameManager>();
    idleTimeCap.AddValue(settings.baseIdleTimeMinutes, true);
    if (rewardAd)
        adSuccess = rewardAd->AdSuccess().Connect([this] {
            // Set before the claim, which reads it to choose the larger or smaller gold amount.
            watchedAd = true;
            ClaimIdleReward("Ad");
        });
    if (gameManager)
        gameInitialized = gameManager->GameInitialized().Connect([this] { CalculateIdleTime("AppStarted"); });
}

void IdleTimeManager::OnDestroyed() {
    adSuccess.Disconnect();
    gameInitialized.Disconnect();
}

void IdleTimeManager::OnBackgroundChanged(bool inBackground) {
    // A pending reward keeps the amounts first offered.
    if (rewardAvailable) return;
    if (inBackground)
        idleTimeStart = LocalNow();
    else
        CalculateIdleTime("AppMaximazi");
}

void IdleTimeManager::IncreaseIdleTimeCap(Abstraction::IStatModification* modification) {
    idleTimeCap.AddValueModification(modification, true);
}

void IdleTimeManager::AddIdleGoldModifier(Abstraction::IStatModification* modification) {
    goldValue.AddValueModification(modification, true);
}

void IdleTimeManager::CalculateIdleTime(const std::string& source) {
    // Nothing measured yet: a first start, which has no record.
    if (idleTimeStart == Engine::Core::DateTime::MinValue()) return;
    const double minutes = (LocalNow() - idleTimeStart).TotalMinutes();
    // A clock set back gives a negative absence: no minutes.
    currentIdleTimeMinutes = Truncated<uint32_t>(minutes);
    // A short absence leaves the earlier amounts untouched and raises no event.
    if (currentIdleTimeMinutes < IdleTimeThreshold) return;

    rewardAvailable = true;
    watchedAd = false;
    // The reset comes before AddValue so that the reward starts from the current rate and not from
    // one entered for an earlier absence.
    goldValue.Reset();
    const uint64_t perMinute = rewardValue && goldResource
                                   ? rewardValue->GetRewardValue(goldResource, settings.idleMinuteMultiplier).Value()
                                   : 0;
    goldValue.AddValue(perMinute, true);
    // An absence of 300 minutes with a cap of 120 pays for 120, while currentIdleTimeMinutes keeps
    // the full 300.
    const uint32_t counted = std::min(currentIdleTimeMinutes, MaxIdleTime());
    // At 0.05 gems a minute, 120 counted minutes give 6; rounding first keeps a float just under 6
    // from being cut to 5.
    idleDoggyBankGems =
        Truncated<uint32_t>(std::round(settings.doggyBankGemsPerIdleMinute * static_cast<float>(counted)));
    // A product past the largest amount is that amount rather than a wrapped small one.
    const uint64_t gold = goldValue.Value();
    // The division finds an overflow before it happens, and the test for 0 minutes keeps it from
    // dividing by zero.
    idleGold = counted != 0 && gold > std::numeric_limits<uint64_t>::max() / counted
                   ? std::numeric_limits<uint64_t>::max()
                   : gold * counted;
    idleGoldBonus = Truncated<uint64_t>(settings.rewardGoldMultiplier * static_cast<float>(idleGold));
    idleTimeChanged.Raise(source);
}

void IdleTimeManager::ClaimIdleReward(const std::string&) {
    // The flag allows one payment per absence, so an ad that succeeds after a plain claim pays
    // nothing more.
    if (!rewardAvailable) return;
    // The ad amount replaces the plain gold and is not added to it.
    if (bank && goldResource)
        bank->TryPerformTransaction(BankTransaction(goldResource, watchedAd ? idleGoldBonus : idleGold,
                                                    BankTransactionType::Credit, TransactionSource::Modals,
                                                    std::string(SourceName), true));
    // The gems are the same with or without an ad, and the doggy bank takes only what fits below
    // its capacity.
    if (doggyBank) doggyBank->AddToDoggyBank(idleDoggyBankGems, std::string(SourceName));
    rewardAvailable = false;
    rewardClaimed.Raise();
    if (saveGame) saveGame->SaveGame(0.5f);
}

void IdleTimeManager::SaveState() {
    // The moment of saving becomes the start of the next absence, should the game close
    // afterwards.
    if (saveGame) saveGame->SaveState(RecordId, IdleTimeManagerState{LocalNow()});
}

void IdleTimeManager::RestoreState() {
    IdleTimeManagerState saved;
    // Without a record the start keeps its value, which on a first start is the minimum time that
    // CalculateIdleTime skips.
    if (saveGame && saveGame->RestoreState(RecordId, saved)) idleTimeStart = saved.idleStartTime;
}

}  // namespace Game::Components
