// Easing curves at a few well-known points, and the properties every curve must keep.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Tween/Easing.h"

using Engine::Tween::Ease;
using Engine::Tween::Easing;

namespace {

// The name repeats the curve as text because it becomes part of the generated test name, where the
// enum value itself can't be printed.
struct Sample {
    Ease ease;
    const char* name;
    float t;
    float expected;
};

// Reference values of the standard curves (worked out by hand or from their closed forms).
const Sample Samples[] = {
    {Ease::Linear, "Linear", 0.3f, 0.3f},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
    {Ease::InOutQuad, "InOutQuad", 0.75f, 0.875f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.25f, 0.0625f},
    {Ease::InOutCubic, "InOutCubic", 0.75f, 0.9375f},
    {Ease::InExpo, "InExpo", 0.5f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.5f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.25f, 0.015625f},
    {Ease::InBack, "InBack", 0.5f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.5f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.25f, -0.0996818f},
    {Ease::OutElastic, "OutElastic", 0.5f, 1.0156250f},
    {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f},
    {Ease::OutBounce, "OutBounce", 0.2f, 0.3025f},
    {Ease::OutBounce, "OutBounce", 0.9f, 0.988125f},
    {Ease::InSine, "InSine", 0.5f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.5f, 0.7071068f},
};

class EasingSample : public ::testing::TestWithParam<Sample> {};

}  // namespace

TEST_P(EasingSample, MatchesTheCurve) {
    // The expected values are rounded decimals and the closed forms run in float, hence a
    // tolerance of 1e-5 instead of equality.
    const Sample& s = GetParam();
    EXPECT_NEAR(Easing::Evaluate(s.ease, s.t), s.expected, 1e-5f);
}

// GoogleTest needs a unique name for each parameter. InOutQuad is sampled twice, so the index is
// appended and the two become InOutQuad_3 and InOutQuad_4.
INSTANTIATE_TEST_SUITE_P(Curves, EasingSample, ::testing::ValuesIn(Samples), [](const auto& info) {
    return std::string(info.param.name) + "_" + std::to_string(info.index);
});

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // The loop walks the enum by number, so it relies on Linear being the first curve, InOutBounce
    // the last, and no gaps between. A curve placed outside that range would not be checked here.
    // The streamed number tells which curve failed.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << e;
        // Compared exactly, unlike the ends above: input outside 0 to 1 has to give the very same
        // float as the nearer end, even if that end is off by a rounding error.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), Easing::Evaluate(ease, 0.0f)) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), Easing::Evaluate(ease, 1.0f)) << e;
    }
}
