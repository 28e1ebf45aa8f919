#pragma once
// One rewarded-ad placement, bound to one ad unit. It keeps an ad loaded: it starts loading
// once the ad service has started, reloads after each ad is closed and retries failed loads
// after 2, 4, 8, 16, 32 and then 64 s of game time. While the player is ad-free ShowAd pays
// out at once without showing anything.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IAnalytics.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAdManager.h"

namespace Game::Ads {

class RewardAd final : public Framework::Core::BaseComponent<>, public Abstraction::Ads::IRewardAd {
public:
    // Seconds of game time between a reward callback and AdSuccess.
    static constexpr float SuccessDelay = 0.2f;

    template <class V>
    void Fields(V& v) {
        v("androidAdUnitId", androidAdUnitId);
        v("autoLoadNew", autoLoadNew);
    }

    Engine::Core::Event<>& AdSuccess() override { return adSuccess; }
    Engine::Core::Event<>& AdFailed() override { return adFailed; }
    Engine::Core::Event<>& AdLoaded() override { return adLoaded; }
    void ShowAd() override;
    bool AdIsReady() const override;
    Abstraction::IAdManager* AdManager() const override { return adManager; }
    const std::string& AdUnit() const override { return adUnitId; }

    bool IsInitialized() const { return initialized; }
    // The ad unit as the scene gives it (AdUnit is set from it when the placement is created).
    const std::string& AndroidAdUnitId() const { return androidAdUnitId; }
    int32_t RetryAttempt() const { return retryAttempt; }
    // Seconds of game time before the next load after this many failures in a row.
    static float RetryDelay(int32_t failures);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void InitializePlacement();
    void Load();
    Framework::Abstraction::IAnalytics& Analytics();

    std::string androidAdUnitId;
    bool autoLoadNew = true;
    std::string adUnitId;
    int32_t retryAttempt = 0;
    bool initialized = false;
    Abstraction::IAdManager* adManager = nullptr;
    Framework::Abstraction::IAnalytics* analytics = nullptr;

    Engine::Core::Event<> adSuccess;
    Engine::Core::Event<> adFailed;
    Engine::Core::Event<> adLoaded;
    Engine::Core::Connection onInitialized;
    Engine::Core::Connection onSkipAdsChanged;
    std::vector<Engine::Core::Connection> adEvents;
};

}  // namespace Game::Ads
