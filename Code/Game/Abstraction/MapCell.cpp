/*
 * Builds map cells and steps from one cell id to the id next to it. The member form of
 * GetNeighbourId passes its own id to the static form, which holds the whole direction table.
 */
#include "Game/Abstraction/MapCell.h"

#include <stdexcept>
#include <string>

namespace Game::Abstraction {

using Engine::Core::Vec3Int;

// Parameters share the members' names: inside each pair of brackets the name means the parameter.
MapCell::MapCell(Vec3Int cellId, Engine::Core::Vec3 cellCenter, bool walkable, CellFloor floor, bool canPoop,
                 int32_t progression)
    : cellId(cellId),
      isWalkable(walkable),
      cellCenter(cellCenter),
      floor(floor),
      canPoop(canPoop),
      progression(progression) {}

Vec3Int MapCell::GetNeighbourId(CardinalDirections direction) const {
    return GetNeighbourId(cellId, direction);
}

// North is +x and east is -y, and a diagonal is the sum of its two sides: from (2, 3), NorthEast
// gives (3, 2, 0). The result is plain arithmetic, so it may name a cell the map does not have.
Vec3Int MapCell::GetNeighbourId(Vec3Int cellId, CardinalDirections direction) {
    const int32_t x = cellId.x;
    const int32_t y = cellId.y;
    switch (direction) {
        case CardinalDirections::North:
            return {x + 1, y, 0};
        case CardinalDirections::East:
            return {x, y - 1, 0};
        case CardinalDirections::West:
            return {x, y + 1, 0};
        case CardinalDirections::South:
            return {x - 1, y, 0};
        case CardinalDirections::NorthEast:
            return {x + 1, y - 1, 0};
        case CardinalDirections::NorthWest:
            return {x + 1, y + 1, 0};
        case CardinalDirections::SouthEast:
            return {x - 1, y - 1, 0};
        case CardinalDirections::SouthWest:
            return {x - 1, y + 1, 0};
    }
    // Reached only by a value cast from outside the enumeration, since each case returns.
    throw std::out_of_range("direction: " + std::to_string(static_cast<int32_t>(direction)) +
                            " is not a cardinal direction");
}

}  // namespace Game::Abstraction
