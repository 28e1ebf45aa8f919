// The analytics facade, its batch, the ad-revenue back ends and the remote configuration.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../Core/StartupFakes.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/AdMediation.h"
#include "Engine/Platform/AnalyticsRecorder.h"
#include "Engine/Platform/AppEventsSdk.h"
#include "Engine/Platform/EngineAnalyticsSdk.h"
#include "Engine/Platform/RemoteConfigSource.h"
#include "Game/Ads/AdManager.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Analytics/AnalyticsRemoteConfig.h"
#include "Game/Analytics/AppEventsAnalytics.h"
#include "Game/Analytics/EngineAnalyticsManager.h"

using namespace StartupTests;
using Engine::Core::Application;
using Engine::Platform::AnalyticsRecorder;
using Game::Analytics::AnalyticsManager;

namespace {

// A batch sender that takes a given number of frames.
class FakeBatchRoutine final : public Framework::Abstraction::IAnalyticsRoutine {
public:
    // The initialiser's `name(std::move(name))` moves the parameter into the member, because
    // inside the parentheses the parameter hides the member of the same name.
    FakeBatchRoutine(std::string name, int frames) : name(std::move(name)), frames(frames) {}
    // The returned coroutine reads `name` and `frames` through `this` after it resumes, so the
    // fake must outlive the batch that runs it. The batch test keeps its fakes as locals that live
    // through every step it takes.
    Routine SendEvents() override { return Send(); }

private:
    Routine Send() {
        Journal::Add(name + " starts at " + std::to_string(Application::Current().GetTime().frameCount));
        // The wait sits between the two journal lines, so their frame numbers differ by `frames`:
        // with 3, a start at frame 120 gives an end at frame 123.
        co_await WaitFrames(frames);
        Journal::Add(name + " ends at " + std::to_string(Application::Current().GetTime().frameCount));
    }
    std::string name;
    int frames;
};

// Calls Initialize while the scene is being created, before the facade itself is.
class EarlyInitializer final : public Framework::Core::BaseComponent<> {
protected:
    // The call is made through the interface, so it reaches whichever facade the scene provides.
    // The scene text must list this component's object ahead of the facade's for the call to come
    // early.
    void OnCreated() override { Require<Framework::Abstraction::IAnalytics>().Initialize(); }
};

// The batch interval is in seconds of game time: 2 means 120 frames when a step lasts 1/60 s. The
// tests' frame counts are chosen around that number, so changing it means changing them too.
constexpr const char* Scene = R"({"name": "Game", "objects": [
  {"name": "Scene", "components": [{"type": "SceneController"}]},
  {"name": "Services", "components": [{"type": "FakeSaveGame"}, {"type": "AdManager"},
    {"type": "AnalyticsManager", "analyticsBatchInterval": 2}, {"type": "AnalyticsRemoteConfig"}]}
]})";

class AnalyticsTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so the registration is repeated each time. It
    // has to come before a scene text that names "EarlyInitializer" is adopted.
    AnalyticsTest() : scenes(app, assets) {
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<EarlyInitializer>("EarlyInitializer");
    }
    // Looks both components up again after the scene is adopted. A test that adopts another text
    // directly leaves these pointers at the earlier scene's components and must do its own lookup.
    // The back-end scene lists neither type, so its tests use neither pointer.
    void Load(const char* text = Scene) {
        scenes.Adopt(text);
        analytics = scenes.Find<AnalyticsManager>();
        save = scenes.Find<FakeSaveGame>();
    }
    size_t Product(const char* call) const { return AnalyticsRecorder::Get().Count("product", call); }
    // Gives the newest matching record. At least one must exist, as `back()` on an empty result is
    // undefined, so call it only where the record is certain or has been counted first.
    const Engine::Platform::AnalyticsRecord& Last(const char* sdk, const char* call) const {
        return *AnalyticsRecorder::Get().Find(sdk, call).back();
    }

    // Declaration order matters: `scenes` is built from `app` and `assets`, so both must be
    // constructed before it, and they are destroyed after it.
    Application app;
    Engine::Assets::AssetDatabase assets;
    SceneTexts scenes;
    AnalyticsManager* analytics = nullptr;
    FakeSaveGame* save = nullptr;
};

TEST_F(AnalyticsTest, DropsEveryEventBeforeTheSdkHasStarted) {
    Load();
    analytics->TriggerDesignEvent("Shop:Opened");
    analytics->TriggerResourceEvent("Gold", 10, true, "Shop", "gems_small");
    analytics->TriggerProgressionEventStart("world", "");
    analytics->TriggerAdRequest("sdk", "unit");
    // Initialize alone does not start the SDK; only InitializeSDK does that in these tests. The
    // 300 frames that follow are more than two batch intervals, so a batch counting down
    // regardless would have shown up as a save request.
    analytics->Initialize();
    app.StepFrames(300);
    EXPECT_TRUE(AnalyticsRecorder::Get().Records().empty());
    EXPECT_TRUE(save->saveDelays.empty()) << "no batch either";
}

TEST_F(AnalyticsTest, StartsTheSdkOnceWithTheFirstUserId) {
    Load();
    analytics->InitializeSDK("u1");
    // The second call must change nothing: one start is recorded, and the newest custom user id is
    // still "u1", so "u2" is not passed on even as an update.
    analytics->InitializeSDK("u2");
    EXPECT_EQ(Product("start"), 1u);
    EXPECT_EQ(Last("product", "start").data["userId"], "u1");
    EXPECT_EQ(Last("product", "setCustomUserId").data["userId"], "u1");
    EXPECT_EQ(analytics->UserId(), "u1");
}

TEST_F(AnalyticsTest, TheGameScenesFacadeUsesTheStartOfTheStartupScene) {
    Load();
    analytics->InitializeSDK("u1");
    // Registers the text under the name that LoadSceneAsync asks for. The load completes over the
    // following frames, hence the two steps before the new facade is looked up.
    scenes.Add("Game", Scene);
    app.LoadSceneAsync("Game");
    app.StepFrames(2);
    auto* second = scenes.Find<AnalyticsManager>();
    // `analytics` still holds the first scene's address and is used here just for comparison.
    // Without a different facade, the checks below would prove nothing about the start being
    // shared between scenes.
    ASSERT_NE(second, analytics);
    // No InitializeSDK call is made on this facade. Its event still goes out, so the started state
    // must not be kept in the component alone.
    second->Initialize();
    EXPECT_TRUE(second->SdkStarted());
    EXPECT_EQ(Last("product", "progressionEvent").data["level1"], "game initialized");
    EXPECT_EQ(Last("product", "progressionEvent").data["status"], "start");
}

struct EventCase {
    const char* name;
    std::function<void(AnalyticsManager&)> send;
    const char* call;  // null: nothing is sent
    // List the fields in the order in which they are sent. An `ordered_json` object keeps
    // insertion order and compares by it, so the same fields in another order count as different.
    std::vector<std::pair<std::string, nlohmann::ordered_json>> fields;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages; otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from `::testing::Test`, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second `Test` base.
class AnalyticsEvents : public AnalyticsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsEvents, SendsWhatTheGameReports) {
    const EventCase& c = GetParam();
    Load();
    analytics->InitializeSDK("u1");
    // Starting the SDK leaves records of its own, such as "start" and "setCustomUserId". They are
    // cleared so that what remains comes from `send` alone.
    AnalyticsRecorder::Get().Clear();
    c.send(*analytics);
    const auto& records = AnalyticsRecorder::Get().Records();
    if (!c.call) {
        EXPECT_TRUE(records.empty());
        return;
    }
    // Stops the test unless there is exactly one record, which also guards the `records[0]`
    // accesses below.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].call, c.call);
    // A default-constructed json value is null, which differs from an empty object, so the
    // expected value begins as an object explicitly.
    nlohmann::ordered_json expected = nlohmann::ordered_json::object();
    for (const auto& [k, v] : c.fields) expected[k] = v;
    EXPECT_EQ(records[0].data, expected);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores. The resource cases show the flag's meaning: true
// gives "source", false gives "sink", and an amount of 0 sends nothing. For progression events an
// empty message leaves out "level2" instead of sending it empty.
INSTANTIATE_TEST_SUITE_P(
    Analytics, AnalyticsEvents,
    ::testing::Values(
        EventCase{"Design",
                  [](AnalyticsManager& a) { a.TriggerDesignEvent("Shop:FreeCrate:FREE"); },
                  "designEvent",
                  {{"eventId", "Shop:FreeCrate:FREE"}}},
        EventCase{"DesignWithValue",
                  [](AnalyticsManager& a) { a.TriggerDesignEvent("Shop:Gems", 2.5f); },
                  "designEvent",
                  {{"eventId", "Shop:Gems"}, {"value", 2.5}}},
        EventCase{"ResourceSource",
                  [](AnalyticsManager& a) { a.TriggerResourceEvent("Gold", 1500, true, "Core", "Desk_Tuition"); },
                  "resourceEvent",
                  {{"flow", "source"},
                   {"currency", "Gold"},
                   {"amount", 1500.0},
                   {"itemType", "Core"},
                   {"itemId", "Desk_Tuition"}}},
        EventCase{
            "ResourceSink",
            [](AnalyticsManager& a) { a.TriggerResourceEvent("Gems", 40, false, "Shop", "gold_small"); },
            "resourceEvent",
            {{"flow", "sink"}, {"currency", "Gems"}, {"amount", 40.0}, {"itemType", "Shop"}, {"itemId", "gold_small"}}},
        EventCase{"ResourceOfValueZeroIsDropped",
                  [](AnalyticsManager& a) { a.TriggerResourceEvent("Gold", 0, true, "Core", "x"); },
                  nullptr,
                  {}},
        EventCase{"ProgressionWithoutMessageHasOneLevel",
                  [](AnalyticsManager& a) { a.TriggerProgressionEventComplete("Region", ""); },
                  "progressionEvent",
                  {{"status", "complete"}, {"level1", "Region"}}},
        EventCase{"ProgressionWithMessageHasTwoLevels",
                  [](AnalyticsManager& a) { a.TriggerProgressionEventFail("Region", "Desk"); },
                  "progressionEvent",
                  {{"status", "fail"}, {"level1", "Region"}, {"level2", "Desk"}}},
        EventCase{"AdEvent",
                  [](AnalyticsManager& a) { a.TriggerAdRewardReceived("LocalMediation", "rw-gold"); },
                  "adEvent",
                  {{"action", "rewardReceived"},
                   {"adType", "rewardedVideo"},
                   {"sdkName", "LocalMediation"},
                   {"placement", "rw-gold"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, InitializeSendsGameInitializedAndListensToAdImpressions) {
    Load();
    analytics->InitializeSDK("u1");
    analytics->Initialize();
    // The SDK is started before Initialize, since events sent earlier are dropped. The whole
    // record is compared below, so an added "level2" would fail the test.
    EXPECT_EQ(Product("subscribeAdImpressions"), 1u);
    EXPECT_EQ(Last("product", "progressionEvent").data,
              (nlohmann::ordered_json{{"status", "start"}, {"level1", "game initialized"}}));
}

TEST_F(AnalyticsTest, BatchesEveryIntervalOfGameTimeThenSaves) {
    Load();
    analytics->InitializeSDK("u1");
    FakeBatchRoutine bank("bank", 3), stations("stations", 2);
    analytics->RegisterAnalyticsRoutine(&bank);
    analytics->RegisterAnalyticsRoutine(&stations);
    analytics->Initialize();
    std::vector<uint64_t> batches, saves;
    // 260 steps of 1/60 s are about 4.3 s. The first batch starts near frame 120 and takes 5
    // frames, so the second starts near 245 and a third would come near 370: exactly two fit.
    for (int i = 0; i < 260; ++i) {
        // Remembering the journal's length before the step lets each new line be credited to the
        // frame that wrote it, which the save line does not state itself.
        const size_t before = Journal::Lines().size();
        app.Step(1.0 / 60);
        for (size_t j = before; j < Journal::Lines().size(); ++j) {
            // `rfind(text, 0) == 0` is a prefix test: the search may match at position 0 only.
            if (Journal::Lines()[j].rfind("bank starts", 0) == 0) batches.push_back(app.GetTime().frameCount);
            if (Journal::Lines()[j].rfind("save.SaveGame", 0) == 0) saves.push_back(app.GetTime().frameCount);
        }
    }
    // The interval is 2 s (120 frames) of game time, counted down frame by frame.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_NEAR(static_cast<double>(batches[0]), 120, 2);
    // Each routine runs to its end before the next starts, and the save request follows the last.
    const auto at = [&](uint64_t n) { return std::to_string(batches[0] + n); };
    // With waits of 3 and 2 frames the first routine ends at +3, the second starts in that same
    // frame and ends at +5, and the save request comes in frame +5 as well. Routines run side by
    // side would both start at +0.
    const std::vector<std::string> first{"bank starts at " + at(0), "bank ends at " + at(3),
                                         "stations starts at " + at(3), "stations ends at " + at(5),
                                         "save.SaveGame 0.000000"};
    // The batch's lines must be the first in the journal, so anything else that writes to it
    // earlier breaks this comparison. The two batches asserted above ensure that five lines exist.
    EXPECT_EQ(std::vector<std::string>(Journal::Lines().begin(), Journal::Lines().begin() + 5), first);
    EXPECT_EQ(saves[0], batches[0] + 5);
    EXPECT_NEAR(static_cast<double>(batches[1] - saves[0]), 120, 2) << "the next interval runs from the save request";
}

TEST_F(AnalyticsTest, ABatchWithoutRoutinesStillSavesAndPausingStopsTheCount) {
    Load();
    analytics->InitializeSDK("u1");
    analytics->Initialize();
    // 125 frames pass the 120-frame interval once, with a few to spare, and stay well short of a
    // second batch.
    app.StepFrames(125);
    EXPECT_EQ(save->saveDelays, std::vector<float>{0});
    app.SetTimeScale(0);
    // 600 frames would be five intervals at normal speed. The number of saves stays at one because
    // the countdown follows scaled game time, which stands still at scale 0.
    app.StepFrames(600);
    EXPECT_EQ(save->saveDelays.size(), 1u);
    app.SetTimeScale(1);
    app.StepFrames(125);
    EXPECT_EQ(save->saveDelays.size(), 2u);
}

TEST_F(AnalyticsTest, AnInitializeFromAComponentCreatedFirstStillStartsTheBatch) {
    Application::Current().Global<Journal>();  // the journal outlives the scene
    Load();
    // The SDK is started through the first scene's facade. The scene adopted next relies on that
    // start and makes no InitializeSDK call of its own.
    analytics->InitializeSDK("u1");
    // "Early" stands before "Services", so its component is created ahead of the facade. The
    // interval of 1 s is 60 frames, so the 70 steps below reach one batch but not a second.
    scenes.Adopt(R"({"name": "Game", "objects": [
      {"name": "Scene", "components": [{"type": "SceneController"}]},
      {"name": "Early", "components": [{"type": "EarlyInitializer"}]},
      {"name": "Services", "components": [{"type": "FakeSaveGame"},
        {"type": "AnalyticsManager", "analyticsBatchInterval": 1}]}]})");
    Engine::Core::LogCapture log;
    app.StepFrames(70);
    EXPECT_EQ(scenes.Find<FakeSaveGame>()->saveDelays.size(), 1u);
    EXPECT_FALSE(log.Contains("Cannot start a routine"));
}

// ---- Remote configuration ------------------------------------------------------------------

struct RemoteCase {
    const char* name;
    const char* key;
    bool found;
    // The number expected in the output argument afterwards; it is 0 where `found` is false.
    int32_t value;
};

void PrintTo(const RemoteCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteValues : public AnalyticsTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteValues, ReadsWholeNumbersOnly) {
    const RemoteCase& c = GetParam();
    Engine::Platform::RemoteConfigSource::Get().SetTexts(
        R"({"twelve": "12", "decimal": "12.5", "signed": " -7 ", "word": "12abc", "empty": "", "huge": "3000000000"})");
    // The texts are fetched before the scene exists, and the SDK is not started here, so the
    // values read come from this fetch.
    Engine::Platform::RemoteConfigSource::Get().Fetch();
    Load();
    auto* config = scenes.Find<Game::Analytics::AnalyticsRemoteConfig>();
    // Starts at a number no case expects, which shows that a failed read overwrites the argument
    // with 0 instead of leaving it alone.
    int32_t value = 99;
    EXPECT_EQ(config->TryGetValue(c.key, value), c.found);
    EXPECT_EQ(value, c.value);
}

// Blanks around a number are accepted, so " -7 " gives -7, but the rest of the text must be a
// whole number: "12abc" and "12.5" fail rather than giving 12. 3000000000 is above the `int32_t`
// maximum of 2147483647 and is refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Analytics, RemoteValues,
    ::testing::Values(RemoteCase{"Twelve", "twelve", true, 12}, RemoteCase{"Decimal", "decimal", false, 0},
                      RemoteCase{"SignAndBlanks", "signed", true, -7}, RemoteCase{"TrailingLetters", "word", false, 0},
                      RemoteCase{"Empty", "empty", false, 0}, RemoteCase{"TooLarge", "huge", false, 0},
                      RemoteCase{"Missing", "missing", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, RemoteConfigurationIsReadyWithTheSdkAndAnnouncesItAFrameLater) {
    Engine::Platform::RemoteConfigSource::Get().SetTexts(R"({"store_discount": "20"})");
    Load();
    auto* config = scenes.Find<Game::Analytics::AnalyticsRemoteConfig>();
    int updates = 0;
    // The counter is declared before the connection because the lambda holds a reference to it, so
    // it is still there when the connection is destroyed.
    auto c = config->ConfigUpdated().Connect([&] { ++updates; });
    EXPECT_FALSE(config->IsReady());
    // The configuration turns ready within this call, with no explicit fetch in the test. The
    // update signal stays silent until the next frame, which gives listeners time to connect after
    // the start.
    analytics->InitializeSDK("u1");
    EXPECT_TRUE(config->IsReady());
    std::string text;
    EXPECT_TRUE(config->TryGetValue("store_discount", text));
    EXPECT_EQ(text, "20");
    EXPECT_EQ(updates, 0);
    app.StepFrames(1);
    EXPECT_EQ(updates, 1);
}

// ---- Ad revenue back ends ------------------------------------------------------------------

constexpr const char* BackEnds = R"({"name": "Game", "objects": [
  {"name": "Scene", "components": [{"type": "SceneController"}]},
  {"name": "Services", "components": [{"type": "AdManager"}, {"type": "AppEventsAnalytics"},
    {"type": "EngineAnalyticsManager"}]}
]})";

TEST_F(AnalyticsTest, AppEventsReportEveryImpressionOnceTheirCheckPassed) {
    Load(BackEnds);
    auto* ads = scenes.Find<Game::Ads::AdManager>();
    // The values are, in order, the revenue, the mediation platform, the ad source, the ad unit
    // and the format, as the expected parameters below show. The currency "USD" is not among them.
    const Game::Abstraction::RevenuePaidEventArgs args{0.02, "LocalMediation", "EngineAds", "rw-gold", "REWARDED"};
    auto* appEvents = scenes.Find<Game::Analytics::AppEventsAnalytics>();
    EXPECT_FALSE(appEvents->Usable()) << "the check answers on the next frame";
    app.StepFrames(2);
    ASSERT_TRUE(appEvents->Usable());
    ads->AdRevenuePaid().Raise(args);
    const auto& e = Last("appEvents", "logEvent");
    EXPECT_EQ(e.data["name"], "ad_impression");
    // The parameters form a JSON array, so their order is part of what is compared.
    EXPECT_EQ(e.data["parameters"], (nlohmann::ordered_json::parse(R"([{"name":"ad_platform","value":"LocalMediation"},
                {"name":"ad_source","value":"EngineAds"},{"name":"ad_unit_name","value":"rw-gold"},
                {"name":"ad_format","value":"REWARDED"},{"name":"value","value":0.02},
                {"name":"currency","value":"USD"}])")));
}

TEST_F(AnalyticsTest, AppEventsWithAFailedCheckStayUnusable) {
    // Set before the scene is loaded, because the check runs once the component exists and its
    // answer decides whether impressions are reported. The log capture is likewise in place first,
    // to catch the error.
    Engine::Platform::AppEventsSdk::Get().SetDependencyStatus(Engine::Platform::DependencyStatus::UnavailableMissing);
    Engine::Core::LogCapture log;
    Load(BackEnds);
    app.StepFrames(3);
    scenes.Find<Game::Ads::AdManager>()->AdRevenuePaid().Raise(Game::Abstraction::RevenuePaidEventArgs{});
    EXPECT_EQ(AnalyticsRecorder::Get().Count("appEvents", "logEvent"), 0u);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "UnavailableMissing"));
}

struct ProviderCase {
    const char* network;
    Engine::Platform::AdImpressionProvider provider;
};

// These cases have no name of their own, so the network text identifies them in failure messages.
void PrintTo(const ProviderCase& c, std::ostream* os) {
    *os << c.network;
}

// ProviderFor is static and needs no scene or application, so this suite does without the shared
// fixture.
class ImpressionProviders : public ::testing::TestWithParam<ProviderCase> {};

TEST_P(ImpressionProviders, AreChosenByTheNetworkName) {
    EXPECT_EQ(Game::Analytics::EngineAnalyticsManager::ProviderFor(GetParam().network), GetParam().provider);
}

// No name function is given, so the tests are numbered. The network texts could not serve as
// names, as some contain a blank and one is empty. The second case shows that letter case is
// ignored and that further text may follow the network's name; an unknown or empty name gives
// Other.
INSTANTIATE_TEST_SUITE_P(
    Analytics, ImpressionProviders,
    ::testing::Values(ProviderCase{"LocalMediation", Engine::Platform::AdImpressionProvider::Mediation},
                      ProviderCase{"localmediation bidding", Engine::Platform::AdImpressionProvider::Mediation},
                      ProviderCase{"EngineAds", Engine::Platform::AdImpressionProvider::EngineNetwork},
                      ProviderCase{"PartnerAds Network", Engine::Platform::AdImpressionProvider::PartnerNetwork},
                      ProviderCase{"Elsewhere", Engine::Platform::AdImpressionProvider::Other},
                      ProviderCase{"", Engine::Platform::AdImpressionProvider::Other}));

TEST_F(AnalyticsTest, EngineAnalyticsCollectOnlyWhenTheOnlineServicesHaveStarted) {
    Load(BackEnds);
    app.StepFrames(2);
    auto* ads = scenes.Find<Game::Ads::AdManager>();
    ads->AdRevenuePaid().Raise(Game::Abstraction::RevenuePaidEventArgs{0.01, "x", "EngineAds", "rw", "R"});
    // The manager has had two frames to start, so the missing record comes from the services not
    // being initialised and not from raising the event too early.
    EXPECT_EQ(AnalyticsRecorder::Get().Count("engine", "adImpression"), 0u);

    Engine::Platform::EngineAnalyticsSdk::Get().SetServicesInitialized(true);
    // The scene is adopted again so that a new manager starts with the services already
    // initialised. `ads` belongs to the previous scene, hence the fresh lookup before the next
    // event is raised.
    scenes.Adopt(BackEnds);
    app.StepFrames(2);
    // One start in total over both scenes, so the first manager did not begin collecting.
    EXPECT_EQ(AnalyticsRecorder::Get().Count("engine", "startDataCollection"), 1u);
    scenes.Find<Game::Ads::AdManager>()->AdRevenuePaid().Raise(
        Game::Abstraction::RevenuePaidEventArgs{0.01, "x", "EngineAds", "rw-gold", "R"});
    const auto& r = Last("engine", "adImpression");
    // The provider follows the network "EngineAds", not the platform "x", which would have given
    // Other.
    EXPECT_EQ(r.data["provider"], "engineNetwork");
    EXPECT_EQ(r.data["placementId"], "rw-gold");
    // None of the raised values holds this text: the manager supplies it itself, and it is
    // compared letter for letter.
    EXPECT_EQ(r.data["placementName"], "Unkown");
    // eCPM is revenue per thousand impressions, so 0.01 for one impression becomes 0.01 * 1000 =
    // 10. The comparison allows for floating-point rounding in that product.
    EXPECT_DOUBLE_EQ(r.data["ecpmUsd"].get<double>(), 10.0);
    EXPECT_EQ(r.data["completed"], true);
}

}  // namespace
