#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Game/Abstraction/Missions/ObjectiveProgression.h"

namespace Game::Abstraction::Missions {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

struct ProgressionCase {
    float current;
    float target;
    bool greaterThan;
    bool completed;
    float percentage;
};

class ObjectiveProgressionTest : public ::testing::TestWithParam<ProgressionCase> {};

TEST_P(ObjectiveProgressionTest, ComputesCompletionAndPercentage) {
    const ProgressionCase& c = GetParam();
    const ObjectiveProgression p(c.current, c.target, c.greaterThan);
    EXPECT_EQ(p.isCompleted, c.completed);
    if (std::isinf(c.percentage)) {
        EXPECT_EQ(p.completionPercentage, c.percentage);
    } else {
        EXPECT_FLOAT_EQ(p.completionPercentage, c.percentage);
    }
    EXPECT_EQ(p.current, c.current);
    EXPECT_EQ(p.target, c.target);
    EXPECT_EQ(p.greaterThan, c.greaterThan);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectiveProgressionTest,
                         ::testing::Values(
                             // Reaching a target: complete at or above it, never for a target of 0 or less; the
                             // percentage is not clamped and the division is not guarded.
                             ProgressionCase{2, 4, true, false, 0.5f}, ProgressionCase{4, 4, true, true, 1.0f},
                             ProgressionCase{6, 4, true, true, 1.5f}, ProgressionCase{5, 0, true, false, Inf},
                             // Staying below a target: complete strictly below it; the percentage is target / current.
                             ProgressionCase{3, 4, false, true, 4.0f / 3.0f}, ProgressionCase{4, 4, false, false, 1.0f},
                             ProgressionCase{5, 4, false, false, 0.8f}, ProgressionCase{0, 4, false, true, Inf}));

}  // namespace
}  // namespace Game::Abstraction::Missions
