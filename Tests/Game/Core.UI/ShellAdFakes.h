/*
 * Lets a test steer what an ad button sees by writing plain public fields. The manager is a
 * component put into the scene, where the parts reach it through its interface; the reward ad is a
 * separate object that a test hands over itself. Writing a field raises no event, so a test must
 * refresh the button or raise an event for the change to show.
 */
#pragma once
// The ad service as far as the shell's ad buttons use it: the skip-ads switch; and a reward ad
// whose readiness a test sets.
#include <string>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/RevenuePaidEventArgs.h"
#include "Game/Support/FakeRewardAd.h"

namespace ShellParts {

class FakeAdManager : public Framework::Core::BaseComponent<Game::Abstraction::IAdManager>,
                      public Game::Abstraction::IAdManager {
public:
    bool skipAds = false;
    Engine::Core::Event<> initialized, skipAdsChanged, adWatched;
    // Shared by the loaded, displayed, clicked, hidden and reward accessors, so raising it reaches
    // the subscribers of all five; unitError serves both failure accessors in the same way.
    Engine::Core::Event<const std::string&> unitEvent;
    Engine::Core::Event<const std::string&, const std::string&> unitError;
    Engine::Core::Event<const Game::Abstraction::RevenuePaidEventArgs&> revenue;
    std::string sdk = "test";

    Engine::Core::Event<>& Initialized() override { return initialized; }
    Engine::Core::Event<>& SkipAdsChanged() override { return skipAdsChanged; }
    Engine::Core::Event<>& AdWatched() override { return adWatched; }
    Engine::Core::Event<const std::string&>& AdLoaded() override { return unitEvent; }
    Engine::Core::Event<const std::string&, const std::string&>& AdLoadFailed() override { return unitError; }
    Engine::Core::Event<const std::string&>& AdDisplayed() override { return unitEvent; }
    Engine::Core::Event<const std::string&, const std::string&>& AdDisplayFailed() override { return unitError; }
    Engine::Core::Event<const std::string&>& AdClicked() override { return unitEvent; }
    Engine::Core::Event<const std::string&>& AdHidden() override { return unitEvent; }
    Engine::Core::Event<const std::string&>& AdReceivedReward() override { return unitEvent; }
    Engine::Core::Event<const Game::Abstraction::RevenuePaidEventArgs&>& AdRevenuePaid() override { return revenue; }
    void Initialize() override {}
    void Register(Game::Abstraction::Ads::IRewardAd*) override {}
    // Sets the switch without raising skipAdsChanged; a test that needs the event raises it
    // itself.
    void EnableSkipAds() override { skipAds = true; }
    bool SkipAds() const override { return skipAds; }
    const std::string& SdkName() const override { return sdk; }
};

class ReadyingRewardAd : public GameTestSupport::FakeRewardAd {
public:
    bool ready = true;
    // Reads the field at the time of the call, so a test can change readiness between two
    // refreshes.
    bool AdIsReady() const override { return ready; }
};

}  // namespace ShellParts
