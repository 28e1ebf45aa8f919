#pragma once
#include <cstdint>

namespace Game::Abstraction {

// The eight neighbours of a map cell. North is +x and West is +y in cell coordinates.
enum class CardinalDirections : int32_t {
    North = 0,
    East = 1,
    West = 2,
    South = 3,
    NorthEast = 4,
    NorthWest = 5,
    SouthEast = 6,
    SouthWest = 7,
};

}  // namespace Game::Abstraction
