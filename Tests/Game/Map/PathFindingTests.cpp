// The greedy walk of the path finder: the step it takes, the ties, the dead ends it cannot leave.
#include <gtest/gtest.h>

#include "Game/Map/GreedyPathFinder.h"
#include "Game/Map/MapTestSupport.h"
#include "Game/Map/PathManager.h"

namespace {

using Engine::Core::Vec3Int;
using Game::Abstraction::MapCell;
using Game::Map::GreedyPathFinder;

struct Leg {
    const char* name;
    std::set<std::pair<int, int>> walls;
    Vec3Int start, end;
    // The cells walked; empty when the walk fails.
    std::vector<Vec3Int> route;
};
void PrintTo(const Leg& l, std::ostream* os) {
    *os << l.name;
}

class GreedyWalk : public ::testing::TestWithParam<Leg> {};

TEST_P(GreedyWalk, TakesTheStepsItShould) {
    const Leg& leg = GetParam();
    const auto cells = MapTests::OpenSquare(-6, 7, leg.walls);
    GreedyPathFinder finder;
    std::vector<MapCell> buffer{cells.at({5, 5, 0})};
    const bool found = finder.TryFindPath(cells, cells.at(leg.start), cells.at(leg.end), buffer);
    if (leg.route.empty()) {
        EXPECT_FALSE(found);
        ASSERT_EQ(buffer.size(), 1u);  // a failed walk leaves the buffer alone
        EXPECT_EQ(buffer[0].cellId, Vec3Int(5, 5, 0));
        return;
    }
    ASSERT_TRUE(found);
    std::vector<Vec3Int> walked;
    for (const auto& c : buffer) walked.push_back(c.cellId);
    EXPECT_EQ(walked, leg.route);
}

// A U of walls open to the south (-x) with the start inside it and the end beyond its back.
const std::set<std::pair<int, int>> Pocket{{3, -2}, {3, -1}, {3, 0}, {3, 1}, {3, 2}, {0, -2},
                                           {1, -2}, {2, -2}, {0, 2}, {1, 2}, {2, 2}};

INSTANTIATE_TEST_SUITE_P(
    Legs, GreedyWalk,
    ::testing::Values(
        Leg{"Straight", {}, {0, 0, 0}, {3, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        Leg{"StartIsEnd", {}, {2, 2, 0}, {2, 2, 0}, {{2, 2, 0}}},
        Leg{"DiagonalNeighbour", {}, {0, 0, 0}, {-1, 1, 0}, {{0, 0, 0}, {-1, 1, 0}}},
        // Equal cost, the smaller distance to the end wins: the diagonal first.
        Leg{"CloserFirst", {}, {0, 0, 0}, {2, 1, 0}, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}}},
        // Equal cost and distance: the direction earlier in N, E, W, S, NE, NW, SE, SW.
        Leg{"NorthBeforeWest", {{1, 1}}, {0, 0, 0}, {2, 2, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 2, 0}}},
        Leg{"NorthBeforeEast", {{1, -1}}, {0, 0, 0}, {2, -2, 0}, {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, -2, 0}}},
        Leg{"WestBeforeSouth", {{-1, 1}}, {0, 0, 0}, {-2, 2, 0}, {{0, 0, 0}, {0, 1, 0}, {-1, 2, 0}, {-2, 2, 0}}},
        Leg{"EastBeforeSouth", {{-1, -1}}, {0, 0, 0}, {-2, -2, 0}, {{0, 0, 0}, {0, -1, 0}, {-1, -2, 0}, {-2, -2, 0}}},
        Leg{"NorthEastBeforeNorthWest", {{1, 0}}, {0, 0, 0}, {3, 0, 0}, {{0, 0, 0}, {1, -1, 0}, {2, 0, 0}, {3, 0, 0}}},
        Leg{"SouthEastBeforeSouthWest",
            {{-1, 0}},
            {0, 0, 0},
            {-3, 0, 0},
            {{0, 0, 0}, {-1, -1, 0}, {-2, 0, 0}, {-3, 0, 0}}},
        // No rule about corners: the diagonal squeezes between two walls.
        Leg{"CutsCorners", {{1, 0}, {0, 1}}, {0, 0, 0}, {1, 1, 0}, {{0, 0, 0}, {1, 1, 0}}},
        Leg{"UnwalkableEnd", {{2, 0}}, {0, 0, 0}, {2, 0, 0}, {}},
        Leg{"DeadEndPocket", Pocket, {0, 0, 0}, {6, 0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GreedyWalk, FailsInThePocketAlthoughARouteExists) {
    const auto cells = MapTests::OpenSquare(-8, 9, Pocket);
    EXPECT_TRUE(MapTests::Reachable(cells, {0, 0, 0}, {6, 0, 0}));
    GreedyPathFinder finder;
    std::vector<MapCell> buffer;
    EXPECT_FALSE(finder.TryFindPath(cells, cells.at({0, 0, 0}), cells.at({6, 0, 0}), buffer));
}

TEST(GreedyWalk, CellsOutsideTheMapCountAsUnwalkable) {
    // A walkable row on the edge of the built cells: the walk must not look past it.
    MapTests::CellMap cells;
    for (int x = 0; x < 4; ++x) cells.emplace(Vec3Int(x, 0, 0), MapCell({x, 0, 0}, {}, true, {}, true, 0));
    GreedyPathFinder finder;
    std::vector<MapCell> buffer;
    ASSERT_TRUE(finder.TryFindPath(cells, cells.at({0, 0, 0}), cells.at({3, 0, 0}), buffer));
    EXPECT_EQ(buffer.size(), 4u);
    const MapCell away({0, 9, 0}, {}, true, {}, true, 0);
    EXPECT_FALSE(finder.TryFindPath(cells, cells.at({3, 0, 0}), away, buffer));
}

TEST(GreedyWalk, ADictionaryTooSpreadOutToCopyIsSearchedAlike) {
    auto cells = MapTests::OpenSquare(-6, 7, Pocket);
    GreedyPathFinder finder;
    std::vector<MapCell> dense, sparse;
    ASSERT_TRUE(finder.TryFindPath(cells, cells.at({-4, -4, 0}), cells.at({5, 4, 0}), dense));
    // A far cell makes the bounding box too large for the finder's dense copy.
    cells.emplace(Vec3Int(4000, 4000, 0), MapCell({4000, 4000, 0}, {}, false, {}, true, 0));
    ASSERT_TRUE(finder.TryFindPath(cells, cells.at({-4, -4, 0}), cells.at({5, 4, 0}), sparse));
    EXPECT_EQ(sparse, dense);
    EXPECT_FALSE(finder.TryFindPath(cells, cells.at({0, 0, 0}), cells.at({6, 0, 0}), sparse));
}

TEST(GreedyWalk, TheDistanceIsOctile) {
    EXPECT_EQ(GreedyPathFinder::GetDistanceBetweenCells({0, 0, 0}, {3, -5, 7}), 3 * 14 + 2 * 10);
    EXPECT_EQ(GreedyPathFinder::GetDistanceBetweenCells({-2, 4, 0}, {-2, 4, 9}), 0);
}

TEST(PathManager, SearchesTheMapsLiveCells) {
    auto map = MapTests::DataMap(3, 1, 0, 0);
    auto& path = MapTests::AddLayer(map, "Path");
    path[0] = path[1] = path[2] = 1;  // cells (0, 0), (0, -1), (0, -2)
    MapTests::World world(map, -3, 2);
    auto* finder = world.app.CurrentScene()->FindFirst<Game::Map::PathManager>();
    // The map has not been built: its dictionary is empty, and taken as it is.
    world.app.StepFrames(1);
    world.manager->CalculateWalkableCells();
    const auto& cells = world.manager->MapCells();
    std::vector<MapCell> buffer;
    ASSERT_TRUE(finder->TryFindPath(cells.at({0, 0, 0}), cells.at({0, -2, 0}), buffer));
    ASSERT_EQ(buffer.size(), 3u);
    EXPECT_EQ(buffer[1].cellId, Vec3Int(0, -1, 0));
}

}  // namespace
