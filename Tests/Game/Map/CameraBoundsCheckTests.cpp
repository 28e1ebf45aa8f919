// The data check that every map level's floor lies inside the camera's pan bounds, which run
// from the camera's start cell: width cells toward smaller y, height cells toward larger x.
#include <gtest/gtest.h>

#include "Game/Map/MapChecks.h"
#include "Game/Map/WorldData.h"

using Engine::Core::Vec2Int;
using Engine::Core::Vec3Int;
using Game::Abstraction::WorldTileMaps;

namespace {

Game::Map::MapPictureState State(Vec2Int bounds, std::vector<Vec3Int> floor, std::vector<Vec3Int> walls = {}) {
    Game::Map::MapPictureState s;
    s.name = "Level 1";
    s.cameraBounds = bounds;
    for (auto [kind, cells] : {std::pair{WorldTileMaps::Floor, floor}, std::pair{WorldTileMaps::Walls, walls}}) {
        Game::Map::MapPictureLayer layer;
        layer.tilemap = kind;
        for (Vec3Int c : cells) layer.cells.push_back({c, nullptr, {}, {}});
        s.layers.push_back(layer);
    }
    return s;
}

}  // namespace

TEST(CameraBoundsCheck, EveryFloorCellLiesBetweenTheStartCellAndItsFarCorner) {
    struct Case {
        const char* what;
        Vec2Int bounds;  // (width: toward smaller y, height: toward larger x)
        std::vector<Vec3Int> floor;
        size_t outside;
    };
    // From (-2, 3): width 4 reaches y -1, height 5 reaches x 3.
    const Case cases[] = {
        {"the four corners", {4, 5}, {{-2, 3, 0}, {-2, -1, 0}, {3, -1, 0}, {3, 3, 0}}, 0},
        {"beyond the height", {4, 5}, {{4, 0, 0}}, 1},
        {"above the start cell", {4, 5}, {{0, 4, 0}}, 1},
        {"left of the start cell and below the width", {4, 5}, {{-3, 0, 0}, {0, -2, 0}}, 2},
        // Width and height swapped: the far corner (3, -1) falls outside.
        {"transposed bounds", {5, 4}, {{3, -1, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::Map::WorldData world;
        world.states.push_back(State(c.bounds, c.floor, {{40, 40, 0}}));  // walls are not looked at
        const auto violations = Game::Map::CheckCameraBounds(world, {-2, 3, 0});
        ASSERT_EQ(violations.size(), c.outside ? 1u : 0u);
        if (c.outside) {
            EXPECT_NE(violations[0].find(std::to_string(c.outside) + " floor cells"), std::string::npos)
                << violations[0];
        }
    }
}
