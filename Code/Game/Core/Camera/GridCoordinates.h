#pragma once
// The academy's isometric cell layout, in one place for the camera's bounds and the world
// clicks: a 2:1 diamond of cell size (1, 0.5), cell (x, y) centred at
// ((x − y) / 2, (x + y + 1) / 4), so its lowest corner lies at ((x − y) / 2, (x + y) / 4).
#include "Engine/Core/Math.h"

namespace Game::Core::Camera {

class GridCoordinates {
public:
    GridCoordinates() = delete;

    // The world centre of a cell (z 0).
    static Engine::Core::Vec3 CellToWorld(Engine::Core::Vec3Int cell);
    // The cell whose diamond holds the point (z ignored; the cell's z is 0). Points on an edge
    // belong to the cell of larger x or y.
    static Engine::Core::Vec3Int WorldToCell(Engine::Core::Vec3 world);
};

}  // namespace Game::Core::Camera
