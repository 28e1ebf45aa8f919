#pragma once
// The cell under a world position, from the map's cells alone. The map's grid is a 2:1
// diamond of cell size (1, 0.5): the centre of cell (x, y) is origin + ((x - y) / 2,
// (x + y + 1) / 4), so a position p lies in cell (floor(d.x + 2 d.y), floor(2 d.y - d.x))
// with d = p - origin. The origin is taken from the cells' centres (the median, so the few
// cells whose centres are moved by an offset do not count).
#include <unordered_map>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::Core {

class GridCellLocator {
public:
    void Build(const std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell>& cells);
    bool IsBuilt() const { return built; }
    Engine::Core::Vec3Int CellAt(Engine::Core::Vec3 position) const;
    Engine::Core::Vec2 Origin() const { return origin; }

    // The centre of a cell for a grid at the origin (0, 0).
    static Engine::Core::Vec2 CentreOffset(Engine::Core::Vec3Int cell);

private:
    Engine::Core::Vec2 origin{};
    bool built = false;
};

}  // namespace Game::Core
