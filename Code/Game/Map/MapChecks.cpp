/*
 * Looks for mistakes in a map's data and describes each in a sentence. The Check functions take
 * the loaded world and return their findings as a list, empty when nothing was found; they do not
 * depend on each other's order. PlannedLegs derives from the plan the walks between rooms, paths
 * and exits, and CheckLegs tries walks with the greedy path finder. RegisterMapChecks hands these
 * to the checker, where rules that need a world return early when loading failed and the "map"
 * rule reports that failure.
 */
#include "Game/Map/MapChecks.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "Game/Abstraction/WorldTileMaps.h"
#include "Game/Core/Camera/CameraSettings.h"
#include "Game/Map/GreedyPathFinder.h"
#include "Game/Student/StudentManager.h"

namespace Game::Map {

using Abstraction::CellFloor;
using Abstraction::WorldTileMaps;
using DataCheck::Leg;
using Engine::Core::Vec3Int;

namespace {

std::string Text(Vec3Int c) {
    return c.ToString();
}

bool ContainsExam(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower.find("exam") != std::string::npos;
}

}  // namespace

// Dereferences the map manager, its grid and the Path layer directly, so they must exist; the rule
// that runs it first asks world.Ok().
std::vector<std::string> CheckCells(const WorldData& world) {
    std::vector<std::string> out;
    const auto range = world.mapManager->CellSearchRange();
    if (!(range.x <= 0 && 0 < range.y)) out.push_back("the search square does not contain the cell (0, 0)");
    for (const auto& [id, cell] : world.cells) {
        // The upper bound is exclusive: a range of -10 to 10 has its ring at -10 and 9.
        const bool ring = id.x == range.x || id.y == range.x || id.x == range.y - 1 || id.y == range.y - 1;
        if (ring && cell.isWalkable)
            out.push_back("the cell " + Text(id) + " on the square's outermost ring is walkable");
    }
    const auto* path = world.tilemaps->GetTilemap(WorldTileMaps::Path);
    std::vector<Vec3Int> outside, floating;
    path->ForEachTile([&](Vec3Int at, const Engine::World::Tilemap::Cell&) {
        const Vec3Int base{at.x, at.y, 0};
        // MapCellBuilder reads Path tiles at z 0 and, above a walkable cell, at z 1. So a z 0 tile
        // needs a cell of the map, a z 1 tile needs a tile beneath it, and one at another z is not
        // read.
        if (at.z == 0 && !world.Find(base)) outside.push_back(at);
        if (at.z == 1 && !path->HasTile(base)) floating.push_back(at);
        if (at.z != 0 && at.z != 1) floating.push_back(at);
    });
    std::sort(outside.begin(), outside.end());
    std::sort(floating.begin(), floating.end());
    for (auto c : outside) out.push_back("the Path tile at " + Text(c) + " lies outside the search square");
    for (auto c : floating)
        out.push_back("the Path tile at " + Text(c) + " has no path tile beneath it and is never read");
    if (const auto dup = MapCellBuilder::FindDuplicateOffset(world.mapManager->CellOffsets()))
        out.push_back("the cell " + Text(*dup) + " has more than one centre offset");
    for (const auto& o : world.mapManager->CellOffsets())
        if (o.cellId.z != 0 || !world.Find(o.cellId))
            out.push_back("the centre offset of " + Text(o.cellId) + " never applies: it names no cell of the map");
    // Every centre must lie in its own cell, offsets included, or actors standing on it would be
    // found on another.
    std::vector<Vec3Int> astray;
    for (const auto& [id, cell] : world.cells) {
        Vec3Int back = world.mapManager->Grid()->WorldToCell({cell.cellCenter.x, cell.cellCenter.y, 0});
        back.z = 0;
        if (back != id) astray.push_back(id);
    }
    // world.cells is a hash map without a fixed order, so the findings are sorted.
    std::sort(astray.begin(), astray.end());
    for (auto c : astray) out.push_back("the centre of " + Text(c) + " lies in another cell");
    // The floors of the plan's rooms and of the cells agree.
    for (const auto& room : world.plan.rooms)
        for (int x = room.min.x; x <= room.max.x; ++x)
            for (int y = room.min.y; y <= room.max.y; ++y) {
                // Room bounds include both ends. Cells that are absent or not walkable are passed
                // over, so their floor may differ from the room's.
                const auto* cell = world.Find({x, y, 0});
                if (cell && cell->isWalkable && cell->floor != room.floor)
                    out.push_back(
                        "the cell " + Text({x, y, 0}) + " of " + room.name + " is not marked " +
                        (room.floor == CellFloor::SecondFloor ? "as on the second floor" : "as on the first floor"));
            }
    return out;
}

std::vector<std::string> CheckStates(const WorldData& world) {
    std::vector<std::string> out;
    const size_t mains = world.plan.MainRooms().size();
    if (world.states.empty()) {
        out.push_back("the map has no picture states");
        return out;
    }
    for (size_t i = 0; i < world.states.size(); ++i) {
        const auto& s = world.states[i];
        // The state at index i must carry i + 2: three states have 2, 3 and 4.
        if (s.levelUp != i + 2)
            out.push_back(s.name + ": its levelUp is " + std::to_string(s.levelUp) + ", not " + std::to_string(i + 2) +
                          " (one state per level from 1, in order)");
        if (s.cameraBounds.x <= 0 || s.cameraBounds.y <= 0) out.push_back(s.name + ": its camera bounds are empty");
        std::set<WorldTileMaps> kinds;
        for (const auto& l : s.layers) kinds.insert(l.tilemap);
        // Both counts are needed: seven layers with one kind repeated still have six kinds, and
        // six layers with a repeat have five.
        if (kinds.size() != 6 || s.layers.size() != 6)
            out.push_back(s.name + ": a state paints each of the six picture layers once");
        if (s.isDefault != (i + 1 == world.states.size()))
            out.push_back(s.name +
                          (s.isDefault ? ": only the last state is the default" : ": the last state is the default"));
    }
    // Unlocking the main rooms after the first raises the level once each.
    if (mains > 0 && world.states.size() != mains)
        out.push_back("the map has " + std::to_string(world.states.size()) + " picture states for " +
                      std::to_string(mains) + " map levels");
    return out;
}

std::vector<std::string> CheckCameraBounds(const WorldData& world, Vec3Int startCell) {
    std::vector<std::string> out;
    for (const auto& s : world.states) {
        // The width runs along y and the height along x. 64-bit values keep the sums below from
        // overflowing.
        const int64_t width = s.cameraBounds.x, height = s.cameraBounds.y;
        size_t outside = 0;
        std::string first;
        for (const auto& layer : s.layers) {
            if (layer.tilemap != WorldTileMaps::Floor && layer.tilemap != WorldTileMaps::Floor2) continue;
            for (const auto& c : layer.cells) {
                const int64_t x = c.position.x, y = c.position.y;
                // The start cell is the corner with the lowest x and highest y, and both ends
                // count: from (2, 5), bounds of 10 x 6 cover x 2 to 8 and y -5 to 5.
                if (x >= startCell.x && x <= startCell.x + height && y <= startCell.y && y >= startCell.y - width)
                    continue;
                if (outside++ == 0) first = c.position.ToString();
            }
        }
        if (outside > 0)
            out.push_back(s.name + ": " + std::to_string(outside) + " floor cells (first " + first +
                          ") lie outside the camera bounds " + std::to_string(width) + " x " + std::to_string(height) +
                          " from the start cell " + startCell.ToString());
    }
    return out;
}

std::vector<std::string> CheckRooms(const WorldData& world) {
    std::vector<std::string> out;
    const auto mains = world.plan.MainRooms();
    for (size_t i = 0; i < mains.size(); ++i)
        if (mains[i]->index != static_cast<int32_t>(i))
            out.push_back("the main rooms are not numbered 0 to " + std::to_string(mains.size() - 1) + " (" +
                          mains[i]->name + " is " + std::to_string(mains[i]->index) + ")");
    std::set<std::string> names;
    for (const auto& room : world.plan.rooms) {
        if (!names.insert(room.name).second) out.push_back("two rooms are named " + room.name);
        // Two opposite corners are enough, because the builder fills the whole square and a
        // rectangle between two of its cells lies inside it.
        if (!world.Find({room.min.x, room.min.y, 0}) || !world.Find({room.max.x, room.max.y, 0}))
            out.push_back(room.name + " reaches outside the search square");
        // A point that is not planned is passed over here; its absence is a finding just for main
        // and side rooms, below.
        for (const auto& [what, point] :
             {std::pair{"queue entrance", room.queueEntrance}, std::pair{"exit", room.exit}})
            if (point && !world.Walkable(*point))
                out.push_back(room.name + ": its planned " + what + " " + Text(*point) + " is not a walkable cell");
        if (room.kind == "main" || room.kind == "side") {
            if (!room.queueEntrance) out.push_back(room.name + " has no planned queue entrance");
            if (!room.exit) out.push_back(room.name + " has no planned exit");
        }
    }
    return out;
}

std::vector<std::string> CheckRobotReach(const WorldData& world) {
    std::vector<std::string> out;
    const PlannedRoom* station = world.plan.Find("Cleaning Station");
    if (!station || !station->queueEntrance) return {"the map plans no entrance of the Cleaning Station"};
    const Vec3Int entrance = *station->queueEntrance;
    if (entrance.x < 25 || entrance.x > 37) out.push_back("the Cleaning Station's entrance lies outside 25 <= x <= 37");
    const auto* start = world.Find(entrance);
    if (!start) return out;
    // The robot walks to mess in the middle hall, and in the east wing outside the walk above
    // the mid exam and the hall of fame, in one leg from its entrance.
    GreedyPathFinder finder;
    std::vector<Abstraction::MapCell> buffer;
    std::vector<Vec3Int> unreached;
    for (const auto& [id, cell] : world.cells) {
        if (!cell.isWalkable || !cell.canPoop || cell.floor != CellFloor::FirstFloor) continue;
        // Keeps x 25 to 37 at any y, and from x 38 on only y -9 to 0 or 5 and up: (40, -5) and
        // (40, 5) must be reachable, (40, 3) need not be.
        const bool reach = (id.x >= 25 && id.x <= 37) || (id.x >= 38 && ((id.y >= -9 && id.y <= 0) || id.y >= 5));
        if (reach && !finder.TryFindPath(world.cells, *start, cell, buffer)) unreached.push_back(id);
    }
    std::sort(unreached.begin(), unreached.end());
    for (auto c : unreached)
        out.push_back("mess at " + Text(c) + " would be out of the robot's reach: no greedy leg from its entrance " +
                      Text(entrance) + " (forbid mess there or open the way)");
    return out;
}

std::vector<std::string> CheckLegs(const WorldData& world, const std::vector<Leg>& legs) {
    std::vector<std::string> out;
    // Shared by the legs, so the dense copy of the map is built at the first search only.
    GreedyPathFinder finder;
    std::vector<Abstraction::MapCell> buffer;
    for (const auto& leg : legs) {
        const auto* from = world.Find(leg.from);
        const auto* to = world.Find(leg.to);
        if (!from || !from->isWalkable || !to || !to->isWalkable) {
            // When both ends are bad, the start is the one named.
            out.push_back(leg.what + ": " + Text(!from || !from->isWalkable ? leg.from : leg.to) +
                          " is not a walkable cell of the map");
            continue;
        }
        // The direction matters: a greedy walk may arrive one way and get stuck on the way back,
        // so a leg used both ways has to be listed twice.
        if (!finder.TryFindPath(world.cells, *from, *to, buffer))
            out.push_back(leg.what + ": the walk from " + Text(leg.from) + " to " + Text(leg.to) +
                          " runs into a dead end");
    }
    return out;
}

// Appends to legs without clearing it. firstExitCells may be empty, in which case no walks to the
// exit are added.
void PlannedLegs(const WorldData& world, const std::vector<Vec3Int>& firstExitCells, std::vector<Leg>& legs) {
    const auto mains = world.plan.MainRooms();
    std::vector<const PlannedRoom*> sides;
    // A side room lacking either point takes no part; CheckRooms reports it.
    for (const auto& r : world.plan.rooms)
        if (r.kind == "side" && r.queueEntrance && r.exit) sides.push_back(&r);
    auto add = [&](std::optional<Vec3Int> a, std::optional<Vec3Int> b, std::string what) {
        // A leg with an unplanned end is dropped silently, which lets callers pass optional points
        // as they are.
        if (a && b) legs.push_back({*a, *b, "planned: " + std::move(what)});
    };
    auto walk = [&](const PlannedPath* path) {
        if (!path) return;
        // Four points give three legs, [0] to [1] up to [2] to [3]. Writing i + 1 < size keeps an
        // empty path from wrapping the unsigned size, as size - 1 would.
        for (size_t i = 0; i + 1 < path->cells.size(); ++i)
            add(path->cells[i], path->cells[i + 1],
                path->name + " [" + std::to_string(i) + "] to [" + std::to_string(i + 1) + "]");
    };
    for (size_t i = 0; i + 1 < mains.size(); ++i)
        add(mains[i]->exit, mains[i + 1]->queueEntrance, mains[i]->name + " to " + mains[i + 1]->name);
    const PlannedRoom* mid = nullptr;
    size_t midIndex = 0;
    // Takes the first main room with "exam" in its name; the !mid test ends the loop there,
    // leaving later exams aside.
    for (size_t i = 0; i < mains.size() && !mid; ++i)
        if (ContainsExam(mains[i]->name)) mid = mains[i], midIndex = i;
    const PlannedRoom* afterMid = mid && midIndex + 1 < mains.size() ? mains[midIndex + 1] : nullptr;
    const PlannedPath* down = world.plan.FindPath("Second floor leave path");
    const PlannedPath* graduates = world.plan.FindPath("Hall of fame walk");
    // Each side room is joined to the exam found above, the main room after that exam, the other
    // side rooms, the exits and the end of the graduates' walk.
    for (const auto* s : sides) {
        if (mid) add(mid->exit, s->queueEntrance, mid->name + " to " + s->name);
        if (afterMid) add(s->exit, afterMid->queueEntrance, s->name + " to " + afterMid->name);
        // Runs over ordered pairs, so both directions are covered: three side rooms give six legs.
        for (const auto* t : sides)
            if (t != s) add(s->exit, t->queueEntrance, s->name + " to " + t->name);
        for (auto exit : firstExitCells) add(s->exit, exit, s->name + " to the exit");
        if (graduates && !graduates->cells.empty())
            add(graduates->cells.back(), s->queueEntrance, graduates->name + " to " + s->name);
    }
    if (!mains.empty() && graduates && !graduates->cells.empty())
        add(mains.back()->exit, graduates->cells.front(), mains.back()->name + " to the " + graduates->name);
    walk(graduates);
    for (const auto* m : mains) {
        // Second-floor rooms lead to the path down, whose last cell is joined to the exits after
        // the loop; other rooms go to the exits directly.
        if (m->floor == CellFloor::SecondFloor) {
            if (down && !down->cells.empty()) add(m->exit, down->cells.front(), m->name + " to the " + down->name);
        } else {
            for (auto exit : firstExitCells) add(m->exit, exit, m->name + " to the exit");
        }
    }
    walk(down);
    if (down && !down->cells.empty())
        for (auto exit : firstExitCells) add(down->cells.back(), exit, down->name + " to the exit");
}

void RegisterMapChecks(DataCheck::DataChecker& checker) {
    checker.AddLegs("map plan", [](DataCheck::DataCheckContext& data, std::vector<Leg>& legs) {
        const auto& world = WorldData::Of(data);
        if (!world.Ok()) return;
        std::vector<Vec3Int> exits;
        // Just the first cell of the exit path is a target. Without a student manager or a path,
        // exits stays empty and the remaining legs are still planned.
        if (auto* students = world.Find<Student::StudentManager>(); students && !students->ExitPath().empty())
            exits.push_back(students->ExitPath().front());
        PlannedLegs(world, exits, legs);
    });
    auto rule = [&checker](const char* name, std::vector<std::string> (*check)(const WorldData&)) {
        // name and check are captured by value, because the rule runs after this helper is gone.
        checker.AddRule(name, [name, check](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
            const auto& world = WorldData::Of(data);
            if (!world.Ok()) return;
            for (auto& v : check(world)) report.Violation(name, world.source + ": " + v);
        });
    };
    checker.AddRule("map", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = WorldData::Of(data);
        // Notes are passed on even when loading failed. This is the one rule here that reports
        // world.error; the others stay silent then, so one failure is not repeated.
        for (const auto& n : world.notes) report.Note("map", n);
        if (!world.Ok()) report.Violation("map", world.error);
    });
    rule("map cells", CheckCells);
    rule("map states", CheckStates);
    // Not made through the rule helper, since it runs the check once per CameraSettings asset and
    // needs that asset's start position.
    checker.AddRule("camera bounds", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = WorldData::Of(data);
        if (!world.Ok()) return;
        std::vector<Core::Camera::CameraSettings*> cameras;
        data.Assets().FindAll(cameras);
        for (const auto* camera : cameras)
            for (auto& v : CheckCameraBounds(world, camera->startPosition))
                report.Violation("camera bounds", camera->AssetName() + ": " + v);
    });
    rule("map rooms", CheckRooms);
    rule("cleaning robot", CheckRobotReach);
    checker.AddRule("legs", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = WorldData::Of(data);
        if (!world.Ok()) return;
        for (auto& v : CheckLegs(world, data.Legs())) report.Violation("legs", v);
        report.Note("legs", std::to_string(data.Legs().size()) + " legs walked");
    });
}

}  // namespace Game::Map
