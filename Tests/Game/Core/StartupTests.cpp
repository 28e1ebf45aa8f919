// The start-up sequence from launch to the game scene.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/AdMediation.h"
#include "Game/Core/Startup.h"
#include "Game/Core/StartupProgress.h"
#include "StartupFakes.h"

using namespace StartupTests;
using Engine::Core::Application;
using Engine::Platform::AdMediation;

namespace {

// Chooses which of the three required services the start-up scene contains; clearing one tests
// what happens when it is absent.
struct Services {
    bool online = true;
    bool platform = true;
    bool save = true;
};

// Joins the objects as JSON text. The scene controller, update check, analytics, ads and start-up
// are always present, and the optional ones go in between with their own leading comma, so any
// choice of services gives valid JSON.
std::string StartupScene(Services s) {
    std::string objects = R"({"name": "Scene", "components": [{"type": "SceneController"}]})";
    if (s.online) objects += R"(, {"name": "Online", "components": [{"type": "FakeOnlineServices"}]})";
    if (s.platform) objects += R"(, {"name": "Account", "components": [{"type": "FakePlatformSdk"}]})";
    if (s.save) objects += R"(, {"name": "Save", "components": [{"type": "FakeSaveGame"}]})";
    objects += R"(, {"name": "Update", "components": [{"type": "FakeAppUpdate"}]},
        {"name": "Analytics", "components": [{"type": "FakeAnalytics"}]},
        {"name": "Ads", "components": [{"type": "AdsSdkInitializer"}]},
        {"name": "Startup", "components": [{"type": "Startup", "gameScene": "TestGame"}]})";
    return R"({"name": "Startup", "objects": [)" + objects + "]}";
}

// Holds only a scene controller, so nothing in it adds to the journal. Its name must equal both
// the start-up's gameScene value and the key given to Add, or the change of scene fails.
constexpr const char* GameScene =
    R"({"name": "TestGame", "objects": [{"name": "Scene", "components": [{"type": "SceneController"}]}]})";

// One application with its scenes and watchers. Making a new one per test keeps the recorded
// progress from leaking into the next.
class StartupRun {
public:
    StartupRun() : scenes(app, assets) { scenes.Add("TestGame", GameScene); }

    // Connects the watchers after the scene is adopted but before a frame is stepped, so the first
    // report is caught. Tests arrange their fakes after this call, because the components do not
    // exist earlier.
    void Load(Services s = {}) {
        scenes.Adopt(StartupScene(s), "Startup.json");
        startup = scenes.Find<Game::Core::Startup>();
        // Records each report twice: as a number for the list of steps, and as a journal line to
        // show where it falls among the service calls.
        progressWatch = startup->ProgressionChanged().Connect([this](int32_t p) {
            progress.push_back(p);
            Journal::Add("progress " + std::to_string(p));
        });
        // The ad service is no fake component here, so its answer is put into the journal by this
        // handler.
        adsWatch = AdMediation::Get().StartFinished().Connect(
            [](const Engine::Platform::MediationConfiguration&) { Journal::Add("ads.started"); });
    }
    // This and the two lookups below give null once the game scene has replaced the start-up
    // scene, or when the service was left out.
    FakePlatformSdk* Platform() { return scenes.Find<FakePlatformSdk>(); }
    FakeSaveGame* Save() { return scenes.Find<FakeSaveGame>(); }
    FakeOnlineServices* Online() { return scenes.Find<FakeOnlineServices>(); }
    std::string SceneName() const { return app.CurrentScene() ? app.CurrentScene()->Name() : ""; }

    // The order matters: members are built from top to bottom, and scenes takes app and assets by
    // reference in the constructor. The connections come last and so are released first, before
    // the list they write to.
    Application app;
    Engine::Assets::AssetDatabase assets;
    SceneTexts scenes;
    // Belongs to the start-up scene, so use it only while that scene is current.
    Game::Core::Startup* startup = nullptr;
    std::vector<int32_t> progress;
    Engine::Core::Connection progressWatch;
    Engine::Core::Connection adsWatch;
};

// The start-up's own share ends at 50; the rest up to completion is reported by the game's
// initialisation.
const std::vector<int32_t> AllSteps{10, 20, 30, 40, 50};

// The expected journal of a normal launch. It also serves the failing online start, since that
// failure goes to the log and not into the journal.
const std::vector<std::string> SignedInCalls{
    "online.Initialize",    "platform.Initialize", "progress 10", "platform.SignInFinished 'u1'", "update.Check",
    "save.Initialize 'u1'", "save.LoadGame",       "progress 20", "analytics.InitializeSDK 'u1'", "ads.started",
    "progress 30",          "progress 40",         "progress 50"};

// One row of the table: what the scene contains, how the fakes are set, how long to run and what
// must be seen at the end.
struct Scenario {
    const char* name;
    Services services;
    // Runs after the scene is loaded and before the first frame; null means the defaults are kept.
    std::function<void(StartupRun&)> arrange;
    int frames;
    std::vector<int32_t> progress;
    std::vector<std::string> calls;  // the journal, whole and in order
    const char* quitNaming;          // null: no quit
    const char* scene;               // the scene at the end
};

// Found by GoogleTest through the parameter's namespace; without it, a failing row would be
// printed as raw bytes instead of by its name.
void PrintTo(const Scenario& c, std::ostream* os) {
    *os << c.name;
}

// The rows with a missing service expect an empty journal: all three are checked before the first
// call goes out. With a faulted online start that call is made, but the platform is never
// initialised. In the row where the sign-in ends inside Initialize, "progress 10" still comes
// before "update.Check", so the start-up waits for both the online services and the sign-in, in
// whichever order they finish.
std::vector<Scenario> Scenarios() {
    return {
        {"SignedIn", {}, nullptr, 120, AllSteps, SignedInCalls, nullptr, "TestGame"},
        {"FailingOnlineStartStillReachesTen",
         {},
         [](StartupRun& r) { r.Online()->failing = true; },
         120,
         AllSteps,
         SignedInCalls,
         nullptr,
         "TestGame"},
        {"MissingOnlineServicesQuitsBeforeTen",
         {.online = false},
         nullptr,
         60,
         {},
         {},
         "IOnlineServicesManager",
         "Startup"},
        {"FaultedOnlineStartQuitsBeforeTen",
         {},
         [](StartupRun& r) { r.Online()->faulted = true; },
         60,
         {},
         {"online.Initialize"},
         "offline",
         "Startup"},
        {"MissingSaveServiceQuits", {.save = false}, nullptr, 60, {}, {}, "ISaveGame", "Startup"},
        {"MissingPlatformAccountQuits", {.platform = false}, nullptr, 60, {}, {}, "IPlatformSdk", "Startup"},
        {"GuestAfterSignInTimeoutCarriesOn",
         {},
         [](StartupRun& r) {
             // At 60 frames a second 300 frames are 5 s. The row runs 420 frames, which leaves the
             // usual 120 after the sign-in.
             r.Platform()->signInFrames = 300;  // the account gives up after 5 s
             r.Platform()->userIdAtSignIn = "guest-42";
         },
         420,
         AllSteps,
         {"online.Initialize", "platform.Initialize", "progress 10", "platform.SignInFinished 'guest-42'",
          "update.Check", "save.Initialize 'guest-42'", "save.LoadGame", "progress 20",
          "analytics.InitializeSDK 'guest-42'", "ads.started", "progress 30", "progress 40", "progress 50"},
         nullptr,
         "TestGame"},
        {"SignInInsideInitializeWaitsForTen",
         {},
         [](StartupRun& r) { r.Platform()->signInFrames = 0; },
         120,
         AllSteps,
         {"online.Initialize", "platform.Initialize", "platform.SignInFinished 'u1'", "progress 10", "update.Check",
          "save.Initialize 'u1'", "save.LoadGame", "progress 20", "analytics.InitializeSDK 'u1'", "ads.started",
          "progress 30", "progress 40", "progress 50"},
         nullptr,
         "TestGame"},
        {"UserIdReadAfreshAtEachStep",
         {},
         [](StartupRun& r) {
             // A signed-in player whose game id only comes with the cloud save.
             r.Platform()->userIdAtSignIn = "";
             // The platform fake takes this id when the load ends. The save service is therefore
             // started with '' and the analytics with 'cloud-7', which fails if the start-up keeps
             // the id it read first.
             r.Save()->userIdAfterLoad = "cloud-7";
         },
         120,
         AllSteps,
         {"online.Initialize", "platform.Initialize", "progress 10", "platform.SignInFinished ''", "update.Check",
          "save.Initialize ''", "save.LoadGame", "progress 20", "analytics.InitializeSDK 'cloud-7'", "ads.started",
          "progress 30", "progress 40", "progress 50"},
         nullptr,
         "TestGame"},
        {"AdSdkThatNeverAnswersHoldsAtTwenty",
         {},
         [](StartupRun&) {
             // With no answer to the start, "ads.started" never appears and progress stays at 20
             // for all 3600 frames, a full minute. The analytics line still does, since that call
             // does not wait for the ads.
             Engine::Platform::AdMediationSettings s;
             s.answerStart = false;
             AdMediation::Get().Configure(s);
         },
         3600,
         {10, 20},
         {"online.Initialize", "platform.Initialize", "progress 10", "platform.SignInFinished 'u1'", "update.Check",
          "save.Initialize 'u1'", "save.LoadGame", "progress 20", "analytics.InitializeSDK 'u1'"},
         nullptr,
         "Startup"},
        {"PauseDoesNotEndAtTimeScaleZero",
         {},
         [](StartupRun& r) {
             // Stops game time at the report of 30, just as the pause before 40 begins. Frames go
             // on being stepped, so a pause counted in frames or real time would end within the
             // 600 and fail the row.
             r.startup->ProgressionChanged().Subscribe([&r](int32_t p) {
                 if (p == 30) r.app.SetTimeScale(0);
             });
         },
         600,
         {10, 20, 30},
         {"online.Initialize", "platform.Initialize", "progress 10", "platform.SignInFinished 'u1'", "update.Check",
          "save.Initialize 'u1'", "save.LoadGame", "progress 20", "analytics.InitializeSDK 'u1'", "ads.started",
          "progress 30"},
         nullptr,
         "Startup"},
    };
}

class StartupScenarios : public ::testing::TestWithParam<Scenario> {};

TEST_P(StartupScenarios, ReportsProgressAndCallsInOrder) {
    const Scenario& s = GetParam();
    // Declared before the run, so it also covers the loading and the teardown of the scene.
    Engine::Core::LogCapture log;
    StartupRun run;
    run.Load(s.services);
    // Must come between Load and the first step: earlier there are no fakes to set, later the
    // sign-in may already be under way.
    if (s.arrange) s.arrange(run);
    // Runs the full count even if the start-up has finished or quit, so extra reports or calls
    // made afterwards also fail the comparisons.
    run.app.StepFrames(s.frames);

    EXPECT_EQ(run.progress, s.progress);
    // Compares the whole list, so a call too many, a missing one or a swapped pair fails. It reads
    // through the current application and so needs run to be alive.
    EXPECT_EQ(Journal::Lines(), s.calls);
    EXPECT_EQ(run.SceneName(), s.scene);
    if (s.quitNaming) {
        EXPECT_TRUE(run.app.QuitRequested());
        EXPECT_NE(run.app.ExitStatus(), 0);
        // Looks for a part of the message only, such as the interface name, so the wording around
        // it may change.
        EXPECT_NE(run.app.QuitMessage().find(s.quitNaming), std::string::npos) << run.app.QuitMessage();
    } else {
        EXPECT_FALSE(run.app.QuitRequested()) << run.app.QuitMessage();
    }
}

// The row names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Startup, StartupScenarios, ::testing::ValuesIn(Scenarios()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, ThePauseEndsOnceGameTimeMovesAgain) {
    StartupRun run;
    run.Load();
    run.startup->ProgressionChanged().Subscribe([&run](int32_t p) {
        if (p == 30) run.app.SetTimeScale(0);
    });
    // Far more frames than a normal start needs, so progress stands at 30 because of the stopped
    // clock and not for lack of time.
    run.app.StepFrames(300);
    ASSERT_EQ(run.progress.back(), 30);
    run.app.SetTimeScale(1);
    // Five frames are about 0.083 s, still short of the 0.1 s pause; the three below bring it to
    // about 0.133 s, enough for 40 and 50 to follow.
    run.app.StepFrames(5);
    EXPECT_EQ(run.progress.back(), 30) << "0.1 s of game time is six frames";
    run.app.StepFrames(3);
    EXPECT_EQ(run.progress, AllSteps);
}

TEST(Startup, HandlesSignInOnceAndLeavesNoHandlerBehind) {
    StartupRun run;
    run.Load();
    // Long enough for the one-frame sign-in, yet short enough that the start-up scene is still
    // current and the platform fake can be found.
    run.app.StepFrames(5);
    FakePlatformSdk* platform = run.Platform();
    ASSERT_EQ(platform->signInsRaised, 1);
    EXPECT_EQ(platform->SignInListeners(), 0u) << "the handler unsubscribes at the first sign-in";
    platform->Finish();  // a second sign-in (a manual link, say) starts nothing
    run.app.StepFrames(120);
    // Counted over the whole run, so a sequence started again by the second sign-in would show as
    // 2.
    EXPECT_EQ(Journal::Count("update.Check"), 1u);
    EXPECT_EQ(run.progress, AllSteps);
}

TEST(Startup, SendsTheAdServiceTheUserIdAndNoAgeRestriction) {
    StartupRun run;
    run.Load();
    run.app.StepFrames(120);
    EXPECT_EQ(AdMediation::Get().UserId(), "u1");
    // Must hold before the value is read below. It also tells a user reported as not restricted
    // from one about whom the service was told nothing.
    ASSERT_TRUE(AdMediation::Get().AgeRestrictedUser().has_value());
    EXPECT_FALSE(*AdMediation::Get().AgeRestrictedUser());
    EXPECT_EQ(AdMediation::Get().InitializeCalls(), 1);
}

TEST(Startup, ReportsItsProgressToTheProcessWideRecord) {
    StartupRun run;
    run.Load();
    run.app.StepFrames(120);
    const auto& record = Game::Core::StartupProgress::Get();
    EXPECT_EQ(record.Percent(), 50);
    // One report for each entry of AllSteps, so a step reported twice would fail here even though
    // the percentage is the same.
    EXPECT_EQ(record.Reports(), 5u);
    EXPECT_FALSE(record.IsComplete()) << "the game's initialisation completes it";
}

}  // namespace
