#pragma once
// How the executable sets up the platform side of the game: the player's folders (the
// --data-dir option or the XDG places), the game's Data folder, and how the stand-ins answer.
#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::Platform {

// The command line's texts, checked here so the messages are the same wherever they come from.
struct PlatformCommandLine {
    std::string dataDir;
    std::string gamesService;  // guest, signedIn, manualOnly, neverAnswers
    std::string playerId;
    std::string savedGames;  // works, openFails, readFails, commitFails, neverAnswers
    bool standAlone = false;
};

// Installs the application's PlatformServices. An empty text when it worked, else the message.
std::string SetUpPlatform(Engine::Core::Application& app, const std::filesystem::path& gameData,
                          const PlatformCommandLine& commandLine);

// The local stand-ins of the ad mediation, the analytics and the remote configuration: their
// records, settings and overrides live in the player's data folder; the mediation is set up
// with the game's ad units unless its settings name others.
void SetUpPlatformStandIns(const std::filesystem::path& dataFolder, const std::filesystem::path& gameData,
                           const Engine::Assets::AssetDatabase& assets);

}  // namespace Game::Platform
