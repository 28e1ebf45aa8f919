// Rewarded ads: the ad manager, the placements and the ad service's start.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "../Core/StartupFakes.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/AdMediation.h"
#include "Engine/Platform/AnalyticsRecorder.h"
#include "Engine/Platform/AttributionSdk.h"
#include "Game/Ads/AdManager.h"
#include "Game/Ads/AdsSdkInitializer.h"
#include "Game/Ads/RewardAd.h"

using namespace StartupTests;
using Engine::Core::Application;
using Engine::Platform::AdMediation;
using Engine::Platform::AdMediationSettings;
using Game::Ads::AdManager;
using Game::Ads::RewardAd;

namespace {

// The objects array is left open after the Services object and closed only after the given text.
// That text must therefore be empty or begin with a comma, as the text from Placement does.
std::string Scene(const std::string& rewardAds) {
    return R"({"name": "Ads", "objects": [
      {"name": "Scene", "components": [{"type": "SceneController"}]},
      {"name": "Services", "components": [{"type": "FakeAnalytics"}, {"type": "AdManager"}]})" +
           rewardAds + "]}";
}

// Begins with a comma so that several placements can be joined with + and passed to Scene. The
// names go into the JSON unescaped, so they must not contain quotes or backslashes.
std::string Placement(const std::string& object, const std::string& unit, bool autoLoad = true) {
    return R"(, {"name": ")" + object + R"(", "components": [{"type": "RewardAd", "androidAdUnitId": ")" + unit +
           R"(", "autoLoadNew": )" + (autoLoad ? "true" : "false") + "}]}";
}

class AdsTest : public ::testing::Test {
protected:
    AdsTest() : scenes(app, assets) {}

    // Loads the scene; the ad service answers loads on the next frame unless told otherwise.
    void Load(const std::string& rewardAds, AdMediationSettings settings = Quick()) {
        // The ad service is configured before the scene is adopted, so components that come up
        // with the scene already meet the settings of this test.
        AdMediation::Get().Configure(settings);
        scenes.Adopt(Scene(rewardAds));
        // The scene owns both components; these pointers must not be used once a test has
        // destroyed the Services object.
        manager = scenes.Find<AdManager>();
        analytics = scenes.Find<FakeAnalytics>();
    }
    // Loads take no waiting time and a shown ad lasts one second. Tests that watch an ad step 90
    // frames, 1.5 seconds at 60 frames a second, which leaves room for the delayed payment and the
    // next load.
    static AdMediationSettings Quick() {
        AdMediationSettings s;
        s.loadSeconds = 0;
        s.showSeconds = 1;
        return s;
    }
    RewardAd* Ad(const std::string& object) { return app.CurrentScene()->Find(object)->GetComponent<RewardAd>(); }
    double Now() const { return app.GetTime().time; }

    Application app;
    Engine::Assets::AssetDatabase assets;
    SceneTexts scenes;
    AdManager* manager = nullptr;
    FakeAnalytics* analytics = nullptr;
};

TEST_F(AdsTest, InitializeTwiceSubscribesOnceAndAnnouncesOnce) {
    Load("");
    int initialized = 0, loaded = 0;
    auto a = manager->Initialized().Connect([&] { ++initialized; });
    auto b = manager->AdLoaded().Connect([&](const std::string&) { ++loaded; });
    manager->Initialize();
    manager->Initialize();
    // The scene has no placement, so this single load reaches the counter only through the
    // manager. A second subscription left by the repeated Initialize would count it twice.
    AdMediation::Get().LoadRewardedAd("unit");
    app.StepFrames(2);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdsTest, SkipAdsTurnsOnOnceAndNeverOff) {
    Load("");
    int changes = 0;
    auto c = manager->SkipAdsChanged().Connect([&] { ++changes; });
    manager->EnableSkipAds();
    // The second call finds the flag already set and must not announce a change again.
    manager->EnableSkipAds();
    EXPECT_TRUE(manager->SkipAds());
    EXPECT_EQ(changes, 1);
}

TEST_F(AdsTest, PlacementsStartLoadingWhenTheServiceStarts) {
    Load(Placement("Frenzy", "rw-frenzy"));
    EXPECT_EQ(AdMediation::Get().LoadRequests("rw-frenzy"), 0) << "nothing before the ad service starts";
    manager->Initialize();
    app.StepFrames(2);
    EXPECT_TRUE(Ad("Frenzy")->AdIsReady());
    EXPECT_EQ(analytics->adEvents, (std::vector<std::string>{"request rw-frenzy", "loaded rw-frenzy"}));
}

// The delay doubles with each failure, from 2 seconds up to a cap of 64. Eight failures take 2 + 4
// + 8 + 16 + 32 + 64 + 64 + 64 = 254 seconds, which is why the loop allows 260.
TEST_F(AdsTest, RetriesFailedLoadsAfterTwoToSixtyFourSecondsOfGameTime) {
    AdMediationSettings s = Quick();
    s.failLoads = 8;
    Load(Placement("Crates", "rw-crates"), s);
    std::vector<double> failures, requests;
    auto f =
        manager->AdLoadFailed().Connect([&](const std::string&, const std::string&) { failures.push_back(Now()); });
    manager->Initialize();
    // The first load is requested inside Initialize and is already included in this number. The
    // list of requests therefore holds retries only, and requests[i] is the answer to failures[i].
    int seen = AdMediation::Get().LoadRequests("rw-crates");
    for (int frame = 0; frame < 60 * 260 && requests.size() < 8; ++frame) {
        app.Step(1.0 / 60);
        if (AdMediation::Get().LoadRequests("rw-crates") != seen) {
            seen = AdMediation::Get().LoadRequests("rw-crates");
            requests.push_back(Now());
        }
    }
    const std::vector<double> delays{2, 4, 8, 16, 32, 64, 64};
    ASSERT_GE(requests.size(), delays.size());
    // Retries can only be noticed at a frame, so the tolerance is one and a half frames instead of
    // an exact match.
    for (size_t i = 0; i < delays.size(); ++i)
        EXPECT_NEAR(requests[i] - failures[i], delays[i], 1.5 / 60) << "retry " << i + 1;
    // The loop stops in the frame of the eighth retry, before that load is answered. Its success
    // would set the count back to 0.
    EXPECT_EQ(Ad("Crates")->RetryAttempt(), 8);
}

TEST_F(AdsTest, ASuccessfulLoadResetsTheRetryCount) {
    AdMediationSettings s = Quick();
    s.failLoads = 2;
    Load(Placement("Crates", "rw-crates"), s);
    manager->Initialize();
    app.StepFrames(2);
    EXPECT_EQ(Ad("Crates")->RetryAttempt(), 1);
    // The two retries come 2 and then 4 seconds after their failures, so seven seconds cover the
    // third load, which succeeds.
    app.StepFrames(60 * 7);
    EXPECT_TRUE(Ad("Crates")->AdIsReady());
    EXPECT_EQ(Ad("Crates")->RetryAttempt(), 0);
}

TEST_F(AdsTest, RetriesWaitWhileTheGameIsPaused) {
    AdMediationSettings s = Quick();
    s.failLoads = 1;
    Load(Placement("Crates", "rw-crates"), s);
    manager->Initialize();
    app.StepFrames(2);
    app.SetTimeScale(0);
    // Ten seconds of frames go by while game time stands still. A delay measured in real time
    // would have run out after two and sent the second request.
    app.StepFrames(60 * 10);
    EXPECT_EQ(AdMediation::Get().LoadRequests("rw-crates"), 1);
    app.SetTimeScale(1);
    // The full two seconds still have to pass after the pause, with two frames to spare for the
    // timer to be noticed.
    app.StepFrames(60 * 2 + 2);
    EXPECT_EQ(AdMediation::Get().LoadRequests("rw-crates"), 2);
}

TEST_F(AdsTest, AnAdFreePlayerIsPaidAtOnceWithoutAnAd) {
    Load(Placement("Gold", "rw-gold"));
    manager->Initialize();
    app.StepFrames(2);
    // An ad has been loaded by now and its events are recorded. Clearing them means that any event
    // found later was caused by ShowAd.
    analytics->adEvents.clear();
    manager->EnableSkipAds();
    int successes = 0;
    auto c = Ad("Gold")->AdSuccess().Connect([&] { ++successes; });
    // No frame is stepped after this call, so the payment cannot depend on a timer, unlike the one
    // after a watched ad.
    Ad("Gold")->ShowAd();
    EXPECT_EQ(successes, 1) << "in the same call";
    EXPECT_FALSE(AdMediation::Get().IsShowing());
    EXPECT_TRUE(analytics->adEvents.empty());
}

// The order matters: skipping is on before the manager starts, so the placement is never
// initialised. It still reports itself ready, because such a player can be paid without a loaded
// ad.
TEST_F(AdsTest, ASkippingPlayerFromTheStartNeverLoads) {
    Load(Placement("Gold", "rw-gold"));
    manager->EnableSkipAds();
    manager->Initialize();
    app.StepFrames(2);
    EXPECT_FALSE(Ad("Gold")->IsInitialized());
    EXPECT_EQ(AdMediation::Get().LoadRequests("rw-gold"), 0);
    EXPECT_TRUE(Ad("Gold")->AdIsReady());
}

TEST_F(AdsTest, AWatchedAdPaysAFifthOfASecondAfterTheRewardAndCountsAsWatched) {
    Load(Placement("Gold", "rw-gold"));
    manager->Initialize();
    app.StepFrames(2);
    // The value -1 stands for an event that was not heard; the assertion below stops the test
    // before a difference is taken from it.
    double rewardAt = -1, successAt = -1;
    int watched = 0;
    auto a = manager->AdReceivedReward().Connect([&](const std::string&) { rewardAt = Now(); });
    auto b = Ad("Gold")->AdSuccess().Connect([&] { successAt = Now(); });
    auto c = manager->AdWatched().Connect([&] { ++watched; });
    Ad("Gold")->ShowAd();
    app.StepFrames(90);
    ASSERT_GE(rewardAt, 0);
    // The payment follows the reward callback by 0.2 seconds, give or take one and a half frames.
    EXPECT_NEAR(successAt - rewardAt, 0.2, 1.5 / 60);
    EXPECT_EQ(watched, 1);
    // The last two entries are a new request and its load: closing the ad fetches the next one
    // without a call from outside.
    EXPECT_EQ(analytics->adEvents,
              (std::vector<std::string>{"request rw-gold", "loaded rw-gold", "show rw-gold", "rewardReceived rw-gold",
                                        "request rw-gold", "loaded rw-gold"}))
        << "a closed ad is replaced";
}

TEST_F(AdsTest, ShowingWithoutALoadedAdDoesNothing) {
    AdMediationSettings s = Quick();
    // Far longer than the ten frames stepped below, so the load is still pending when ShowAd is
    // called. The call must then raise neither success nor failure.
    s.loadSeconds = 100;
    Load(Placement("Gold", "rw-gold"), s);
    manager->Initialize();
    int events = 0;
    auto a = Ad("Gold")->AdSuccess().Connect([&] { ++events; });
    auto b = Ad("Gold")->AdFailed().Connect([&] { ++events; });
    Ad("Gold")->ShowAd();
    app.StepFrames(10);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(AdMediation::Get().IsShowing());
}

TEST_F(AdsTest, ADisplayFailureIsAnnouncedAndReloadsAtOnce) {
    AdMediationSettings s = Quick();
    s.failDisplay = true;
    Load(Placement("Gold", "rw-gold"), s);
    manager->Initialize();
    app.StepFrames(2);
    int failed = 0;
    auto a = Ad("Gold")->AdFailed().Connect([&] { ++failed; });
    Ad("Gold")->ShowAd();
    app.StepFrames(1);
    EXPECT_EQ(failed, 1);
    // The first request came from the start and the second follows the failed display within one
    // frame. A display failure does not wait for the delay that failed loads use.
    EXPECT_EQ(AdMediation::Get().LoadRequests("rw-gold"), 2);
}

TEST_F(AdsTest, CallbacksOfAnotherUnitChangeNothing) {
    Load(Placement("Gold", "rw-gold"));
    manager->Initialize();
    app.StepFrames(2);
    analytics->adEvents.clear();
    int loaded = 0;
    auto a = Ad("Gold")->AdLoaded().Connect([&] { ++loaded; });
    // The manager's events reach all placements and carry the unit id as an argument, so each
    // placement has to compare it with its own id before it reacts.
    manager->AdLoadFailed().Raise(std::string("rw-other"), std::string("No fill"));
    manager->AdLoaded().Raise(std::string("rw-other"));
    manager->AdReceivedReward().Raise(std::string("rw-other"));
    // Three seconds are longer than the first retry delay of two, so a retry started by mistake
    // for the other unit would show up as a recorded request.
    app.StepFrames(60 * 3);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(Ad("Gold")->RetryAttempt(), 0);
    EXPECT_TRUE(analytics->adEvents.empty());
}

TEST_F(AdsTest, AnEmptyAdUnitNeverLoadsOrReportsARequest) {
    Load(Placement("Nothing", ""));
    manager->Initialize();
    app.StepFrames(2);
    EXPECT_TRUE(analytics->adEvents.empty());
    EXPECT_EQ(AdMediation::Get().LoadRequests(""), 0);
}

TEST_F(AdsTest, TwoPlacementsOfOneUnitBothHearItButOnlyTheFirstCountsAsWatched) {
    Load(Placement("First", "rw-shared") + Placement("Second", "rw-shared"));
    manager->Initialize();
    app.StepFrames(2);
    int loadedFirst = 0, loadedSecond = 0, watched = 0;
    auto a = Ad("First")->AdLoaded().Connect([&] { ++loadedFirst; });
    auto b = Ad("Second")->AdLoaded().Connect([&] { ++loadedSecond; });
    auto c = manager->AdWatched().Connect([&] { ++watched; });
    // Both listeners were connected after the real loads had finished, so the counters see this
    // event alone.
    manager->AdLoaded().Raise(std::string("rw-shared"));
    EXPECT_EQ(loadedFirst, 1);
    EXPECT_EQ(loadedSecond, 1);
    // Success is raised by hand to test the manager's bookkeeping without showing an ad. The
    // manager keeps one entry per unit id and follows the placement registered first, so a success
    // of the second one is paid but not counted as watched.
    Ad("Second")->AdSuccess().Raise();
    EXPECT_EQ(watched, 0);
    Ad("First")->AdSuccess().Raise();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(manager->RegisteredAdUnits().size(), 1u);
}

TEST_F(AdsTest, ReportsRevenueToTheAttributionThenToItsListeners) {
    Load(Placement("Gold", "rw-gold"));
    manager->Initialize();
    app.StepFrames(2);
    auto& recorder = Engine::Platform::AnalyticsRecorder::Get();
    std::vector<std::string> order;
    Game::Abstraction::RevenuePaidEventArgs received;
    auto c = manager->AdRevenuePaid().Connect([&](const Game::Abstraction::RevenuePaidEventArgs& args) {
        // Copies the attribution calls recorded up to this moment and then adds its own mark. If
        // the manager told its listeners first, the mark would stand in the list without the two
        // calls before it.
        for (const auto& r : recorder.Records())
            if (r.sdk == "attribution") order.push_back(r.call);
        order.push_back("AdRevenuePaid");
        received = args;
    });
    Ad("Gold")->ShowAd();
    app.StepFrames(90);
    EXPECT_EQ(order, (std::vector<std::string>{"trackAdRevenue", "trackEvent", "AdRevenuePaid"}));
    // The expected values are read from the same settings the service was configured with, so the
    // test follows a change of the defaults.
    EXPECT_DOUBLE_EQ(received.revenue, Quick().revenue);
    EXPECT_EQ(received.platform, AdManager::SdkNameCached);
    EXPECT_EQ(received.networkName, Quick().networkName);
    EXPECT_EQ(received.adUnitIdentifier, "rw-gold");
    EXPECT_EQ(received.adFormat, Quick().adFormat);
    const auto events = recorder.Find("attribution", "trackEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->data["token"], "zq0025");
    EXPECT_EQ(events[0]->data["currency"], "USD");
}

TEST_F(AdsTest, AFailingAttributionReportStillReachesTheListeners) {
    Load(Placement("Gold", "rw-gold"));
    manager->Initialize();
    app.StepFrames(2);
    // The attribution report comes before the listeners, so its failure has to be caught and
    // logged there or the event would never be raised.
    Engine::Platform::AttributionSdk::Get().SetFailing(true);
    Engine::Core::LogCapture log;
    int paid = 0;
    auto c = manager->AdRevenuePaid().Connect([&](const auto&) { ++paid; });
    Ad("Gold")->ShowAd();
    app.StepFrames(90);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "attribution service unavailable"));
}

TEST_F(AdsTest, AListenerThatThrowsOnRevenueIsLogged) {
    Load(Placement("Gold", "rw-gold"));
    manager->Initialize();
    app.StepFrames(2);
    Engine::Core::LogCapture log;
    // The listener throws while the service is reporting revenue during a frame. The manager has
    // to catch it and log its message, so that the exception does not reach the application loop.
    auto c = manager->AdRevenuePaid().Connect([](const auto&) { throw std::runtime_error("listener broke"); });
    Ad("Gold")->ShowAd();
    app.StepFrames(90);
    EXPECT_TRUE(log.Contains("Error while invoking RewardedOnOnAdRevenuePaidEvent - Message:listener broke"));
    EXPECT_FALSE(app.QuitRequested());
}

// The ad service is reached through a static accessor and outlives the scene. A connection left
// behind would call into a destroyed component at the next ad event, so the listener counts must
// fall to zero.
TEST_F(AdsTest, ThePlacementsLetGoOfTheServiceWhenDestroyed) {
    Load(Placement("Gold", "rw-gold"));
    manager->Initialize();
    app.StepFrames(2);
    app.CurrentScene()->Destroy(*app.CurrentScene()->Find("Gold"));
    app.CurrentScene()->Destroy(*app.CurrentScene()->Find("Services"));
    app.StepFrames(1);
    EXPECT_EQ(AdMediation::Get().RewardedAdLoaded().Count(), 0u);
    EXPECT_EQ(AdMediation::Get().RewardedAdRevenuePaid().Count(), 0u);
}

// ---- The ad service's start ----------------------------------------------------------------

struct StartCase {
    const char* name;
    // Whether the service replies at all; without a reply, the success value below is not checked.
    // The last field is the expected result: whether the routine finishes.
    bool answer;
    bool succeeds;
    bool ends;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// StartCase. Failures then show the name of the case instead of its raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from the plain test class, so the parameter comes in through the
// separate interface and the application and scene helpers can be reused.
class AdsSdkStart : public AdsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AdsSdkStart, EndsOnlyOnceTheServiceHasAnswered) {
    const StartCase& c = GetParam();
    AdMediationSettings s;
    s.answerStart = c.answer;
    s.startSucceeds = c.succeeds;
    AdMediation::Get().Configure(s);
    scenes.Adopt(R"({"name": "Start", "objects": [
      {"name": "Scene", "components": [{"type": "SceneController"}]},
      {"name": "Ads", "components": [{"type": "AdsSdkInitializer"}]}]})");
    auto* sdk = scenes.Find<Game::Ads::AdsSdkInitializer>();
    // The routine is driven by the frames of the application and is still waiting right after it
    // is started.
    Engine::Core::RoutineHandle run = sdk->StartRoutine(sdk->Initialize(0, "player-9"));
    EXPECT_TRUE(run.IsRunning());
    app.Step(1.0 / 60);  // the service answers in this frame
    EXPECT_EQ(sdk->IsInitialized(), c.answer);
    EXPECT_TRUE(run.IsRunning()) << "the routine checks once a frame, from the next one";
    // Ten seconds at 60 frames a second: long enough to show that a service that never answers
    // keeps the routine waiting. A failed start is also an answer and lets it end.
    app.StepFrames(600);
    EXPECT_EQ(!run.IsRunning(), c.ends);
    EXPECT_EQ(sdk->Result().has_value(), c.answer);
    // Without an answer the result is empty and must not be dereferenced.
    if (c.answer) {
        EXPECT_EQ(sdk->Result()->success, c.succeeds);
    }
    // Checked in all cases, since the user id is handed over before any answer and does not depend
    // on it.
    EXPECT_EQ(AdMediation::Get().UserId(), "player-9");
}

// The last argument turns the case names into test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ads, AdsSdkStart,
                         ::testing::Values(StartCase{"Started", true, true, true},
                                           StartCase{"FailedStartStillEnds", true, false, true},
                                           StartCase{"NoAnswerNeverEnds", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
