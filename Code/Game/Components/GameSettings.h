#pragma once
// The settings screen's model: the music and sound switches (kept in the preferences, applied
// to the mixer as hard mutes, so a screen's passing soft unmute never lifts a switch the player
// turned off), the platform account link, the three pages it opens and the version text. The
// pages are the entries of its links file; each is opened only when LinkAddress allows it,
// through the process's link opener.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameSettings.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Components/LinkSettings.h"

namespace Game::Components {

class GameSettings final : public Framework::Core::BaseComponent<Abstraction::IGameSettings>,
                           public Abstraction::IGameSettings {
public:
    static constexpr const char* MusicKey = "SettingsMusic";
    static constexpr const char* SfxKey = "SettingsSfx";

    template <class V>
    void Fields(V& v) {
        // The links file below Data ("Settings/Links.json").
        v.Required("links", linksFile);
    }

    Engine::Core::Event<>& ShowSettings() override { return showSettings; }
    Engine::Core::Event<>& LinkedAccountChanged() override { return linkedAccountChanged; }
    void SetMusicActive(bool active) override;
    void SetSfxActive(bool active) override;
    void LinkGamesService() override;
    void OpenSettings() override { showSettings.Raise(); }
    void OpenChatInvite() override { OpenLink("chatInvite", links.chatInvite); }
    void OpenSocialPage() override { OpenLink("socialPage", links.socialPage); }
    void OpenPrivacyPolicy() override { OpenLink("privacyPolicy", links.privacyPolicy); }
    std::string GetVersionNumber() override;
    bool IsMusicActive() const override { return isMusicActive; }
    bool IsSfxActive() const override { return isSfxActive; }
    bool IsLinkedGamesService() const override { return isLinkedGamesService; }

    const LinkSettings& Links() const { return links; }
    const std::string& LinksFile() const { return linksFile; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    void OpenLink(const char* entry, const std::string& value);

    std::string linksFile;
    LinkSettings links;
    bool isMusicActive = true;
    bool isSfxActive = true;
    bool isLinkedGamesService = false;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    Abstraction::IPlatformSdk* platformSdk = nullptr;
    Engine::Core::Event<> showSettings;
    Engine::Core::Event<> linkedAccountChanged;
    Engine::Core::Connection manualSignIn;
};

}  // namespace Game::Components
