/*
 * Lets callers show a rewarded ad, test its readiness and follow its outcome through events.
 */
#pragma once
// One rewarded-ad placement.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {
// Declared only, as a pointer is all that is needed; IAdManager.h does the same for IRewardAd.
class IAdManager;
}

namespace Game::Abstraction::Ads {

class IRewardAd {
public:
    static constexpr std::string_view TypeName = "IRewardAd";
    virtual ~IRewardAd() = default;
    virtual Engine::Core::Event<>& AdSuccess() = 0;
    virtual Engine::Core::Event<>& AdFailed() = 0;
    virtual Engine::Core::Event<>& AdLoaded() = 0;
    virtual void ShowAd() = 0;
    virtual bool AdIsReady() const = 0;
    virtual IAdManager* AdManager() const = 0;
    virtual const std::string& AdUnit() const = 0;
};

}  // namespace Game::Abstraction::Ads
