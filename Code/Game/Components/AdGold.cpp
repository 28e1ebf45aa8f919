/*
 * Answers refused gold charges reported by the bank. OnTransactionFailed alternates between
 * OpenOffer, which has PrepareOffer work out the gold and then raises offerStarted, and OpenStore.
 * A successful reward ad leads to Claim, which credits the prepared amount and raises
 * adGoldDelivered. For players who skip ads, claimGoldCount limits the offers; CoolDown lowers it,
 * NewDay resets it, and SaveState and RestoreState carry it over a restart.
 */
#include "Game/Components/AdGold.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/Convert.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Components/AdGoldSaveState.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;
using Engine::Core::DateTime;

namespace {

DateTime UtcNow() { return Engine::Core::Application::Current().Clock().UtcNow(); }

}  // namespace

void AdGold::OnCreated() {
    dateManager = Resolve<Abstraction::IDateManager>();
    adManager = Resolve<Abstraction::IAdManager>();
    rewardValue = Resolve<Abstraction::IRewardValue>();
    bank = Resolve<Abstraction::IBank>();
    storeManager = Resolve<Abstraction::IStoreManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    rewardAd = GetComponent<Abstraction::Ads::IRewardAd>();
    if (rewardAd) connections += rewardAd->AdSuccess().Connect([this] { Claim(); });
    // Refused batches are left alone: a batch is a purchase of several resources, which
    // the gold of an offer alone would not make up.
    if (bank)
        connections += bank->TransactionFailed().Connect(
            [this](const BankTransaction& transaction) { OnTransactionFailed(transaction); });
    if (dateManager) connections += dateManager->NewDay().Connect([this] { claimGoldCount = 0; });
}

void AdGold::OnDestroyed() { connections.Clear(); }

bool AdGold::AdsSkipped() const { return adManager && adManager->SkipAds(); }

void AdGold::InjectAdGoldModification(Abstraction::IStatModification* modification) {
    goldValue.AddValueModification(modification, true);
}

void AdGold::OnTransactionFailed(const BankTransaction& transaction) {
    // Identifiers are compared, not pointers. A refusal of another resource returns before the
    // counter moves, so it does not use up a turn.
    if (!goldResource || !transaction.Resource() ||
        !transaction.Resource()->Identifier().Equals(goldResource->Identifier()))
        return;
    if (counter == 0)
        OpenOffer(transaction);
    else
        OpenStore();
    // The turn passes even when the limit held the offer back or the player had too few gems for
    // the store: 0 becomes 1, 1 becomes 0.
    counter = (counter + 1) % CounterMax;
}

void AdGold::OpenOffer(const BankTransaction& transaction) {
    if (AdsSkipped()) {
        // Claims are counted, not openings: an offer that was opened but not claimed leaves the
        // count as it was.
        if (claimGoldCount >= FreeUserModalPerDay) return;
        lastModalOpenTime = UtcNow();
        StartCoolDown();
    }
    try {
        PrepareOffer(transaction);
        offerStarted.Raise(std::string(SourceName));
    } catch (const std::exception& e) {
        // Where a stack trace would stand, the steps under way.
        Engine::Core::Log::Error("Ad Gold Modal Show Failed - {}, Stacktrace: AdGold.OpenOffer", e.what());
    }
}

void AdGold::PrepareOffer(const BankTransaction& transaction) {
    if (!rewardValue) throw std::runtime_error("there is no reward value service");
    const float perMinute = static_cast<float>(rewardValue->GetRewardValue(goldResource, 1).Value());
    // Minutes of nothing would divide by zero and offer no gold.
    if (!(perMinute > 0)) throw std::runtime_error("the gold per minute is 0");
    // The whole price is converted, not the part the player lacks. At 50 gold a minute, a refused
    // charge of 500 against a balance of 200 gives 10 minutes needed, 4 held and 2 offered, and
    // goldValue is set to 100.
    neededGoldMinutes = static_cast<float>(transaction.Value()) / perMinute;
    // The bank needs no null test here, since this path starts at the bank's own event.
    currentBalanceGoldMinutes = static_cast<float>(bank->GetResource(goldResource)) / perMinute;
    offeredGoldMinutes = OfferMinutes;
    goldValue.SetValue(Engine::Core::SaturatingCast<uint64_t>(std::trunc(OfferMinutes * perMinute)));
}

void AdGold::OpenStore() {
    if (storeManager && gemResource && bank && bank->GetResource(gemResource) >= StoreGemThreshold)
        storeManager->OpenStoreUI(std::string(SourceName),
                                  Engine::Core::AnyObject(static_cast<Abstraction::IResource*>(goldResource)));
}

void AdGold::Claim() {
    if (AdsSkipped()) ++claimGoldCount;
    if (bank && goldResource)
        bank->TryPerformTransaction(BankTransaction(goldResource, AdGoldValue(), BankTransactionType::Credit,
                                                    TransactionSource::Modals, std::string(SourceName), true));
    adGoldDelivered.Raise();
}

void AdGold::StartCoolDown() {
    // One routine at a time, since a second one would lower the count twice a minute.
    if (!coolDown.IsRunning()) coolDown = StartRoutine(CoolDown());
}

Engine::Core::Routine AdGold::CoolDown() {
    Engine::Core::WaitRealSeconds minute{60};
    while (claimGoldCount > 0) {
        co_await minute;
        // The hour runs from the last opening, so a new offer puts the cooling off. With 2 claims
        // and the last offer at 12:00, the first check at or after 13:00 leaves 1 and the next
        // leaves 0, which ends the loop.
        if ((UtcNow() - lastModalOpenTime).TotalMinutes() >= 60) --claimGoldCount;
    }
}

void AdGold::SaveState() {
    if (saveGame) saveGame->SaveState(RecordId, AdGoldSaveState{lastModalOpenTime, claimGoldCount});
}

void AdGold::RestoreState() {
    AdGoldSaveState saved;
    if (!AdsSkipped() || !saveGame || !saveGame->RestoreState(RecordId, saved)) return;
    lastModalOpenTime = saved.lastModalOpenedTime;
    // Restored claims count only if the last offer opened within the current day; without a date
    // manager they drop to 0.
    if (dateManager && !dateManager->HasDayPassed(saved.lastModalOpenedTime)) {
        claimGoldCount = saved.modalCount;
        StartCoolDown();
    } else {
        claimGoldCount = 0;
    }
}

}  // namespace Game::Components
