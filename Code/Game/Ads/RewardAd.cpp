/*
 * Keeps one ad unit loaded, shows it and announces the reward. The manager's Initialized event
 * leads to InitializePlacement, which listens to the unit events and requests the first ad; later
 * requests follow a failed load, a failed display or a closed ad. A granted reward reaches
 * adSuccess after a delay. With ads skipped, ShowAd raises adSuccess directly and the mediation is
 * not involved.
 */
#include "Game/Ads/RewardAd.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/AdMediation.h"

namespace Game::Ads {

using Engine::Platform::AdMediation;

// The delay doubles with each failure in a row: 2 after the first, 8 after the third, and 64 from
// the sixth on, where the clamp holds it.
float RewardAd::RetryDelay(int32_t failures) {
    return std::pow(2.0f, static_cast<float>(std::clamp(failures, 0, 6)));
}

void RewardAd::OnCreated() {
    adUnitId = androidAdUnitId;
    adManager = &Require<Abstraction::IAdManager>();
    analytics = Resolve<Framework::Abstraction::IAnalytics>();
    adManager->Register(this);
    // The manager raises this once, so the connection has to exist before then. With ads skipped
    // nothing is loaded.
    onInitialized = adManager->Initialized().Connect([this] {
        if (!adManager->SkipAds()) InitializePlacement();
    });
    onSkipAdsChanged = adManager->SkipAdsChanged().Connect([this] {
        if (!initialized && !adManager->SkipAds()) InitializePlacement();
    });
}

Framework::Abstraction::IAnalytics& RewardAd::Analytics() {
    // OnCreated accepts missing analytics; the first use here insists on it.
    if (!analytics) analytics = &Require<Framework::Abstraction::IAnalytics>();
    return *analytics;
}

void RewardAd::InitializePlacement() {
    if (initialized) return;
    // The manager's events carry the traffic of all units, so each handler first filters by its
    // own.
    auto mine = [this](const std::string& unit) { return unit == adUnitId; };
    adEvents.push_back(adManager->AdLoaded().Connect([this, mine](const std::string& unit) {
        if (!mine(unit)) return;
        // A success ends the run of failures, so the next one waits 2 again.
        retryAttempt = 0;
        Analytics().TriggerAdLoaded(adManager->SdkName(), adUnitId);
        adLoaded.Raise();
    }));
    adEvents.push_back(adManager->AdLoadFailed().Connect([this, mine](const std::string& unit, const std::string&) {
        if (!mine(unit)) return;
        ++retryAttempt;
        Invoke([this] { Load(); }, RetryDelay(retryAttempt));
    }));
    adEvents.push_back(adManager->AdDisplayed().Connect([this, mine](const std::string& unit) {
        if (mine(unit)) Analytics().TriggerAdShow(adManager->SdkName(), adUnitId);
    }));
    adEvents.push_back(adManager->AdDisplayFailed().Connect([this, mine](const std::string& unit, const std::string&) {
        if (!mine(unit)) return;
        Analytics().TriggerAdFailToShow(adManager->SdkName(), adUnitId);
        // The replacement is requested before the listeners of adFailed are told.
        Load();
        adFailed.Raise();
    }));
    adEvents.push_back(adManager->AdClicked().Connect([this, mine](const std::string& unit) {
        if (mine(unit)) Analytics().TriggerAdClicked(adManager->SdkName(), adUnitId);
    }));
    adEvents.push_back(adManager->AdHidden().Connect([this, mine](const std::string& unit) {
        if (mine(unit) && autoLoadNew) Load();
    }));
    adEvents.push_back(adManager->AdReceivedReward().Connect([this, mine](const std::string& unit) {
        if (!mine(unit)) return;
        Analytics().TriggerAdRewardReceived(adManager->SdkName(), adUnitId);
        Invoke([this] { adSuccess.Raise(); }, SuccessDelay);
    }));
    Load();
    initialized = true;
}

void RewardAd::Load() {
    // Without a unit id neither the load nor its analytics event is sent.
    if (adUnitId.empty()) return;
    AdMediation::Get().LoadRewardedAd(adUnitId);
    Analytics().TriggerAdRequest(adManager->SdkName(), adUnitId);
}

void RewardAd::ShowAd() {
    if (!adManager) return;
    if (adManager->SkipAds()) {
        adSuccess.Raise();
        return;
    }
    // When no ad is ready, nothing is shown and no event is raised, so callers learn this only
    // from AdIsReady.
    if (AdIsReady()) AdMediation::Get().ShowRewardedAd(adUnitId);
}

bool RewardAd::AdIsReady() const {
    if (!adManager) return false;
    // Skipped ads count as ready even if no load was ever made, matching the immediate success in
    // ShowAd.
    if (adManager->SkipAds()) return true;
    return AdMediation::Get().IsRewardedAdReady(adUnitId);
}

void RewardAd::OnDestroyed() {
    adEvents.clear();
    onInitialized.Disconnect();
    onSkipAdsChanged.Disconnect();
}

}  // namespace Game::Ads
