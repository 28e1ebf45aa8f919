#include "Engine/World/Grid.h"

#include "Engine/Core/SceneObject.h"

namespace Engine::World {

// The grid's own object carries the origin; scaling or turning a grid is not something the
// academy does, so only the position takes part (and the conversion stays exact both ways).
Core::Vec3 Grid::CellToWorld(Core::Vec3Int cell) const {
    return Object().GetTransform().Position() + layout.CellToLocal(cell);
}

Core::Vec3 Grid::GetCellCenterWorld(Core::Vec3Int cell) const {
    return Object().GetTransform().Position() + layout.CellCenterLocal(cell);
}

Core::Vec3Int Grid::WorldToCell(Core::Vec3 world) const {
    return layout.LocalToCell(world - Object().GetTransform().Position());
}

}  // namespace Engine::World
