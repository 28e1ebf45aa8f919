// The start-up's other platform services: the update check, the online services' start and
// remote configuration, the stand-alone account and save back end, and the command line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Platform/LocalAppUpdateService.h"
#include "Engine/Platform/LocalOnlineServices.h"
#include "Game/OnlineServices/OnlineRemoteConfigModel.h"
#include "Game/OnlineServices/OnlineServicesManager.h"
#include "Game/Platform/AppUpdate.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/Platform/PlatformSetup.h"
#include "Game/Platform/SaveGameDebug.h"
#include "Game/Platform/SdkDebug.h"
#include "Game/SaveGame/PersistenceTestSupport.h"

namespace PersistenceTests {
namespace {

using Engine::Core::LogCapture;
using Engine::Core::LogLevel;
using Engine::Platform::AppUpdateSettings;
using Mode = AppUpdateSettings::Mode;

// Each answer mode gets a fresh World, so an install counted in one row can't reach the next. Run
// must return true for the failing modes too: a failure shows in the log and doesn't fault or
// stall the check.
TEST(AppUpdateTest, TheCheckEndsWhateverTheUpdateServiceAnswersAndLogsItsFailures) {
    struct Case {
        Mode mode;
        int installed;
        // The text the log must hold at error level. Null is stricter than "not checked": the row
        // then expects no error at all.
        const char* error;
    };
    // Accepted is the one row that expects an install. Fails ends without an error line, unlike
    // NoInfo and RequestFails, so those three can't be merged into one case.
    const Case cases[] = {
        {Mode::NoUpdate, 0, nullptr},
        {Mode::Accepted, 1, nullptr},
        {Mode::Refused, 0, nullptr},
        {Mode::Fails, 0, nullptr},
        {Mode::NoInfo, 0, "App Update Info Result Is Null, Aborting Operation."},
        {Mode::RequestFails, 0, "In App Update Availability Check Failed, Error: -2"},
    };
    for (const auto& c : cases) {
        // The assertions are the same for every row, so the mode's number in the trace tells which
        // row failed.
        SCOPED_TRACE(static_cast<int>(c.mode));
        World world;
        AppUpdateSettings settings;
        settings.mode = c.mode;
        auto service = std::make_unique<Engine::Platform::LocalAppUpdateService>(settings);
        // Taken before the move below empties the unique_ptr. The world's services own the object
        // from then on, so this pointer is good only while they keep it.
        auto* local = service.get();
        world.services.SetAppUpdate(std::move(service));
        Game::Platform::AppUpdate* update = nullptr;
        world.Build([&](Engine::Core::Scene& s) { update = &world.Add<Game::Platform::AppUpdate>(s, "AppUpdate"); });
        // Capturing starts after the build, which keeps messages logged while building out of the
        // zero-error check.
        LogCapture log;
        EXPECT_TRUE(world.Run(update->CheckForAppUpdate(), 30));
        EXPECT_EQ(local->InstalledCount(), c.installed);
        if (c.error)
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Dump();
        else
            EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << log.Dump();
    }
}

// A world with the local online services behind a manager and a remote configuration model. The
// three pointers don't own anything: the world holds the service and both components.
struct Online {
    World world;
    Engine::Platform::LocalOnlineServices* local = nullptr;
    Game::OnlineServices::OnlineServicesManager* manager = nullptr;
    Game::OnlineServices::OnlineRemoteConfigModel* model = nullptr;

    // The service is set before Build, so the components find it from the moment they are created.
    explicit Online(bool fails) {
        Engine::Platform::OnlineServicesSettings settings;
        settings.startFails = fails;
        settings.failureMessage = "no network";
        // The value is a JSON number, while the manager hands values out as text, so a reader gets
        // "20".
        settings.remoteConfig = Engine::Storage::Json::parse(R"({"store_discount": 20})");
        auto service = std::make_unique<Engine::Platform::LocalOnlineServices>(settings);
        local = service.get();
        world.services.SetOnlineServices(std::move(service));
        world.Build([&](Engine::Core::Scene& s) {
            manager = &world.Add<Game::OnlineServices::OnlineServicesManager>(s, "OnlineServices");
            model = &world.Add<Game::OnlineServices::OnlineRemoteConfigModel>(s, "OnlineServices");
            SetField(*manager, "remoteConfig", model);
        });
    }
    // True means the task ended in time without a fault, not that the services are running: with
    // startFails set it is still true, and IsInitialized tells the two apart.
    bool Start() {
        const auto task = manager->Initialize();
        const bool done = world.StepUntil([&] { return task.IsDone(); }, 30);
        return done && !task.IsFaulted();
    }
};

// IsInitialized is static, so both halves look at the same state. The first world is closed in its
// own block, and the second half must then see false although the first ended with true.
TEST(OnlineServicesTest, TheServicesStartOnceForProductionAndAFailureIsLoggedAndTriedAgainLater) {
    {
        Online online(false);
        EXPECT_TRUE(online.Start());
        EXPECT_TRUE(Game::OnlineServices::OnlineServicesManager::IsInitialized());
        EXPECT_EQ(online.local->Environment(), "production");
        // No frame is stepped here, so a repeated call must return a task that is already done.
        // The count staying at 1 shows that the service wasn't asked again.
        EXPECT_TRUE(online.manager->Initialize().IsDone());
        EXPECT_EQ(online.local->InitializeCount(), 1);
    }
    Online online(true);
    LogCapture log;
    EXPECT_TRUE(online.Start());  // completes normally all the same
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The online services failed to initialize: no network")) << log.Dump();
    EXPECT_FALSE(Game::OnlineServices::OnlineServicesManager::IsInitialized());
    // After a failure the manager must not remember the attempt as done. This second start reaches
    // the service again, which takes the count from 1 to 2, where a successful start would leave
    // it at 1.
    EXPECT_TRUE(online.Start());
    EXPECT_EQ(online.local->InitializeCount(), 2);
}

TEST(OnlineServicesTest, TheRemoteConfigurationIsReadOnlyOnceFetched) {
    Online online(false);
    ASSERT_TRUE(online.Start());
    std::string text;
    // Starting the services isn't enough: a key the configuration does hold is still refused until
    // the fetch has finished.
    EXPECT_FALSE(online.manager->TryGetRemoteConfigText("store_discount", text));
    const auto fetch = online.model->InitializeRemoteConfigAsync();
    ASSERT_TRUE(online.world.StepUntil([&] { return fetch.IsDone(); }, 30));
    EXPECT_FALSE(fetch.IsFaulted());
    // The test never signs in by itself, so the sign-in must have come from the fetch.
    EXPECT_TRUE(online.local->IsSignedIn());
    EXPECT_TRUE(online.manager->TryGetRemoteConfigText("store_discount", text));
    EXPECT_EQ(text, "20");
    // A key that isn't in the configuration gives false even after the fetch, which keeps "absent"
    // apart from an empty value.
    EXPECT_FALSE(online.manager->TryGetRemoteConfigText("missing", text));
}

// The stand-alone platform: both sign-ins finish at once, nothing signs in, and the save
// back end keeps the document's text in a preference.
TEST(StandAlonePlatformTest, TheDebugAccountFinishesAtOnceAndItsBackEndKeepsTheTextInAPreference) {
    Game::Platform::PlatformOptions options;
    options.standAlone = true;
    World world(options);
    Game::Platform::PlatformSdkProvider* provider = nullptr;
    world.Build(
        [&](Engine::Core::Scene& s) { provider = &world.Add<Game::Platform::PlatformSdkProvider>(s, "PlatformSdk"); });
    // The cast checks that the stand-alone option made the provider pick the debug account. The
    // assertion after it ends the test before a null pointer is used.
    auto* sdk = dynamic_cast<Game::Platform::SdkDebug*>(provider->GetModel());
    ASSERT_NE(sdk, nullptr);
    int finished = 0, manual = 0;
    auto a = sdk->SignInFinished().Connect([&] { ++finished; });
    auto b = sdk->ManualSignIn().Connect([&] { ++manual; });
    // The counters are read straight after each call with no frame stepped in between, so the
    // event has to be raised inside the call itself.
    sdk->Initialize();
    EXPECT_EQ(finished, 1);
    sdk->SignInManually();
    EXPECT_EQ(finished, 2);
    // Signing in by hand raises SignInFinished a second time and leaves the ManualSignIn event
    // alone.
    EXPECT_EQ(manual, 0);
    EXPECT_EQ(sdk->UserId(), "debug_user_id");
    EXPECT_FALSE(sdk->IsLoggedIn());

    auto* backEnd = sdk->GetSaveGameModel();
    // Two calls give two separate back ends. That matters below: what another back end loads can't
    // come from this one's memory and must have passed through the preference.
    EXPECT_NE(sdk->GetSaveGameModel(), backEnd);
    EXPECT_TRUE(backEnd->Initialized());
    backEnd->SaveGameData().SetRecord("Counter", "1");
    ASSERT_TRUE(world.Run(backEnd->SaveGame()));
    // The whole text is compared, so field order and defaults count as well. The userId stays null
    // although the account reports an id.
    EXPECT_EQ(world.services.Preferences().GetString("save_game_key"),
              R"({"playTime":"00:00:00","saveDate":"0001-01-01T00:00:00","data":{"Counter":"1"},"userId":null})");

    auto* other = sdk->GetSaveGameModel();
    ASSERT_TRUE(world.Run(other->LoadGame()));
    EXPECT_EQ(*other->SaveGameData().FindRecord("Counter"), "1");
    // A text that is not a document leaves the document as it is.
    world.services.Preferences().SetString("save_game_key", "null");
    // The text "null" parses as JSON but holds no object. The load still ends normally, and the
    // record loaded before must survive it.
    ASSERT_TRUE(world.Run(other->LoadGame()));
    EXPECT_NE(other->SaveGameData().FindRecord("Counter"), nullptr);
}

// SetUpPlatform answers with an empty string on success and otherwise with the message for the bad
// option.
TEST(PlatformSetupTest, TheCommandLineChoosesTheFoldersAndHowTheGamesServiceAnswers) {
    TempFolder dir;
    {
        Engine::Core::Application app;
        Game::Platform::PlatformCommandLine line;
        line.dataDir = dir.Path().string();
        line.gamesService = "signedIn";
        line.playerId = "p-9";
        line.savedGames = "readFails";
        line.standAlone = true;
        EXPECT_EQ(Game::Platform::SetUpPlatform(app, ACADEMY_SOURCE_DATA, line), "");
        auto& services = Game::Platform::PlatformServices::Current();
        EXPECT_EQ(services.Paths().preferencesFile, dir.Path() / "preferences.json");
        EXPECT_EQ(services.Paths().cloudFolder, dir.Path() / "cloud");
        EXPECT_EQ(services.GameData(), ACADEMY_SOURCE_DATA);
        EXPECT_TRUE(services.Options().standAlone);
        // The cast is to a reference, so a games service of another type throws and fails the test
        // here.
        const auto& settings = dynamic_cast<Engine::Platform::LocalGamesService&>(services.GamesService()).Settings();
        EXPECT_EQ(settings.signIn, Engine::Platform::GamesServiceSettings::SignIn::SignedIn);
        EXPECT_EQ(settings.playerId, "p-9");
        EXPECT_EQ(settings.savedGames, Engine::Platform::GamesServiceSettings::SavedGames::ReadFails);
    }
    // Each row spoils one option and leaves the other at its default, so the message can only come
    // from the spoiled one. The option is wrapped in a string below because comparing two char
    // pointers would compare addresses.
    for (const auto& [option, value, message] :
         {std::tuple{"games", "signed",
                     "--games-service: \"signed\" is not one of guest, signedIn, manualOnly, neverAnswers"},
          std::tuple{
              "saved", "broken",
              "--saved-games: \"broken\" is not one of works, openFails, readFails, commitFails, neverAnswers"}}) {
        Engine::Core::Application app;
        Game::Platform::PlatformCommandLine line;
        line.dataDir = dir.Path().string();
        (std::string(option) == "games" ? line.gamesService : line.savedGames) = value;
        EXPECT_EQ(Game::Platform::SetUpPlatform(app, ACADEMY_SOURCE_DATA, line), message);
    }
}

}  // namespace
}  // namespace PersistenceTests
