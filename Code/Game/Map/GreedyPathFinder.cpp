#include "Game/Map/GreedyPathFinder.h"

#include <algorithm>
#include <cstdlib>

#include "Game/Abstraction/CardinalDirections.h"

namespace Game::Map {

using Abstraction::CardinalDirections;
using Abstraction::MapCell;
using Engine::Core::Vec3Int;

namespace {

constexpr CardinalDirections Directions[] = {
    CardinalDirections::North,     CardinalDirections::East,      CardinalDirections::West,
    CardinalDirections::South,     CardinalDirections::NorthEast, CardinalDirections::NorthWest,
    CardinalDirections::SouthEast, CardinalDirections::SouthWest,
};

}  // namespace

GreedyPathFinder::GreedyPathFinder() {
    openSet.reserve(8);
    closedSet.reserve(64);
}

int32_t GreedyPathFinder::GetDistanceBetweenCells(Vec3Int a, Vec3Int b) {
    const int64_t dx = std::llabs(int64_t{a.x} - b.x);
    const int64_t dy = std::llabs(int64_t{a.y} - b.y);
    const int64_t lo = std::min(dx, dy), hi = std::max(dx, dy);
    return static_cast<int32_t>(14 * lo + 10 * (hi - lo));
}

bool GreedyPathFinder::Visited(Vec3Int id) const {
    for (const MapCell& c : closedSet)
        if (c.cellId.x == id.x && c.cellId.y == id.y) return true;
    return false;
}

bool GreedyPathFinder::TryFindPath(const CellMap& cells, const MapCell& start, const MapCell& end,
                                   std::vector<MapCell>& buffer) {
    openSet.clear();
    closedSet.clear();
    openSet.push_back(PathCell{start, 0, 0, MapCell{}});
    while (!openSet.empty()) {
        size_t pick = 0;
        for (size_t i = 1; i < openSet.size(); ++i) {
            const PathCell& c = openSet[i];
            const PathCell& best = openSet[pick];
            if (c.FCost() < best.FCost() || (c.FCost() == best.FCost() && c.hCost < best.hCost)) pick = i;
        }
        const PathCell current = openSet[pick];
        openSet.clear();
        closedSet.push_back(current.cell);
        if (current.cell.cellId == end.cellId) {
            buffer.assign(closedSet.begin(), closedSet.end());
            return true;
        }
        for (CardinalDirections d : Directions) {
            const auto it = cells.find(current.cell.GetNeighbourId(d));
            if (it == cells.end()) continue;
            const MapCell& neighbour = it->second;
            if (!neighbour.isWalkable || Visited(neighbour.cellId)) continue;
            openSet.push_back(PathCell{neighbour,
                                       current.gCost + GetDistanceBetweenCells(current.cell.cellId, neighbour.cellId),
                                       GetDistanceBetweenCells(neighbour.cellId, end.cellId), current.cell});
        }
    }
    return false;
}

}  // namespace Game::Map
