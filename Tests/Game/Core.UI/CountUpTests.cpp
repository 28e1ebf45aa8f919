// The count-up of a balance in a text element, and the conversions between document, screen
// and world positions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Render/Camera.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/UiShellFixture.h"
#include "Game/Core.UI/Utils/TextElementAnimator.h"
#include "Game/Core.UI/Utils/UiDocumentExtensions.h"
#include "Game/Core.UI/Utils/UiDocumentUtils.h"

using namespace ShellTest;
using namespace Game::Core::UI::Utils;
using Engine::Core::Vec2;
using Engine::Core::Vec3;

namespace {

// Member order carries the set-up here: the scene exists first, then the label, the owner
// component made in that scene, and last the animator that keeps pointers to both.
class CountUpTest : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so the scene is built with the owner
    // component already in it.
    CountUpTest() { ui.Build(); }
    // Each text shown until the count-up ends (at most n frames), as numbers.
    std::vector<std::string> Run(int n) {
        // Texts are sampled after a frame, and a text equal to the last one kept is dropped, so a
        // value held for several frames appears once. If nothing is animating on entry the result
        // is empty.
        std::vector<std::string> shown;
        for (int i = 0; i < n && animator.IsAnimating(); ++i) {
            ui.Frames(1);
            if (shown.empty() || shown.back() != label.Text()) shown.push_back(label.Text());
        }
        return shown;
    }

    UiScene ui;
    Engine::UI::Label label;
    Engine::Core::Component& owner = ui.scene.CreateObject("Label").AddComponent<Engine::Core::Component>();
    TextElementAnimator animator{&label, &owner};
};

}  // namespace

TEST_F(CountUpTest, ABalanceCountsUpInWholeNumbersAndEndsOnTheExactValue) {
    animator.Animate(100, 250, 0.6f);
    const double start = ui.Now();
    const auto shown = Run(120);
    EXPECT_FALSE(animator.IsAnimating());
    // The end can only be seen on a frame boundary, so the measured time is allowed 0.05 s on
    // either side of 0.6.
    EXPECT_NEAR(ui.Now() - start, 0.6, 0.05);
    ASSERT_GE(shown.size(), 10u);
    EXPECT_EQ(shown.back(), "250");
    // One below the start, so that a first text of "100" still passes the strictly-greater check.
    int previous = 99;
    for (const auto& text : shown) {
        // This has to come before std::stoi, which stops at the point and would read "100.5" as
        // 100 without failing.
        ASSERT_EQ(text.find('.'), std::string::npos) << text;
        const int v = std::stoi(text);
        EXPECT_GT(v, previous);
        previous = v;
    }
}

TEST_F(CountUpTest, ANewCountUpRestartsFromItsOwnStartAndCountingDownEndsLow) {
    animator.Animate(100, 250, 0.6f);
    ui.Frames(10);
    // The second call lands while the first is still running. A text ending in M can only belong
    // to the new start of 2,000,000, since the first run stays between 100 and 250.
    animator.Animate(2'000'000, 150, 0.5f);
    ui.Frames(1);
    EXPECT_EQ(label.Text().back(), 'M') << label.Text();
    Run(120);
    EXPECT_EQ(label.Text(), "150");
}

TEST_F(CountUpTest, ItHaltsAtTimeScaleZeroAndAnEqualStartAndEndShowAtOnce) {
    // After 120 frames at scale zero a half-second count-up is still unfinished, so it runs on
    // scaled time. It completes once the scale is back at 1.
    ui.app.SetTimeScale(0);
    animator.Animate(0, 1000, 0.5f);
    ui.Frames(120);
    EXPECT_TRUE(animator.IsAnimating());
    ui.app.SetTimeScale(1);
    Run(60);
    EXPECT_EQ(label.Text(), "1,000");

    // With nothing to count, the final text is set inside Animate itself, so no frame is run
    // before the checks.
    animator.Animate(42, 42, 1.0f);
    EXPECT_FALSE(animator.IsAnimating());
    EXPECT_EQ(label.Text(), "42");
}

TEST(DocumentPositions, ClicksNormaliseToTheRootWithYUpAndBecomeScreenPixels) {
    UiScene ui;
    auto& doc = ui.MainDocument();
    ui.Frames(1);
    const Engine::UI::Element& root = doc.RootVisualElement();
    struct Case {
        Vec2 point, normalised;
    };
    // The root is 1080 by 1920 with y growing downward: x is divided by the width, and y becomes 1
    // - y / height. For {540, 480} that gives 540 / 1080 = 0.5 and 1 - 480 / 1920 = 0.75.
    for (const Case& c : {Case{{0, 1920}, {0, 0}}, Case{{0, 0}, {0, 1}}, Case{{1080, 0}, {1, 1}},
                          Case{{1080, 1920}, {1, 0}}, Case{{540, 480}, {0.5f, 0.75f}}})
        EXPECT_EQ(UiDocumentExtensions::NormalizeClickEventPosition(c.point, &root), c.normalised)
            << c.point.x << "," << c.point.y;
    // The normalised 0.75 times a height of 1920 gives 1440, so screen y grows upward.
    EXPECT_EQ(UiDocumentExtensions::GetScreenCoordinate({540, 480}, &root), Vec2(540, 1440));
    // A null root yields the zero vector instead of a position.
    EXPECT_EQ(UiDocumentExtensions::NormalizeClickEventPosition({1, 1}, nullptr), Vec2());
}

TEST(DocumentPositions, AScreenPointBecomesAWorldPointUnlessItIsNotANumber) {
    UiScene ui;
    auto& camera = ui.scene.CreateObject("Camera").AddComponent<Engine::Render::Camera>();
    // With orthographic size 5 the view is 10 units high over 1000 pixels, or 100 pixels a unit.
    // Pixel x = 1000 lies 500 right of the middle, hence world x = 5.
    camera.SetPixelSize(1000, 1000);
    camera.SetOrthographicSize(5);
    ui.Build();
    EXPECT_EQ(UiDocumentExtensions::ScreenPosToWorldPos({500, 500}, &camera, 0), Vec3(0, 0, 0));
    EXPECT_EQ(UiDocumentExtensions::ScreenPosToWorldPos({1000, 500}, nullptr, 0), Vec3(5, 0, 0)) << "the main camera";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One coordinate that is NaN or infinite is enough to turn the whole result into the zero
    // vector, even when the other is valid.
    EXPECT_EQ(UiDocumentExtensions::ScreenPosToWorldPos({nan, 500}, &camera, 0), Vec3());
    EXPECT_EQ(UiDocumentExtensions::ScreenPosToWorldPos({0, std::numeric_limits<float>::infinity()}, &camera, 0),
              Vec3());
}
