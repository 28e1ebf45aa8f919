/*
 * Checks how a map cell works out the ids of its eight neighbours. Each case asks twice, once
 * through a cell object and once through the static overload, and both must give the same id.
 * North adds one to x and East takes one from y, so NorthEast of (10, 20) is (11, 19). The last
 * test passes values outside the enumeration and expects an exception whose text names the
 * argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Game/Abstraction/MapCell.h"

namespace Game::Abstraction {
namespace {

using Engine::Core::Vec3Int;

struct NeighbourCase {
    CardinalDirections direction;
    Vec3Int expected;
};

class MapCellNeighbourTest : public ::testing::TestWithParam<NeighbourCase> {};

// The source cell has a non-zero z on purpose: every neighbour id has z 0.
TEST_P(MapCellNeighbourTest, GivesTheNeighbourIdWithZeroZ) {
    const NeighbourCase& c = GetParam();
    const MapCell cell(Vec3Int(10, 20, 3), {}, true, CellFloor::FirstFloor, false, 0);
    EXPECT_EQ(cell.GetNeighbourId(c.direction), c.expected);
    // The static overload gets another z, this time negative, so copying z through or merely
    // clamping it at zero would show up in one of the two checks.
    EXPECT_EQ(MapCell::GetNeighbourId(Vec3Int(10, 20, -7), c.direction), c.expected);
}

INSTANTIATE_TEST_SUITE_P(AllDirections, MapCellNeighbourTest,
                         ::testing::Values(NeighbourCase{CardinalDirections::North, {11, 20, 0}},
                                           NeighbourCase{CardinalDirections::East, {10, 19, 0}},
                                           NeighbourCase{CardinalDirections::West, {10, 21, 0}},
                                           NeighbourCase{CardinalDirections::South, {9, 20, 0}},
                                           NeighbourCase{CardinalDirections::NorthEast, {11, 19, 0}},
                                           NeighbourCase{CardinalDirections::NorthWest, {11, 21, 0}},
                                           NeighbourCase{CardinalDirections::SouthEast, {9, 19, 0}},
                                           NeighbourCase{CardinalDirections::SouthWest, {9, 21, 0}}));

TEST(MapCellTest, DirectionOutsideTheEnumerationThrowsNamingTheArgument) {
    for (const int32_t value : {-1, 8}) {
        try {
            MapCell::GetNeighbourId(Vec3Int(0, 0, 0), static_cast<CardinalDirections>(value));
            // Reached only when the call returns normally; without it a missing exception would
            // let the test pass unnoticed.
            ADD_FAILURE() << "no error for direction " << value;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("direction"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Game::Abstraction
