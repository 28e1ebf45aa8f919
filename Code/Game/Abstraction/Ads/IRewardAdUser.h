#pragma once
// A component that pays out through the rewarded-ad placement on its own scene object (found
// there when it is created). Without one its ad reward can never be paid, so the data check
// holds every such component to a placement beside it with the ad unit of its placement name.
#include <string_view>

namespace Game::Abstraction::Ads {

class IRewardAdUser {
public:
    virtual ~IRewardAdUser() = default;
    // The placement (an ad unit's placement name, "OfflineEarnings") its ad is shown for.
    virtual std::string_view RewardAdPlacement() const = 0;
};

}  // namespace Game::Abstraction::Ads
