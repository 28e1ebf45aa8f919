#pragma once
// The save back end of the platform account: the local file of SaveGameFile, and while the
// player is signed in also the games service's saved game "kennova" (the same ASCII JSON,
// not encrypted, with the play time and "Saved game at <date>").
//
// Signed-in progress never lives in the cloud alone: every save writes the local file first.
// When the cloud cannot be opened or read at start-up, play goes on from the local file and
// nothing is committed to the cloud for the rest of the process, so a cloud copy is never
// replaced by a fresh document. At the next start with a working cloud, whichever of the
// cloud copy and the local file has the longer play time is played on.
#include <optional>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Platform/IGamesService.h"
#include "Game/SaveGame/SaveGameFile.h"

namespace Game::Platform::Android {

class SaveGameAndroid final : public SaveGame::SaveGameFile {
public:
    static constexpr std::string_view GamesServiceSaveGameName = "kennova";
    // Real seconds a cloud operation may take before it counts as failed; without it a cloud
    // that never answers would hold every later save.
    static constexpr double CloudAnswerTimeout = 30;

    SaveGameAndroid(std::filesystem::path dataFolder, Engine::Storage::FileStore& files,
                    Engine::Platform::IGamesService& gamesService);

    Engine::Core::Routine SaveGame() override;
    Engine::Core::Routine LoadGame() override;
    // The move of a guest's local progress to an empty cloud saved game; run by LoadGame.
    Engine::Core::Routine MigrateLocalSave();

    Engine::Core::Event<>& LoadFinished() { return loadFinished; }
    bool IsLoggedIn() const { return isLoggedIn; }
    void SetIsLoggedIn(bool value) { isLoggedIn = value; }
    bool MigrateFromGuestToGamesService() const { return migrateFromGuestToGamesService; }
    void SetMigrateFromGuestToGamesService(bool value) { migrateFromGuestToGamesService = value; }
    // The cloud failed at the start-up load: saves go to the local file only.
    bool CloudUnavailable() const { return cloudUnavailable; }
    bool IsWorking() const { return isWorking; }

private:
    enum class CloudRead { None, Document, Empty, Failed };
    template <class T>
    Engine::Core::Routine Answer(Engine::Core::Task<T> task, std::optional<T>& out);
    Engine::Core::Routine SaveGameToGamesService();
    Engine::Core::Routine LoadGameFromGamesService(std::optional<Abstraction::SaveGameData>& out);

    Engine::Platform::IGamesService& games;
    Engine::Core::Event<> loadFinished;
    CloudRead lastCloudRead = CloudRead::None;
    bool isWorking = false;
    bool isLoggedIn = false;
    bool migrateFromGuestToGamesService = false;
    bool cloudUnavailable = false;
};

}  // namespace Game::Platform::Android
