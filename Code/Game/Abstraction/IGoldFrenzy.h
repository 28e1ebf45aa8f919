#pragma once
// A timed gold income boost started and extended by rewarded ads, with a gem reward after a
// target number of activations.
#include <cstdint>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"

namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Abstraction {

class IGoldFrenzy {
public:
    static constexpr std::string_view TypeName = "IGoldFrenzy";
    virtual ~IGoldFrenzy() = default;
    // True for a new frenzy, false for a saved one that resumes.
    virtual Engine::Core::Event<bool>& Started() = 0;
    virtual Engine::Core::Event<>& Updated() = 0;
    virtual Engine::Core::Event<>& Ended() = 0;
    virtual Engine::Core::Event<>& DurationChanged() = 0;
    virtual Engine::Core::Event<>& RewardAvailable() = 0;
    virtual Engine::Core::Event<>& RewardClaimed() = 0;
    virtual Engine::Core::Event<>& AvailabilityChanged() = 0;
    virtual void ActivateGoldFrenzy() = 0;
    virtual void ClaimGemReward() = 0;
    virtual uint64_t GemReward() const = 0;
    virtual Engine::Core::DateTime EndTime() const = 0;
    virtual bool IsStarted() const = 0;
    virtual uint16_t RewardProgression() const = 0;
    virtual uint16_t RewardTarget() const = 0;
    virtual bool IsRewardAvailable() const = 0;
    virtual bool CanActivateGoldFrenzy() const = 0;
    virtual int32_t RemainingSeconds() const = 0;
    virtual Ads::IRewardAd* RewardAd() const = 0;
};

}  // namespace Game::Abstraction
