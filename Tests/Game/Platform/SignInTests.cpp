// The platform account at start-up and after: guest, time-out, signed in with and without a
// cached id, the guest-to-cloud migration and its cancellations, the manual link, and a cloud
// that fails at one start and works at the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Platform/LocalGamesService.h"
#include "Engine/Storage/Guid.h"
#include "Game/Platform/Android/AndroidSdk.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameFile.h"
#include "Game/SaveGame/SaveGameProvider.h"
#include "Game/SaveGame/SaveGameSettings.h"

namespace PersistenceTests {
namespace {

namespace fs = std::filesystem;
using Engine::Core::LogCapture;
using Engine::Core::LogLevel;
using Engine::Platform::GamesServiceSettings;
using Game::Abstraction::SaveGameData;
using Game::Platform::Android::AndroidSdk;
using Game::SaveGame::SaveGameFile;
using Game::SaveGame::SaveGameProvider;
using SignIn = GamesServiceSettings::SignIn;
using SavedGames = GamesServiceSettings::SavedGames;

// The account id that the games service reports. It is also the preference key under which the
// game stores the user id linked to that account.
const std::string Player = "p-1";
// Written in the form of a version 4 GUID, like the ids that the game makes for its guests.
const std::string Guest = "6f1c2a9e-3b7d-4c21-9a0e-5d8f7b6c4a31";

// A document with a "progress" record, as some earlier start left it.
SaveGameData Progress(const std::string& userId, const std::string& progress, int playSeconds) {
    SaveGameData d;
    d.userId = userId;
    // The play time decides between a cloud copy and a local one when both exist, so tests choose
    // it with care.
    d.playTime = Engine::Core::TimeSpan(0, 0, playSeconds);
    // A record holds JSON text, so the word is wrapped in quotes: cloud is stored as "cloud" with
    // its quotes, and the checks compare against that form.
    d.SetRecord("Progress", "\"" + progress + "\"");
    return d;
}

// One start of the game on a player folder that outlives it.
struct Start {
    World world;
    AndroidSdk* sdk = nullptr;
    SaveGameProvider* save = nullptr;
    // These counters start at zero for each Start, so they show what happened in this run of the
    // game alone.
    int signInFinished = 0;
    int loadFinished = 0;
    int manualSignIns = 0;
    // Declared last and so released first, before the counters that their lambdas change.
    Engine::Core::Connection a, b, c;

    // answerFrames is how many frames the service takes to answer the sign-in. The default of 1
    // answers almost at once.
    Start(std::shared_ptr<TempFolder> folder, SignIn signIn, SavedGames savedGames = SavedGames::Works,
          int answerFrames = 1)
        : world({}, std::move(folder)) {
        GamesServiceSettings settings;
        settings.signIn = signIn;
        settings.playerId = Player;
        settings.savedGames = savedGames;
        settings.answerFrames = answerFrames;
        // Set before the scene is built, so the account code finds this service. Its cloud folder
        // lies in the player folder, and so a later Start on the same folder finds the same cloud.
        world.services.SetGamesService(
            std::make_unique<Engine::Platform::LocalGamesService>(world.services.Paths().cloudFolder, settings));
        world.Build([&](Engine::Core::Scene& s) {
            world.Add<Game::Platform::PlatformSdkProvider>(s, "PlatformSdk");
            save = &world.Add<SaveGameProvider>(s, "SaveGame");
            SetField(*save, "settings", std::string("Settings/SaveGame.json"));
        });
        sdk = dynamic_cast<AndroidSdk*>(world.services.Account());
        // Connected before a test calls Initialize, so no result of the sign-in is missed.
        a = sdk->SignInFinished().Connect([this] { ++signInFinished; });
        b = sdk->SaveGame().LoadFinished().Connect([this] { ++loadFinished; });
        c = sdk->ManualSignIn().Connect([this] { ++manualSignIns; });
    }
    // What the start-up sequence does with the account and the save.
    void SignInAndLoad() {
        // The order matters: the user id is known when the sign-in has finished, the save needs
        // that id to choose its file, and loading comes last. The limit of 600 frames is 10 s,
        // longer than the 5 s after which the game gives up on the sign-in. A failed ASSERT leaves
        // this helper, not the test that called it.
        sdk->Initialize();
        ASSERT_TRUE(world.StepUntil([&] { return signInFinished > 0; }, 600));
        save->Initialize(sdk->UserId());
        ASSERT_TRUE(world.Run(save->LoadGame()));
    }
    void SaveNow() { ASSERT_TRUE(world.Run(save->SaveGame())); }
    // Returns the record as JSON text with its quotes, or none without quotes when there is no
    // such record, so the two cannot be confused.
    std::string Record() const {
        const auto* r = SaveGameProvider::Instance()->SaveGameData().FindRecord("Progress");
        return r ? *r : std::string("none");
    }
    Engine::Storage::Preferences& Prefs() { return world.services.Preferences(); }
};

// The player folder as earlier starts left it.
struct Folder {
    // Shared with each Start made on it, so the files stay until the last holder is gone.
    std::shared_ptr<TempFolder> dir = std::make_shared<TempFolder>();
    // The World is not used by name; it exists while Load runs and is gone when the lambda
    // returns. The tests need the configuration for its key and vector, to write and read local
    // files as the game does.
    Game::SaveGame::SaveGameConfiguration config = [] {
        World settingsReader;
        return Game::SaveGame::SaveGameConfiguration::Load("Settings/SaveGame.json", "test");
    }();

    fs::path Cloud() const { return dir->Path() / "cloud"; }
    void Cloud(const SaveGameData& document) const {
        // Lays down a cloud save as two files: the document as plain save JSON, and a small
        // description that repeats its play time. Both values come from the same document, so they
        // agree.
        fs::create_directories(Cloud());
        WriteText(Cloud() / "kennova.bin", Engine::Storage::ToSaveJson(document, {}));
        WriteText(Cloud() / "kennova.meta.json",
                  "{\"playedTime\":\"" + document.playTime.ToString() + "\",\"description\":\"\"}");
    }
    std::optional<SaveGameData> CloudDocument() const {
        SaveGameData d;
        // Empty both when there is no cloud file and, on the next line, when its text cannot be
        // parsed. Tests use the first case to show that nothing was uploaded.
        if (!fs::exists(Cloud() / "kennova.bin")) return std::nullopt;
        if (!Engine::Storage::FromSaveJson(ReadText(Cloud() / "kennova.bin"), d, nullptr, {})) return std::nullopt;
        return d;
    }
    void Local(const SaveGameData& document) const {
        fs::create_directories(dir->Path() / "kennova");
        // Unlike the cloud copy, the local file is encrypted, so it takes the key and vector from
        // the game's own settings.
        const Engine::Storage::Aes aes(config.encryptionKey, config.initializationVector);
        // The file is named after the user id, so the document must have one; Progress sets it.
        WriteText(dir->Path() / "kennova" / (*document.userId + ".sav"), [&] {
            const auto bytes = SaveGameFile::EncodeFile(document, aes, {}).Value();
            return std::string(bytes.begin(), bytes.end());
        }());
    }
    std::string LocalRecord(const std::string& userId) const {
        // Reads the file back through the game's own SaveGameFile in a separate World, so the
        // check covers what is on disk and not what a running Start holds in memory.
        World reader({}, dir);
        SaveGameFile file(dir->Path(), reader.services.Files());
        file.Initialize(Engine::Core::AnyObject(
            SaveGameFile::InitializationData{userId, config.encryptionKey, config.initializationVector}));
        // A value set before the load: if no document is read, the record is still there and the
        // result is none, so the dereference below has something to read.
        file.SaveGameData().SetRecord("Progress", "none");
        reader.Run(file.LoadGameFromFile());
        return *file.SaveGameData().FindRecord("Progress");
    }
    void Preference(const std::string& key, const std::string& value) const {
        // Adds one entry by editing the text. The first call writes {"p-1":"cached-user"}; a
        // further call cuts that at its last brace and appends a comma, the new pair and a closing
        // brace. Keys and values go in unescaped, so they must be plain ids. Call it before the
        // Start that should see the entry.
        std::string text = "{";
        const auto path = dir->Path() / "preferences.json";
        if (fs::exists(path)) {
            text = ReadText(path);
            text = text.substr(0, text.find_last_of('}')) + ",";
        }
        WriteText(path, text + "\"" + key + "\":\"" + value + "\"}");
    }
};

TEST(SignInTest, AGuestGetsANewIdKeptForTheNextStartAndPlaysOnTheFile) {
    Folder folder;
    std::string guest;
    {
        Start start(folder.dir, SignIn::Guest);
        // Created before the sign-in, so that its messages are captured.
        LogCapture log;
        start.SignInAndLoad();
        guest = start.sdk->UserId();
        EXPECT_TRUE(Engine::Storage::IsGuidV4(guest)) << guest;
        EXPECT_FALSE(start.sdk->IsLoggedIn());
        EXPECT_EQ(start.Prefs().GetString("kennova_user_id_key"), guest);
        EXPECT_TRUE(log.Contains("User Is NOT Authenticated with the games service"));
        EXPECT_TRUE(log.Contains("Load Game - Is Logged In:False"));
        EXPECT_EQ(start.signInFinished, 1);
        // The account's own load event does not fire for a guest, because the document comes from
        // the file and not from the cloud.
        EXPECT_EQ(start.loadFinished, 0);
        start.SaveNow();
    }
    EXPECT_TRUE(fs::exists(folder.dir->Path() / "kennova" / (guest + ".sav")));
    EXPECT_FALSE(fs::exists(folder.Cloud() / "kennova.bin"));
    // The same folder but a new process state: the id can come from the stored preference alone.
    Start again(folder.dir, SignIn::Guest);
    again.SignInAndLoad();
    EXPECT_EQ(again.sdk->UserId(), guest);
}

// No answer within 5 s of game time: a guest for the whole process, even if the sign-in
// succeeds later; and the account starts once however often it is asked.
TEST(SignInTest, NoAnswerWithinFiveSecondsMakesAGuestAndALateSuccessChangesNothing) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "late success" : "never answers");
        Folder folder;
        // At 60 frames a second the limit of 5 s is reached after about 300 frames, so an answer
        // at frame 400 comes too late.
        Start start(folder.dir, late ? SignIn::SignedIn : SignIn::NeverAnswers, SavedGames::Works, late ? 400 : 1);
        const double began = start.world.app.GetTime().time;
        start.sdk->Initialize();
        // A second call must neither start a second sign-in nor restart the clock; the checks on
        // the time and on the single event would show it.
        start.sdk->Initialize();
        ASSERT_TRUE(start.world.StepUntil([&] { return start.signInFinished > 0; }, 600));
        // Two frames of tolerance, as the time-out is noticed on a frame.
        EXPECT_NEAR(start.world.app.GetTime().time - began, 5.0, 2.0 / 60);
        // Runs on to about frame 500, past the late answer at 400, so the checks below look at the
        // state after it has come in.
        start.world.Frames(200);
        EXPECT_EQ(start.signInFinished, 1);
        EXPECT_FALSE(start.sdk->IsLoggedIn());
        EXPECT_EQ(start.sdk->UserId(), start.Prefs().GetString("kennova_user_id_key"));
    }
}

TEST(SignInTest, ASignedInPlayerWithACachedIdPlaysTheCloudDocument) {
    Folder folder;
    // The link left by an earlier start: account id to user id. With it the game needs neither a
    // guest id nor a look into the document to know the user.
    folder.Preference(Player, "cached-user");
    folder.Cloud(Progress("cached-user", "cloud", 50));
    Start start(folder.dir, SignIn::SignedIn);
    LogCapture log;
    start.SignInAndLoad();
    EXPECT_TRUE(start.sdk->IsLoggedIn());
    EXPECT_EQ(start.sdk->UserId(), "cached-user");
    EXPECT_EQ(start.Record(), "\"cloud\"");
    EXPECT_TRUE(log.Contains("----- Cached User Id Found For Games Service Profile"));
    EXPECT_TRUE(log.Contains("SaveGameAndroid - Load Success"));
    EXPECT_EQ(start.loadFinished, 1);

    // Every signed-in save goes to the cloud and to the local file of the user.
    SaveGameProvider::Instance()->SaveGameData().SetRecord("Progress", "\"played on\"");
    // One save has to reach both places; the two checks below read them back separately.
    start.SaveNow();
    EXPECT_EQ(*folder.CloudDocument()->FindRecord("Progress"), "\"played on\"");
    EXPECT_EQ(folder.LocalRecord("cached-user"), "\"played on\"");
}

// A new device: no preference at all. The user id comes from the cloud document, or is made
// and linked (also as the guest id, so a start whose sign-in fails finds the same file).
TEST(SignInTest, ANewDeviceTakesTheCloudDocumentsIdOrMakesOne) {
    {
        Folder folder;
        // The cloud document is all there is on this device, and its user id is the one to take
        // over.
        folder.Cloud(Progress("cloud-user", "cloud", 50));
        Start start(folder.dir, SignIn::SignedIn);
        LogCapture log;
        start.SignInAndLoad();
        EXPECT_EQ(start.sdk->UserId(), "cloud-user");
        EXPECT_TRUE(log.Contains("----- User Id Found In Save File For Games Service Profile"));
        // The id found in the document is stored under the account, so the next start can take the
        // cached path.
        EXPECT_EQ(start.Prefs().GetString(Player), "cloud-user");
        // Before this save the device had no local file; it is written under the id taken from the
        // cloud.
        start.SaveNow();
        EXPECT_EQ(folder.LocalRecord("cloud-user"), "\"cloud\"");
    }
    {
        Folder folder;
        Start start(folder.dir, SignIn::SignedIn);
        LogCapture log;
        start.SignInAndLoad();
        const std::string made = start.sdk->UserId();
        EXPECT_TRUE(Engine::Storage::IsGuidV4(made)) << made;
        EXPECT_TRUE(log.Contains("----- Generate New User Id For Games Service Profile"));
        EXPECT_EQ(start.Prefs().GetString(Player), made);
        EXPECT_EQ(start.Prefs().GetString("kennova_user_id_key"), made);
        // The new document carries the made id as well, so a later device can find it there once
        // the document is in the cloud.
        EXPECT_EQ(SaveGameProvider::Instance()->SaveGameData().userId, made);
    }
}

TEST(SignInTest, AGuestsProgressMovesToAnEmptyCloudAndThePlayerIsLinkedToTheGuestId) {
    Folder folder;
    // A guest id is stored but no link for the account, which is the state that starts a
    // migration.
    folder.Preference("kennova_user_id_key", Guest);
    folder.Local(Progress(Guest, "guest", 300));
    Start start(folder.dir, SignIn::SignedIn);
    LogCapture log;
    start.SignInAndLoad();
    EXPECT_EQ(start.sdk->UserId(), Guest);
    EXPECT_EQ(start.Record(), "\"guest\"");
    EXPECT_TRUE(log.Contains("----- Cached User Id Found For Guest User, Migrating to games service "));
    EXPECT_TRUE(log.Contains("Migration Completed"));
    // Two loads finish here, against one when the migration is cancelled in the next test.
    EXPECT_EQ(start.loadFinished, 2);
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(folder.CloudDocument());
    EXPECT_EQ(*folder.CloudDocument()->FindRecord("Progress"), "\"guest\"");
    EXPECT_EQ(start.Prefs().GetString(Player), Guest);
    // The guest key is cleared after the link is stored, so a later start takes the cached path
    // and does not migrate again.
    EXPECT_EQ(start.Prefs().GetString("kennova_user_id_key"), "");
}

TEST(SignInTest, AMigrationIsCancelledByACloudDocumentAndThePlayerIsStillLinked) {
    Folder folder;
    folder.Preference("kennova_user_id_key", Guest);
    folder.Local(Progress(Guest, "guest", 300));
    // The guest has played 300 s and the cloud 50 s, yet the cloud document wins: a migration asks
    // whether the cloud is empty and does not compare play times.
    folder.Cloud(Progress("cloud-user", "cloud", 50));
    Start start(folder.dir, SignIn::SignedIn);
    LogCapture log;
    start.SignInAndLoad();
    EXPECT_EQ(start.Record(), "\"cloud\"");
    EXPECT_TRUE(log.Contains("Games service save is not empty, cancelling migration"));
    EXPECT_EQ(start.loadFinished, 1);
    // The account is linked to the guest id, not to cloud-user, the id inside the document.
    EXPECT_EQ(start.Prefs().GetString(Player), Guest);
    EXPECT_EQ(start.Prefs().GetString("kennova_user_id_key"), "");
}

// A migration the cloud's failure cancels keeps the guest a guest, plays on the guest's file
// without touching the cloud, and is done at the next start with a working cloud.
TEST(SignInTest, AMigrationCancelledByACloudFailureKeepsTheGuestAndIsTriedAgain) {
    // The cloud can fail when the save is opened or when it is read; both must have the same
    // outcome.
    for (const SavedGames failure : {SavedGames::OpenFails, SavedGames::ReadFails}) {
        SCOPED_TRACE(static_cast<int>(failure));
        Folder folder;
        folder.Preference("kennova_user_id_key", Guest);
        folder.Local(Progress(Guest, "guest", 300));
        {
            Start start(folder.dir, SignIn::SignedIn, failure);
            start.SignInAndLoad();
            EXPECT_EQ(start.sdk->UserId(), Guest);
            EXPECT_EQ(start.Record(), "\"guest\"");
            // The guest key stays and no link is stored. That is the same state as before the
            // start, and so the next one tries the migration again.
            EXPECT_EQ(start.Prefs().GetString("kennova_user_id_key"), Guest);
            EXPECT_EQ(start.Prefs().GetString(Player), "");
            SaveGameProvider::Instance()->SaveGameData().SetRecord("Progress", "\"guest, later\"");
            start.SaveNow();
            // The save went to the guest's file alone, although the sign-in itself had worked.
            EXPECT_FALSE(folder.CloudDocument());
            EXPECT_EQ(folder.LocalRecord(Guest), "\"guest, later\"");
        }
        // This start uses the default, a working cloud. It must move the progress made after the
        // failure, not the older one.
        Start next(folder.dir, SignIn::SignedIn);
        next.SignInAndLoad();
        EXPECT_EQ(next.Record(), "\"guest, later\"");
        ASSERT_TRUE(folder.CloudDocument());
        EXPECT_EQ(*folder.CloudDocument()->FindRecord("Progress"), "\"guest, later\"");
        EXPECT_EQ(next.Prefs().GetString(Player), Guest);
    }
}

TEST(SignInTest, AManualLinkKeepsTheGuestsProgressAndSavesItToTheCloudAtOnce) {
    Folder folder;
    // The sign-in at start-up fails and the one asked for by the player works.
    Start start(folder.dir, SignIn::ManualOnly);
    start.SignInAndLoad();
    const std::string guest = start.sdk->UserId();
    EXPECT_FALSE(start.sdk->IsLoggedIn());
    SaveGameProvider::Instance()->SaveGameData().SetRecord("Progress", "\"guest\"");
    // The manual sign-in's save runs whatever holds saving.
    start.save->PauseSaveGame(true, "TutorialManager");
    LogCapture log;
    start.sdk->SignInManually();
    // The upload runs over several frames, so the test waits for the document itself, for up to
    // 120 frames or 2 s.
    ASSERT_TRUE(start.world.StepUntil([&] { return folder.CloudDocument().has_value(); }, 120));
    EXPECT_EQ(start.manualSignIns, 1);
    // Still one: a manual sign-in reports through its own event and does not repeat the start-up
    // one, which would otherwise run its listeners again.
    EXPECT_EQ(start.signInFinished, 1);
    EXPECT_TRUE(start.sdk->IsLoggedIn());
    // The user id does not change when the account is linked, so the local file keeps its name.
    EXPECT_EQ(start.sdk->UserId(), guest);
    EXPECT_EQ(start.Prefs().GetString(Player), guest);
    EXPECT_EQ(start.Prefs().GetString("kennova_user_id_key"), "");
    EXPECT_EQ(*folder.CloudDocument()->FindRecord("Progress"), "\"guest\"");
    EXPECT_TRUE(log.Contains("SaveGameAndroid - Save Success"));
}

TEST(SignInTest, AFailedManualSignInChangesNothing) {
    Folder folder;
    Start start(folder.dir, SignIn::Guest);
    start.SignInAndLoad();
    LogCapture log;
    start.sdk->SignInManually();
    // A failed manual sign-in raises no event to wait for, so a fixed number of frames is run
    // instead.
    start.world.Frames(10);
    EXPECT_TRUE(log.Contains("ProcessManualAuthentication - User Is NOT Authenticated with the games service"));
    EXPECT_EQ(start.manualSignIns, 0);
    EXPECT_FALSE(start.sdk->IsLoggedIn());
}

// A cloud that cannot be read at one start: play goes on from the local file and the cloud
// copy is left alone; at the next start the longer play time wins.
TEST(SignInTest, AFailedCloudReadPlaysOnTheLocalFileAndTheNextStartTakesTheLongerPlayTime) {
    Folder folder;
    folder.Preference(Player, "cached-user");
    folder.Cloud(Progress("cached-user", "cloud", 50));
    // The local copy leads from the beginning, 60 s against 50 s.
    folder.Local(Progress("cached-user", "local", 60));
    {
        Start start(folder.dir, SignIn::SignedIn, SavedGames::ReadFails);
        LogCapture log;
        start.SignInAndLoad();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to read save game binary data"));
        EXPECT_EQ(start.Record(), "\"local\"");
        SaveGameProvider::Instance()->SaveGameData().SetRecord("Progress", "\"local, later\"");
        // Ten seconds of play with the cloud out of use. Neither these frames nor the save after
        // them may touch the cloud copy, which still reads cloud below.
        start.world.Frames(600);
        start.SaveNow();
        EXPECT_EQ(*folder.CloudDocument()->FindRecord("Progress"), "\"cloud\"");
        // The prefix matches both a success and a failure message, so this shows that no cloud
        // save was even tried.
        EXPECT_FALSE(log.Contains("SaveGameAndroid - Save"));
    }
    Start next(folder.dir, SignIn::SignedIn);
    LogCapture log;
    next.SignInAndLoad();
    EXPECT_EQ(next.Record(), "\"local, later\"");
    EXPECT_TRUE(log.Contains("has more play time than the games service's")) << log.Dump();
    next.SaveNow();
    // After the local copy has won, the next save replaces the cloud's older one, and the two
    // agree again.
    EXPECT_EQ(*folder.CloudDocument()->FindRecord("Progress"), "\"local, later\"");
}

// The cloud copy wins when it has played longer, as another device would leave it.
TEST(SignInTest, ACloudCopyPlayedLongerWinsOverTheLocalFile) {
    Folder folder;
    folder.Preference(Player, "cached-user");
    // 500 s against 60 s, the reverse of the test above, with the same account and user id on both
    // sides.
    folder.Cloud(Progress("cached-user", "cloud", 500));
    folder.Local(Progress("cached-user", "local", 60));
    Start start(folder.dir, SignIn::SignedIn);
    start.SignInAndLoad();
    EXPECT_EQ(start.Record(), "\"cloud\"");
}

// A cloud that never answers costs a save's cloud copy, never the local one nor later saves.
TEST(SignInTest, ACloudThatNeverAnswersTimesOutAndLaterSavesGoOn) {
    Folder folder;
    folder.Preference(Player, "cached-user");
    folder.Local(Progress("cached-user", "local", 60));
    Start start(folder.dir, SignIn::SignedIn, SavedGames::NeverAnswers);
    // The steps of SignInAndLoad are written out because the load needs a longer limit here. The
    // sign-in still answers; it is the saved games that stay silent.
    start.sdk->Initialize();
    ASSERT_TRUE(start.world.StepUntil([&] { return start.signInFinished > 0; }));
    start.save->Initialize(start.sdk->UserId());
    // Up to 2400 frames, 40 s of game time, so that the wait for the cloud can time out and the
    // load can go on with the local file.
    ASSERT_TRUE(start.world.Run(start.save->LoadGame(), 60 * 40));
    EXPECT_EQ(start.Record(), "\"local\"");
    SaveGameProvider::Instance()->SaveGameData().SetRecord("Progress", "\"later\"");
    // Runs within the usual limit of SaveNow, so a silent cloud must not hold up the save for
    // good.
    start.SaveNow();
    EXPECT_EQ(folder.LocalRecord("cached-user"), "\"later\"");
}

}  // namespace
}  // namespace PersistenceTests
