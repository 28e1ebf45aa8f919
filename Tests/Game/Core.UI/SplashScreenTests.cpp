// The loading splash: hints that advance with the progress, in one pass over both scenes, the
// percentage on the bar, the game scene's start at 55, and the fade-out at 100.
#include <gtest/gtest.h>

#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/UiShellFixture.h"
#include "Game/Core.UI/SplashScreen/SplashScreen.h"
#include "ShellFakes.h"

using namespace ShellTest;
using Game::Core::UI::SplashScreen::SplashScreen;
using Game::Core::UI::SplashScreen::SplashScreenString;

namespace {

// Each number is the last progress its hint covers, the limit included: 20 still shows "first", 30
// and 50 show "second", 55 shows "third". The list runs up to 100, as ReadHints demands of a file.
std::vector<SplashScreenString> Hints() {
    return {{"first", 20}, {"second", 50}, {"third", 100}};
}

class SplashTest : public ::testing::Test {
protected:
    // The document and the hints are set while the object is inactive, so they are in place when
    // SetActive(true) enables the splash. The tests create the fake service they need before they
    // call this. Both Hint() and Bar() work only afterwards, once the document pointer is set.
    SplashScreen& Make(std::vector<SplashScreenString> hints = Hints()) {
        auto& o = ui.Inactive("Splash");
        auto& doc = o.AddComponent<Engine::UI::UiDocument>();
        doc.SetPanelSettingsPath("Panels/Splash.json");
        doc.SetSourceAsset("Splash/Splash.xml");
        auto& s = o.AddComponent<SplashScreen>();
        s.SetStrings(std::move(hints));
        o.SetActive(true);
        ui.Build();
        document = &doc;
        return s;
    }
    std::string Hint() const { return document->RootVisualElement().Q<Engine::UI::Label>("hint_text")->Text(); }
    Engine::UI::ProgressBar& Bar() const {
        return *document->RootVisualElement().Q<Engine::UI::ProgressBar>("progress_bar");
    }

    UiScene ui;
    // The document that Hint() and Bar() read, both without a null check. The two-scene test
    // points it at the second scene's document, so the same helpers then report on the new splash.
    Engine::UI::UiDocument* document = nullptr;
};

}  // namespace

TEST_F(SplashTest, HintsAdvanceWithTheProgressAndTheBarShowsThePercentage) {
    auto& startup = ui.scene.CreateObject("Startup").AddComponent<FakeStartup>();
    Make();
    struct Step {
        int progress;
        const char* hint;
    };
    // The steps pair each limit with a value beyond it: 20 and 50 equal a limit and keep its hint,
    // while 30 and 55 have passed one and move on.
    for (const Step& s : {Step{10, "first"}, Step{20, "first"}, Step{30, "second"}, Step{50, "second"},
                          Step{55, "third"}, Step{80, "third"}}) {
        startup.ProgressionChanged().Raise(s.progress);
        EXPECT_EQ(Hint(), s.hint) << s.progress;
        EXPECT_EQ(Bar().Title(), std::to_string(s.progress) + "%");
        EXPECT_FLOAT_EQ(Bar().Value(), static_cast<float>(s.progress));
    }
}

TEST_F(SplashTest, AJumpSkipsTheHintsInBetween) {
    auto& startup = ui.scene.CreateObject("Startup").AddComponent<FakeStartup>();
    Make();
    startup.ProgressionChanged().Raise(10);
    // 60 lies past both 20 and 50, so a single event has to move the hint by two places, from
    // index 0 to index 2.
    startup.ProgressionChanged().Raise(60);
    EXPECT_EQ(Hint(), "third");
    EXPECT_EQ(SplashScreen::HintIndex(), 2);
}

TEST_F(SplashTest, TheGameScenesSplashStartsAt55AndGoesOnWhereTheStartUpLeftOff) {
    // The limits differ from Hints() so that 55 and 65 fall on different hints: 55 is within "c"
    // (up to 60), 65 is already in "d".
    const std::vector<SplashScreenString> hints{{"a", 20}, {"b", 50}, {"c", 60}, {"d", 100}};
    // The start-up scene's splash gets as far as the second hint.
    auto& startup = ui.scene.CreateObject("Startup").AddComponent<FakeStartup>();
    Make(hints);
    startup.ProgressionChanged().Raise(40);
    EXPECT_EQ(Hint(), "b");

    FakeGameManager* game = nullptr;
    SplashScreen* next = nullptr;
    // The factory captures the test's locals by reference and fills game, next and document when
    // the load calls it. It must therefore run before this test returns, and the ASSERT on both
    // pointers shows that it did.
    ui.app.SetSceneFactory([&](Engine::Core::Application& app, const std::string& name) {
        auto scene = std::make_unique<Engine::Core::Scene>(app, name);
        scene->BeginBuild();
        scene->CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
        game = &scene->CreateObject("Game").AddComponent<FakeGameManager>();
        auto& o = scene->CreateObject("Splash");
        auto& doc = o.AddComponent<Engine::UI::UiDocument>();
        doc.SetSourceAsset("Splash/Splash.xml");
        next = &o.AddComponent<SplashScreen>();
        next->SetStrings(hints);
        document = &doc;
        return scene;
    });
    (void)ui.app.LoadSceneAsync("Game");
    ui.app.StepFrames(2);
    ASSERT_TRUE(game && next);
    // No event has been raised in the new scene, so the splash itself has to supply both the 55
    // and the hint that goes with it.
    EXPECT_EQ(Bar().Title(), "55%") << "before any progress event";
    EXPECT_EQ(Hint(), "c");
    game->InitializationProgressionChanged().Raise(65);
    EXPECT_EQ(Hint(), "d");
    EXPECT_EQ(Bar().Title(), "65%");
}

TEST_F(SplashTest, At100ItFadesOutOverASecondAndGoesASecondLater) {
    auto& game = ui.scene.CreateObject("Game").AddComponent<FakeGameManager>();
    SplashScreen& splash = Make();
    Engine::UI::Element* root = document->RootVisualElement().Q("root");
    game.InitializationProgressionChanged().Raise(100);
    EXPECT_TRUE(splash.IsFading());
    game.InitializationProgressionChanged().Raise(100);  // a second 100 starts no second fade
    // 30 frames are half of the one-second fade, hence an opacity near 0.5. The tolerance of 0.03
    // allows for not quite two frames, each worth about 0.017.
    ui.Frames(30);
    EXPECT_NEAR(root->Resolved().opacity, 0.5f, 0.03f);
    ui.Frames(31);
    EXPECT_FLOAT_EQ(root->Resolved().opacity, 0.0f);
    // 30 + 31 + 55 = 116 frames, about 1.93 s, just short of the two seconds; the 10 frames after
    // the next check make it 126, or 2.1 s. The two lookups thus bracket the moment of removal.
    // Once the object is gone, splash, root and document must not be used.
    ui.Frames(55);
    EXPECT_NE(ui.scene.Find("Splash"), nullptr);
    ui.Frames(10);
    EXPECT_EQ(ui.scene.Find("Splash"), nullptr);
    EXPECT_EQ(ui.System().Find("Splash"), nullptr) << "its document went with it";
    game.InitializationProgressionChanged().Raise(100);  // nobody listens any more
}

TEST_F(SplashTest, WithoutEitherServiceItShowsItsDocumentAndWaits) {
    Make();
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(Bar().Title(), "");
}

TEST_F(SplashTest, TheShippedHintsAreReadFromTheirFile) {
    auto& startup = ui.scene.CreateObject("Startup").AddComponent<FakeStartup>();
    // Make() isn't used here because it would set the hints from code, and this test wants them to
    // come from the file.
    auto& o = ui.Inactive("Splash");
    auto& doc = o.AddComponent<Engine::UI::UiDocument>();
    doc.SetSourceAsset("Splash/Splash.xml");
    auto& splash = o.AddComponent<SplashScreen>();
    splash.SetHintsFile("Splash/Hints.json");
    o.SetActive(true);
    ui.Build();
    // An ASSERT, since back() and front() below need a list that isn't empty. A last limit of at
    // least 100 leaves no progress without a hint.
    ASSERT_GE(splash.Strings().size(), 2u);
    EXPECT_GE(splash.Strings().back().loadingProgression, 100);
    // 10 has to lie within the first hint, so the shipped file must keep its first limit at 10 or
    // above.
    startup.ProgressionChanged().Raise(10);
    EXPECT_EQ(doc.RootVisualElement().Q<Engine::UI::Label>("hint_text")->Text(), splash.Strings().front().text);
}

TEST(SplashHints, AHintsFileThatBreaksTheRulesIsRejectedWithItsPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // One case for each rule: the top level must be a list, each hint needs its
    // loadingProgression, limits must not fall from one hint to the next (50, then 40), and the
    // last must reach 100 (90 does not). Hints are counted from 0 in the messages, so the fall is
    // reported at hint 1.
    const Case cases[] = {
        {"{}", "expected a list of hints"},
        {"[{\"text\": \"a\"}]", "hint 0"},
        {"[{\"text\": \"a\", \"loadingProgression\": 50}, {\"text\": \"b\", \"loadingProgression\": 40}]",
         "hint 1: loadingProgression must not fall"},
        {"[{\"text\": \"a\", \"loadingProgression\": 90}]", "at least 100"},
    };
    for (const Case& c : cases) {
        std::vector<SplashScreenString> out;
        std::string error;
        EXPECT_FALSE(SplashScreen::ReadHints(c.text, "UI/Hints.json", out, error)) << c.text;
        EXPECT_NE(error.find("UI/Hints.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
