/*
 * Checks station rooms, above all the side rooms where students wander: which cells must be
 * reachable from each other, and which values cannot work. RegisterSideRoomChecks hangs two
 * callbacks on the checker, one adding legs and one reporting violations. Both collect the
 * wandering rooms through WanderingRoomsOf and take their cells from WanderCells, so the legs and
 * the cell counts speak of the same cells. Walkability is passed in as a function. The Check
 * functions return messages, and an empty list means they found nothing to report.
 */
#include "Game/Station/SideRoomChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>

#include "Game/Map/WorldData.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/BondingYard.h"
#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/Data/ProcessingStationData.h"
#include "Game/Station/GroomingStation.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Student/StudentManager.h"

namespace Game::Station {

using Data::AdvancedGenerationStationData;
using Data::StudentStationData;
using DataCheck::Leg;
using Engine::Core::Vec3Int;

namespace {

constexpr int32_t MaxGenerationSeats = 12;

// Cells are compared whole, so a leftover z would make two cells with the same x and y differ.
Vec3Int Flat(Vec3Int c) { return {c.x, c.y, 0}; }

std::string Cell(Vec3Int c) { return fmt::format("({}, {})", c.x, c.y); }

}  // namespace

// Keeps the side rooms that are advanced generation stations with a state and full data; the
// others are skipped without a report.
std::vector<WanderingRoom> WanderingRoomsOf(const StudentStationManager& manager) {
    std::vector<WanderingRoom> rooms;
    for (auto* station : manager.SideRooms()) {
        auto* wandering = dynamic_cast<AdvancedGenerationStudentStation*>(station);
        auto* state = wandering ? wandering->TypedState() : nullptr;
        if (!state || !state->FullData()) continue;
        WanderingRoom room;
        room.data = state->FullData();
        room.excluded = wandering->WanderCellsToExclude();
        // walksPath is set even when the yard's path is empty, so that WanderCells then returns no
        // cells instead of falling back to the room's area.
        if (auto* yard = dynamic_cast<BondingYard*>(wandering)) {
            room.walksPath = true;
            room.path = yard->WanderPath();
        }
        if (auto* grooming = dynamic_cast<GroomingStation*>(wandering)) room.dogCell = grooming->PutDogPosition();
        rooms.push_back(std::move(room));
    }
    return rooms;
}

// Lays out the entrance queue from its start, place 0 being the front. The result is nullopt for a
// room that is not an advanced generation room; a length of zero or less gives a line with an
// entrance but no places.
std::optional<StationCells::Line> EntranceLineOf(const StudentStationData& data) {
    const auto* d = dynamic_cast<const AdvancedGenerationStationData*>(&data);
    if (!d) return std::nullopt;
    const auto& q = d->EntranceQueueSettings();
    StationCells::Line line;
    for (int32_t i = 0; i < std::max(0, d->EntranceQueueLength()); ++i)
        line.places.push_back(Flat(q.GetQueuePosition(q.QueueStart(), i)));
    // The entrance is worked out from the last place of the queue, or from the queue's start when
    // there are no places.
    line.entrance = Flat(line.places.empty() ? q.GetQueueEntrance(q.QueueStart()) : q.GetQueueEntrance(line.places.back()));
    return line;
}

// The cells a wanderer may take. A trail is returned as listed, with no test for walkability,
// which is why CheckWanderingRoom tests its cells one by one. Other rooms give the walkable cells
// of their area, less the excluded ones.
std::vector<Vec3Int> WanderCells(const WanderingRoom& room, const std::function<bool(Vec3Int)>& walkable) {
    if (room.walksPath) return room.path;
    std::vector<Vec3Int> excluded = room.excluded;
    const StationCells cells = CellsOf(*room.data);
    if (!cells.lines.empty()) excluded.insert(excluded.end(), cells.lines.front().places.begin(), cells.lines.front().places.end());
    // Only the first seat is taken out here; another seat inside the area can still be a wander
    // cell.
    if (!cells.seats.empty()) excluded.push_back(cells.seats.front());
    for (auto& c : excluded) c = Flat(c);
    std::vector<Vec3Int> out;
    for (Vec3Int c : room.data->AreaCells())
        if (walkable(c) && std::find(excluded.begin(), excluded.end(), c) == excluded.end()) out.push_back(c);
    return out;
}

std::vector<std::string> CheckWanderingRoom(const WanderingRoom& room, const std::function<bool(Vec3Int)>& walkable) {
    std::vector<std::string> out;
    const auto& d = *room.data;
    const std::string at = Where(d);
    for (size_t i = 0; i < room.path.size(); ++i)
        if (!walkable(Flat(room.path[i])))
            out.push_back(at + " wanderPath[" + std::to_string(i) + "] " + Cell(room.path[i]) +
                          " is not a walkable cell of the map");
    if (room.dogCell && !walkable(Flat(*room.dogCell)))
        out.push_back(at + " putDogPosition " + Cell(*room.dogCell) + " is not a walkable cell of the map");
    // A wanderer takes its next cell before it frees its last, so one more than may wander.
    const auto free = WanderCells(room, walkable).size();
    // Equal is already too few: 5 cells for 5 students are reported, 6 are not.
    if (static_cast<int64_t>(free) <= d.MaxStudents())
        out.push_back(at + ": " + std::to_string(free) + (room.walksPath ? " trail cells" : " free wander cells") +
                      " for maxStudents " + std::to_string(d.MaxStudents()) + "; it needs more cells than wanderers");
    const auto& table = d.QueueProcessingTimeUpgrade();
    const float base = d.BaseWanderProcessingTime();
    if (base < 0) out.push_back(at + " wanderProcessingTime: " + std::to_string(base) + " s is negative");
    // The base was tested above, so the levels start at 2, and a negative base skips them. With a
    // base of 10 s and a total upgrade of -12 at level 4, the time is -2 s. The loop stops at the
    // first negative level, so a table gives one message at most.
    for (int32_t level = 2; level <= table.GetMaxUpgradeLevel() && base >= 0; ++level) {
        const float time = base + table.GetTotalUpgradeForLevel(level);
        if (time < 0) {
            out.push_back(at + " queueProcessingTimeUpgrade: the wander time is " + std::to_string(time) +
                          " s at level " + std::to_string(level) + ", negative");
            break;
        }
    }
    return out;
}

std::vector<std::string> CheckSideRoomData(StudentStationData& d) {
    std::vector<std::string> out;
    const int32_t seats = d.MaxSeats();
    // Each seat needs a table of its own: 4 tables for 6 seats are reported. A negative seat count
    // is raised to 0 first, since the cast to size_t would turn it into a huge number.
    if (auto* p = dynamic_cast<Data::ProcessingStationData*>(&d);
        p && p->ProcessingTimeUpgrades().size() < static_cast<size_t>(std::max(0, seats)))
        out.push_back(Where(d) + " processingTimeUpgrades: " + std::to_string(p->ProcessingTimeUpgrades().size()) +
                      " tables for its " + std::to_string(seats) + " seats (MaxSeats with its override)");
    // Advanced generation rooms are exempt from the limit; for the others 12 seats pass and 13 are
    // reported.
    if (dynamic_cast<Data::GenerationStationData*>(&d) && !dynamic_cast<AdvancedGenerationStationData*>(&d) &&
        seats > MaxGenerationSeats)
        out.push_back(Where(d) + ": a generation room of " + std::to_string(seats) + " seats, more than " +
                      std::to_string(MaxGenerationSeats));
    return out;
}

std::vector<std::string> CheckSideRoomsEarn(const StationSetup& s) {
    std::vector<std::string> out;
    // Being a step's fallback counts as a visit too. Without itineraries no room counts as
    // visited.
    auto onItinerary = [&](const StudentStationData* room) {
        if (!s.itineraries) return false;
        auto& sets = const_cast<SideStationPaths&>(*s.itineraries);
        for (const StationsPaths* set : {&sets.PassedMidExam(), &sets.FailedAfterMidExam()})
            for (const auto& path : set->paths)
                for (const auto& step : path.destinations)
                    if (step.StationData() == room || step.FallbackData() == room) return true;
        return false;
    };
    // Null entries are skipped but still counted, so the index in a message matches the sideRooms
    // list.
    for (size_t i = 0; i < s.sideRooms.size(); ++i) {
        auto* d = s.sideRooms[i];
        if (!d) continue;
        const std::string at = "StudentStationManager sideRooms[" + std::to_string(i) + "] " + Where(*d);
        if (d->RewardAmount() == 0 || !d->RewardResource())
            out.push_back(at + ": a side room pays tuition (rewardAmount above 0 and a rewardResource)");
        if (!onItinerary(d))
            out.push_back(at + ": on no itinerary of passedMidExam or failedAfterMidExam, so no student visits it");
    }
    return out;
}

// Appends the walks of a student through the room: into the entrance queue, on to the wandering
// and from there to the seat queue. A room without entrance places gets no legs at all, since the
// way in starts at the queue's front.
void WanderingLegs(const WanderingRoom& room, const std::function<bool(Vec3Int)>& walkable,
                   const std::vector<Vec3Int>& exitCells, std::vector<Leg>& legs) {
    LegList list{legs, {}};
    const auto& d = *room.data;
    const std::string name = d.Name();
    const auto entrance = EntranceLineOf(d);
    if (!entrance || entrance->places.empty()) return;
    for (size_t p = 0; p < entrance->places.size(); ++p)
        list.Add(entrance->entrance, entrance->places[p], name + ": its entrance to entrance place " + std::to_string(p));
    const Vec3Int front = entrance->places.front();
    const auto cells = WanderCells(room, walkable);
    const StationCells seatsCells = CellsOf(d);
    const std::vector<Vec3Int> seatQueue = seatsCells.lines.empty() ? std::vector<Vec3Int>{} : seatsCells.lines.front().places;
    auto intoSeatQueue = [&](Vec3Int from, const std::string& what) {
        for (size_t p = 0; p < seatQueue.size(); ++p) list.Add(from, seatQueue[p], what + " to seat-queue place " + std::to_string(p));
    };
    const auto& paths = *d.PathSettings();
    if (room.walksPath) {
        // The trail is entered from the entrance queue's front straight, and walked in order.
        if (cells.empty()) return;
        list.Add(front, cells.front(), name + ": the entrance queue's front to wanderPath[0]");
        // The trail's first cell is already reached, so the chain takes the rest; subspan(1)
        // relies on the return above for an empty trail.
        list.Chain(cells.front(), std::span<const Vec3Int>(cells).subspan(1), name + ": along wanderPath");
        intoSeatQueue(cells.back(), name + ": the end of wanderPath");
    } else {
        // Holds the point the way in has reached: the end of queueExitPath, then the dog's cell if
        // there is one. The legs to the wander cells and those for giving up start from its last
        // value.
        Vec3Int in = list.Chain(front, paths.QueueExitPath(), name + ": the entrance queue's front by queueExitPath");
        if (room.dogCell) {
            list.Add(in, *room.dogCell, name + ": in to putDogPosition");
            in = *room.dogCell;
        }
        for (Vec3Int c : cells) list.Add(in, c, name + ": in to the wander cell " + Cell(c));
        // The next cell may be any of them, so every ordered pair is added, a cell to itself
        // included: 20 cells make 400 pairs. The seat queue can likewise be entered from each
        // cell.
        for (Vec3Int a : cells) {
            for (Vec3Int b : cells) list.Add(a, b, name + ": the wander cell " + Cell(a) + " to " + Cell(b));
            intoSeatQueue(a, name + ": the wander cell " + Cell(a));
        }
        // A room full of wanderers sends the student handed out away from where it stands.
        if (!exitCells.empty()) {
            const Vec3Int out = list.Chain(in, paths.GiveUpStationExitPath(), name + ": giving up with the room full");
            list.Add(out, exitCells.front(), name + ": giving up with the room full to the first exit cell");
        }
    }
}

void RegisterSideRoomChecks(DataCheck::DataChecker& checker) {
    checker.AddLegs("side rooms", [](DataCheck::DataCheckContext& data, std::vector<Leg>& legs) {
        const auto& world = Map::WorldData::Of(data);
        auto* manager = world.Find<StudentStationManager>();
        if (!manager || !world.Ok()) return;
        std::vector<Vec3Int> exits;
        // Without a student manager the exits stay empty, and WanderingLegs leaves out the legs
        // for giving up.
        if (auto* students = world.Find<Student::StudentManager>()) exits = students->ExitPath();
        const auto walkable = [&world](Vec3Int c) { return world.Walkable(c); };
        for (const auto& room : WanderingRoomsOf(*manager)) WanderingLegs(room, walkable, exits, legs);
    });
    checker.AddRule("side rooms", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        auto* manager = world.Find<StudentStationManager>();
        if (!manager) return;
        const StationSetup setup = SetupOf(*manager);
        for (auto& v : CheckSideRoomsEarn(setup)) report.Violation("side rooms", v);
        // A room listed more than once, as main and side room for example, is checked only the
        // first time.
        std::set<StudentStationData*> done;
        for (const auto& list : {setup.mainRooms, setup.sideRooms})
            for (auto* d : list)
                if (d && done.insert(d).second)
                    for (auto& v : CheckSideRoomData(*d)) report.Violation("side rooms", v);
        // The rules above need only the stations' data; the wandering ones ask for walkable cells,
        // so they wait for a world that is Ok.
        if (!world.Ok()) return;
        const auto walkable = [&world](Vec3Int c) { return world.Walkable(c); };
        for (const auto& room : WanderingRoomsOf(*manager))
            for (auto& v : CheckWanderingRoom(room, walkable)) report.Violation("side rooms", v);
    });
}

}  // namespace Game::Station
