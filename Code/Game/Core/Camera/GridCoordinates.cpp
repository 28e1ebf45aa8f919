#include "Game/Core/Camera/GridCoordinates.h"

#include <cmath>

#include "Engine/Core/Convert.h"

namespace Game::Core::Camera {

Engine::Core::Vec3 GridCoordinates::CellToWorld(Engine::Core::Vec3Int c) {
    return {static_cast<float>(c.x - c.y) * 0.5f, static_cast<float>(c.x + c.y + 1) * 0.25f, 0};
}

Engine::Core::Vec3Int GridCoordinates::WorldToCell(Engine::Core::Vec3 w) {
    // In cell units from the lowest corner of cell (0, 0): a − b = 2x, a + b = 4y.
    const double a = static_cast<double>(w.x) + 2.0 * static_cast<double>(w.y);
    const double b = 2.0 * static_cast<double>(w.y) - static_cast<double>(w.x);
    using Engine::Core::SaturatingCast;
    return {SaturatingCast<int32_t>(std::floor(a)), SaturatingCast<int32_t>(std::floor(b)), 0};
}

}  // namespace Game::Core::Camera
