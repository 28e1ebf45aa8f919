#pragma once
// The arithmetic of a 2:1 isometric diamond grid, without a scene: cell (x, y, z) to local
// positions and back. World y points up the screen; +x steps up-right and +y steps up-left.
// With the cell size (1, 0.5) a cell's centre is ((x - y) * 0.5, (x + y + 1) * 0.25), so the
// step from (x, y) to (x, y - 1) runs along (0.5, -0.25): down and to the right.
#include "Engine/Core/Math.h"

namespace Engine::World {

struct IsometricLayout {
    // Width and height of one diamond; z is the height of one layer of cells.
    Core::Vec3 cellSize{1, 0.5f, 1};

    // The bottom corner of the cell's diamond.
    Core::Vec3 CellToLocal(Core::Vec3Int cell) const;
    Core::Vec3 CellCenterLocal(Core::Vec3Int cell) const;
    // The cell whose diamond holds the point. A point on an edge belongs to the cell above or
    // to the right of it, so every point has exactly one cell.
    Core::Vec3Int LocalToCell(Core::Vec3 local) const;
};

}  // namespace Engine::World
