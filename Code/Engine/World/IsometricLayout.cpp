#include "Engine/World/IsometricLayout.h"

#include <cmath>
#include <limits>

namespace Engine::World {

namespace {

// Cell ids are 32-bit; a position far outside that range (or not a number) is clamped rather
// than converted with undefined behaviour.
int32_t FloorToCell(double v) {
    if (!(v == v)) return 0;
    const double f = std::floor(v);
    if (f <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (f >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(f);
}

}  // namespace

Core::Vec3 IsometricLayout::CellToLocal(Core::Vec3Int cell) const {
    const float x = static_cast<float>(cell.x);
    const float y = static_cast<float>(cell.y);
    return {(x - y) * 0.5f * cellSize.x, (x + y) * 0.5f * cellSize.y, static_cast<float>(cell.z) * cellSize.z};
}

Core::Vec3 IsometricLayout::CellCenterLocal(Core::Vec3Int cell) const {
    Core::Vec3 corner = CellToLocal(cell);
    corner.y += 0.5f * cellSize.y;
    return corner;
}

Core::Vec3Int IsometricLayout::LocalToCell(Core::Vec3 local) const {
    // In units of half a diamond, u = x - y and v = x + y of the bottom corner; inside a cell
    // both grow by less than one more unit. Doubles keep the division exact enough that a
    // centre never lands on an edge.
    const double u = cellSize.x != 0 ? static_cast<double>(local.x) / (0.5 * cellSize.x) : 0.0;
    const double v = cellSize.y != 0 ? static_cast<double>(local.y) / (0.5 * cellSize.y) : 0.0;
    const double z = cellSize.z != 0 ? static_cast<double>(local.z) / cellSize.z : 0.0;
    return {FloorToCell((u + v) * 0.5), FloorToCell((v - u) * 0.5), FloorToCell(z)};
}

}  // namespace Engine::World
