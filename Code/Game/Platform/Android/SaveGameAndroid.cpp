/*
 * Keeps one save document in two places, the local file handled by the base class and the games
 * service's saved game. Cloud calls go through Answer, which turns a time-out and a fault alike
 * into an empty optional. LoadGame picks the document to play on from the outcome in
 * lastCloudRead, and on failure sets cloudUnavailable, which stops SaveGame from committing later.
 * Loading and saving share isWorking: a SaveGame or LoadGame that finds it set returns at once,
 * and the request is dropped, not queued.
 */
#include "Game/Platform/Android/SaveGameAndroid.h"

#include <string>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Storage/TextEncoding.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::Platform::Android {

using Engine::Core::Log;
using Engine::Core::NextFrame;
using Engine::Core::Routine;
using Engine::Platform::GamesServiceStatus;

SaveGameAndroid::SaveGameAndroid(std::filesystem::path dataFolder, Engine::Storage::FileStore& files,
                                 Engine::Platform::IGamesService& gamesService)
    : SaveGameFile(std::move(dataFolder), files), games(gamesService) {}

// Polls the task once a frame and leaves out empty unless the task finished without a fault in
// time, so callers test the optional first and then the status inside it. The optional must
// outlive the routine; callers keep it in their own frame while they await.
template <class T>
Routine SaveGameAndroid::Answer(Engine::Core::Task<T> task, std::optional<T>& out) {
    out.reset();
    const double deadline = Engine::Core::CurrentRealTime() + CloudAnswerTimeout;
    for (;;) {
        // The stand-ins answer through the frame's update; it runs at most once a frame.
        PlatformServices::Current().Update();
        // Tested before the deadline, so an answer delivered by the Update just above still counts
        // even when the 30 s have run out.
        if (task.IsDone()) break;
        if (Engine::Core::CurrentRealTime() >= deadline) {
            Log::Warning("The games service gave no answer within {} s", CloudAnswerTimeout);
            co_return;
        }
        co_await NextFrame{};
    }
    if (!task.IsFaulted()) out = task.Result();
}

Routine SaveGameAndroid::SaveGame() {
    if (isWorking) co_return;
    isWorking = true;
    // The local copy first, signed in or not.
    co_await SaveGameToFile();
    if (isLoggedIn && !cloudUnavailable) {
        co_await SaveGameToGamesService();
        co_await NextFrame{};
    }
    isWorking = false;
}

Routine SaveGameAndroid::SaveGameToGamesService() {
    std::optional<Engine::Platform::SavedGameOpenAnswer> open;
    co_await Answer(games.OpenSavedGame(std::string(GamesServiceSaveGameName)), open);
    if (!open || open->status != GamesServiceStatus::Success) {
        Log::Error("Failed to open save game");
        co_return;
    }
    // The document as it is now, after the open's wait.
    const auto bytes = SerializeSaveGame();
    const auto& document = SaveGameData();
    const Engine::Platform::SavedGameChange change{document.playTime,
                                                   Engine::Platform::SavedGameDescription(document.saveDate)};
    std::optional<GamesServiceStatus> commit;
    co_await Answer(games.CommitSavedGame(open->savedGame, bytes, change), commit);
    if (commit && *commit == GamesServiceStatus::Success)
        Log::Info("SaveGameAndroid - Save Success");
    else
        Log::Error("SaveGameAndroid - Save Failure");
}

Routine SaveGameAndroid::LoadGameFromGamesService(std::optional<Abstraction::SaveGameData>& out) {
    out.reset();
    // Assumed failed from the start, so the error returns below need not set it.
    lastCloudRead = CloudRead::Failed;
    std::optional<Engine::Platform::SavedGameOpenAnswer> open;
    co_await Answer(games.OpenSavedGame(std::string(GamesServiceSaveGameName)), open);
    if (!open || open->status != GamesServiceStatus::Success) {
        Log::Error("Failed to open save game");
        co_return;
    }
    std::optional<Engine::Platform::SavedGameReadAnswer> read;
    co_await Answer(games.ReadSavedGame(open->savedGame), read);
    if (!read || read->status != GamesServiceStatus::Success) {
        Log::Error("Failed to read save game binary data");
        co_return;
    }
    const std::string text =
        Engine::Storage::ToAscii(std::string_view(reinterpret_cast<const char*>(read->data.data()), read->data.size()));
    auto parsed = Engine::Storage::ParseJson(text);
    // No text or a JSON null means the cloud holds no progress, which lets a migration go ahead.
    // Text that does not parse or does not fit the document stays Failed below, which keeps the
    // cloud copy from being overwritten.
    if (text.empty() || (parsed && parsed.Value().is_null())) {
        Log::Info("SaveGameAndroid - Loaded game data is empty or damaged.");
        Log::Info("SaveGameAndroid - Load Success");
        lastCloudRead = CloudRead::Empty;
        co_return;
    }
    Abstraction::SaveGameData document;
    const auto r = parsed ? Engine::Storage::FromJson(parsed.Value(), document, Engine::Storage::JsonOptions::Current())
                          : Engine::Storage::Result<void>::Fail(parsed.Error());
    if (!r) {
        Log::Error("Failed to load game from games service - {}", Engine::Storage::ForLog(r.Error()));
        Log::Error("Failed to read save game binary data");
        co_return;
    }
    lastCloudRead = CloudRead::Document;
    out = std::move(document);
}

Routine SaveGameAndroid::LoadGame() {
    if (isWorking) co_return;
    Log::Info("Load Game - Is Logged In:{}", isLoggedIn ? "True" : "False");
    if (!isLoggedIn) {
        isWorking = true;
        co_await LoadGameFromFile();
        isWorking = false;
        co_return;
    }
    isWorking = true;
    std::optional<Abstraction::SaveGameData> cloud;
    co_await LoadGameFromGamesService(cloud);
    // Cleared before MigrateLocalSave can run, since the SaveGame it awaits would otherwise return
    // at once and move nothing.
    isWorking = false;

    const bool migrating = migrateFromGuestToGamesService;
    if (lastCloudRead == CloudRead::Failed) {
        // Play goes on from the local file, which the cloud copy is never replaced by in this
        // process. A migration waits for the next start; the guest stays a guest meanwhile.
        cloudUnavailable = true;
        if (migrating)
            Log::Warning("The games service cannot be reached: the local save is moved to it at a later start");
        else
            Log::Warning(
                "The games service cannot be reached: playing on from the local save, which is not sent "
                "to the games service until the next start");
        if (!UserId().empty()) co_await LoadGameFromFile();
    } else if (!migrating && !UserId().empty()) {
        // The local file may be ahead of the cloud (a start whose cloud failed played on it).
        std::optional<Abstraction::SaveGameData> local;
        co_await ReadFileDocument(local);
        // The longer play time wins and a tie goes to the cloud: 120 minutes local against 90 in
        // the cloud plays on from the local document, 90 against 90 from the cloud's. With an
        // empty cloud a local document wins whatever its play time.
        if (local && (!cloud || local->playTime > cloud->playTime)) {
            Log::Info("The local save ({}) has more play time than the games service's ({}); playing on from it",
                      local->playTime.ToString(), cloud ? cloud->playTime.ToString() : std::string("none"));
            cloud = std::move(local);
        }
        if (cloud) SaveGameData() = std::move(*cloud);
        if (lastCloudRead == CloudRead::Document) Log::Info("SaveGameAndroid - Load Success");
    } else if (cloud) {
        // Reached when migrating or when there is no user id: the cloud document is taken without
        // a look at the local file.
        SaveGameData() = std::move(*cloud);
        Log::Info("SaveGameAndroid - Load Success");
    }

    if (migrating && lastCloudRead != CloudRead::Failed) co_await MigrateLocalSave();
    // The guest path returns earlier without raising this. After a completed migration listeners
    // hear it a second time, as MigrateLocalSave has already raised it.
    loadFinished.Raise();
    co_await NextFrame{};
}

Routine SaveGameAndroid::MigrateLocalSave() {
    Log::Info("Migrating Local Save To Games Service");
    // A cloud that already holds a document wins: LoadGame has put it in place, and the guest's
    // file is not read.
    if (lastCloudRead != CloudRead::Empty) {
        Log::Info("Games service save is not empty, cancelling migration");
        co_return;
    }
    // The back end was initialised with the guest's id, so this is the guest's file.
    co_await LoadGameFromFile();
    co_await SaveGame();
    // Cleared before the event, so a listener that asks finds the migration no longer pending.
    migrateFromGuestToGamesService = false;
    loadFinished.Raise();
    Log::Info("Migration Completed");
}

}  // namespace Game::Platform::Android
