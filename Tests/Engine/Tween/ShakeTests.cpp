// Rotation shakes: bounded, back at rest at the end, shrinking with fade-out, and repeatable
// from the application's seed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Core;
using namespace Engine::Tween;

namespace {

// The rotation at every frame of a 1 s shake of 5 degrees made in an application seeded so.
std::vector<float> ShakeTrace(uint64_t seed, ShakeRandomness mode, bool fadeOut, int vibrato = 20) {
    Application::Options options;
    options.random = std::make_unique<Random>(seed);
    Application app(std::move(options));
    auto& scene = app.CreateScene("s");
    auto& crate = scene.CreateObject("crate");
    crate.GetTransform().SetLocalRotationZ(30);
    Tweens::ShakeRotation(crate.GetTransform(), 1.0f, 5.0f, vibrato, 90, fadeOut, mode);
    std::vector<float> trace;
    for (int i = 0; i < 60; ++i) {
        TweenManager::Current().Update(1.0f / 60.0f, 1.0f / 60.0f);
        trace.push_back(crate.GetTransform().LocalRotationZ());
    }
    return trace;
}

}  // namespace

TEST(Shake, TheSameSeedShakesTheSameWayAndAnotherSeedDoesNot) {
    EXPECT_EQ(ShakeTrace(7, ShakeRandomness::Full, false), ShakeTrace(7, ShakeRandomness::Full, false));
    EXPECT_NE(ShakeTrace(7, ShakeRandomness::Full, false), ShakeTrace(8, ShakeRandomness::Full, false));
}

TEST(Shake, StaysWithinItsStrengthAndComesBackToRest) {
    for (ShakeRandomness mode : {ShakeRandomness::Full, ShakeRandomness::Harmonic}) {
        const auto trace = ShakeTrace(3, mode, false);
        float widest = 0;
        for (float r : trace) {
            EXPECT_LE(std::fabs(r - 30), 5.0f + 1e-4f);
            widest = std::max(widest, std::fabs(r - 30));
        }
        EXPECT_GT(widest, 2.0f);
        EXPECT_NEAR(trace.back(), 30, 1e-4f);
    }
}

TEST(Shake, HarmonicSwingsAlternateSidesAndKeepHalfTheirSize) {
    // 20 swings over 1 s plus the way back: swing i peaks at (i + 1)/21 s. Sample exactly there.
    Application app;
    auto& o = app.CreateScene("s").CreateObject("cup");
    Tweens::ShakeRotation(o.GetTransform(), 1.0f, 5.0f, 20, 90, false, ShakeRandomness::Harmonic);
    for (int i = 0; i < 20; ++i) {
        TweenManager::Current().Update(1.0f / 21.0f, 1.0f / 21.0f);
        const float r = o.GetTransform().LocalRotationZ();
        EXPECT_GE(std::fabs(r), 2.5f - 1e-3f) << i;
        EXPECT_EQ(r > 0, i % 2 == 0) << i;
    }
}

TEST(Shake, FadeOutShrinksTheLaterSwings) {
    const auto trace = ShakeTrace(11, ShakeRandomness::Harmonic, true);
    float early = 0, late = 0;
    for (int i = 0; i < 15; ++i) early = std::max(early, std::fabs(trace[i] - 30));
    for (int i = 45; i < 60; ++i) late = std::max(late, std::fabs(trace[i] - 30));
    EXPECT_LT(late, early * 0.5f);
}
