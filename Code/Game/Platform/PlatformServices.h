#pragma once
// What the game's persistence and account need of the machine, one per application: the
// player's folders, the file store, the preferences, the platform stand-ins and the game's
// own data folder (for settings files). The executable installs it from its command line;
// tests install one over a temporary folder. Without that, the defaults are the player's real
// folders and stand-ins that answer as their settings files in the data folder say.
//
// The stand-ins answer through their Update, which the components that wait for them call
// once per frame (Update ignores every call after the first of a frame).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Platform/IAppUpdateService.h"
#include "Engine/Platform/IGamesService.h"
#include "Engine/Platform/IOnlineServices.h"
#include "Engine/Platform/LocalGamesService.h"
#include "Engine/Platform/LocalNotifications.h"
#include "Engine/Storage/DataPaths.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/Preferences.h"
#include "Game/SaveGame/SaveGameFile.h"

namespace Game::Abstraction {
class IPlatformSdk;
}

namespace Game::Platform {

// Choices of the command line (or of a test) over the stand-ins' settings files.
struct PlatformOptions {
    std::optional<Engine::Platform::GamesServiceSettings::SignIn> signIn;
    std::optional<std::string> playerId;
    std::optional<Engine::Platform::GamesServiceSettings::SavedGames> savedGames;
    // The stand-alone account and save back end, which need no games service.
    bool standAlone = false;
};

class PlatformServices {
public:
    struct Config {
        Engine::Storage::DataPaths paths;
        // The game's Data folder, where settings files are found.
        std::filesystem::path gameData;
        PlatformOptions options;
        bool synchronousFiles = false;
        bool durableFiles = true;
        // Reminders go to the desktop unless notification-service.json says otherwise (a
        // windowed run); else they are recorded.
        bool desktopNotifications = false;
    };

    // The player's folders from the process environment; no game data folder.
    PlatformServices();
    explicit PlatformServices(Config config);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // The services of the current application (made with the defaults if none was installed).
    static PlatformServices& Current();
    static PlatformServices& Install(Engine::Core::Application& app, Config config);

    const Engine::Storage::DataPaths& Paths() const { return config.paths; }
    const std::filesystem::path& GameData() const { return config.gameData; }
    const PlatformOptions& Options() const { return config.options; }
    Engine::Storage::FileStore& Files() { return files; }
    Engine::Storage::Preferences& Preferences();

    Engine::Platform::IGamesService& GamesService();
    Engine::Platform::IAppUpdateService& AppUpdate();
    Engine::Platform::IOnlineServices& OnlineServices();
    // Tests hand in stand-ins told how to answer.
    void SetGamesService(std::unique_ptr<Engine::Platform::IGamesService> service);
    void SetAppUpdate(std::unique_ptr<Engine::Platform::IAppUpdateService> service);
    void SetOnlineServices(std::unique_ptr<Engine::Platform::IOnlineServices> service);

    // The local-notification service; null when notification-service.json says "none".
    Engine::Platform::LocalNotifications* Notifications();
    // The reminders' once-a-second check and the desktop's answers, for a loop that steps no
    // frame (a window in the background); Update does it in a frame.
    void UpdateNotifications();

    // The platform account of the process, once made (see PlatformSdkProvider).
    Abstraction::IPlatformSdk* Account() const { return account.get(); }
    void SetAccount(std::unique_ptr<Abstraction::IPlatformSdk> sdk);
    // How the account's save file was written in this run; null before the account is made, or
    // when its back end keeps no file (the stand-alone one).
    const SaveGame::SaveGameFile::WriteRecord* SaveWrites() const;

    // Delivers the stand-ins' answers that are due; once per frame.
    void Update();

private:
    Config config;
    Engine::Storage::FileStore files;
    std::unique_ptr<Engine::Storage::Preferences> preferences;
    std::unique_ptr<Engine::Platform::IGamesService> gamesService;
    std::unique_ptr<Engine::Platform::IAppUpdateService> appUpdate;
    std::unique_ptr<Engine::Platform::IOnlineServices> onlineServices;
    std::unique_ptr<Engine::Platform::LocalNotifications> notifications;
    bool notificationsMade = false;
    // Last: it uses the members above while it lives.
    std::unique_ptr<Abstraction::IPlatformSdk> account;
    uint64_t updatedFrame = UINT64_MAX;
};

}  // namespace Game::Platform
