#pragma once
// The platform's games service as the game uses it: signing in (automatically at start-up, or
// when the player asks), the signed-in player's id, and saved games kept by the service.
// Every answer is a task completed on the main thread, in a later frame, by Update().
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/TimeSpan.h"

namespace Engine::Platform {

// Callers tell only Success apart; the others say why not, for the log.
enum class GamesServiceStatus : int32_t { Success = 0, Canceled = 1, Failed = 2 };

// An opened saved game. Valid from a successful open until it is committed.
struct SavedGame {
    std::string name;
    uint64_t handle = 0;
    Core::TimeSpan playedTime;
    std::string description;
};

struct SavedGameOpenAnswer {
    GamesServiceStatus status = GamesServiceStatus::Failed;
    SavedGame savedGame;
};

struct SavedGameReadAnswer {
    GamesServiceStatus status = GamesServiceStatus::Failed;
    std::vector<uint8_t> data;
};

// The metadata written with a commit.
struct SavedGameChange {
    Core::TimeSpan playedTime;
    std::string description;
};

// "Saved game at yyyy-MM-dd HH:mm:ss" for a save made at `saveDate`.
std::string SavedGameDescription(Core::DateTime saveDate);

class IGamesService {
public:
    static constexpr std::string_view TypeName = "IGamesService";
    virtual ~IGamesService() = default;

    virtual Core::Task<GamesServiceStatus> SignInAutomatically() = 0;
    virtual Core::Task<GamesServiceStatus> SignInManually() = 0;
    virtual bool IsSignedIn() const = 0;
    // Empty unless signed in.
    virtual std::string PlayerId() const = 0;

    // Opens (or creates, empty) the saved game of that name. When the service holds two
    // versions of it, the one with the longer played time is kept and the other dropped.
    virtual Core::Task<SavedGameOpenAnswer> OpenSavedGame(const std::string& name) = 0;
    virtual Core::Task<SavedGameReadAnswer> ReadSavedGame(const SavedGame& savedGame) = 0;
    // Replaces the saved game's data and metadata; the saved game is closed afterwards.
    virtual Core::Task<GamesServiceStatus> CommitSavedGame(const SavedGame& savedGame, std::span<const uint8_t> data,
                                                           const SavedGameChange& change) = 0;

    // Called once per frame on the main thread: delivers the answers that are due.
    virtual void Update() = 0;
};

}  // namespace Engine::Platform
