/*
 * Reports how many crates a day allows and how many were opened, and links them to a rewarded ad.
 */
#pragma once
// The free daily crates.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Abstraction {

class IFreeCrateManager {
public:
    static constexpr std::string_view TypeName = "IFreeCrateManager";
    virtual ~IFreeCrateManager() = default;
    // Returns an event to subscribe to; calling this accessor does not itself hand out a crate.
    virtual Engine::Core::Event<>& DeliverCrate() = 0;
    virtual uint16_t CratesPerDay() const = 0;
    virtual uint16_t CratesOpened() const = 0;
    virtual bool AlwaysFree() const = 0;
    virtual bool HasFreeCrates() const = 0;
    virtual Ads::IRewardAd* RewardAd() const = 0;
};

}  // namespace Game::Abstraction
