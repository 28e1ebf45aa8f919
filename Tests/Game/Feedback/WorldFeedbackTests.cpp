// The shipped world feedback fragment (world and canvas resource popups, the tap mark and emotion bubbles) loaded with the shipped
// data inside a scene of fakes: what a popup reads, when it sounds, how long it lives, what a
// reused popup does, the tap mark's pool and lifetime, and the bubbles' lifetimes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Framework/Core/Identifier.h"
#include "Game/Feedback/ClickFeedback.h"
#include "Game/Feedback/ClickFeedbackManager.h"
#include "Game/Feedback/EmoticonFeedback.h"
#include "Game/Feedback/EmoticonFeedbackManager.h"
#include "Game/Feedback/ResourcesFeedback.h"
#include "Game/Feedback/ResourcesFeedbackManager.h"
#include "Game/Feedback/ResourcesUiFeedback.h"
#include "Game/Feedback/ResourcesUiFeedbackManager.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeCamera.h"
#include "Game/Support/FakeGameManager.h"
#include "Game/Support/ShippedAssets.h"

namespace {

using Engine::Core::Color;
using Engine::Core::Vec3;
using Framework::Abstraction::SfxEnum;
using Game::Feedback::ClickFeedback;
using Game::Feedback::ClickFeedbackManager;
using Game::Feedback::EmoticonFeedback;
using Game::Feedback::EmoticonFeedbackManager;
using Game::Abstraction::Student::StudentEmotion;
using Game::Feedback::ResourcesFeedback;
using Game::Feedback::ResourcesFeedbackManager;

// One step is a sixtieth of a second, so a count of frames divided by 60 gives the seconds passed:
// 90 frames are 1.5 s.
constexpr double Frame = 1.0 / 60.0;

// A resource with its own colours and no icon.
class ColouredResource final : public Game::Abstraction::IResource {
public:
    const Framework::Abstraction::IIdentifier& Identifier() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& SimpleName() const override { return name; }
    const std::string& Description() const override { return name; }
    Engine::Render::Sprite* Icon() const override { return nullptr; }
    Engine::Render::Sprite* IconDisabled() const override { return nullptr; }
    // The popup test compares the label's colour with this one. The outline colour below is not
    // compared by any test here.
    Color TextColor() const override { return {0.9f, 0.7f, 0.2f, 1}; }
    Color TextOutlineColor() const override { return {0.4f, 0.3f, 0, 1}; }
    bool IsCrossRegion() const override { return false; }

private:
    Framework::Core::Identifier id{"Gold"};
    std::string name = "Gold";
};

// The fragment beside the fakes of the services it resolves, with a main camera looking at the
// origin (10 units high, 5.6 wide).
constexpr const char* FeedbackScene = R"({"name": "Game", "objects": [
  {"name": "Services", "components": [{"type": "SceneController"}, {"type": "FeedbackTestAudio"},
    {"type": "FeedbackTestCamera"}, {"type": "FeedbackTestGameManager"}, {"type": "FeedbackTestInput"}]},
  {"name": "Cameras", "children": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]}]},
  {"include": "Parts/Feedback.Game.json"}
]})";

// The asset database is loaded once for the suite, while each test gets its own application and
// scene from the constructor. Popups, pools and recorded sounds therefore start afresh in every
// test. The raw pointers to managers and fakes are borrowed from that scene and are good only
// while it lives.
class WorldFeedback : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // `release()` hands the database over to a plain static pointer, so nothing frees it until
        // `TearDownTestSuite` does.
        assets = GameTestSupport::LoadShippedAssets().release();
        auto& r = Engine::Assets::TypeRegistry::Instance();
        // These names must match the "type" strings in `FeedbackScene`, and they have to be
        // registered before the constructor loads that scene.
        r.RegisterComponent<GameTestSupport::FakeAudioManager>("FeedbackTestAudio");
        r.RegisterComponent<GameTestSupport::FakeCamera>("FeedbackTestCamera");
        r.RegisterComponent<GameTestSupport::FakeGameManager>("FeedbackTestGameManager");
        r.RegisterComponent<InteractionTests::FakeInputManager>("FeedbackTestInput");
    }
    // Runs after the last test's fixture is gone, so no application still uses the database when
    // it is deleted.
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    WorldFeedback() {
        Engine::Assets::SceneLoader loader(*assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        app.AdoptScene(loader.LoadText(app, FeedbackScene, "Scenes/Game.json"));
        auto& scene = *app.CurrentScene();
        audio = scene.FindFirst<GameTestSupport::FakeAudioManager>();
        gameManager = scene.FindFirst<GameTestSupport::FakeGameManager>();
        input = scene.FindFirst<InteractionTests::FakeInputManager>();
        popups = scene.FindFirst<ResourcesFeedbackManager>();
        taps = scene.FindFirst<ClickFeedbackManager>();
        bubbles = scene.FindFirst<EmoticonFeedbackManager>();
        // The fake does not find the camera by itself in this scene; it is given the real one
        // here, after loading. Neither lookup is checked for null, so renaming "Cameras/Main
        // Camera" in the scene text breaks the constructor of every test in the suite.
        scene.FindFirst<GameTestSupport::FakeCamera>()->main = scene.Find("Cameras/Main Camera")->GetComponent<Engine::Render::Camera>();
    }

    // The popups shown now (the template stays inactive).
    std::vector<ResourcesFeedback*> Shown() const {
        // Without a second argument `FindAll` passes over inactive objects, so popups waiting in
        // the pool are not counted. The test of the pool's size passes true to get those as well.
        std::vector<ResourcesFeedback*> all;
        app.CurrentScene()->FindAll(all);
        return all;
    }
    std::vector<ClickFeedback*> Marks() const {
        std::vector<ClickFeedback*> all;
        app.CurrentScene()->FindAll(all);
        return all;
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    Engine::Core::Application app;
    GameTestSupport::FakeAudioManager* audio = nullptr;
    GameTestSupport::FakeGameManager* gameManager = nullptr;
    InteractionTests::FakeInputManager* input = nullptr;
    ResourcesFeedbackManager* popups = nullptr;
    ClickFeedbackManager* taps = nullptr;
    EmoticonFeedbackManager* bubbles = nullptr;
    ColouredResource gold;
};

TEST_F(WorldFeedback, ThePopupReadsPlusTheCountInPlainDigitsInTheResourcesColours) {
    ASSERT_NE(popups, nullptr);
    struct Case {
        uint64_t count;
        const char* text;
    };
    // The larger counts pin the plain format: 1500 has no thousands separator and 1234567 is not
    // shortened. Zero still gets its plus sign.
    for (const Case& c : {Case{0, "+0"}, Case{1500, "+1500"}, Case{1234567, "+1234567"}}) {
        popups->Show({1, 2, 0}, &gold, c.count, SfxEnum::None);
        auto shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        auto* label = shown[0]->Label();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->Color(), gold.TextColor());
        EXPECT_EQ(shown[0]->GetTransform().Position(), (Vec3{1, 2, 0}));
        // 1.5 s is longer than a popup lives, so the next count starts with no popup on show and
        // the check for exactly one stays meaningful.
        app.StepFrames(90, Frame);  // back in the pool
        ASSERT_TRUE(Shown().empty()) << c.text;
    }
}

TEST_F(WorldFeedback, TheSoundPlaysAFrameLaterOnlyForAPopupInsideTheMainCamerasView) {
    struct Case {
        Vec3 position;
        SfxEnum sfx;
        bool heard;
    };
    // The camera sees x from about -2.8 to 2.8 and y from -5 to 5. So x = 40 lies beyond the right
    // edge and y = -30 below the bottom one, while the last case is in full view but asks for no
    // sound.
    for (const Case& c : {Case{{0, 0, 0}, SfxEnum::Tuition, true}, Case{{40, 0, 0}, SfxEnum::Tuition, false},
                          Case{{0, -30, 0}, SfxEnum::Tuition, false}, Case{{0, 0, 0}, SfxEnum::None, false}}) {
        // The fake keeps adding to one list for the whole test, so each case has to empty it
        // first.
        audio->sounds.clear();
        popups->Show(c.position, &gold, 10, c.sfx);
        EXPECT_TRUE(audio->sounds.empty()) << "a sound at the showing itself";
        app.StepFrames(1, Frame);
        EXPECT_EQ(audio->sounds, c.heard ? std::vector<SfxEnum>{SfxEnum::Tuition} : std::vector<SfxEnum>{})
            << c.position.x << ", " << c.position.y;
        // Animated and recycled all the same.
        ASSERT_EQ(Shown().size(), 1u);
        // The sound came in the first frame. Running the rest of the popup's life shows that it is
        // not played again, neither while animating nor on the way back to the pool.
        app.StepFrames(90, Frame);
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(audio->sounds.size(), c.heard ? 1u : 0u) << "a second sound";
    }
}

// The steps add up to 20, 54, 59 and 62 frames. A frame plus a second is 61 frames, so the popup
// must still be active at 59 (0.98 s) and away at 62 (1.03 s).
TEST_F(WorldFeedback, APopupScalesInRisesAndGoesBackAFramePlusASecondAfterShowing) {
    popups->Show({0, 1, 0}, &gold, 5, SfxEnum::None);
    auto* popup = Shown().at(0);
    // Checked before any step: the showing itself sets the scale to zero, so the popup is not seen
    // at full size for a frame. `at(0)` above throws if nothing was shown, which fails the test
    // cleanly.
    EXPECT_FLOAT_EQ(popup->Container()->LocalScale().x, 0);
    app.StepFrames(20, Frame);  // 0.33 s: scaled in, holding
    EXPECT_NEAR(popup->Container()->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(popup->GetTransform().Position().y, 1, 1e-4);
    EXPECT_FLOAT_EQ(popup->Label()->Alpha(), 1);
    app.StepFrames(34, Frame);  // 0.9 s: rising and fading
    // It was placed at y = 1, so by now it has risen by more than half a unit.
    EXPECT_GT(popup->GetTransform().Position().y, 1.5f);
    EXPECT_LT(popup->Label()->Alpha(), 1);
    app.StepFrames(5, Frame);  // short of a frame and a second
    EXPECT_TRUE(popup->Object().ActiveSelf());
    app.StepFrames(3, Frame);
    // The pointer may still be read here because the pool only deactivates the popup and keeps the
    // object.
    EXPECT_FALSE(popup->Object().ActiveSelf());
    EXPECT_FALSE(popup->IsAnimating()) << "a popup put away keeps no sequence";
}

// The pool hands the same popup out again before its first animation would have ended (1.4 s):
// the old sequence must neither hide it nor move it.
TEST_F(WorldFeedback, AReusedPopupIsNeverHiddenByItsPreviousSequence) {
    popups->Show({0, 0, 0}, &gold, 1, SfxEnum::None);
    auto* first = Shown().at(0);
    // 62 frames are just past the 61 a popup lives, so it is idle again while its first sequence,
    // 1.4 s or 84 frames long, would have 22 frames left to run.
    app.StepFrames(62, Frame);
    ASSERT_FALSE(first->Object().ActiveSelf());
    // The new place differs from the first in both x and y, so any movement left over from the old
    // sequence would show in the position checks below.
    popups->Show({2, -3, 0}, &gold, 2, SfxEnum::None);
    auto* again = Shown().at(0);
    ASSERT_EQ(again, first) << "the pool hands back its idle popup";
    EXPECT_FLOAT_EQ(again->Container()->LocalScale().x, 0) << "the animation restarts";
    EXPECT_FLOAT_EQ(again->Label()->Alpha(), 1);
    // Frame 85: past the first sequence's end (1.4 s), while the new one still holds (0.38 s).
    app.StepFrames(23, Frame);
    EXPECT_TRUE(again->Object().ActiveSelf());
    EXPECT_NEAR(again->GetTransform().Position().y, -3, 1e-4) << "still holding where it was placed";
    EXPECT_NEAR(again->GetTransform().Position().x, 2, 1e-4);
    EXPECT_FLOAT_EQ(again->Label()->Alpha(), 1);
    // 23 + 40 = 63 frames since the second showing, past its own 61, so now it goes away on its
    // own time.
    app.StepFrames(40, Frame);
    EXPECT_FALSE(again->Object().ActiveSelf());
}

TEST_F(WorldFeedback, MoreThanTwentyPopupsAllShowAndThePoolKeepsTwenty) {
    // The popups stand from x = 0 to x = 2.4, inside the view's right edge at about 2.8. That is
    // why all 25 sounds are expected; a wider spacing would push some out of view and silence
    // them.
    for (int i = 0; i < 25; ++i) popups->Show({0.1f * static_cast<float>(i), 0, 0}, &gold, 7, SfxEnum::Tuition);
    EXPECT_EQ(Shown().size(), 25u);
    EXPECT_EQ(popups->ShownCount(), 25u);
    app.StepFrames(1, Frame);
    EXPECT_EQ(audio->sounds.size(), 25u);
    app.StepFrames(90, Frame);
    EXPECT_TRUE(Shown().empty());
    // All 25 are returned, but the pool holds on to no more than 20. `CountAll` drops by the
    // destroyed ones too, so both counts agree once nothing is on show.
    EXPECT_EQ(popups->Pool()->CountInactive(), 20);
    EXPECT_EQ(popups->Pool()->CountAll(), 20) << "the five beyond twenty are destroyed";
    std::vector<ResourcesFeedback*> kept;
    // Passing true includes inactive objects, which brings in the idle popups and also the
    // template they are made from.
    app.CurrentScene()->FindAll(kept, true);
    EXPECT_EQ(kept.size(), 21u) << "twenty idle popups and the template";
}

// The canvas twin: at the main camera's screen point of the world position, without sound, back
// in its pool a second after showing.
TEST_F(WorldFeedback, ACanvasPopupStandsAtTheScreenPointOfItsWorldPositionAndMakesNoSound) {
    auto* canvasPopups = app.CurrentScene()->FindFirst<Game::Feedback::ResourcesUiFeedbackManager>();
    ASSERT_NE(canvasPopups, nullptr);
    const auto* camera = app.CurrentScene()->Find("Cameras/Main Camera")->GetComponent<Engine::Render::Camera>();
    const Vec3 world{1, -2, 0};
    canvasPopups->Show(world, &gold, 1500);
    std::vector<Game::Feedback::ResourcesUiFeedback*> shown;
    app.CurrentScene()->FindAll(shown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Label()->GetText(), "+1500");
    auto* rect = shown[0]->GetComponent<Engine::UI::RectTransform>();
    // The expected place is worked out in two steps: the camera turns the world position into
    // pixels, then the canvas turns pixels into its own units. Comparing with the pixels directly
    // would hold only where both scales are equal.
    const Vec3 screen = camera->WorldToScreenPoint(world);
    auto* canvas = rect->GetCanvas();
    ASSERT_NE(canvas, nullptr) << "the popups stand on the feedback canvas";
    const auto expected = canvas->ScreenToCanvas(screen.XY());
    EXPECT_NEAR(rect->CanvasPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(rect->CanvasPosition().y, expected.y, 1e-3);
    // 59 frames are 0.98 s and 61 are 1.02 s, so the two checks stand on either side of the
    // one-second life.
    app.StepFrames(59, Frame);
    EXPECT_TRUE(shown[0]->Object().ActiveSelf());
    app.StepFrames(2, Frame);
    EXPECT_FALSE(shown[0]->Object().ActiveSelf());
    EXPECT_TRUE(audio->sounds.empty());
}

TEST_F(WorldFeedback, TapsMarkThePointerOnlyOnceTheGameIsInitialised) {
    ASSERT_NE(taps, nullptr);
    EXPECT_EQ(taps->Pool()->CountAll(), 10) << "filled at creation";
    EXPECT_EQ(taps->Pool()->CountInactive(), 10);
    // The fake reports this as the pointer's place in the world, and the mark is expected exactly
    // there.
    input->world = {3, 4, 0};
    input->clickStarted.Raise();
    // The step gives a mark that might come a frame late the chance to appear, so the empty list
    // really means that the tap was ignored.
    app.StepFrames(1, Frame);
    EXPECT_TRUE(Marks().empty()) << "a tap before GameInitialized";

    gameManager->gameInitialized.Raise();
    input->clickStarted.Raise();
    // No frame is stepped between the tap and this look: the mark is placed while the event is
    // being raised.
    auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->GetTransform().Position(), (Vec3{3, 4, 0}));
    // With the one before, these make ten taps, exactly what the pool was filled with. An eleventh
    // would go beyond the filled pool.
    for (int i = 0; i < 9; ++i) input->clickStarted.Raise();
    EXPECT_EQ(Marks().size(), 10u);
    EXPECT_EQ(taps->Pool()->CountAll(), 10) << "the first ten taps create nothing";

    // The shipped mark lasts 0.3 s of game time.
    app.StepFrames(17, Frame);
    EXPECT_EQ(Marks().size(), 10u);
    app.StepFrames(2, Frame);
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(taps->Pool()->CountInactive(), 10);
}

TEST_F(WorldFeedback, ATapMarkStaysWhileTheGameIsStoppedAndTheManagerLetsGoWhenDestroyed) {
    gameManager->gameInitialized.Raise();
    input->clickStarted.Raise();
    // With the time scale at zero, two seconds of frames add no game time, so the mark does not
    // age. The 20 frames after the scale is restored are 0.33 s and are enough to end it.
    app.SetTimeScale(0);
    app.StepFrames(120, Frame);
    EXPECT_EQ(Marks().size(), 1u);
    app.SetTimeScale(1);
    app.StepFrames(20, Frame);
    EXPECT_TRUE(Marks().empty());

    // The frame after `Destroy` lets the removal take effect before the count is read. A handler
    // left behind would be called on a manager that no longer exists at the next tap. `taps` must
    // not be used after this.
    app.CurrentScene()->Destroy(*taps);
    app.StepFrames(1, Frame);
    EXPECT_EQ(input->clickStarted.Count(), 0u);
}

// A bubble over a student who walks: its picture's tag, its lifetime (0 takes the manager's
// second), one Finished per showing, and a Release after it ended that does nothing.
TEST_F(WorldFeedback, ABubbleFollowsItsStudentForItsLifetimeAndFinishesOnce) {
    ASSERT_NE(bubbles, nullptr);
    auto& student = app.CurrentScene()->CreateObject("Student").GetTransform();
    student.SetPosition({2, 3, 0});
    auto* shown = bubbles->Show(&student, StudentEmotion::Attention, 0);
    auto* bubble = dynamic_cast<EmoticonFeedback*>(shown);
    ASSERT_NE(bubble, nullptr);
    int finished = 0;
    auto connection = shown->Finished().Connect([&] { ++finished; });
    EXPECT_EQ(bubble->Label()->Text(), "<sprite name=\"Attention\">");
    // The student moves after the bubble was shown at (2, 3), so the check below fails if the
    // position is taken only once. One frame later the bubble stands at y = 1 + 1.6 = 2.6.
    student.SetPosition({5, 1, 0});
    app.StepFrames(1, Frame);
    EXPECT_EQ(bubble->GetTransform().Position(), (Vec3{5, 2.6f, 0})) << "over the student by the offset";
    // Scale in 0.2 s, hold the manager's 1 s, scale out 0.2 s.
    app.StepFrames(75, Frame);
    EXPECT_TRUE(bubble->Object().ActiveSelf());
    EXPECT_EQ(finished, 0);
    app.StepFrames(12, Frame);
    EXPECT_FALSE(bubble->Object().ActiveSelf());
    EXPECT_EQ(finished, 1);
    // The idle count is taken before the late `Release`. Were the bubble put back a second time,
    // the pool could hand the same object to two students.
    const int idle = bubbles->Pool()->CountInactive();
    shown->Release();
    EXPECT_EQ(finished, 1) << "a Release after the bubble ended raises nothing";
    EXPECT_EQ(bubbles->Pool()->CountInactive(), idle);
}

TEST_F(WorldFeedback, ABubbleWithANegativeLifetimeStaysUntilReleasedAndAReleaseCountsOnce) {
    auto* shown = bubbles->Show(nullptr, StudentEmotion::Stinky, -1);
    auto* bubble = dynamic_cast<EmoticonFeedback*>(shown);
    ASSERT_NE(bubble, nullptr);
    // There is no target to follow, so the test places the bubble itself. Still being there after
    // 600 frames, ten seconds, shows that nothing moves it.
    bubble->GetTransform().SetPosition({1, 1, 0});
    int finished = 0;
    auto connection = shown->Finished().Connect([&] { ++finished; });
    app.StepFrames(600, Frame);
    EXPECT_TRUE(bubble->Object().ActiveSelf());
    EXPECT_EQ(bubble->GetTransform().Position(), (Vec3{1, 1, 0})) << "without a target it stays where it was put";
    // The release ends the bubble at once, with no frame stepped for a scale-out: it is inactive
    // and its scale is zero as soon as the call returns.
    shown->Release();
    EXPECT_FALSE(bubble->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(bubble->Container()->LocalScale().x, 0);
    // The second call must change nothing; both the count of `Finished` and the number of idle
    // bubbles are checked after it.
    shown->Release();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bubbles->Pool()->CountInactive(), 1);
}

TEST_F(WorldFeedback, EveryEmotionHasAPictureForTheBubblesText) {
    auto* names = app.FindGlobal<Engine::Render::WorldTextSprites>();
    ASSERT_NE(names, nullptr);
    // The loop casts plain numbers, so it relies on the emotions being numbered from 0 without
    // gaps up to `EmotionCount`. Each one needs two things: its name known to the text sprites,
    // and a picture file on disk under the data folder.
    for (int i = 0; i < EmoticonFeedbackManager::EmotionCount; ++i) {
        const char* name = EmoticonFeedback::EmotionName(static_cast<StudentEmotion>(i));
        EXPECT_NE(names->Find(name), nullptr) << name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ACADEMY_SOURCE_DATA) /
                                            bubbles->PicturePath(static_cast<StudentEmotion>(i))))
            << name;
    }
}

}  // namespace
