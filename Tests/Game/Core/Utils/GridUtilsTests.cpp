/*
 * Checks that CalculateGridArea lists the cells of a rectangle in a fixed order, through both
 * argument orders, and empties the buffer when a side is zero or negative.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Core/Utils/GridUtils.h"

namespace {

using Engine::Core::Vec3Int;
using Game::Core::Utils::GridUtils;

TEST(GridUtils, WidthRunsAlongMinusYAndHeightAlongPlusXWithZeroZ) {
    std::vector<Vec3Int> buffer{{9, 9, 9}};
    GridUtils::CalculateGridArea({3, 5, 7}, 2, 3, buffer);
    // Height moves fastest: x runs 3, 4, 5 at y = 5, then again at y = 4. The old {9, 9, 9} must
    // be gone.
    const std::vector<Vec3Int> expected{{3, 5, 0}, {4, 5, 0}, {5, 5, 0}, {3, 4, 0}, {4, 4, 0}, {5, 4, 0}};
    EXPECT_EQ(buffer, expected);

    std::vector<Vec3Int> other;
    GridUtils::CalculateGridArea(other, {3, 5, 7}, 2, 3);
    EXPECT_EQ(other, expected);
}

TEST(GridUtils, EmptyAreasLeaveAnEmptyBuffer) {
    struct Case {
        int32_t width, height;
    };
    for (const Case c : {Case{0, 3}, Case{3, 0}, Case{0, 0}, Case{-2, 4}}) {
        std::vector<Vec3Int> buffer{{1, 1, 0}};
        GridUtils::CalculateGridArea({0, 0, 0}, c.width, c.height, buffer);
        EXPECT_TRUE(buffer.empty()) << c.width << "x" << c.height;
    }
}

}  // namespace
