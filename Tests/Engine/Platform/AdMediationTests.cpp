// The local ad-mediation stand-in: start, loads, the order of a shown ad's callbacks, failures
// on request, and the overlay's close button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/AdMediation.h"

using namespace Engine::Platform;
using Engine::Core::Application;
using Engine::Core::Connection;

namespace {

// Gives each test an app, a configured mediation and, once Listen is called, a list of the
// callbacks in the order they arrive. Tests ask for something, step the app, and compare the list.
class Mediation : public ::testing::Test {
protected:
    // The app member is already built when this body runs. A test that calls Configure again
    // starts from a fresh AdMediationSettings, so it does not inherit these times, the revenue or
    // the network name.
    Mediation() {
        AdMediationSettings s;
        s.loadSeconds = 0.5;
        s.showSeconds = 2;
        s.revenue = 0.03;
        s.networkName = "TestNetwork";
        Configure(s);
    }
    void Configure(const AdMediationSettings& s) { sdk().Configure(s); }
    AdMediation& sdk() { return AdMediation::Get(); }
    // Turns each callback into a short text in calls. Call it before the request whose answers are
    // to be seen; what was announced earlier is not in the list.
    void Listen() {
        // The lambda holds only the fixture pointer, so each handler below can keep its own copy
        // of it.
        auto add = [this](std::string what) { calls.push_back(std::move(what)); };
        c.push_back(sdk().StartFinished().Connect(
            [add](const MediationConfiguration& m) { add(std::string("started ") + (m.success ? "ok" : "failed")); }));
        c.push_back(
            sdk().RewardedAdLoaded().Connect([add](const std::string& u, const AdInfo&) { add("loaded " + u); }));
        c.push_back(sdk().RewardedAdLoadFailed().Connect(
            [add](const std::string& u, const AdError& e) { add("loadFailed " + u + " " + e.message); }));
        c.push_back(
            sdk().RewardedAdDisplayed().Connect([add](const std::string& u, const AdInfo&) { add("displayed " + u); }));
        c.push_back(
            sdk().RewardedAdClicked().Connect([add](const std::string& u, const AdInfo&) { add("clicked " + u); }));
        c.push_back(sdk().RewardedAdReceivedReward().Connect(
            [add](const std::string& u, const AdReward&, const AdInfo&) { add("reward " + u); }));
        c.push_back(sdk().RewardedAdRevenuePaid().Connect([add](const std::string& u, const AdInfo& i) {
            // std::to_string writes six decimals, which is why a revenue of 0.03 is expected as
            // 0.030000.
            add("revenue " + u + " " + i.networkName + " " + std::to_string(i.revenue));
        }));
        c.push_back(
            sdk().RewardedAdHidden().Connect([add](const std::string& u, const AdInfo&) { add("hidden " + u); }));
        c.push_back(
            sdk().RewardedAdDisplayFailed().Connect([add](const std::string& u, const AdError& e, const AdInfo&) {
                add("displayFailed " + u + " " + e.message);
            }));
    }
    // Counts 60 frames as a second. Adding 0.5 rounds to the nearest frame, so a product that
    // lands just under a whole number, such as 113.999, does not lose a frame in the cast.
    void Seconds(double s) { app.StepFrames(static_cast<int>(s * 60 + 0.5)); }

    Application app;
    std::vector<std::string> calls;
    // Keeps the connections for the whole test. Declared last, it is destroyed first, before the
    // calls list that the handlers write to.
    std::vector<Connection> c;
};

TEST_F(Mediation, AnswersItsStartOnTheNextFrame) {
    Listen();
    sdk().Initialize();
    // Initialize must not call back from within itself; the answer belongs to the next step.
    EXPECT_TRUE(calls.empty());
    app.Step(1.0 / 60);
    EXPECT_EQ(calls, std::vector<std::string>{"started ok"});
    EXPECT_TRUE(sdk().IsInitialized());
}

TEST_F(Mediation, CanBeToldNeverToAnswer) {
    AdMediationSettings s;
    s.answerStart = false;
    Configure(s);
    Listen();
    sdk().Initialize();
    // 3600 frames without an answer stand for never.
    Seconds(60);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Mediation, ShowsALoadedAdWithItsCallbacksInOrder) {
    Listen();
    sdk().LoadRewardedAd("u");
    // Loading takes 0.5 seconds: after 24 frames (0.4 s) the ad is still missing, and after 12
    // more (0.6 s) it is there.
    Seconds(0.4);
    EXPECT_FALSE(sdk().IsRewardedAdReady("u"));
    Seconds(0.2);
    EXPECT_TRUE(sdk().IsRewardedAdReady("u"));
    sdk().ShowRewardedAd("u");
    EXPECT_FALSE(sdk().IsRewardedAdReady("u")) << "a shown ad is used up";
    // The ad shows for 2 seconds. At 1.9 it has only been displayed; the next 0.2 pass the end,
    // and reward, revenue and hidden follow in that order.
    Seconds(1.9);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded u", "displayed u"}));
    Seconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded u", "displayed u", "reward u", "revenue u TestNetwork 0.030000",
                                               "hidden u"}));
    EXPECT_FALSE(sdk().IsShowing());
}

TEST_F(Mediation, FailsTheFirstLoadsOfEveryUnitWhenToldTo) {
    AdMediationSettings s;
    s.loadSeconds = 0;
    // The count is kept for each unit: a fails twice and loads the third time, while b still fails
    // its first load although a has used up its failures.
    s.failLoads = 2;
    s.loadFailMessage = "Nothing to show";
    Configure(s);
    Listen();
    for (int i = 0; i < 3; ++i) {
        sdk().LoadRewardedAd("a");
        app.Step(1.0 / 60);
    }
    sdk().LoadRewardedAd("b");
    app.Step(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"loadFailed a Nothing to show", "loadFailed a Nothing to show",
                                               "loaded a", "loadFailed b Nothing to show"}));
}

TEST_F(Mediation, RefusesUnitsItIsNotSetUpWith) {
    AdMediationSettings s;
    s.loadSeconds = 0;
    // Naming units turns on the check. The other tests leave the list alone and can load any unit
    // they ask for, such as "u".
    s.adUnits = {"known"};
    Configure(s);
    Listen();
    sdk().LoadRewardedAd("known");
    sdk().LoadRewardedAd("stranger");
    app.Step(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded known", "loadFailed stranger Unknown ad unit stranger"}));
}

TEST_F(Mediation, FailsADisplayOnRequestOrWithoutAnAd) {
    AdMediationSettings s;
    s.loadSeconds = 0;
    s.failDisplay = true;
    s.displayFailMessage = "Screen busy";
    Configure(s);
    Listen();
    // Nothing is loaded yet, so the answer is the missing ad and not "Screen busy", although
    // failDisplay is already set. The requested failure shows once an ad is ready.
    sdk().ShowRewardedAd("u");
    app.Step(1.0 / 60);
    sdk().LoadRewardedAd("u");
    app.Step(1.0 / 60);
    sdk().ShowRewardedAd("u");
    app.Step(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"displayFailed u No ad is ready for u", "loaded u",
                                               "displayFailed u Screen busy"}));
}

TEST_F(Mediation, IgnoresALoadWhileOneIsPending) {
    sdk().LoadRewardedAd("u");
    sdk().LoadRewardedAd("u");
    // The second call comes before any step, while the first load is still open, so it is not
    // counted as a request.
    EXPECT_EQ(sdk().LoadRequests("u"), 1);
}

TEST_F(Mediation, InTheWindowAnAdWaitsForItsCloseButtonAndClosingEarlyGrantsNothing) {
    sdk().SetInteractive(true);
    Listen();
    const float w = 400, h = 800;
    sdk().LoadRewardedAd("u");
    Seconds(0.6);
    sdk().ShowRewardedAd("u");
    // Half a second into a two second ad, so closing it now is too early for the reward.
    Seconds(0.5);
    Engine::Render::DrawList list;
    sdk().DrawOverlay(list, w, h);
    // Three rectangles of two triangles each.
    EXPECT_EQ(list.TriangleCount(), 6u) << "the cover, the countdown and the close button";
    // A press on the ad away from the button counts as a click and is taken, but leaves the ad
    // open.
    EXPECT_TRUE(sdk().PointerPressed(w / 2, h / 2, w, h));
    // The point (356, 52) in a 400 by 800 view. Closing here leads to hidden without reward or
    // revenue.
    EXPECT_TRUE(sdk().PointerPressed(w - 16 - 28, 24 + 28, w, h)) << "the close button";
    app.Step(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded u", "displayed u", "clicked u", "hidden u"}));

    calls.clear();
    sdk().LoadRewardedAd("u");
    Seconds(0.6);
    sdk().ShowRewardedAd("u");
    // Well past the 2 seconds: reward and revenue have been given by now, but hidden waits for
    // Close.
    Seconds(5);
    EXPECT_TRUE(sdk().IsShowing()) << "it stays up after its reward until closed";
    sdk().Close();
    app.Step(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded u", "displayed u", "reward u", "revenue u TestNetwork 0.030000",
                                               "hidden u"}));
    EXPECT_FALSE(sdk().PointerPressed(1, 1, w, h)) << "no ad, no press taken";
}

// One settings file and what loading it must give. The two null pointers have meanings of their
// own, so they are not the same as empty texts.
struct SettingsCase {
    const char* name;
    const char* text;  // null: no file
    bool answerStart;
    int failLoads;
    const char* warning;  // null: none
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class MediationSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(MediationSettings, AreReadFromTheDataFolderOrFallBackToTheDefaultsWithAWarning) {
    const SettingsCase& c = GetParam();
    // The case name keeps the folders of different cases apart, and clearing the folder first
    // removes what an aborted run left behind.
    const auto folder = std::filesystem::temp_directory_path() / ("academy-ad-settings-" + std::string(c.name));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (c.text) std::ofstream(folder / AdMediationSettings::FileName) << c.text;
    // Has to exist before Load, or the warnings would be missed.
    Engine::Core::LogCapture log;
    const auto s = AdMediationSettings::Load(folder);
    EXPECT_EQ(s.answerStart, c.answerStart);
    EXPECT_EQ(s.failLoads, c.failLoads);
    if (c.warning) {
        // A warning must name the file as well as the reason or the key, so that a person can find
        // the faulty entry.
        EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "ad-mediation.json")) << log.Dump();
        EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, c.warning)) << log.Dump();
    } else {
        EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Warning), 0) << log.Dump();
    }
    std::filesystem::remove_all(folder);
}

// In WrongType the valid answerStart of false is dropped along with the bad loadSeconds: one wrong
// entry brings back the defaults for the whole file. A negative count is no error; -4 becomes 0
// without a warning.
INSTANTIATE_TEST_SUITE_P(
    Platform, MediationSettings,
    ::testing::Values(
        SettingsCase{"NoFile", nullptr, true, 0, nullptr},
        SettingsCase{"Valid", R"({"answerStart": false, "failLoads": 3, "adUnits": ["rw-a"]})", false, 3, nullptr},
        SettingsCase{"NotJson", "{answerStart", true, 0, "settings ignored"},
        SettingsCase{"WrongType", R"({"answerStart": false, "loadSeconds": "soon"})", true, 0, "loadSeconds"},
        SettingsCase{"NegativeCountsAsNone", R"({"failLoads": -4})", true, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
