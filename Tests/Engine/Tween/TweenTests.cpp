// Single tweens: values at sample times, start values, loops, kill and complete, clocks, and
// tweens ending with their targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Core;
using namespace Engine::Tween;

namespace {

// An application without a scene: the test steps the manager itself with exact deltas.
class TweenTest : public ::testing::Test {
protected:
    Application app;
    TweenManager& manager = TweenManager::Current();
    float value = 0;

    Tween Linear(float end, float seconds) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, seconds).SetEase(Ease::Linear);
    }
    void Advance(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) manager.Update(seconds, seconds);
    }
};

}  // namespace

TEST_F(TweenTest, ValueFollowsTheEaseAndLandsOnTheEnd) {
    value = 10;
    Tween t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 20, 1.0f);  // OutQuad by default
    Advance(0.5f);
    EXPECT_NEAR(value, 17.5f, 1e-4f);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_FALSE(t.IsActive());  // finished tweens are gone
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndRelativeEndsCountFromIt) {
    Linear(5, 1.0f).SetDelay(0.5f).SetRelative();
    Advance(0.25f);
    value = 100;  // changed while the tween waits
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 100);
    Advance(0.5f);
    EXPECT_NEAR(value, 102.5f, 1e-4f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 105);
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    Color c{0, 0, 0, 1};
    Vec3 p{};
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::FromTo([&](Vec3 v) { p = v; }, Vec3{0, 0, 0}, Vec3{2, 4, 6}, 2.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_NEAR(p.x, 0.5f, 1e-5f);
    EXPECT_NEAR(p.z, 1.5f, 1e-5f);
}

TEST_F(TweenTest, LoopsRestartOrComeBackAtSampleTimes) {
    struct Case {
        LoopType type;
        float at;
        float expected;
    };
    // 0 → 1 linear over 0.3 s, four passes.
    const Case cases[] = {
        {LoopType::Restart, 0.15f, 0.5f}, {LoopType::Restart, 0.45f, 0.5f}, {LoopType::Restart, 0.75f, 0.5f},
        {LoopType::Restart, 1.2f, 1.0f},  {LoopType::Yoyo, 0.15f, 0.5f},    {LoopType::Yoyo, 0.39f, 0.7f},
        {LoopType::Yoyo, 0.6f, 0.0f},     {LoopType::Yoyo, 0.75f, 0.5f},    {LoopType::Yoyo, 1.2f, 0.0f},
    };
    for (const Case& c : cases) {
        value = 0;
        Linear(1, 0.3f).SetLoops(4, c.type);
        Advance(c.at);
        EXPECT_NEAR(value, c.expected, 1e-4f) << (c.type == LoopType::Yoyo ? "yoyo at " : "restart at ") << c.at;
        manager.KillAll();
    }
}

TEST_F(TweenTest, EveryPassReportsItsEndAndTheLastCompletesOnce) {
    int steps = 0, completes = 0;
    Linear(1, 0.3f).SetLoops(4, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Advance(1.0f / 60.0f, 80);  // 1.33 s: past the 1.2 s of four passes, frame by frame
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value, 0);  // an even number of yoyo passes ends where it began
}

TEST_F(TweenTest, AFrameLongerThanSeveralPassesStillCountsEachPass) {
    int steps = 0;
    Linear(1, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; });
    Advance(0.35f);
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteButCompleteEndsTheCurrentPass) {
    bool completed = false;
    Tween t = Linear(1, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    Advance(0.5f, 21);  // 10.5 s
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t.Complete();  // the eleventh pass goes forward: it ends at the end value
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    std::vector<std::string> events;
    Tween a =
        Linear(1, 1.0f).OnComplete([&] { events.push_back("a complete"); }).OnKill([&] { events.push_back("a kill"); });
    Advance(0.25f);
    a.Kill();
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(a.IsActive());
    a.Kill(true);  // a handle to a dead tween does nothing
    Advance(1.0f);
    EXPECT_FLOAT_EQ(value, 0.25f);

    Tween b = Linear(3, 1.0f).OnStart([&] { events.push_back("b start"); }).OnComplete([&] {
        events.push_back("b complete");
    });
    b.OnKill([&] { events.push_back("b kill"); });
    b.Kill(true);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"a kill", "b start", "b complete", "b kill"}));
}

TEST_F(TweenTest, PauseHoldsAndRestartReplaysFromTheStart) {
    int starts = 0;
    Tween t = Linear(1, 1.0f).OnStart([&] { ++starts; });
    Advance(0.5f);
    t.Pause();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenTest, KillByTargetOnlyTouchesThatTarget) {
    int a = 0, b = 0;
    Linear(1, 1.0f).SetTarget(&a);
    Linear(1, 1.0f).SetTarget(&a);
    Tween other = Linear(1, 1.0f).SetTarget(&b);
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST(TweenFrame, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    Application app;
    app.CreateScene("s");
    float game = 0, real = 0;
    Tweens::To([&] { return game; }, [&](float v) { game = v; }, 1, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    app.StepFrames(15);  // the runner is made with the first tween and steps it from the first frame
    EXPECT_NEAR(game, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.25f, 1e-4f);
    app.SetTimeScale(0);
    app.StepFrames(15);
    EXPECT_NEAR(game, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
}

TEST(TweenFrame, TweensOfADestroyedObjectOrAnEndedSceneAreKilled) {
    Application app;
    auto& scene = app.CreateScene("s");
    auto& box = scene.CreateObject("box");
    Tween move = Tweens::Move(box.GetTransform(), {10, 0, 0}, 1.0f);
    float kept = 0;
    Tween free = Tweens::To([&] { return kept; }, [&](float v) { kept = v; }, 1, 1.0f);
    app.StepFrames(3);
    scene.Destroy(box);
    app.StepFrames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(free.IsActive());

    app.CreateScene("next");  // the first scene ends, and its tweens with it
    EXPECT_FALSE(free.IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST(TweenFrame, TweensMadeInANewSceneKeepPlayingAfterTheOldOneEnds) {
    Application app;
    app.CreateScene("first");
    Tweens::DelayedCall(10, [] {});
    app.StepFrames(2);
    app.CreateScene("second");
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f).SetEase(Ease::Linear);
    app.StepFrames(15);
    EXPECT_NEAR(v, 0.5f, 1e-4f);  // a quarter second of a half-second tween
}

namespace {

// Two applications in one process (tests stepping two academies): a component of one can hold a
// handle made by the other's manager. Once that application is gone the handle reads as finished
// and its calls do nothing, rather than reaching into a destroyed manager.
TEST(TweenHandleLifetime, AHandleOutlivingItsManagerReadsFinishedAndIgnoresCalls) {
    Application outer;
    float value = 0;
    Tween kept;
    {
        Application inner;
        kept = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1);
        ASSERT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(kept.IsPlaying());
    kept.Kill();
    kept.Complete();
    EXPECT_EQ(value, 0);
}

}  // namespace
