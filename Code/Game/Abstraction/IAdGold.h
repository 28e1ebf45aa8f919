#pragma once
// The offer of gold worth some minutes of income for a rewarded ad when gold runs short.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IStatModification.h"

namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Abstraction {

class IAdGold {
public:
    static constexpr std::string_view TypeName = "IAdGold";
    virtual ~IAdGold() = default;
    virtual Engine::Core::Event<>& AdGoldDelivered() = 0;
    // The source text.
    virtual Engine::Core::Event<const std::string&>& OfferStarted() = 0;
    virtual void InjectAdGoldModification(IStatModification* modification) = 0;
    virtual uint64_t AdGoldValue() const = 0;
    virtual float NeededGoldMinutes() const = 0;
    virtual float CurrentBalanceGoldMinutes() const = 0;
    virtual float OfferedGoldMinutes() const = 0;
    virtual Ads::IRewardAd* RewardAd() const = 0;
};

}  // namespace Game::Abstraction
