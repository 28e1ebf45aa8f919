#include "Game/Map/GreedyPathFinder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Game::Map {

using Abstraction::MapCell;
using Engine::Core::Vec3Int;

namespace {

// The neighbours in the order of CardinalDirections (North, East, West, South, NorthEast,
// NorthWest, SouthEast, SouthWest), as MapCell::GetNeighbourId gives them; their z is 0.
constexpr int Steps[8][2] = {{1, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}};

// A dense copy larger than this many cells is not worth its memory; the search then uses the
// dictionary itself.
constexpr int64_t MaxIndexCells = int64_t{1} << 22;

}  // namespace

GreedyPathFinder::GreedyPathFinder() : visitedKeys(256), visitedStamps(256) {
    openSet.reserve(8);
    closedSet.reserve(64);
}

namespace {

uint64_t Key(Vec3Int id) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(id.x)) << 32) | static_cast<uint32_t>(id.y);
}

size_t Slot(uint64_t key, size_t mask) {
    uint64_t h = key * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 32)) & mask;
}

}  // namespace

int32_t GreedyPathFinder::GetDistanceBetweenCells(Vec3Int a, Vec3Int b) {
    const int64_t dx = std::llabs(int64_t{a.x} - b.x);
    const int64_t dy = std::llabs(int64_t{a.y} - b.y);
    const int64_t lo = std::min(dx, dy), hi = std::max(dx, dy);
    return static_cast<int32_t>(std::min<int64_t>(14 * lo + 10 * (hi - lo), INT32_MAX));
}

bool GreedyPathFinder::Visited(Vec3Int id) const {
    const uint64_t key = Key(id);
    const size_t mask = visitedKeys.size() - 1;
    for (size_t i = Slot(key, mask);; i = (i + 1) & mask) {
        if (visitedStamps[i] != stamp) return false;
        if (visitedKeys[i] == key) return true;
    }
}

void GreedyPathFinder::MarkVisited(Vec3Int id) {
    // Kept at most half full, so every probe ends at a free slot.
    if ((visitedCount + 1) * 2 > visitedKeys.size()) {
        std::vector<uint64_t> keys;
        keys.reserve(visitedCount);
        for (size_t i = 0; i < visitedKeys.size(); ++i)
            if (visitedStamps[i] == stamp) keys.push_back(visitedKeys[i]);
        visitedKeys.assign(visitedKeys.size() * 2, 0);
        visitedStamps.assign(visitedStamps.size() * 2, 0);
        stamp = 1;
        visitedCount = 0;
        for (uint64_t k : keys) {
            const size_t mask = visitedKeys.size() - 1;
            size_t i = Slot(k, mask);
            while (visitedStamps[i] == stamp) i = (i + 1) & mask;
            visitedKeys[i] = k;
            visitedStamps[i] = stamp;
            ++visitedCount;
        }
    }
    const uint64_t key = Key(id);
    const size_t mask = visitedKeys.size() - 1;
    size_t i = Slot(key, mask);
    while (visitedStamps[i] == stamp) {
        if (visitedKeys[i] == key) return;
        i = (i + 1) & mask;
    }
    visitedKeys[i] = key;
    visitedStamps[i] = stamp;
    ++visitedCount;
}

void GreedyPathFinder::BuildIndex(const CellMap& cells) {
    indexed = &cells;
    indexedSize = cells.size();
    indexCells.clear();
    indexPresent.clear();
    indexWidth = indexHeight = 0;
    int64_t minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool any = false;
    for (const auto& [id, cell] : cells) {
        if (id.z != 0) continue;
        if (!any) {
            minX = maxX = id.x;
            minY = maxY = id.y;
            any = true;
        }
        minX = std::min<int64_t>(minX, id.x);
        maxX = std::max<int64_t>(maxX, id.x);
        minY = std::min<int64_t>(minY, id.y);
        maxY = std::max<int64_t>(maxY, id.y);
    }
    if (!any || (maxX - minX + 1) * (maxY - minY + 1) > MaxIndexCells) return;
    indexMin = {static_cast<int32_t>(minX), static_cast<int32_t>(minY)};
    indexWidth = maxX - minX + 1;
    indexHeight = maxY - minY + 1;
    indexCells.resize(static_cast<size_t>(indexWidth * indexHeight));
    indexPresent.assign(indexCells.size(), 0);
    for (const auto& [id, cell] : cells) {
        if (id.z != 0) continue;
        const size_t at = static_cast<size_t>((int64_t{id.y} - minY) * indexWidth + (int64_t{id.x} - minX));
        indexCells[at] = cell;
        indexPresent[at] = 1;
    }
}

const MapCell* GreedyPathFinder::Lookup(const CellMap& cells, Vec3Int id) const {
    if (indexWidth == 0) {
        const auto it = cells.find(id);
        return it == cells.end() ? nullptr : &it->second;
    }
    const int64_t dx = int64_t{id.x} - indexMin.x, dy = int64_t{id.y} - indexMin.y;
    if (id.z != 0 || dx < 0 || dy < 0 || dx >= indexWidth || dy >= indexHeight) return nullptr;
    const size_t at = static_cast<size_t>(dy * indexWidth + dx);
    return indexPresent[at] ? &indexCells[at] : nullptr;
}

bool GreedyPathFinder::TryFindPath(const CellMap& cells, const MapCell& start, const MapCell& end,
                                   std::vector<MapCell>& buffer) {
    if (indexed != &cells || indexedSize != cells.size()) BuildIndex(cells);
    openSet.clear();
    closedSet.clear();
    // A new stamp empties the visited set; when the stamps wrap around, the slots are reset.
    if (++stamp == 0) {
        std::fill(visitedStamps.begin(), visitedStamps.end(), 0);
        stamp = 1;
    }
    visitedCount = 0;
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
        MarkVisited(current.cell.cellId);
        if (current.cell.cellId == end.cellId) {
            buffer.assign(closedSet.begin(), closedSet.end());
            return true;
        }
        for (const auto& step : Steps) {
            // A cell on the edge of the id range has no neighbour beyond it.
            const int64_t nx = int64_t{current.cell.cellId.x} + step[0];
            const int64_t ny = int64_t{current.cell.cellId.y} + step[1];
            if (nx < INT32_MIN || nx > INT32_MAX || ny < INT32_MIN || ny > INT32_MAX) continue;
            const MapCell* found = Lookup(cells, {static_cast<int32_t>(nx), static_cast<int32_t>(ny), 0});
            if (!found) continue;
            const MapCell& neighbour = *found;
            if (!neighbour.isWalkable || Visited(neighbour.cellId)) continue;
            openSet.push_back(
                PathCell{neighbour,
                         static_cast<int32_t>(std::min<int64_t>(
                             int64_t{current.gCost} + GetDistanceBetweenCells(current.cell.cellId, neighbour.cellId),
                             INT32_MAX)),
                         GetDistanceBetweenCells(neighbour.cellId, end.cellId), current.cell});
        }
    }
    return false;
}

}  // namespace Game::Map
