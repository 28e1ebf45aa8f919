#pragma once
// The isometric grid that owns the tile maps: converts cell ids to world positions and back.
// Its origin is its object's position; the tile maps are components on its child objects.
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/World/IsometricLayout.h"

namespace Engine::World {

class Grid : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("cellSize", layout.cellSize);
    }

    Core::Vec3 CellSize() const { return layout.cellSize; }
    void SetCellSize(Core::Vec3 size) { layout.cellSize = size; }
    const IsometricLayout& Layout() const { return layout; }

    // The world position of the cell's bottom corner.
    Core::Vec3 CellToWorld(Core::Vec3Int cell) const;
    // The world position of the cell's centre.
    Core::Vec3 GetCellCenterWorld(Core::Vec3Int cell) const;
    // The cell that holds a world position; GetCellCenterWorld's inverse.
    Core::Vec3Int WorldToCell(Core::Vec3 world) const;

private:
    IsometricLayout layout;
};

}  // namespace Engine::World
