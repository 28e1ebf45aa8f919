#pragma once
// The rewarded-ad service: start-up, registration of ad placements, the skip-ads switch, and
// the events of each ad's life.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/RevenuePaidEventArgs.h"

namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Abstraction {

class IAdManager {
public:
    static constexpr std::string_view TypeName = "IAdManager";
    virtual ~IAdManager() = default;
    virtual Engine::Core::Event<>& Initialized() = 0;
    virtual Engine::Core::Event<>& SkipAdsChanged() = 0;
    virtual Engine::Core::Event<>& AdWatched() = 0;
    // The ad unit.
    virtual Engine::Core::Event<const std::string&>& AdLoaded() = 0;
    // The ad unit and the error message.
    virtual Engine::Core::Event<const std::string&, const std::string&>& AdLoadFailed() = 0;
    // The ad unit.
    virtual Engine::Core::Event<const std::string&>& AdDisplayed() = 0;
    // The ad unit and the error message.
    virtual Engine::Core::Event<const std::string&, const std::string&>& AdDisplayFailed() = 0;
    // The ad unit.
    virtual Engine::Core::Event<const std::string&>& AdClicked() = 0;
    // The ad unit.
    virtual Engine::Core::Event<const std::string&>& AdHidden() = 0;
    // The ad unit.
    virtual Engine::Core::Event<const std::string&>& AdReceivedReward() = 0;
    virtual Engine::Core::Event<const RevenuePaidEventArgs&>& AdRevenuePaid() = 0;
    virtual void Initialize() = 0;
    virtual void Register(Ads::IRewardAd* rewardAd) = 0;
    virtual void EnableSkipAds() = 0;
    virtual bool SkipAds() const = 0;
    virtual const std::string& SdkName() const = 0;
};

}  // namespace Game::Abstraction
