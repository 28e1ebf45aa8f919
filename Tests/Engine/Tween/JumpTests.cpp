// Jumps: the hops' heights and landings, the way to the end, where a jump in a sequence starts,
// and what a scale tween beside it leaves alone.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Core;
using namespace Engine::Tween;

namespace {

class JumpTest : public ::testing::Test {
protected:
    Application app;
    Transform& t = app.CreateScene("s").CreateObject("mess").GetTransform();
    TweenManager& manager = TweenManager::Current();

    void Advance(float seconds) { manager.Update(seconds, seconds); }
};

}  // namespace

TEST_F(JumpTest, EachHopPeaksAtItsHeightHalfwayAndLandsOnTheLine) {
    // A jump in place of 1 s: every hop takes 1/count s and stands at `height` at its middle.
    struct Case {
        int count;
        float height;
        int hops;  // what is played: at least one hop
    };
    for (const Case c : {Case{1, 0.2f, 1}, Case{3, 0.5f, 3}, Case{0, 0.2f, 1}, Case{2, -0.4f, 2}}) {
        SCOPED_TRACE(c.count);
        t.SetPosition({2, 3, 7});
        Tween jump = Tweens::Jump(t, {2, 3, 7}, c.height, c.count, 1.0f);
        const float hop = 1.0f / static_cast<float>(c.hops);
        for (int i = 0; i < c.hops; ++i) {
            Advance(hop / 2);
            EXPECT_NEAR(t.Position().y, 3 + c.height, 1e-4f) << "middle of hop " << i;
            EXPECT_NEAR(t.Position().x, 2, 1e-5f);
            EXPECT_NEAR(t.Position().z, 7, 1e-5f);
            Advance(hop / 4);
            EXPECT_NEAR(t.Position().y, 3 + c.height * 0.75f, 1e-4f) << "three quarters of hop " << i;
            Advance(hop / 4);
            if (i + 1 < c.hops) {
                EXPECT_NEAR(t.Position().y, 3, 1e-4f) << "landing of hop " << i;
            }
        }
        EXPECT_FALSE(jump.IsActive());
        EXPECT_EQ(t.Position().y, 3.0f);  // the end exactly
    }
}

TEST_F(JumpTest, GoesTheWayToItsEndEvenlyWithTheHopsOnTop) {
    t.SetPosition({0, 0, 1});
    Tweens::Jump(t, {4, 2, 3}, 1.0f, 2, 2.0f);
    Advance(0.5f);  // the middle of the first hop, a quarter of the way
    EXPECT_NEAR(t.Position().x, 1, 1e-4f);
    EXPECT_NEAR(t.Position().y, 0.5f + 1, 1e-4f);
    EXPECT_NEAR(t.Position().z, 1.5f, 1e-4f);
    Advance(0.5f);  // the first landing, half way
    EXPECT_NEAR(t.Position().x, 2, 1e-4f);
    EXPECT_NEAR(t.Position().y, 1, 1e-4f);
    Advance(1.5f);  // past the end
    EXPECT_EQ(t.Position().x, 4.0f);
    EXPECT_EQ(t.Position().y, 2.0f);
    EXPECT_EQ(t.Position().z, 3.0f);
}

TEST_F(JumpTest, InASequenceItStartsWhereTheObjectStandsWhenReachedAndKeepsItsScaleTween) {
    // The mid exam's mess: an interval, then it grows while it hops in place.
    t.SetPosition({0, 0, 0});
    t.SetLocalScale({0, 0, 0});
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.4f);
    s.Append(Tweens::Scale(t, 1.0f, 0.3f).SetEase(Ease::Linear));
    s.Join(Tweens::Jump(t, {5, 5, 0}, 0.2f, 1, 0.2f));
    Advance(0.2f);
    t.SetPosition({5, 5, 0});  // moved before the sequence reaches the jump
    Advance(0.3f);             // 0.1 s into the jump, its middle
    EXPECT_NEAR(t.Position().x, 5, 1e-4f);
    EXPECT_NEAR(t.Position().y, 5.2f, 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f / 3, 1e-4f);
    Advance(0.1f);
    EXPECT_NEAR(t.Position().y, 5, 1e-4f);
    Advance(0.1f);
    EXPECT_EQ(t.Position().y, 5.0f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(JumpTest, EndsWithItsObject) {
    Scene& scene = *app.CurrentScene();
    SceneObject& ball = scene.CreateObject("ball");
    Tween jump = Tweens::Jump(ball.GetTransform(), {1, 0, 0}, 1.0f, 1, 1.0f);
    app.StepFrames(3);
    scene.Destroy(ball);
    app.StepFrames(2);  // the object goes at a frame's end; the tween must not touch it again
    EXPECT_FALSE(jump.IsActive());
}
