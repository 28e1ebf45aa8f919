#include "Game/Platform/PlatformSetup.h"

#include <fmt/format.h>

#include "Engine/Platform/AdMediation.h"
#include "Engine/Platform/AnalyticsRecorder.h"
#include "Engine/Platform/LocalGamesService.h"
#include "Engine/Platform/RemoteConfigSource.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Ads/AdUnitData.h"

namespace Game::Platform {

namespace {

// A value of a named enumeration from its text; false for any other text.
template <class E>
bool Named(const std::string& text, E& out, std::string& expected) {
    for (const auto& [value, name] : Engine::Storage::JsonEnumNames<E>::Names) {
        if (name == text) {
            out = value;
            return true;
        }
        expected += expected.empty() ? "" : ", ";
        expected += name;
    }
    return false;
}

}  // namespace

std::string SetUpPlatform(Engine::Core::Application& app, const std::filesystem::path& gameData,
                          const PlatformCommandLine& commandLine) {
    PlatformServices::Config config;
    config.gameData = gameData;
    // Runs on the simulated clock (headless, screenshots) step frames as fast as the machine
    // allows; files done on a worker thread would finish after a number of frames that depends
    // on the machine. Done in the frame that asks, those runs stay deterministic.
    config.synchronousFiles = app.Clock().IsSimulated();
    // Only a player's run (on the system clock) has a desktop to show reminders on.
    config.desktopNotifications = !app.Clock().IsSimulated();
    std::optional<std::filesystem::path> dataDir;
    if (!commandLine.dataDir.empty()) dataDir = commandLine.dataDir;
    auto paths = Engine::Storage::DataPaths::Compute(Engine::Storage::ProcessEnvironment(), dataDir);
    if (!paths) return paths.Error();
    config.paths = std::move(paths.Value());

    using Settings = Engine::Platform::GamesServiceSettings;
    std::string expected;
    if (!commandLine.gamesService.empty()) {
        Settings::SignIn signIn{};
        if (!Named(commandLine.gamesService, signIn, expected))
            return fmt::format("--games-service: \"{}\" is not one of {}", commandLine.gamesService, expected);
        config.options.signIn = signIn;
    }
    if (!commandLine.savedGames.empty()) {
        Settings::SavedGames savedGames{};
        expected.clear();
        if (!Named(commandLine.savedGames, savedGames, expected))
            return fmt::format("--saved-games: \"{}\" is not one of {}", commandLine.savedGames, expected);
        config.options.savedGames = savedGames;
    }
    if (!commandLine.playerId.empty()) config.options.playerId = commandLine.playerId;
    config.options.standAlone = commandLine.standAlone;
    PlatformServices::Install(app, std::move(config));
    return {};
}

void SetUpPlatformStandIns(const std::filesystem::path& dataFolder, const std::filesystem::path& gameData,
                           const Engine::Assets::AssetDatabase& assets) {
    Engine::Platform::AnalyticsRecorder::Get().SetFile(dataFolder / "analytics.jsonl");
    Engine::Platform::RemoteConfigSource::Get().SetFiles(gameData / "Settings" / "remote-config.json",
                                                         dataFolder / "remote-config.json");
    auto ads = Engine::Platform::AdMediationSettings::Load(dataFolder);
    if (ads.adUnits.empty()) {
        std::vector<Game::Ads::AdUnitData*> units;
        assets.FindAll(units);
        for (const auto* u : units) ads.adUnits.push_back(u->AdUnitId());
    }
    Engine::Platform::AdMediation::Get().Configure(std::move(ads));
}

}  // namespace Game::Platform
