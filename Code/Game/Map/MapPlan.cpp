/*
 * Turns the object layers of a loaded map into rooms and paths expressed in grid cells, and offers
 * lookups over the result. Reading converts object coordinates to columns and rows, then passes
 * these through CellOf to get cell ids. Paths are read before rooms, and either layer may be
 * absent. The lookups return pointers into the plan's own vectors, so they hold only while the
 * plan lives and those vectors stay unchanged.
 */
#include "Game/Map/MapPlan.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/Assets/LoadError.h"

namespace Game::Map {

using Engine::Assets::LoadError;
using Engine::Core::Vec3Int;

std::vector<const PlannedRoom*> MapPlan::MainRooms() const {
    std::vector<const PlannedRoom*> out;
    for (const auto& r : rooms)
        if (r.kind == "main" && r.index >= 0) out.push_back(&r);
    // The sort is not stable, so main rooms sharing an index come out in no guaranteed order.
    std::sort(out.begin(), out.end(), [](const PlannedRoom* a, const PlannedRoom* b) { return a->index < b->index; });
    return out;
}

// Names are not checked for uniqueness on reading; the first match in file order wins, and null
// means no match.
const PlannedRoom* MapPlan::Find(const std::string& name) const {
    for (const auto& r : rooms)
        if (r.name == name) return &r;
    return nullptr;
}

const PlannedPath* MapPlan::FindPath(const std::string& name) const {
    for (const auto& p : paths)
        if (p.name == name) return &p;
    return nullptr;
}

MapPlan MapPlan::Read(const Engine::World::LoadedMap& loaded) {
    MapPlan plan;
    const auto& map = loaded.Map();
    // This one length divides both x and y, as Tiled measures object coordinates on isometric maps
    // in tile heights along both axes.
    const double th = map.tileHeight;
    if (const Engine::World::TiledLayer* paths = map.Layer("Paths")) {
        for (const auto& o : paths->objects) {
            const std::string where = "layer \"Paths\" object \"" + o.name + "\"";
            if (o.polyline.empty()) throw LoadError(map.label, where, "polyline", "a planned path is a polyline");
            PlannedPath path{o.name, {}};
            for (const auto& p : o.polyline) {
                // Polyline points are relative to the object's origin. With a tile height of 32,
                // an origin x of 64 and a point x of 40 give 104 / 32 = 3.25, so column 3.
                // Flooring also sends -0.5 to -1, where a plain cast would give 0.
                const double col = std::floor((o.x + p.x) / th), row = std::floor((o.y + p.y) / th);
                // Checked before the casts below, since converting a double outside the int32_t
                // range is undefined.
                if (std::fabs(col) > 1e6 || std::fabs(row) > 1e6)
                    throw LoadError(map.label, where, "polyline", "a point lies far outside the map");
                path.cells.push_back(loaded.CellOf(static_cast<int32_t>(col), static_cast<int32_t>(row)));
            }
            plan.paths.push_back(std::move(path));
        }
    }
    const Engine::World::TiledLayer* layer = map.Layer("Rooms");
    if (!layer) return plan;
    for (const auto& o : layer->objects) {
        const std::string where = "layer \"Rooms\" object \"" + o.name + "\"";
        // Unlike path points, room edges must fall on cell borders: with a tile height of 32, 96
        // gives 3 and 100 gives 3.125, which is refused. The small tolerance absorbs rounding in
        // the stored numbers.
        auto whole = [&](double v, const char* member) {
            const double cells = v / th;
            if (std::fabs(cells - std::round(cells)) > 1e-6 || std::fabs(cells) > 1e6)
                throw LoadError(map.label, where, member, "a room's rectangle lies on whole cells");
            return static_cast<int32_t>(std::lround(cells));
        };
        if (o.point || o.ellipse || !o.polygon.empty() || !o.polyline.empty() || o.width <= 0 || o.height <= 0)
            throw LoadError(map.label, where, "", "a room is a rectangle");
        const int32_t col0 = whole(o.x, "x"), row0 = whole(o.y, "y");
        // The last column and row are inclusive, hence the -1: starting at column 2 with a width
        // of 3 cells, the room ends at column 4.
        const int32_t col1 = col0 + whole(o.width, "width") - 1, row1 = row0 + whole(o.height, "height") - 1;
        PlannedRoom room;
        room.name = o.name;
        const Vec3Int a = loaded.CellOf(col0, row0), b = loaded.CellOf(col1, row1);
        // Cell ids need not grow in the same direction as columns and rows, so the two opposite
        // corners are sorted on each axis; Contains relies on min not exceeding max.
        room.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
        room.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
        const auto& p = o.properties;
        room.kind = p.String("kind").value_or("area");
        room.index = static_cast<int32_t>(p.Int("index").value_or(-1));
        const std::string floor = p.String("floor").value_or("first");
        if (floor != "first" && floor != "second")
            throw LoadError(map.label, where, "properties.floor", "expected \"first\" or \"second\"");
        room.floor = floor == "second" ? Abstraction::CellFloor::SecondFloor : Abstraction::CellFloor::FirstFloor;
        room.level = static_cast<int32_t>(p.Int("level").value_or(1));
        // An absent property leaves the point unset, but a malformed one throws. The whole text
        // must be consumed and from_chars skips no spaces, so "3,-2" is accepted while "3, 2" and
        // "3,2a" are not.
        auto point = [&](const char* name) -> std::optional<Vec3Int> {
            const auto text = p.String(name);
            if (!text) return std::nullopt;
            int32_t x = 0, y = 0;
            const char* first = text->data();
            const char* last = first + text->size();
            auto rx = std::from_chars(first, last, x);
            const bool ok = rx.ec == std::errc() && rx.ptr != last && *rx.ptr == ',' && [&] {
                auto ry = std::from_chars(rx.ptr + 1, last, y);
                return ry.ec == std::errc() && ry.ptr == last;
            }();
            if (!ok) throw LoadError(map.label, where, std::string("properties.") + name, "expected a cell \"x,y\"");
            return Vec3Int{x, y, 0};
        };
        room.queueEntrance = point("queueEntrance");
        room.exit = point("exit");
        plan.rooms.push_back(std::move(room));
    }
    return plan;
}

}  // namespace Game::Map
