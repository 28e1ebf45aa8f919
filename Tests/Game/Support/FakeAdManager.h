/*
 * Stands in for the ad service with one piece of state, the skip flag, that code under test reads
 * through SkipAds and sets through EnableSkipAds. Setting it raises nothing, so a test whose
 * listeners must hear of the change raises SkipAdsChanged itself. The fake is a plain object that
 * a test can hold by value, and the service class adds the component base for use in a scene.
 */
#pragma once
// The ad service reduced to its skip switch, which a test sets; its events are there to be
// raised by hand. FakeAdManagerService is the same as a scene's IAdManager.
#include <string>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/RevenuePaidEventArgs.h"

namespace GameTestSupport {

class FakeAdManager : public Game::Abstraction::IAdManager {
public:
    bool skip = false;

    Engine::Core::Event<>& Initialized() override { return e0; }
    Engine::Core::Event<>& SkipAdsChanged() override { return e1; }
    Engine::Core::Event<>& AdWatched() override { return e2; }
    Engine::Core::Event<const std::string&>& AdLoaded() override { return s0; }
    Engine::Core::Event<const std::string&, const std::string&>& AdLoadFailed() override { return ss0; }
    Engine::Core::Event<const std::string&>& AdDisplayed() override { return s1; }
    Engine::Core::Event<const std::string&, const std::string&>& AdDisplayFailed() override { return ss1; }
    Engine::Core::Event<const std::string&>& AdClicked() override { return s2; }
    Engine::Core::Event<const std::string&>& AdHidden() override { return s3; }
    Engine::Core::Event<const std::string&>& AdReceivedReward() override { return s4; }
    Engine::Core::Event<const Game::Abstraction::RevenuePaidEventArgs&>& AdRevenuePaid() override { return revenue; }
    void Initialize() override {}
    void Register(Game::Abstraction::Ads::IRewardAd*) override {}
    void EnableSkipAds() override { skip = true; }
    bool SkipAds() const override { return skip; }
    const std::string& SdkName() const override { return name; }

private:
    // Each accessor returns its own event object by reference, so raising one, say AdLoaded, never
    // reaches the listeners of another with the same signature, such as AdClicked.
    Engine::Core::Event<> e0, e1, e2;
    Engine::Core::Event<const std::string&> s0, s1, s2, s3, s4;
    Engine::Core::Event<const std::string&, const std::string&> ss0, ss1;
    Engine::Core::Event<const Game::Abstraction::RevenuePaidEventArgs&> revenue;
    std::string name = "test";
};

class FakeAdManagerService final : public Framework::Core::BaseComponent<Game::Abstraction::IAdManager>,
                                   public FakeAdManager {};

}  // namespace GameTestSupport
