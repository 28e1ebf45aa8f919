#pragma once
// The day's free crates as the store screens read them: a count a test sets, the daily
// allowance, ad-free mode and the ad for the crates after the first.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IFreeCrateManager.h"

namespace GameTestSupport {

class FakeFreeCrateManager final : public Game::Abstraction::IFreeCrateManager {
public:
    uint16_t opened = 0, perDay = 5;
    bool alwaysFree = false;
    Game::Abstraction::Ads::IRewardAd* ad = nullptr;
    Engine::Core::Event<> deliver;

    Engine::Core::Event<>& DeliverCrate() override { return deliver; }
    uint16_t CratesPerDay() const override { return perDay; }
    uint16_t CratesOpened() const override { return opened; }
    bool AlwaysFree() const override { return alwaysFree; }
    bool HasFreeCrates() const override { return alwaysFree ? opened < perDay : opened == 0; }
    Game::Abstraction::Ads::IRewardAd* RewardAd() const override { return ad; }
};

}  // namespace GameTestSupport
