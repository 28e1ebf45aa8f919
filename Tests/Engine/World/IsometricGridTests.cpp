// The isometric grid: cell to world centre and back, with the world's y pointing up the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/World/Grid.h"
#include "Engine/World/IsometricLayout.h"

using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Engine::World::Grid;
using Engine::World::IsometricLayout;

namespace {

// A cell and the centre it must have in the grid's local space.
struct CentreCase {
    Vec3Int cell;
    Vec3 centre;
};

class CellCentre : public ::testing::TestWithParam<CentreCase> {};

// The rows follow x = (cell.x - cell.y) / 2 and y = (cell.x + cell.y + 1) / 4, with z passed
// through. Cell (4, -7) gives x = 11 / 2 = 5.5 and y = -2 / 4 = -0.5. The last row shows that z
// does not raise y.
TEST_P(CellCentre, FollowsTheTwoToOneDiamond) {
    const IsometricLayout layout;
    const Vec3 c = layout.CellCenterLocal(GetParam().cell);
    EXPECT_FLOAT_EQ(c.x, GetParam().centre.x);
    EXPECT_FLOAT_EQ(c.y, GetParam().centre.y);
    EXPECT_FLOAT_EQ(c.z, GetParam().centre.z);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellCentre,
                         ::testing::Values(CentreCase{{0, 0, 0}, {0, 0.25f, 0}}, CentreCase{{1, 0, 0}, {0.5f, 0.5f, 0}},
                                           CentreCase{{0, 1, 0}, {-0.5f, 0.5f, 0}},
                                           CentreCase{{-3, 2, 0}, {-2.5f, 0, 0}},
                                           CentreCase{{4, -7, 0}, {5.5f, -0.5f, 0}},
                                           CentreCase{{2, 2, 1}, {0, 1.25f, 1}}));

TEST(IsometricLayout, StepsRunAlongTheDiamondEdges) {
    const IsometricLayout layout;
    // Scales the step to length 1. One cell is 0.5 across and 0.25 up or down, about 0.559 long,
    // which gives 0.894 and 0.447.
    auto direction = [&](Vec3Int from, Vec3Int to) {
        const Vec3 d = layout.CellCenterLocal(to) - layout.CellCenterLocal(from);
        return d / d.Length();
    };
    // East (y - 1) runs down and to the right; North (x + 1) up and to the right.
    const Vec3 east = direction({3, 5, 0}, {3, 4, 0});
    EXPECT_NEAR(east.x, 0.894f, 1e-3f);
    EXPECT_NEAR(east.y, -0.447f, 1e-3f);
    const Vec3 north = direction({3, 5, 0}, {4, 5, 0});
    EXPECT_NEAR(north.x, 0.894f, 1e-3f);
    EXPECT_NEAR(north.y, 0.447f, 1e-3f);
}

TEST(IsometricLayout, EveryPointOfADiamondBelongsToItsCell) {
    const IsometricLayout layout;
    // The range includes negative cells, where rounding towards zero instead of down would pick
    // the wrong neighbour. The corner offsets of 0.49 and 0.245 stay just within the diamond's
    // half width of 0.5 and half height of 0.25.
    for (int x = -6; x <= 6; ++x)
        for (int y = -6; y <= 6; ++y) {
            const Vec3Int cell{x, y, 0};
            const Vec3 c = layout.CellCenterLocal(cell);
            EXPECT_EQ(layout.LocalToCell(c), cell);
            // Just inside each of the four corners of the diamond.
            for (Vec3 corner : {Vec3{0.49f, 0, 0}, Vec3{-0.49f, 0, 0}, Vec3{0, 0.245f, 0}, Vec3{0, -0.245f, 0}})
                EXPECT_EQ(layout.LocalToCell(c + corner), cell) << cell.ToString();
        }
    // Just outside the right corner lies the neighbour to the right (x + 1, y - 1).
    EXPECT_EQ(layout.LocalToCell(layout.CellCenterLocal({0, 0, 0}) + Vec3{0.51f, 0, 0}), Vec3Int(1, -1, 0));
}

TEST(IsometricLayout, PositionsOutsideTheCellRangeDoNotWrap) {
    const IsometricLayout layout;
    // Converting a float beyond the int range is undefined in C++, so the layout has to limit the
    // value first. Huge positions end at the largest cell, and NaN becomes 0.
    const Vec3Int far = layout.LocalToCell({1e30f, 1e30f, 0});
    EXPECT_EQ(far.x, INT32_MAX);
    EXPECT_EQ(layout.LocalToCell({NAN, 0, 0}).x, 0);
}

TEST(Grid, ConvertsBothWaysFromItsObjectsPosition) {
    Engine::Core::Application app;
    auto& scene = app.CreateScene("grid");
    auto& object = scene.CreateObject("Grid");
    object.GetTransform().SetLocalPosition({10, -4, 0});
    auto& grid = object.AddComponent<Grid>();
    // The local centre of (2, 1) is (0.5, 1), and the object's position (10, -4) is added to it,
    // giving (10.5, -3).
    const Vec3 c = grid.GetCellCenterWorld({2, 1, 0});
    EXPECT_FLOAT_EQ(c.x, 10.5f);
    EXPECT_FLOAT_EQ(c.y, -3.0f);
    EXPECT_EQ(grid.WorldToCell(c), Vec3Int(2, 1, 0));
    // CellToWorld gives the cell's lowest corner, a quarter below its centre.
    const Vec3 corner = grid.CellToWorld({2, 1, 0});
    EXPECT_FLOAT_EQ(corner.y, -3.25f);
}

}  // namespace
