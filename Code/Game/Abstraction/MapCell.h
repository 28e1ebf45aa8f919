#pragma once
// One cell of the academy map, built once at start-up from the tile maps.
#include <cstdint>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/CardinalDirections.h"
#include "Game/Abstraction/CellFloor.h"

namespace Game::Abstraction {

struct MapCell {
    Engine::Core::Vec3Int cellId{};
    bool isWalkable = false;
    // The world position of the cell's centre; its z is the cell's drawing depth.
    Engine::Core::Vec3 cellCenter{};
    CellFloor floor = CellFloor::FirstFloor;
    // Whether a dog may leave its mess on the cell.
    bool canPoop = false;
    // The map progression level that opens the cell.
    int32_t progression = 0;

    MapCell() = default;
    MapCell(Engine::Core::Vec3Int cellId, Engine::Core::Vec3 cellCenter, bool walkable, CellFloor floor, bool canPoop,
            int32_t progression);

    // The id of the neighbouring cell in that direction; its z is always 0, whatever this
    // cell's z. A value outside CardinalDirections throws std::out_of_range.
    Engine::Core::Vec3Int GetNeighbourId(CardinalDirections direction) const;
    static Engine::Core::Vec3Int GetNeighbourId(Engine::Core::Vec3Int cellId, CardinalDirections direction);

    bool operator==(const MapCell&) const = default;
};

}  // namespace Game::Abstraction
