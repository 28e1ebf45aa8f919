#pragma once
// The route search of walking actors. Not a shortest-path search: a greedy walk that from the
// current cell always steps to the walkable, not yet visited neighbour with the best estimate,
// never reconsiders a choice, and fails in a dead end even when a route exists. Callers cut
// routes into legs short enough for it.
//
// From each cell the candidates are its eight neighbours in the order North (x + 1), East
// (y - 1), West (y + 1), South (x - 1), NorthEast, NorthWest, SouthEast, SouthWest, costing 10
// straight and 14 diagonally. The step taken minimises cost + distance to the end, then the
// distance alone, then comes first in that order. Diagonal steps squeeze between two
// unwalkable cells. Cells missing from the map count as unwalkable.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::Map {

class GreedyPathFinder {
public:
    using CellMap = std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell>;

    struct PathCell {
        Abstraction::MapCell cell;
        int32_t gCost = 0;
        int32_t hCost = 0;
        Abstraction::MapCell parent;
        int32_t FCost() const { return gCost + hCost; }
        bool operator==(const PathCell& o) const { return cell.cellId == o.cell.cellId; }
    };

    GreedyPathFinder();

    // On success fills buffer with the cells walked, start and end included; on failure leaves
    // it as it was. The working lists are reused, so a search allocates only while they grow.
    bool TryFindPath(const CellMap& cells, const Abstraction::MapCell& start, const Abstraction::MapCell& end,
                     std::vector<Abstraction::MapCell>& buffer);

    // 14 per diagonal step and 10 per straight step of the cheapest octile route.
    static int32_t GetDistanceBetweenCells(Engine::Core::Vec3Int a, Engine::Core::Vec3Int b);

private:
    bool Visited(Engine::Core::Vec3Int id) const;

    std::vector<PathCell> openSet;
    std::vector<Abstraction::MapCell> closedSet;
};

}  // namespace Game::Map

template <>
struct std::hash<Game::Map::GreedyPathFinder::PathCell> {
    size_t operator()(const Game::Map::GreedyPathFinder::PathCell& p) const noexcept {
        return std::hash<Engine::Core::Vec3Int>{}(p.cell.cellId);
    }
};
