#include "Game/Platform/PlatformServices.h"

#include <memory>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Platform/LocalAppUpdateService.h"
#include "Engine/Platform/LocalOnlineServices.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Abstraction/ISaveGameComponent.h"

namespace Game::Platform {

namespace {

PlatformServices::Config FromEnvironment() {
    PlatformServices::Config config;
    auto paths = Engine::Storage::DataPaths::Compute(Engine::Storage::ProcessEnvironment());
    if (paths) {
        config.paths = std::move(paths.Value());
    } else {
        // Only without HOME: keep the files beside the working folder rather than nowhere.
        Engine::Core::Log::Warning("{}; keeping the player's files in ./{}", paths.Error(),
                                   Engine::Storage::DataPaths::FolderName);
        config.paths =
            Engine::Storage::DataPaths::InFolder(std::filesystem::path(Engine::Storage::DataPaths::FolderName));
    }
    return config;
}

// The shared holder: Application::Global makes one per application.
struct Slot {
    std::shared_ptr<PlatformServices> services;
};

}  // namespace

PlatformServices::PlatformServices() : PlatformServices(FromEnvironment()) {}

// The config member is declared before files, so it is already filled when the store's options are
// read from it; c has been moved from by then.
PlatformServices::PlatformServices(Config c)
    : config(std::move(c)), files(Engine::Storage::FileStore::Options{config.synchronousFiles, config.durableFiles}) {
    // No folder is made here: each is made by the first thing that writes into it, so a run
    // that saves nothing leaves the player's places as they were.
}

PlatformServices::~PlatformServices() {
    // The account and the stand-ins may still have work queued on the store.
    account.reset();
    notifications.reset();
    preferences.reset();
    // Comes after the resets, so writes queued by the objects destroyed above are flushed too; the
    // store is a member and outlives this body.
    files.Flush();
}

PlatformServices& PlatformServices::Current() {
    auto& slot = Engine::Core::Application::Current().Global<Slot>();
    if (!slot.services) slot.services = std::make_shared<PlatformServices>();
    return *slot.services;
}

// Replaces whatever the slot held, so install before anything calls Current: references taken from
// the earlier services can be left dangling.
PlatformServices& PlatformServices::Install(Engine::Core::Application& app, Config config) {
    auto& slot = app.Global<Slot>();
    slot.services = std::make_shared<PlatformServices>(std::move(config));
    return *slot.services;
}

Engine::Storage::Preferences& PlatformServices::Preferences() {
    if (!preferences) {
        // The clock only dates the name of an unreadable file moved aside.
        preferences = std::make_unique<Engine::Storage::Preferences>(config.paths.preferencesFile, files,
                                                                     Engine::Core::Application::Current().Clock());
    }
    return *preferences;
}

Engine::Platform::IGamesService& PlatformServices::GamesService() {
    if (!gamesService) {
        auto settings = Engine::Platform::GamesServiceSettings::Load(config.paths.dataFolder);
        // Each choice overrides on its own: with only playerId given, signIn and savedGames keep
        // the values from the settings.
        if (config.options.signIn) settings.signIn = *config.options.signIn;
        if (config.options.playerId) settings.playerId = *config.options.playerId;
        if (config.options.savedGames) settings.savedGames = *config.options.savedGames;
        gamesService = std::make_unique<Engine::Platform::LocalGamesService>(config.paths.cloudFolder, settings);
    }
    return *gamesService;
}

Engine::Platform::IAppUpdateService& PlatformServices::AppUpdate() {
    if (!appUpdate)
        appUpdate = std::make_unique<Engine::Platform::LocalAppUpdateService>(
            Engine::Platform::AppUpdateSettings::Load(config.paths.dataFolder));
    return *appUpdate;
}

Engine::Platform::IOnlineServices& PlatformServices::OnlineServices() {
    if (!onlineServices)
        onlineServices = std::make_unique<Engine::Platform::LocalOnlineServices>(
            Engine::Platform::OnlineServicesSettings::Load(config.paths.dataFolder));
    return *onlineServices;
}

Engine::Platform::LocalNotifications* PlatformServices::Notifications() {
    // A flag rather than a null test, because the choice None leaves the pointer null; without the
    // flag each call would load the settings again.
    if (!notificationsMade) {
        notificationsMade = true;
        using Service = Engine::Platform::NotificationServiceSettings::Service;
        auto settings = Engine::Platform::NotificationServiceSettings::Load(config.paths.dataFolder);
        // The settings win; only when they name no service does desktopNotifications choose
        // between Desktop and Record.
        const Service service =
            settings.service.value_or(config.desktopNotifications ? Service::Desktop : Service::Record);
        if (service != Service::None)
            notifications = std::make_unique<Engine::Platform::LocalNotifications>(
                config.paths.dataFolder, files, std::move(settings), service,
                Engine::Core::Application::Current().Clock().LocalNow());
    }
    return notifications.get();
}

void PlatformServices::UpdateNotifications() {
    if (notifications) notifications->Update(Engine::Core::Application::Current().Clock().LocalNow());
}

// Destroys the service held before. SaveGameAndroid keeps a reference to the one it was built
// with, so swap it before the account is made.
void PlatformServices::SetGamesService(std::unique_ptr<Engine::Platform::IGamesService> service) {
    gamesService = std::move(service);
}
void PlatformServices::SetAppUpdate(std::unique_ptr<Engine::Platform::IAppUpdateService> service) {
    appUpdate = std::move(service);
}
void PlatformServices::SetOnlineServices(std::unique_ptr<Engine::Platform::IOnlineServices> service) {
    onlineServices = std::move(service);
}
void PlatformServices::SetAccount(std::unique_ptr<Abstraction::IPlatformSdk> sdk) {
    account = std::move(sdk);
}

const SaveGame::SaveGameFile::WriteRecord* PlatformServices::SaveWrites() const {
    // The cast gives null for a back end that is not a SaveGameFile, so callers must expect null
    // even with an account.
    const auto* file = account ? dynamic_cast<const SaveGame::SaveGameFile*>(account->GetSaveGameModel()) : nullptr;
    return file ? &file->Writes() : nullptr;
}

void PlatformServices::Update() {
    const uint64_t frame = Engine::Core::Application::Current().GetTime().frameCount;
    // Several components and each waiting Answer may call this in the same frame. updatedFrame
    // starts at UINT64_MAX, so frame 0 still gets its update.
    if (frame == updatedFrame) return;
    // Set before the calls below, so an Update made from inside one of them returns at once.
    updatedFrame = frame;
    if (gamesService) gamesService->Update();
    if (appUpdate) appUpdate->Update();
    if (onlineServices) onlineServices->Update();
    UpdateNotifications();
}

}  // namespace Game::Platform
