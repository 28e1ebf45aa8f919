/*
 * Fills a dictionary with one cell for each position of a square, reading tiles, colours and
 * transforms from the layers given. Build first refuses duplicate offsets, then derives each
 * cell's centre, floor, mess flag and level on its own. A missing layer or grid is allowed and
 * falls back to plain values.
 */
#include "Game/Map/MapCellBuilder.h"

#include <cmath>
#include <limits>
#include <unordered_set>

namespace Game::Map {

using Abstraction::CellFloor;
using Abstraction::MapCell;
using Engine::Core::Vec3Int;

namespace {

// The z translation (row 2, column 3) of a tile's transform.
float TranslationZ(const Engine::Core::Matrix4x4& m) {
    return m.m[3][2];
}

// Truncated toward zero; a level far outside the 32-bit range saturates and NaN is 0.
int32_t Truncate(float v) {
    // NaN alone differs from itself. The tests come before the cast because casting a float
    // outside the 32-bit range is undefined.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

bool MapCellBuilder::SameColor(Engine::Core::Color a, Engine::Core::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

std::optional<Vec3Int> MapCellBuilder::FindDuplicateOffset(std::span<const CellCenterOffset> offsets) {
    std::unordered_set<Vec3Int> seen;
    for (const auto& o : offsets)
        if (!seen.insert(o.cellId).second) return o.cellId;
    return std::nullopt;
}

bool MapCellBuilder::Build(const Input& in, std::unordered_map<Vec3Int, MapCell>& cells, std::string& error) {
    cells.clear();
    if (const auto dup = FindDuplicateOffset(in.offsets)) {
        error = "the cell " + dup->ToString() + " has more than one centre offset";
        return false;
    }
    std::unordered_map<Vec3Int, Engine::Core::Vec3> offsets;
    for (const auto& o : in.offsets) offsets.emplace(o.cellId, o.offset);
    const int32_t min = in.searchRange.x;
    const int32_t max = in.searchRange.y;
    // An empty range is a valid map without cells, not an error.
    if (min >= max) return true;
    // Subtracted in 64 bits, as the difference can exceed 32; a range of -10 to 10 gives a side of
    // 20 and 400 cells.
    const auto side = static_cast<size_t>(int64_t{max} - min);
    cells.reserve(side * side);
    for (int32_t x = min; x < max; ++x) {
        for (int32_t y = min; y < max; ++y) {
            const Vec3Int id{x, y, 0};
            const bool walkable = in.path && in.path->HasTile(id);
            Engine::Core::Vec3 center = in.grid ? in.grid->GetCellCenterWorld(id) : Engine::Core::Vec3{};
            const Vec3Int above{x, y, 1};
            center.z = walkable && in.path->HasTile(above) ? TranslationZ(in.path->GetTransformMatrix(above))
                                                           : in.defaultCellZ;
            // Added after the height is chosen, so an offset's z shifts that height rather than
            // replacing it.
            if (auto it = offsets.find(id); it != offsets.end()) center += it->second;
            const CellFloor floor = in.path && SameColor(in.path->GetColor(id), in.secondFloorColor)
                                        ? CellFloor::SecondFloor
                                        : CellFloor::FirstFloor;
            const bool canPoop = !(in.poopMap && in.poopMap->HasTile(id));
            // Uses the tile at z 0, not the one above; 2.9 becomes 2.
            const int32_t progression = walkable ? Truncate(TranslationZ(in.path->GetTransformMatrix(id))) : 0;
            cells.emplace(id, MapCell(id, center, walkable, floor, canPoop, progression));
        }
    }
    return true;
}

}  // namespace Game::Map
