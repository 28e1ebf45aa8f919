#pragma once
// The game scene's hub of rewarded-ad traffic: turns the ad mediation's rewarded-ad
// callbacks into its own events (every reward ad listens and keeps those of its unit), keeps
// the registered ad units, holds the ad-free switch and reports the revenue of every paid
// impression to the install attribution and, through AdRevenuePaid, to the analytics.
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Platform/AdMediation.h"
#include "Engine/Platform/AttributionSdk.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAdManager.h"

namespace Game::Ads {

class AdManager final : public Framework::Core::BaseComponent<Abstraction::IAdManager>, public Abstraction::IAdManager {
public:
    // The mediation service's short name, sent with every ad analytics event.
    static constexpr const char* SdkNameCached = "LocalMediation";
    // Who mediated the impression, as the attribution's revenue records name it.
    static constexpr const char* RevenueSource = "local_mediation";
    // The attribution event counting ad views.
    static constexpr const char* AdViewToken = "zq0025";

    AdManager();

    template <class V>
    void Fields(V&) {}

    Engine::Core::Event<>& Initialized() override { return initializedEvent; }
    Engine::Core::Event<>& SkipAdsChanged() override { return skipAdsChanged; }
    Engine::Core::Event<>& AdWatched() override { return adWatched; }
    Engine::Core::Event<const std::string&>& AdLoaded() override { return adLoaded; }
    Engine::Core::Event<const std::string&, const std::string&>& AdLoadFailed() override { return adLoadFailed; }
    Engine::Core::Event<const std::string&>& AdDisplayed() override { return adDisplayed; }
    Engine::Core::Event<const std::string&, const std::string&>& AdDisplayFailed() override { return adDisplayFailed; }
    Engine::Core::Event<const std::string&>& AdClicked() override { return adClicked; }
    Engine::Core::Event<const std::string&>& AdHidden() override { return adHidden; }
    Engine::Core::Event<const std::string&>& AdReceivedReward() override { return adReceivedReward; }
    Engine::Core::Event<const Abstraction::RevenuePaidEventArgs&>& AdRevenuePaid() override { return adRevenuePaid; }

    void Initialize() override;
    void Register(Abstraction::Ads::IRewardAd* rewardAd) override;
    void EnableSkipAds() override;
    bool SkipAds() const override { return skipAds; }
    const std::string& SdkName() const override { return sdkName; }

    bool IsInitialized() const { return initialized; }
    const std::set<std::string>& RegisteredAdUnits() const { return registeredAdUnits; }

protected:
    void OnDestroyed() override;

private:
    void OnRevenuePaid(const std::string& adUnit, const Engine::Platform::AdInfo& info);

    Engine::Core::Event<> initializedEvent;
    Engine::Core::Event<> skipAdsChanged;
    Engine::Core::Event<> adWatched;
    Engine::Core::Event<const std::string&> adLoaded;
    Engine::Core::Event<const std::string&, const std::string&> adLoadFailed;
    Engine::Core::Event<const std::string&> adDisplayed;
    Engine::Core::Event<const std::string&, const std::string&> adDisplayFailed;
    Engine::Core::Event<const std::string&> adClicked;
    Engine::Core::Event<const std::string&> adHidden;
    Engine::Core::Event<const std::string&> adReceivedReward;
    Engine::Core::Event<const Abstraction::RevenuePaidEventArgs&> adRevenuePaid;

    bool initialized = false;
    bool skipAds = false;
    std::string sdkName = SdkNameCached;
    std::set<std::string> registeredAdUnits;
    // Made once and reused for every report.
    Engine::Platform::AttributionAdRevenue adRevenueEvent;
    Engine::Platform::AttributionEvent adView;
    // The mediation service is process-wide and outlives this scene, so its callbacks are
    // dropped when this component goes.
    std::vector<Engine::Core::Connection> sdkCallbacks;
    std::vector<Engine::Core::Connection> rewardAdSuccesses;
};

}  // namespace Game::Ads
