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

    // A candidate step: the cell (in the map, or the search's start), the cost of the walk to it,
    // its distance to the end, and the cell it is stepped to from.
    struct PathCell {
        const Abstraction::MapCell* cell = nullptr;
        int32_t gCost = 0;
        int32_t hCost = 0;
        const Abstraction::MapCell* parent = nullptr;
        int64_t FCost() const { return int64_t{gCost} + hCost; }
        bool operator==(const PathCell& o) const { return cell->cellId == o.cell->cellId; }
    };

    GreedyPathFinder();

    // On success fills buffer with the cells walked, start and end included; on failure leaves
    // it as it was. The working lists are reused, so a search allocates only while they grow.
    //
    // The map's dictionary is built once and never changes afterwards, so the finder keeps a
    // dense copy of it, made at the first search over a dictionary (or one of another size),
    // and looks neighbours up there: a search then costs array reads, not hash-table walks.
    bool TryFindPath(const CellMap& cells, const Abstraction::MapCell& start, const Abstraction::MapCell& end,
                     std::vector<Abstraction::MapCell>& buffer);
    // Forgets the dense copy, for a dictionary that has been built again.
    void Invalidate() { indexed = nullptr; }

    // 14 per diagonal step and 10 per straight step of the cheapest octile route (saturating at
    // the largest 32-bit number, for ids far apart).
    static int32_t GetDistanceBetweenCells(Engine::Core::Vec3Int a, Engine::Core::Vec3Int b);

private:
    void BuildIndex(const CellMap& cells);
    // The cell (x, y, 0) of the map; null outside it. Coordinates go by value, not as a vector:
    // the search's inner loop must not stall on reading back a vector it has just stored.
    const Abstraction::MapCell* Lookup(const CellMap& cells, int32_t x, int32_t y) const;

    // Whether a cell with these x and y has been walked. The same answer as looking through
    // closedSet, kept in a hash set of its own so a long walk does not cost the square of its
    // length.
    bool Visited(int32_t x, int32_t y) const;
    void MarkVisited(int32_t x, int32_t y);

    std::vector<PathCell> openSet;
    // The walked cells in order; copied into the caller's buffer when the walk arrives.
    std::vector<const Abstraction::MapCell*> closedSet;
    // Open addressing over (x, y); a slot is in use in this search when its stamp is the
    // search's. Both grow, and are never cleared: a new search takes a new stamp.
    std::vector<uint64_t> visitedKeys;
    std::vector<uint32_t> visitedStamps;
    uint32_t stamp = 0;
    size_t visitedCount = 0;

    // The dense copy: the cells of z 0 in the bounding box of the dictionary's ids, row by row.
    const CellMap* indexed = nullptr;
    size_t indexedSize = 0;
    Engine::Core::Vec2Int indexMin{};
    int64_t indexWidth = 0, indexHeight = 0;
    std::vector<Abstraction::MapCell> indexCells;
    std::vector<uint8_t> indexPresent;
};

}  // namespace Game::Map

template <>
struct std::hash<Game::Map::GreedyPathFinder::PathCell> {
    size_t operator()(const Game::Map::GreedyPathFinder::PathCell& p) const noexcept {
        return std::hash<Engine::Core::Vec3Int>{}(p.cell->cellId);
    }
};
