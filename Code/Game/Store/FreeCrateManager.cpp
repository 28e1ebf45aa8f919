#include "Game/Store/FreeCrateManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Store/FreeCrateSaveState.h"
#include "Game/Store/StoreSaveJson.h"

namespace Game::Store {

using Engine::Core::Log;

void FreeCrateManager::OnCreated() {
    rewardAd = GetComponent<Abstraction::Ads::IRewardAd>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    adManager = Resolve<Abstraction::IAdManager>();
    dateManager = &Require<Abstraction::IDateManager>();
    if (rewardAd)
        adSuccess = rewardAd->AdSuccess().Connect([this] { Grant(); });
    else
        Log::Error(
            "FreeCrateManager on '{}' has no rewarded ad on its object: crates after the first of the day "
            "cannot be granted",
            ObjectName());
    newDay = dateManager->NewDay().Connect([this] { cratesOpened = 0; });
}

void FreeCrateManager::OnDestroyed() {
    adSuccess.Disconnect();
    newDay.Disconnect();
}

Abstraction::IAdManager& FreeCrateManager::Ads() const {
    // Looked up again at use when it was missing at set-up; still missing is fatal.
    if (!adManager) adManager = &const_cast<FreeCrateManager*>(this)->Require<Abstraction::IAdManager>();
    return *adManager;
}

bool FreeCrateManager::AlwaysFree() const {
    return Ads().SkipAds();
}

bool FreeCrateManager::HasFreeCrates() const {
    return AlwaysFree() ? cratesOpened < cratesPerDay : cratesOpened == 0;
}

void FreeCrateManager::PurchaseFreeCrate(const SupplyCrateStoreItemData* crateData) {
    if (cratesOpened >= cratesPerDay) return;
    currentCrate = crateData;
    if (AlwaysFree() || cratesOpened == 0) {
        Grant();
        return;
    }
    if (rewardAd) rewardAd->ShowAd();
}

void FreeCrateManager::Grant() {
    // An ad that succeeds after the last crate of the day (it was started before) grants
    // nothing beyond the allowance.
    if (cratesOpened >= cratesPerDay) return;
    ++cratesOpened;
    deliverCrate.Raise();
}

void FreeCrateManager::SaveState() {
    if (!saveGame) saveGame = &Require<Abstraction::ISaveGame>();
    // Universal time: the day clock that decides when a day has passed counts in it.
    saveGame->SaveState(RecordId,
                        FreeCrateSaveState{cratesOpened, Engine::Core::Application::Current().Clock().UtcNow()});
}

void FreeCrateManager::RestoreState() {
    if (!saveGame) saveGame = &Require<Abstraction::ISaveGame>();
    FreeCrateSaveState state;
    if (!saveGame->RestoreState(RecordId, state)) return;
    cratesOpened = dateManager->HasDayPassed(state.lastDate) ? 0 : state.cratesOpened;
}

}  // namespace Game::Store
