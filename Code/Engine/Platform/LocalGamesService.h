#pragma once
// The games service on this machine: a stand-in that behaves like the real one when playing
// and answers as told in tests. Saved games live in the cloud folder of the data folder, one
// pair of files per saved game: <name>.bin (the data) and <name>.meta.json (played time and
// description). A second version, as another device would leave one, is <name>.conflict.bin
// and <name>.conflict.meta.json; opening the saved game resolves it.
//
// How it answers comes from games-service.json in the data folder, e.g.
//   {"signIn": "signedIn", "playerId": "p-123", "savedGames": "readFails", "answerFrames": 2}
// signIn: "guest" (refused; the default), "signedIn", "manualOnly" (the automatic sign-in is
// refused, the manual one accepted) or "neverAnswers"; savedGames: "works" (the default),
// "openFails", "readFails", "commitFails" or "neverAnswers".
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Platform/IGamesService.h"
#include "Engine/Platform/PendingAnswers.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"

namespace Engine::Platform {

struct GamesServiceSettings {
    enum class SignIn : int32_t { Guest, SignedIn, ManualOnly, NeverAnswers };
    enum class SavedGames : int32_t { Works, OpenFails, ReadFails, CommitFails, NeverAnswers };
    static constexpr std::string_view FileName = "games-service.json";

    SignIn signIn = SignIn::Guest;
    std::string playerId = "local-player";
    SavedGames savedGames = SavedGames::Works;
    int32_t answerFrames = 1;  // frames between a question and its answer

    template <class V>
    void Save(V& v) {
        v("signIn", signIn)("playerId", playerId)("savedGames", savedGames)("answerFrames", answerFrames);
    }
    // <dataFolder>/games-service.json, or the defaults (with a warning if it cannot be read).
    static GamesServiceSettings Load(const std::filesystem::path& dataFolder);
};

class LocalGamesService final : public IGamesService {
public:
    explicit LocalGamesService(std::filesystem::path cloudFolder, GamesServiceSettings settings = {});

    void SetSettings(const GamesServiceSettings& s) { settings = s; }
    const GamesServiceSettings& Settings() const { return settings; }

    Core::Task<GamesServiceStatus> SignInAutomatically() override;
    Core::Task<GamesServiceStatus> SignInManually() override;
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerId() const override { return signedIn ? settings.playerId : std::string(); }

    Core::Task<SavedGameOpenAnswer> OpenSavedGame(const std::string& name) override;
    Core::Task<SavedGameReadAnswer> ReadSavedGame(const SavedGame& savedGame) override;
    Core::Task<GamesServiceStatus> CommitSavedGame(const SavedGame& savedGame, std::span<const uint8_t> data,
                                                   const SavedGameChange& change) override;
    void Update() override { answers.Update(); }

    // Leaves a second version of a saved game, as another device would.
    Storage::Result<void> AddConflictingVersion(const std::string& name, std::span<const uint8_t> data,
                                                const SavedGameChange& change);
    const std::filesystem::path& CloudFolder() const { return folder; }

private:
    Core::Task<GamesServiceStatus> SignIn(bool manual);
    SavedGameOpenAnswer Open(const std::string& name);
    Storage::Result<void> Write(const std::string& stem, std::span<const uint8_t> data, const SavedGameChange& change);
    SavedGameChange ReadMetadata(const std::string& stem) const;

    std::filesystem::path folder;
    GamesServiceSettings settings;
    PendingAnswers answers;
    Storage::FileStore files;
    bool signedIn = false;
    uint64_t nextHandle = 1;
    std::map<uint64_t, std::string> open;  // handle -> saved game name
};

}  // namespace Engine::Platform

template <>
struct Engine::Storage::JsonEnumNames<Engine::Platform::GamesServiceSettings::SignIn> {
    using E = Engine::Platform::GamesServiceSettings::SignIn;
    static constexpr std::pair<E, std::string_view> Names[] = {{E::Guest, "guest"},
                                                               {E::SignedIn, "signedIn"},
                                                               {E::ManualOnly, "manualOnly"},
                                                               {E::NeverAnswers, "neverAnswers"}};
};
template <>
struct Engine::Storage::JsonEnumNames<Engine::Platform::GamesServiceSettings::SavedGames> {
    using E = Engine::Platform::GamesServiceSettings::SavedGames;
    static constexpr std::pair<E, std::string_view> Names[] = {{E::Works, "works"},
                                                               {E::OpenFails, "openFails"},
                                                               {E::ReadFails, "readFails"},
                                                               {E::CommitFails, "commitFails"},
                                                               {E::NeverAnswers, "neverAnswers"}};
};
