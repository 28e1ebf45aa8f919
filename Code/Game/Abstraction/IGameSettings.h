#pragma once
// The settings service: music and sound switches, the platform account link, the settings
// screen, the three external links and the version text.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class IGameSettings {
public:
    static constexpr std::string_view TypeName = "IGameSettings";
    virtual ~IGameSettings() = default;
    virtual Engine::Core::Event<>& ShowSettings() = 0;
    virtual Engine::Core::Event<>& LinkedAccountChanged() = 0;
    virtual void SetMusicActive(bool active) = 0;
    virtual void SetSfxActive(bool active) = 0;
    virtual void LinkGamesService() = 0;
    virtual void OpenSettings() = 0;
    virtual void OpenChatInvite() = 0;
    virtual void OpenSocialPage() = 0;
    virtual void OpenPrivacyPolicy() = 0;
    virtual std::string GetVersionNumber() = 0;
    virtual bool IsMusicActive() const = 0;
    virtual bool IsSfxActive() const = 0;
    virtual bool IsLinkedGamesService() const = 0;
};

}  // namespace Game::Abstraction
