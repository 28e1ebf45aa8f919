#pragma once
// A rewarded-ad placement that is always ready and counts its shows. With no ad service behind
// it (`service` null) every ad succeeds at once; with one, an ad succeeds at once only while the
// service skips ads, and otherwise when the test raises `success`.
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAdManager.h"

namespace GameTestSupport {

class FakeRewardAd : public Framework::Core::BaseComponent<>, public Game::Abstraction::Ads::IRewardAd {
public:
    Game::Abstraction::IAdManager* service = nullptr;
    std::string unit = "test";
    int shown = 0;
    Engine::Core::Event<> success, failed, loaded;

    Engine::Core::Event<>& AdSuccess() override { return success; }
    Engine::Core::Event<>& AdFailed() override { return failed; }
    Engine::Core::Event<>& AdLoaded() override { return loaded; }
    void ShowAd() override {
        ++shown;
        if (!service || service->SkipAds()) success.Raise();
    }
    bool AdIsReady() const override { return true; }
    Game::Abstraction::IAdManager* AdManager() const override { return service; }
    const std::string& AdUnit() const override { return unit; }
};

}  // namespace GameTestSupport
