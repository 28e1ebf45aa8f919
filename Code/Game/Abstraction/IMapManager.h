#pragma once
// The map grid, built from the tile maps by a routine.
#include <optional>
#include <string_view>
#include <unordered_map>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/World/Tilemap.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::Abstraction {

class IMapManager {
public:
    static constexpr std::string_view TypeName = "IMapManager";
    virtual ~IMapManager() = default;
    virtual Engine::Core::Routine Initialize() = 0;
    // The grid the tile maps lie on: every conversion between cells and world positions is
    // its own, so moving or resizing it moves the pictures, the cells' centres, the cell under
    // a student or a tap and the camera's bounds together.
    virtual Engine::World::Grid* Grid() const = 0;
    // Cell id to cell; built once at start-up and never changed afterwards.
    virtual const std::unordered_map<Engine::Core::Vec3Int, MapCell>& MapCells() const = 0;

    // The id of the cell under a world position: the grid's cell of (x, y), at z 0 as every
    // cell of the map is (whatever the depth of the position or of the grid's own object).
    // Nothing when the map has no grid.
    std::optional<Engine::Core::Vec3Int> CellUnder(Engine::Core::Vec3 world) const {
        const Engine::World::Grid* grid = Grid();
        if (!grid) return std::nullopt;
        Engine::Core::Vec3Int cell = grid->WorldToCell({world.x, world.y, 0});
        cell.z = 0;
        return cell;
    }
};

}  // namespace Game::Abstraction
