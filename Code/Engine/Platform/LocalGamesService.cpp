/*
 * Keeps saved games as pairs of files in a folder and answers sign-in, open, read and commit
 * requests after a set number of frames. A player must be signed in before an open succeeds; the
 * open hands out a handle, which reads and the one commit then use to find the name. The open map
 * ties these steps together. Most failures are not thrown but come back as the answer's default
 * status, Failed, and the settings can force them on purpose.
 */
#include "Engine/Platform/LocalGamesService.h"

#include <fmt/format.h>

#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Platform/StandInSettings.h"
#include "Engine/Storage/TextEncoding.h"

namespace Engine::Platform {

namespace fs = std::filesystem;
using Core::Log;
using Status = GamesServiceStatus;

namespace {
// The JSON form of SavedGameChange, which has no Save of its own. The field names here are the
// file format, so renaming one loses that value in existing files.
struct Metadata {
    Core::TimeSpan playedTime;
    std::string description;
    template <class V>
    void Save(V& v) {
        v("playedTime", playedTime)("description", description);
    }
};

// Saved-game names become file names, so only plain ones are accepted.
bool IsPlainName(const std::string& name) {
    // Refusing a leading '.' rules out "." and "..", and the loop below lets no '/' through, so
    // the name cannot lead out of the folder.
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.'))
            return false;
    return true;
}

const char* ConflictSuffix = ".conflict";
}  // namespace

std::string SavedGameDescription(Core::DateTime saveDate) {
    return "Saved game at " + saveDate.ToString();
}

GamesServiceSettings GamesServiceSettings::Load(const fs::path& dataFolder) {
    return LoadStandInSettings<GamesServiceSettings>(dataFolder / FileName);
}

LocalGamesService::LocalGamesService(fs::path cloudFolder, GamesServiceSettings s)
    : folder(std::move(cloudFolder)), settings(std::move(s)), files(Storage::FileStore::Options{true, true}) {}

Core::Task<Status> LocalGamesService::SignInAutomatically() {
    return SignIn(false);
}
Core::Task<Status> LocalGamesService::SignInManually() {
    return SignIn(true);
}

Core::Task<Status> LocalGamesService::SignIn(bool manual) {
    using S = GamesServiceSettings::SignIn;
    // Decided at the time of asking: such a task stays unanswered even if the settings change
    // later.
    if (settings.signIn == S::NeverAnswers) return PendingAnswers::Never<Status>();
    return answers.Later<Status>(settings.answerFrames, [this, manual] {
        // With ManualOnly, the automatic call (manual is false) is refused and the manual one
        // accepted. A refusal leaves signedIn as it was, so it does not sign out a player who is
        // already in.
        const bool accepted = settings.signIn == S::SignedIn || (manual && settings.signIn == S::ManualOnly);
        if (!accepted) {
            Log::Info("Games service (local): {} sign-in refused", manual ? "manual" : "automatic");
            return Status::Canceled;
        }
        signedIn = true;
        Log::Info("Games service (local): signed in as {}", settings.playerId);
        return Status::Success;
    });
}

Core::Task<SavedGameOpenAnswer> LocalGamesService::OpenSavedGame(const std::string& name) {
    using G = GamesServiceSettings::SavedGames;
    if (settings.savedGames == G::NeverAnswers) return PendingAnswers::Never<SavedGameOpenAnswer>();
    return answers.Later<SavedGameOpenAnswer>(settings.answerFrames, [this, name] { return Open(name); });
}

SavedGameOpenAnswer LocalGamesService::Open(const std::string& name) {
    SavedGameOpenAnswer answer;
    // The answer starts as Failed, so each early return here reports a failure without setting
    // anything.
    if (!signedIn || settings.savedGames == GamesServiceSettings::SavedGames::OpenFails) return answer;
    if (!IsPlainName(name)) {
        Log::Warning("Games service (local): \"{}\" is not a saved-game name this stand-in can store",
                     Storage::ForLog(name));
        return answer;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);

    // Two versions: keep the one played longer (the existing one on a tie), as the service's
    // automatic resolution does.
    const std::string conflict = name + ConflictSuffix;
    // Either file of the pair is enough to count as a second version.
    if (fs::exists(folder / (conflict + ".bin"), ec) || fs::exists(folder / (conflict + ".meta.json"), ec)) {
        // Both are read before files move, because the rename replaces the metadata of the version
        // kept so far; the log line below still needs the two times.
        const SavedGameChange mine = ReadMetadata(name);
        const SavedGameChange theirs = ReadMetadata(conflict);
        // With 2 hours here and 3 in the second version, the second takes over the plain name.
        // With 2 and 2 nothing is renamed and the second version is deleted below.
        if (theirs.playedTime > mine.playedTime) {
            fs::rename(folder / (conflict + ".bin"), folder / (name + ".bin"), ec);
            fs::rename(folder / (conflict + ".meta.json"), folder / (name + ".meta.json"), ec);
        }
        // After a rename these find nothing, which is no error for remove; otherwise they drop the
        // losing version.
        fs::remove(folder / (conflict + ".bin"), ec);
        fs::remove(folder / (conflict + ".meta.json"), ec);
        Log::Info("Games service (local): two versions of \"{}\"; kept the one played {}", name,
                  (theirs.playedTime > mine.playedTime ? theirs : mine).playedTime.ToString());
    }

    // Read again, since the files under this name may just have been replaced.
    const SavedGameChange meta = ReadMetadata(name);
    answer.status = Status::Success;
    // Handles start at 1 and are not reused, so a default SavedGame with handle 0 matches nothing.
    // Opening one name twice gives two handles that are both valid.
    answer.savedGame = SavedGame{name, nextHandle++, meta.playedTime, meta.description};
    open[answer.savedGame.handle] = name;
    return answer;
}

Core::Task<SavedGameReadAnswer> LocalGamesService::ReadSavedGame(const SavedGame& savedGame) {
    using G = GamesServiceSettings::SavedGames;
    if (settings.savedGames == G::NeverAnswers) return PendingAnswers::Never<SavedGameReadAnswer>();
    // Only the handle is taken along, so the caller's SavedGame need not outlive the call. Its
    // name is not used either: the open map decides which file is read.
    const uint64_t handle = savedGame.handle;
    return answers.Later<SavedGameReadAnswer>(settings.answerFrames, [this, handle] {
        SavedGameReadAnswer answer;
        const auto it = open.find(handle);
        // A handle that was never given out, or is already committed, reads as Failed. Reading
        // leaves the handle open, so a read can be followed by a commit.
        if (it == open.end() || settings.savedGames == G::ReadFails) return answer;
        const auto read = Storage::FileStore::Read(folder / (it->second + ".bin"));
        if (read.Ok()) {
            answer.data = read.bytes;
        } else if (!read.Missing()) {
            Log::Warning("Games service (local): {}", read.error);
            return answer;
        }
        answer.status = Status::Success;  // a saved game never written reads as empty
        return answer;
    });
}

Core::Task<Status> LocalGamesService::CommitSavedGame(const SavedGame& savedGame, std::span<const uint8_t> data,
                                                      const SavedGameChange& change) {
    using G = GamesServiceSettings::SavedGames;
    if (settings.savedGames == G::NeverAnswers) return PendingAnswers::Never<Status>();
    const uint64_t handle = savedGame.handle;
    // The bytes are copied now, because the span only points into the caller's buffer, which may
    // be gone when the answer is due.
    return answers.Later<Status>(settings.answerFrames,
                                 [this, handle, bytes = std::vector<uint8_t>(data.begin(), data.end()), change] {
                                     const auto it = open.find(handle);
                                     if (it == open.end() || settings.savedGames == G::CommitFails)
                                         return Status::Failed;
                                     // Copied before the erase, which destroys the string in the
                                     // map.
                                     const std::string name = it->second;
                                     // The handle is spent before the write, so after a failed
                                     // write the caller must open the saved game again. The forced
                                     // failure above returns earlier and leaves it open.
                                     open.erase(it);
                                     if (const auto r = Write(name, bytes, change); !r) {
                                         Log::Warning("Games service (local): {}", r.Error());
                                         return Status::Failed;
                                     }
                                     return Status::Success;
                                 });
}

Storage::Result<void> LocalGamesService::AddConflictingVersion(const std::string& name, std::span<const uint8_t> data,
                                                               const SavedGameChange& change) {
    // Works at once, without a sign-in or a handle. The version lies beside the real one until the
    // next open of that name resolves it; adding another before then replaces it.
    if (!IsPlainName(name)) return Storage::Result<void>::Fail(fmt::format("\"{}\" is not a plain name", name));
    std::error_code ec;
    fs::create_directories(folder, ec);
    return Write(name + ConflictSuffix, data, change);
}

Storage::Result<void> LocalGamesService::Write(const std::string& stem, std::span<const uint8_t> data,
                                               const SavedGameChange& change) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The data goes first: if it cannot be replaced, the metadata is not touched and the error
    // goes back to the caller.
    if (auto r = files.Replace(folder / (stem + ".bin"), data); !r) return r;
    const Metadata meta{change.playedTime, change.description};
    return files.Replace(folder / (stem + ".meta.json"), Storage::ToSaveJson(meta, Storage::JsonOptions{}));
}

// Without a readable file the result is the default metadata, so a new saved game opens with the
// default played time and an empty description.
SavedGameChange LocalGamesService::ReadMetadata(const std::string& stem) const {
    const fs::path file = folder / (stem + ".meta.json");
    const auto read = Storage::FileStore::Read(file);
    Metadata meta;
    std::string error;
    if (read.Ok() && !Storage::FromSaveJson(read.Text(), meta, &error, Storage::JsonOptions{}))
        Log::Warning("Games service (local): {}: {}; taken as never played", file.string(), error);
    return SavedGameChange{meta.playedTime, meta.description};
}

}  // namespace Engine::Platform
