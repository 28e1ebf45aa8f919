/*
 * Applies the sound switches to the mixer and stores them, tracks whether the platform account is
 * linked, and opens the configured pages. OnCreated loads the links and resolves the services that
 * the other methods use, so it must run first. Each setter updates mixer, preference and flag
 * together, which keeps the three in step.
 */
#include "Game/Components/GameSettings.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/LinkOpener.h"
#include "Engine/Platform/Version.h"
#include "Game/Components/LinkAddress.h"
#include "Game/Platform/PlatformServices.h"
#include "Game/Platform/SettingsFile.h"

namespace Game::Components {

void GameSettings::OnCreated() {
    links = Platform::LoadSettingsFile<LinkSettings>(linksFile, "GameSettings.links");
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
    platformSdk = Resolve<Abstraction::IPlatformSdk>();
    isLinkedGamesService = platformSdk && platformSdk->IsLoggedIn();
    // A player already signed in needs no listener; otherwise the first manual sign-in sets the
    // flag and then raises the change event, so listeners read the new state.
    if (platformSdk && !isLinkedGamesService)
        manualSignIn = platformSdk->ManualSignIn().Connect([this] {
            // Once: the link does not come undone while the game runs.
            manualSignIn.Disconnect();
            isLinkedGamesService = true;
            linkedAccountChanged.Raise();
        });
}

void GameSettings::OnFirstRun() {
    auto& preferences = Platform::PlatformServices::Current().Preferences();
    // With nothing stored the default 1 turns the switch on, and the setter writes that value
    // back.
    SetMusicActive(preferences.GetInt(MusicKey, 1) > 0);
    SetSfxActive(preferences.GetInt(SfxKey, 1) > 0);
}

void GameSettings::OnDestroyed() { manualSignIn.Disconnect(); }

void GameSettings::SetMusicActive(bool active) {
    if (audioManager) audioManager->MuteMusicTrack(!active, true);
    Platform::PlatformServices::Current().Preferences().SetInt(MusicKey, active ? 1 : 0);
    isMusicActive = active;
}

void GameSettings::SetSfxActive(bool active) {
    if (audioManager) {
        // The interface track has no switch of its own and follows the sound effects.
        audioManager->MuteSfxTrack(!active, true);
        audioManager->MuteUiTrack(!active, true);
    }
    Platform::PlatformServices::Current().Preferences().SetInt(SfxKey, active ? 1 : 0);
    isSfxActive = active;
}

void GameSettings::LinkGamesService() {
    if (platformSdk) platformSdk->SignInManually();
}

std::string GameSettings::GetVersionNumber() { return std::string(Engine::Platform::VersionNumber()); }

void GameSettings::OpenLink(const char* entry, const std::string& value) {
    const auto link = LinkAddress::Of(value, Platform::PlatformServices::Current().GameData());
    // A refused link ends in a log entry that gives the entry's name and the reason.
    if (!link.Allowed()) {
        Engine::Core::Log::Warning("The link {} of {} is not opened: it {}", entry, Platform::SettingsLabel(linksFile),
                                   link.refusal);
        return;
    }
    Engine::Platform::CurrentLinkOpener().Open(link.address);
}

}  // namespace Game::Components
