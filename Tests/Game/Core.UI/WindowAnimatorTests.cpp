// Window animations: each preset entry's tween on the screen's root, stepped to its end; show
// and hide following the screen's events; the window size from its layout.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Document.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Framework/Core.UI/ScreenTestSupport.h"
#include "Game/Core.UI/Animator/WindowAnimator.h"
#include "Game/RegisterTypes.h"

using namespace ShellTest;
using namespace Game::Core::UI::Animator;
using Engine::Core::Vec2;
using Framework::Core::UI::Documents::UiExtensions;

namespace {

// Plays preset entries on a screen's root element and reads the resolved style after a known
// number of frames. The fixture puts a logging screen and an animator on one object and hands the
// animator the address of a preset, whose entries Play replaces before a show or hide. From then
// on the tests drive just the screen; the animator follows it and the tweens advance with the
// frames, 60 to a second. An entry's default 0.5 s thus takes 30 frames, and its default ease is
// out-quadratic. The last test needs no scene and reads a preset from JSON.
WindowAnimatorSettings Entry(eAnimationType type, float duration = 0.5f,
                             eAnimationMoveDirection direction = eAnimationMoveDirection::Up,
                             Engine::Tween::Ease ease = Engine::Tween::Ease::OutQuad) {
    WindowAnimatorSettings s;
    s.Type = type;
    s.Duration = duration;
    s.MoveDirection = direction;
    s.Ease = ease;
    return s;
}

class AnimatorTest : public ::testing::Test {
protected:
    // There is no manager in this scene, so the fixture initialises the screen itself, after the
    // build, and reads its root after that.
    AnimatorTest() {
        auto& o = ui.scene.CreateObject("Menu");
        screen = &o.AddComponent<LoggingScreen>();
        screen->SetLayoutAsset(ui.Layout(DialogXml(), "Screens/Dialog.xml"));
        screen->SetAutoHide(true);
        screen->Watch();
        animator = &o.AddComponent<WindowAnimator>();
        animator->SetPreset(&preset);
        ui.Build();
        screen->Initialize(doc.GetDocument());
        root = screen->Root();
    }
    // Swaps the entries inside the preset the animator already points to, so SetPreset is not
    // needed again. Call it before the show or hide that should use them.
    void Play(std::vector<WindowAnimatorSettings> entries) { preset.AnimatorSettings = std::move(entries); }
    float Opacity() const { return root->Resolved().opacity; }
    Vec2 Translate() const { return {root->Resolved().translateX.value, root->Resolved().translateY.value}; }
    bool Displayed() const { return UiExtensions::IsDisplayedSelf(*root); }

    UiScene ui;
    // Initialised from ui, so it has to stay declared after it: members are constructed in
    // declaration order.
    Engine::UI::UiDocument& doc = ui.MainDocument();
    WindowAnimatorPreset preset;
    LoggingScreen* screen = nullptr;
    WindowAnimator* animator = nullptr;
    Engine::UI::Element* root = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, AFadeShowsFromTransparentAndHidesToTransparentThenLeavesTheLayout) {
    Play({Entry(eAnimationType::Fade)});
    screen->ShowScreen("");
    ui.Frames(15);  // half way: out-quadratic gives 0.75
    EXPECT_NEAR(Opacity(), 0.75f, 0.02f);
    // 31 frames in all, one more than the 30 of the tween, so its end has been reached.
    ui.Frames(16);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);

    screen->HideScreen("");
    EXPECT_TRUE(Displayed()) << "shown again for the animation";
    ui.Frames(15);
    // The same ease from 1 down to 0: half way 0.75 of the distance is covered, which leaves 0.25.
    EXPECT_NEAR(Opacity(), 0.25f, 0.02f);
    EXPECT_TRUE(Displayed());
    ui.Frames(16);
    EXPECT_FLOAT_EQ(Opacity(), 0.0f);
    // The root leaves the layout when the tween ends, not when HideScreen is called; otherwise the
    // fade would never be seen.
    EXPECT_FALSE(Displayed());
    EXPECT_FALSE(screen->IsVisible());
}

TEST_F(AnimatorTest, SlidesComeFromOneWindowAwayOnTheirSide) {
    Play({Entry(eAnimationType::Move, 0.5f, eAnimationMoveDirection::Up)});
    screen->ShowScreen("");  // shown in the frame it was built: measured now
    EXPECT_FLOAT_EQ(animator->Height(), 1920);
    ui.Frames(1);
    // After 1 of 30 frames, out-quadratic has covered 1 - (29/30)^2, about 0.066. Of 1920 some
    // 1794 remain, hence the limit of 1700.
    EXPECT_GT(Translate().y, 1700);
    EXPECT_FLOAT_EQ(Translate().x, 0);
    Engine::Tween::Tweens::CompleteAll();
    // A frame has to pass before the resolved style shows the end values CompleteAll has set.
    ui.Frames(1);
    EXPECT_EQ(Translate(), Vec2(0, 0));

    // A geometry change (a narrower screen) gives the new size in panel units.
    doc.GetDocument().SetScreenSize(900, 1920);
    ui.Frames(1);
    const float w = animator->Width(), h = animator->Height();
    EXPECT_LT(w, 1080);
    // Compared with the panel's size and not with the 900 pixels of the screen: offsets are
    // applied in panel units.
    EXPECT_NEAR(w, doc.GetDocument().PanelSize().x, 0.01f);
    EXPECT_NEAR(h, doc.GetDocument().PanelSize().y, 0.01f);
    struct Case {
        eAnimationMoveDirection direction;
        Engine::Core::Vec3 away;
    };
    // The direction names the movement, and the hide position lies on the opposite side. With y
    // pointing down, a window moving Up starts at +h, below the screen, and one moving Left starts
    // at +w, to the right.
    for (const Case& c :
         {Case{eAnimationMoveDirection::Up, {0, h, 0}}, Case{eAnimationMoveDirection::Down, {0, -h, 0}},
          Case{eAnimationMoveDirection::Left, {w, 0, 0}}, Case{eAnimationMoveDirection::Right, {-w, 0, 0}},
          Case{eAnimationMoveDirection::Custom, {0, 0, 0}}})
        EXPECT_EQ(animator->HidePosition(c.direction), c.away) << static_cast<int>(c.direction);

    screen->HideScreen("");
    Play({Entry(eAnimationType::Move, 0.5f, eAnimationMoveDirection::Left)});
    // Ends the hide that is still playing. Without it the show below would be ignored and no slide
    // would start.
    Engine::Tween::Tweens::CompleteAll();
    screen->ShowScreen("");
    ui.Frames(1);
    // One frame in, about 0.934 of the width still remains, so 0.9 is a limit it clears.
    EXPECT_GT(Translate().x, 0.9f * w);
    EXPECT_FLOAT_EQ(Translate().y, 0);
}

TEST_F(AnimatorTest, ACustomMoveLeavesTheWindowWhereItIs) {
    Play({Entry(eAnimationType::Move, 0.5f, eAnimationMoveDirection::Custom)});
    screen->ShowScreen("");
    // 40 frames outlast the 30 of the tween, and each one is checked, so even a passing offset
    // would fail.
    for (int i = 0; i < 40; ++i) {
        ui.Frames(1);
        ASSERT_EQ(Translate(), Vec2(0, 0)) << "frame " << i;
    }
}

// Both entries start together. At 0.1 s the fade is at 0.1 / 0.2 = 0.5 and the scale at 0.1 / 0.6,
// one sixth. After 37 frames the scale's 36 are over as well.
TEST_F(AnimatorTest, EntriesRunTogetherEachWithItsOwnLengthAndEase) {
    Play({Entry(eAnimationType::Fade, 0.2f, eAnimationMoveDirection::Up, Engine::Tween::Ease::Linear),
          Entry(eAnimationType::Scale, 0.6f, eAnimationMoveDirection::Up, Engine::Tween::Ease::Linear)});
    screen->ShowScreen("");
    ui.Frames(6);  // 0.1 s
    EXPECT_NEAR(Opacity(), 0.5f, 0.02f);
    EXPECT_NEAR(root->Resolved().scale.x, 1.0f / 6.0f, 0.02f);
    ui.Frames(12);  // 0.3 s: the fade is over, the scale half way
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    EXPECT_NEAR(root->Resolved().scale.y, 0.5f, 0.02f);
    ui.Frames(19);
    EXPECT_EQ(root->Resolved().scale, Vec2(1, 1));
}

TEST_F(AnimatorTest, WhileTheHideAnimationPlaysAShowRequestIsIgnored) {
    Play({Entry(eAnimationType::Fade)});
    screen->ShowScreen("first");
    // Finishes the show first, so the hide starts from a fully shown window.
    Engine::Tween::Tweens::CompleteAll();
    screen->HideScreen("");
    // 10 of the hide's 30 frames: the next request arrives in the middle of the animation.
    ui.Frames(10);
    screen->ShowScreen("too soon");
    EXPECT_EQ(std::count(screen->log.begin(), screen->log.end(), "started:too soon"), 0);
    // 40 frames after the hide began it is over. The early request was dropped and not queued, so
    // the screen stays hidden until it is asked again.
    ui.Frames(30);
    EXPECT_FALSE(screen->IsVisible());
    screen->ShowScreen("later");
    EXPECT_EQ(screen->log.back(), "started:later");
    EXPECT_TRUE(screen->IsVisible());
}

TEST_F(AnimatorTest, AnEmptyPresetShowsAtOnceAndHidesWhenItsEmptySequenceEnds) {
    Play({});
    screen->ShowScreen("");
    EXPECT_TRUE(Displayed());
    screen->HideScreen("");
    // Even with nothing to animate, the root leaves the layout through the end of a sequence, so
    // frames have to run before the check.
    ui.Frames(2);
    EXPECT_FALSE(Displayed());
}

TEST(WindowAnimatorPreset, PresetsAreReadFromDataWithTheNamesOfTheirValues) {
    // The types are registered before the text is loaded, because the asset names its type and its
    // enum values as strings.
    Game::RegisterTypes();
    Engine::Assets::AssetDatabase assets;
    assets.LoadText(R"({"type": "WindowAnimatorPreset", "name": "Window.SlideUp", "AnimatorSettings": [
        {"Type": "Fade", "Duration": 0.25, "Ease": "Linear"},
        {"Type": "Move", "MoveDirection": "Left", "Ease": "OutBack", "UseCustomCurve": true, "CustomVector2": [1, 2]}]})",
                    "Assets/UI/Window.json");
    assets.Resolve();
    const auto* preset = assets.Find<WindowAnimatorPreset>("Window.SlideUp");
    ASSERT_TRUE(preset);
    ASSERT_EQ(preset->AnimatorSettings.size(), 2u);
    EXPECT_EQ(preset->AnimatorSettings[0].Type, eAnimationType::Fade);
    EXPECT_FLOAT_EQ(preset->AnimatorSettings[0].Duration, 0.25f);
    EXPECT_EQ(preset->AnimatorSettings[1].Ease, Engine::Tween::Ease::OutBack);
    EXPECT_FLOAT_EQ(preset->AnimatorSettings[1].Duration, 0.5f) << "the default";
    // Neither the custom curve nor the custom vector makes the movement a custom one while the
    // entry's direction is Left.
    EXPECT_TRUE(preset->AnimatorSettings[1].IsCustomMovement() == false);
    EXPECT_EQ(WindowAnimatorPreset().AnimatorSettings.size(), 1u) << "a new preset holds one entry";
}
