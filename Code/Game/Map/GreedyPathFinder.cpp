/*
 * Walks greedily from one cell to another and records the cells passed. TryFindPath keeps in
 * openSet only the current cell's neighbours, takes the best one, appends it to closedSet and
 * marks it visited, until it stands on the end or has no candidate left. Lookup answers from a
 * dense array made by BuildIndex, or from the dictionary when that array would be too large. The
 * lists, the visited table and the index are members reused between searches, so one finder can
 * run only one search at a time.
 */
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

inline uint64_t Key(int32_t x, int32_t y) {
    // Going through uint32_t keeps a negative y from spreading its sign bits over x: y = -1 fills
    // just the low half.
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

inline int32_t Distance(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    const int64_t dx = std::llabs(int64_t{ax} - bx);
    const int64_t dy = std::llabs(int64_t{ay} - by);
    const int64_t lo = std::min(dx, dy), hi = std::max(dx, dy);
    // Diagonal steps cover the shorter side and straight ones the rest: differences of 5 and 2
    // give 14 * 2 + 10 * 3 = 58.
    return static_cast<int32_t>(std::min<int64_t>(14 * lo + 10 * (hi - lo), INT32_MAX));
}

inline size_t Slot(uint64_t key, size_t mask) {
    uint64_t h = key * 0x9E3779B97F4A7C15ull;
    // The low half of the product depends on y alone, so the high half is folded in before
    // masking; the mask works only with table sizes that are powers of two, as 256 doubled is.
    return static_cast<size_t>(h ^ (h >> 32)) & mask;
}

}  // namespace

GreedyPathFinder::GreedyPathFinder() : visitedKeys(256), visitedStamps(256) {
    openSet.reserve(8);
    closedSet.reserve(64);
}

int32_t GreedyPathFinder::GetDistanceBetweenCells(Vec3Int a, Vec3Int b) {
    return Distance(a.x, a.y, b.x, b.y);
}

bool GreedyPathFinder::Visited(int32_t x, int32_t y) const {
    const uint64_t key = Key(x, y);
    const size_t mask = visitedKeys.size() - 1;
    for (size_t i = Slot(key, mask);; i = (i + 1) & mask) {
        if (visitedStamps[i] != stamp) return false;
        if (visitedKeys[i] == key) return true;
    }
}

void GreedyPathFinder::MarkVisited(int32_t x, int32_t y) {
    // Kept at most half full, so every probe ends at a free slot.
    if ((visitedCount + 1) * 2 > visitedKeys.size()) {
        std::vector<uint64_t> keys;
        keys.reserve(visitedCount);
        // Just this search's keys move over. From 256 slots the table grows at the 129th key,
        // since 129 * 2 exceeds 256.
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
    const uint64_t key = Key(x, y);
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
    // Recorded before the early return below, so a map without a dense copy is not scanned again
    // at every search; width 0 then sends Lookup to the dictionary.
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
        // Row by row: with the smallest id (-10, -5) and a width of 21, the cell (-8, -4) lands at
        // 1 * 21 + 2 = 23.
        const size_t at = static_cast<size_t>((int64_t{id.y} - minY) * indexWidth + (int64_t{id.x} - minX));
        // A copy: a cell changed in the dictionary afterwards is not seen here until Invalidate is
        // called or the size changes.
        indexCells[at] = cell;
        indexPresent[at] = 1;
    }
}

const MapCell* GreedyPathFinder::Lookup(const CellMap& cells, int32_t x, int32_t y) const {
    if (indexWidth == 0) {
        const auto it = cells.find(Vec3Int(x, y, 0));
        return it == cells.end() ? nullptr : &it->second;
    }
    const int64_t dx = int64_t{x} - indexMin.x, dy = int64_t{y} - indexMin.y;
    if (dx < 0 || dy < 0 || dx >= indexWidth || dy >= indexHeight) return nullptr;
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
    // The ends are copied: the caller's buffer may hold them, and it is written on arrival.
    const MapCell from = start;
    const Vec3Int endId = end.cellId;
    openSet.push_back(PathCell{&from, 0, 0, nullptr});
    while (!openSet.empty()) {
        size_t pick = 0;
        for (size_t i = 1; i < openSet.size(); ++i) {
            const PathCell& c = openSet[i];
            const PathCell& best = openSet[pick];
            // Strict comparisons let the earlier neighbour win a full tie. From (0, 0) to (3, 1),
            // stepping to (1, 0) costs 10 + 24 and to (1, 1) 14 + 20; both are 34, and the smaller
            // distance, 20, picks the diagonal.
            if (c.FCost() < best.FCost() || (c.FCost() == best.FCost() && c.hCost < best.hCost)) pick = i;
        }
        const PathCell current = openSet[pick];
        // Dropping the other candidates is what makes the walk greedy; with no neighbour left to
        // push, the loop ends and the search fails.
        openSet.clear();
        closedSet.push_back(current.cell);
        const Vec3Int at = current.cell->cellId;
        MarkVisited(at.x, at.y);
        if (at == endId) {
            buffer.clear();
            buffer.reserve(closedSet.size());
            for (const MapCell* c : closedSet) buffer.push_back(*c);
            return true;
        }
        for (const auto& step : Steps) {
            // A cell on the edge of the id range has no neighbour beyond it.
            const int64_t nx = int64_t{at.x} + step[0];
            const int64_t ny = int64_t{at.y} + step[1];
            if (nx < INT32_MIN || nx > INT32_MAX || ny < INT32_MIN || ny > INT32_MAX) continue;
            const auto x = static_cast<int32_t>(nx), y = static_cast<int32_t>(ny);
            const MapCell* neighbour = Lookup(cells, x, y);
            if (!neighbour || !neighbour->isWalkable || Visited(x, y)) continue;
            const int64_t g = int64_t{current.gCost} + Distance(at.x, at.y, x, y);
            openSet.push_back(PathCell{neighbour, static_cast<int32_t>(std::min<int64_t>(g, INT32_MAX)),
                                       Distance(x, y, endId.x, endId.y), current.cell});
        }
    }
    return false;
}

}  // namespace Game::Map
