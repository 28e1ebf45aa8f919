#pragma once
// Earnings while the game is closed: gold and doggy-bank gems accrued up to a cap, claim with
// an optional ad bonus, cap and gold modifications.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IStatModification.h"

namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Abstraction {

class IIdleTimeManager {
public:
    static constexpr std::string_view TypeName = "IIdleTimeManager";
    virtual ~IIdleTimeManager() = default;
    virtual Engine::Core::Event<>& RewardClaimed() = 0;
    virtual Engine::Core::Event<const std::string&>& IdleTimeChanged() = 0;
    virtual void IncreaseIdleTimeCap(IStatModification* modification) = 0;
    virtual void AddIdleGoldModifier(IStatModification* modification) = 0;
    virtual void ClaimIdleReward(const std::string& source) = 0;
    virtual uint32_t IdleDoggyBankGems() const = 0;
    virtual uint64_t IdleGold() const = 0;
    virtual uint64_t IdleGoldBonus() const = 0;
    virtual uint32_t CurrentIdleTimeMinutes() const = 0;
    virtual uint32_t MaxIdleTime() const = 0;
    virtual bool RewardAvailable() const = 0;
    virtual bool BonusClaimed() const = 0;
    virtual Ads::IRewardAd* RewardAd() const = 0;
};

}  // namespace Game::Abstraction
