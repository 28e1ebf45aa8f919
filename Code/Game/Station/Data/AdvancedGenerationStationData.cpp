/*
 * Lists the map cells a wandering student may use, by walking the room's rectangle and looking up
 * each position in the map's grid.
 */
#include "Game/Station/Data/AdvancedGenerationStationData.h"

#include <algorithm>

namespace Game::Station::Data {

std::vector<Engine::Core::Vec3Int> AdvancedGenerationStationData::AreaCells() const {
    std::vector<Engine::Core::Vec3Int> cells;
    const auto start = StationStartPosition();
    const auto size = StationDimensions();
    // Width counts down y and height counts up x: from (5, 9) with size 2 by 3 the cells run (5,
    // 9), (6, 9), (7, 9), (5, 8), (6, 8), (7, 8).
    for (int32_t c = 0; c < size.x; ++c)
        for (int32_t r = 0; r < size.y; ++r) cells.emplace_back(start.x + r, start.y - c, 0);
    return cells;
}

void AdvancedGenerationStationData::GetStationCells(const Abstraction::IMapManager& map,
                                                    std::vector<Abstraction::MapCell>& cells,
                                                    const std::vector<Engine::Core::Vec3Int>& toExclude) const {
    // Cleared first, so a reused buffer keeps nothing from an earlier call.
    cells.clear();
    const auto& grid = map.MapCells();
    for (const auto id : AreaCells()) {
        const auto it = grid.find(id);
        // Parts of the rectangle that lie off the map are skipped, not reported.
        if (it == grid.end() || !it->second.isWalkable) continue;
        if (std::find(toExclude.begin(), toExclude.end(), id) != toExclude.end()) continue;
        cells.push_back(it->second);
    }
}

}  // namespace Game::Station::Data
