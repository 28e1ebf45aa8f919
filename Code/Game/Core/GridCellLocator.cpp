/*
 * Recovers a grid's origin from its cells, then inverts the centre formula to find the cell under
 * a position; Build must see a non-empty map before CellAt means anything.
 */
#include "Game/Core/GridCellLocator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Game::Core {

Engine::Core::Vec2 GridCellLocator::CentreOffset(Engine::Core::Vec3Int cell) {
    return {static_cast<float>(cell.x - cell.y) * 0.5f, static_cast<float>(cell.x + cell.y + 1) * 0.25f};
}

void GridCellLocator::Build(const std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell>& cells) {
    std::vector<float> xs, ys;
    xs.reserve(cells.size());
    ys.reserve(cells.size());
    for (const auto& [id, cell] : cells) {
        const Engine::Core::Vec2 offset = CentreOffset(id);
        xs.push_back(cell.cellCenter.x - offset.x);
        ys.push_back(cell.cellCenter.y - offset.y);
    }
    // An empty map stops here, because the median would index an empty vector.
    built = !cells.empty();
    if (!built) return;
    auto median = [](std::vector<float>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    origin = {median(xs), median(ys)};
}

Engine::Core::Vec3Int GridCellLocator::CellAt(Engine::Core::Vec3 position) const {
    const float dx = position.x - origin.x;
    const float dy = position.y - origin.y;
    // Offset (0.5, 1) gives floor(2.5) and floor(1.5), cell (2, 1). Without floor, the cast would
    // round negative coordinates towards zero, into the wrong cell.
    return {static_cast<int32_t>(std::floor(dx + 2 * dy)), static_cast<int32_t>(std::floor(2 * dy - dx)), 0};
}

}  // namespace Game::Core
