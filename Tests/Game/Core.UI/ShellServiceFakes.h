#pragma once
// What the shell's screens ask of other features, recorded: the settings service (its
// OpenSettings raises ShowSettings, as the settings screen's service does), a store that records
// which store screen was asked for, the resource vacuum with a flight time of its own, and the
// idle-time service.
#include <string>
#include <vector>

#include "Engine/Core/AnyObject.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IResourcesVacuumFeedback.h"
#include "Game/Abstraction/IGameSettings.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Support/FakeStoreManager.h"

namespace ShellParts {

class FakeGameSettings : public Framework::Core::BaseComponent<Game::Abstraction::IGameSettings>,
                         public Game::Abstraction::IGameSettings {
public:
    Engine::Core::Event<> showSettings, linked;
    int opened = 0;
    Engine::Core::Event<>& ShowSettings() override { return showSettings; }
    Engine::Core::Event<>& LinkedAccountChanged() override { return linked; }
    void SetMusicActive(bool) override {}
    void SetSfxActive(bool) override {}
    void LinkGamesService() override {}
    void OpenSettings() override {
        ++opened;
        showSettings.Raise();
    }
    void OpenChatInvite() override {}
    void OpenSocialPage() override {}
    void OpenPrivacyPolicy() override {}
    std::string GetVersionNumber() override { return "test"; }
    bool IsMusicActive() const override { return true; }
    bool IsSfxActive() const override { return true; }
    bool IsLinkedGamesService() const override { return false; }
};

class RecordingStore : public GameTestSupport::FakeStoreManager {
public:
    struct Opened {
        std::string source;
        const Game::Abstraction::IResource* resource;
    };
    std::vector<Opened> opened;
    void OpenStoreUI(const std::string& source, const Engine::Core::AnyObject& arg) override {
        auto* const* r = Engine::Core::AnyAs<Game::Abstraction::IResource*>(arg);
        opened.push_back({source, r ? *r : nullptr});
    }
};

class FakeVacuum : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IResourcesVacuumFeedback>,
                   public Game::Abstraction::Feedback::IResourcesVacuumFeedback {
public:
    struct Spawned {
        Game::Abstraction::IResource* resource;
        Engine::UI::Element* destination;
        Engine::Core::Vec3 origin;
    };
    std::vector<Spawned> spawned;
    float duration = 1.0f;
    void Spawn(Game::Abstraction::IResource* r, Engine::UI::Element* d, Engine::Core::Vec3 o) override {
        spawned.push_back({r, d, o});
    }
    float ParticleDuration() const override { return duration; }
};

// The idle-time service with a reward waiting (90 minutes away, a cap of 150), claimed by
// ClaimIdleReward as the service does: the reward goes and RewardClaimed is raised.
class FakeIdleTimeManager : public Framework::Core::BaseComponent<Game::Abstraction::IIdleTimeManager>,
                            public Game::Abstraction::IIdleTimeManager {
public:
    uint32_t minutes = 90, cap = 150, gems = 12;
    uint64_t gold = 1500, bonus = 3000;
    bool available = true;
    Game::Abstraction::Ads::IRewardAd* ad = nullptr;
    std::vector<std::string> claims;
    Engine::Core::Event<> rewardClaimed;
    Engine::Core::Event<const std::string&> idleTimeChanged;

    Engine::Core::Event<>& RewardClaimed() override { return rewardClaimed; }
    Engine::Core::Event<const std::string&>& IdleTimeChanged() override { return idleTimeChanged; }
    void IncreaseIdleTimeCap(Game::Abstraction::IStatModification*) override {}
    void AddIdleGoldModifier(Game::Abstraction::IStatModification*) override {}
    void ClaimIdleReward(const std::string& source) override {
        claims.push_back(source);
        available = false;
        rewardClaimed.Raise();
    }
    uint32_t IdleDoggyBankGems() const override { return gems; }
    uint64_t IdleGold() const override { return gold; }
    uint64_t IdleGoldBonus() const override { return bonus; }
    uint32_t CurrentIdleTimeMinutes() const override { return minutes; }
    uint32_t MaxIdleTime() const override { return cap; }
    bool RewardAvailable() const override { return available; }
    bool BonusClaimed() const override { return false; }
    Game::Abstraction::Ads::IRewardAd* RewardAd() const override { return ad; }
};

}  // namespace ShellParts
