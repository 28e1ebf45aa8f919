/*
 * Passes the mediation's callbacks on to the reward ads of the scene. Initialize connects eight
 * handlers: seven forward the unit id, with the error message for the two failures, and the eighth
 * goes through OnRevenuePaid. In the other direction, Register ties each ad unit's success to
 * adWatched. The connections of both directions are held in two vectors, and clearing these ends
 * the traffic.
 */
#include "Game/Ads/AdManager.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Ads/IRewardAd.h"

namespace Game::Ads {

using Engine::Core::Log;
using Engine::Platform::AdError;
using Engine::Platform::AdInfo;
using Engine::Platform::AdMediation;
using Engine::Platform::AdReward;

// These fields are the same for every report; OnRevenuePaid overwrites the others each time.
AdManager::AdManager() {
    adRevenueEvent.source = RevenueSource;
    adView.token = AdViewToken;
}

void AdManager::Initialize() {
    // A second run would connect the handlers again and forward every callback twice.
    if (initialized) return;
    Log::Info("Initializing Ad Manager;");
    AdMediation& sdk = AdMediation::Get();
    // In the order the service documents them: loaded, load failed, displayed, clicked,
    // hidden, display failed, reward received, revenue paid.
    sdkCallbacks.push_back(sdk.RewardedAdLoaded().Connect([this](const std::string& unit, const AdInfo&) {
        if (!adLoaded.Empty()) adLoaded.Raise(unit);
    }));
    sdkCallbacks.push_back(sdk.RewardedAdLoadFailed().Connect([this](const std::string& unit, const AdError& error) {
        if (!adLoadFailed.Empty()) adLoadFailed.Raise(unit, error.message);
    }));
    sdkCallbacks.push_back(sdk.RewardedAdDisplayed().Connect([this](const std::string& unit, const AdInfo&) {
        if (!adDisplayed.Empty()) adDisplayed.Raise(unit);
    }));
    sdkCallbacks.push_back(sdk.RewardedAdClicked().Connect([this](const std::string& unit, const AdInfo&) {
        if (!adClicked.Empty()) adClicked.Raise(unit);
    }));
    sdkCallbacks.push_back(sdk.RewardedAdHidden().Connect([this](const std::string& unit, const AdInfo&) {
        if (!adHidden.Empty()) adHidden.Raise(unit);
    }));
    sdkCallbacks.push_back(
        sdk.RewardedAdDisplayFailed().Connect([this](const std::string& unit, const AdError& error, const AdInfo&) {
            if (!adDisplayFailed.Empty()) adDisplayFailed.Raise(unit, error.message);
        }));
    sdkCallbacks.push_back(
        sdk.RewardedAdReceivedReward().Connect([this](const std::string& unit, const AdReward&, const AdInfo&) {
            if (!adReceivedReward.Empty()) adReceivedReward.Raise(unit);
        }));
    sdkCallbacks.push_back(sdk.RewardedAdRevenuePaid().Connect(
        [this](const std::string& unit, const AdInfo& info) { OnRevenuePaid(unit, info); }));
    // Set before the event, so a listener that asks IsInitialized gets true and one that calls
    // Initialize again returns at once. Reward ads start their first load from this event.
    initialized = true;
    initializedEvent.Raise();
}

void AdManager::Register(Abstraction::Ads::IRewardAd* rewardAd) {
    if (!rewardAd) return;
    // A second placement of a unit already registered is not listened to: its successes
    // would count the same ads twice.
    if (!registeredAdUnits.insert(rewardAd->AdUnit()).second) return;
    rewardAdSuccesses.push_back(rewardAd->AdSuccess().Connect([this] { adWatched.Raise(); }));
}

void AdManager::EnableSkipAds() {
    // A repeated call raises no second event, and nothing in this class turns the switch off
    // again.
    if (skipAds) return;
    skipAds = true;
    skipAdsChanged.Raise();
}

// The two reports have separate try blocks, so an exception in the attribution does not keep the
// listeners of adRevenuePaid from hearing of the impression, and neither exception reaches the
// mediation's callback.
void AdManager::OnRevenuePaid(const std::string& adUnit, const AdInfo& info) {
    try {
        adRevenueEvent.revenue = info.revenue;
        adRevenueEvent.currency = "USD";
        adRevenueEvent.network = info.networkName;
        adRevenueEvent.adUnit = adUnit;
        adRevenueEvent.placement = info.placement;
        adView.revenue = info.revenue;
        adView.currency = "USD";
        auto& attribution = Engine::Platform::AttributionSdk::Get();
        // One impression is sent twice with the same amount: as a revenue record and as the ad
        // view event. If the first call throws, the second is skipped.
        attribution.TrackAdRevenue(adRevenueEvent);
        attribution.TrackEvent(adView);
    } catch (const std::exception& e) {
        Log::Error("Error while reporting ad revenue to the attribution - Message:{}", e.what());
    }
    if (adRevenuePaid.Empty()) return;
    // Built only when someone listens. The arguments refer to this one impression and are passed
    // by reference for the length of the call.
    const Abstraction::RevenuePaidEventArgs args{info.revenue, sdkName, info.networkName, adUnit, info.adFormat};
    try {
        adRevenuePaid.Raise(args);
    } catch (const std::exception& e) {
        Log::Error("Error while invoking RewardedOnOnAdRevenuePaidEvent - Message:{}, Stacktrace:", e.what());
    }
}

void AdManager::OnDestroyed() {
    // The handlers in both vectors capture this and must be gone before the component is.
    sdkCallbacks.clear();
    rewardAdSuccesses.clear();
}

}  // namespace Game::Ads
