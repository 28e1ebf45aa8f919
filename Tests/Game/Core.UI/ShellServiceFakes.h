#pragma once
// What the top bar and the labels ask of other features, recorded: the settings service (its
// OpenSettings raises ShowSettings, as the settings screen's service does), a store that records
// which store screen was asked for, and the resource vacuum with a flight time of its own.
#include <string>
#include <vector>

#include "Engine/Core/AnyObject.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IResourcesVacuumFeedback.h"
#include "Game/Abstraction/IGameSettings.h"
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

}  // namespace ShellParts
