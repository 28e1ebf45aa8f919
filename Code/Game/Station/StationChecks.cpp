/*
 * Checks the data of the academy's stations and reports each broken rule as a line of text; an
 * empty result means that nothing was found. SetupOf first turns the live manager into a plain
 * StationSetup, which the check functions read together with callbacks for facts about the map.
 * CellsOf is the common source of seat, queue and entrance cells, so the cell checks, the room
 * checks and the walking legs agree on where a station is. StationLegs lists the straight walks
 * students can make, and OpeningPurchases feeds the prices that CheckFirstPurchase weighs.
 * RegisterStationChecks ties all this to the data checker and runs the cell checks only when the
 * map data is usable.
 */
#include "Game/Station/StationChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "Game/Components/StartingResources.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/Data/ClassroomData.h"
#include "Game/Station/Data/ExamStationData.h"
#include "Game/Station/Data/ProcessingStationData.h"
#include "Game/Station/Progression/StationBooster.h"
#include "Game/Station/Progression/Teacher/TeacherTemplate.h"
#include "Game/Station/SideRoomChecks.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Student/StudentManager.h"
#include "Game/Student/StudentSpawnIntervalManager.h"

namespace Game::Station {

using Abstraction::Station::QueueType;
using Data::ClassroomData;
using Data::ExamStationData;
using Data::ProcessingStationData;
using Data::StudentStationData;
using DataCheck::Leg;
using Engine::Core::Vec3Int;

namespace {

// The first main room: students enrol there, pay the fee, and its button rushes new students in.
constexpr const char* RegistrationDesk = "Registration Desk";
// CheckStationData holds the seats, the upgrade tables and the processing times of a processing
// station to this same number, because all three are indexed by seat.
constexpr int32_t ProcessingStationSeats = 3;
// Inclusive upper bound: 9 seats pass, 10 are reported.
constexpr int32_t MaxClassroomSeats = 9;
// Compared with the number of distinct kinds among a teacher's levels, not with the number of
// levels.
constexpr size_t TeacherAttributeKinds = 5;

// fmt prints the shortest text that reads back as the same float, so 2.5 appears as "2.5", where
// std::to_string would give "2.500000".
std::string Num(float v) { return fmt::format("{}", v); }

// Drops z, so that two cells differing only in z count as the same place in comparisons, map
// lookups and legs.
Vec3Int Flat(Vec3Int c) { return {c.x, c.y, 0}; }

// The processing-time tables that act on slot i of a station.
std::vector<const Progression::ProcessingTimeUpgrade*> TablesOfSlot(const StudentStationData& d, int32_t slot) {
    // The pointers refer to tables held by the station itself. TableName later recognises a table
    // by its address, so copies must not be put in here.
    std::vector<const Progression::ProcessingTimeUpgrade*> out;
    if (auto* c = dynamic_cast<const ClassroomData*>(&d)) out.push_back(&c->ProcessingTimeUpgrade());
    // An exam has one slot; whichever seat's row is bought, its table changes that slot.
    if (auto* e = dynamic_cast<const ExamStationData*>(&d))
        for (const auto& t : e->ProcessingTimeUpgrades()) out.push_back(&t);
    // Seat i has table i and no other. A slot beyond the last table gives an empty list instead of
    // an error here; CheckStationData reports the wrong number of tables.
    if (auto* p = dynamic_cast<const ProcessingStationData*>(&d))
        if (static_cast<size_t>(slot) < p->ProcessingTimeUpgrades().size())
            out.push_back(&p->ProcessingTimeUpgrades()[static_cast<size_t>(slot)]);
    return out;
}

// Finds the table by address, not by content, so two tables with equal rows still get their own
// index. A classroom has a single table and falls through to the name without an index.
std::string TableName(const StudentStationData& d, const Progression::ProcessingTimeUpgrade* table) {
    if (auto* e = dynamic_cast<const ExamStationData*>(&d))
        for (size_t i = 0; i < e->ProcessingTimeUpgrades().size(); ++i)
            if (&e->ProcessingTimeUpgrades()[i] == table) return "processingTimeUpgrades[" + std::to_string(i) + "]";
    if (auto* p = dynamic_cast<const ProcessingStationData*>(&d))
        for (size_t i = 0; i < p->ProcessingTimeUpgrades().size(); ++i)
            if (&p->ProcessingTimeUpgrades()[i] == table) return "processingTimeUpgrades[" + std::to_string(i) + "]";
    return "processingTimeUpgrade";
}

// A station that overrides its times is counted by its own list, even if that list is empty;
// otherwise the shared settings count, and a station without them has 0.
size_t ProcessingTimeCount(const StudentStationData& d) {
    if (d.OverridesProcessingTime()) return d.OwnProcessingTimes().size();
    return d.SharedSettings() ? d.SharedSettings()->ProcessingTimes().size() : 0;
}

// Tests that the time stays above 0 for every slot and every upgrade level. Upgrade totals are
// added to the base, so a cut is a negative total: with a base of 10 s and a reduction of 4 s, a
// total of -3 leaves 3 s and passes, while -6 leaves 0 s and is reported.
void CheckTimes(StudentStationData& d, const std::string& at, std::vector<std::string>& out) {
    // Must come before GetProcessingTime is called below, since there would be no time to look up.
    if (ProcessingTimeCount(d) == 0) {
        out.push_back(at + " processingTime: no processing time");
        return;
    }
    // Seats that share a time are covered by slot 0. The lower bound of 1 keeps slot 0 checked
    // even when a per-seat station has no seats.
    const int32_t slots = d.ProcessingTimePerSeat() ? std::max(1, d.MaxSeats()) : 1;
    const float reduction = d.ProcessingTimeReduction();
    for (int32_t slot = 0; slot < slots; ++slot) {
        const float base = d.GetProcessingTime(slot);
        const std::string where = at + " slot " + std::to_string(slot) + ": the processing time " + Num(base) + " s";
        // A base that fails by itself is reported once; going on to the tables would repeat the
        // same problem for each of them.
        if (base - reduction <= 0) {
            out.push_back(where + " minus processingTimeReduction " + Num(reduction) + " s is not above 0");
            continue;
        }
        // Each table is tested alone against the base, so the effects of an exam's several tables
        // are not summed. Level 1 is the base time already tested above, hence the start at 2.
        for (const auto* table : TablesOfSlot(d, slot))
            for (int32_t level = 2; level <= table->GetMaxUpgradeLevel(); ++level) {
                const float time = base + table->GetTotalUpgradeForLevel(level) - reduction;
                if (time <= 0) {
                    out.push_back(where + " is " + Num(time) + " s after the reduction at level " +
                                  std::to_string(level) + " of " + TableName(d, table) + ", not above 0");
                    // Only the first failing level of a table is reported.
                    break;
                }
            }
    }
}

// Where a station's students stand when they walk on from it: the exit path's end, or the
// seats themselves without one.
std::vector<Vec3Int> WaysOut(const StudentStationData& d) {
    // Gives one cell when there is an exit path and one per seat when there is none. The path's
    // last cell keeps its z here; LegList::Add flattens it when a leg is made.
    const auto& exit = d.PathSettings()->StationExitPath();
    if (!exit.empty()) return {exit.back()};
    return CellsOf(d).seats;
}

// Returns a reference, so the text for a missing station is static: a local string would be gone
// by the time the caller reads it.
const std::string& Name(const StudentStationData* d) {
    static const std::string none = "(no station)";
    return d ? d->Name() : none;
}

// Compares by pointer. Null is refused first, because the side-room list may itself hold null
// entries and a search for null would then succeed.
bool IsSideRoom(const StationSetup& s, const StudentStationData* d) {
    return d && std::find(s.sideRooms.begin(), s.sideRooms.end(), d) != s.sideRooms.end();
}

// Pairs an itinerary set with its field name. The name goes into the messages and is also compared
// as text in CheckStationSetup to single out passedFinalExam, so both places must change together.
// The set is not owned; it belongs to the setup's itineraries.
struct NamedSet {
    const char* field;
    const StationsPaths* set;
};

// Without itineraries the list is empty, so loops over it do nothing and callers need no null test
// of their own.
std::vector<NamedSet> Sets(const StationSetup& s) {
    if (!s.itineraries) return {};
    const auto& i = *s.itineraries;
    return {{"passedMidExam", &i.passedMidExam},
            {"failedAfterMidExam", &i.failedAfterMidExam},
            {"passedFinalExam", &i.passedFinalExam}};
}

}  // namespace

// Every cell of a station with the field it comes from.
std::vector<std::pair<Vec3Int, std::string>> NamedCells(const StudentStationData& d) {
    std::vector<std::pair<Vec3Int, std::string>> out;
    const StationCells c = CellsOf(d);
    auto add = [&](const std::vector<Vec3Int>& cells, const std::string& field) {
        for (size_t i = 0; i < cells.size(); ++i) out.emplace_back(cells[i], field + "[" + std::to_string(i) + "]");
    };
    out.emplace_back(c.entrance, "its queue's entrance");
    for (size_t l = 0; l < c.lines.size(); ++l) {
        // The seat number appears only when there are several lines; a single line is simply "the
        // queue".
        const std::string line = c.lines.size() > 1 ? "the queue of seat " + std::to_string(l) : "the queue";
        if (c.lines.size() > 1) out.emplace_back(c.lines[l].entrance, line + "'s entrance");
        add(c.lines[l].places, line + ", place");
    }
    add(c.seats, "seat");
    auto* paths = d.PathSettings();
    add(paths->StationExitPath(), "pathSettings.stationExitPath");
    add(paths->GiveUpStationExitPath(), "pathSettings.giveUpExitPath");
    add(paths->QueueExitPath(), "pathSettings.queueExitPath");
    // Every entry of pathToSeats is listed, with its own index and the index of the cell within
    // it, so that a message such as "pathSettings.pathToSeats[2].path[0]" points to one value.
    for (size_t s = 0; s < paths->PathToSeats().size(); ++s)
        add(paths->PathToSeats()[s].path, "pathSettings.pathToSeats[" + std::to_string(s) + "].path");
    return out;
}

// Flattens before comparing, so a step that changes only z counts as no walk at all. A pair of
// cells already added is dropped, which means the first description given to it is the one
// reported.
void LegList::Add(Vec3Int from, Vec3Int to, const std::string& what) {
    from = Flat(from);
    to = Flat(to);
    if (from == to || !seen.insert({from, to}).second) return;
    legs.push_back({from, to, what});
}

// Adds the legs from one cell to the next and returns the last cell, so that calls can be strung
// together. From A over [B, C] it adds A to B and B to C and returns C; with no cells it adds
// nothing and returns A.
Vec3Int LegList::Chain(Vec3Int from, std::span<const Vec3Int> cells, const std::string& what) {
    for (size_t i = 0; i < cells.size(); ++i) {
        Add(from, cells[i], what + " [" + std::to_string(i) + "]");
        // Moves on even when Add dropped the leg as repeated or of zero length, because the
        // students still walk through that cell.
        from = cells[i];
    }
    return from;
}

// Shortens the path to what follows the last "Assets/", which is 7 characters long:
// "C:/Game/Assets/Rooms/Desk.asset" with the asset name "Desk" becomes "Rooms/Desk.asset Desk". A
// path without that folder is kept whole, and without a path the asset name stands alone.
std::string Where(const StudentStationData& data) {
    std::string file = data.SourceFile();
    const auto at = file.rfind("Assets/");
    if (at != std::string::npos) file = file.substr(at + 7);
    return file.empty() ? data.AssetName() : file + " " + data.AssetName();
}

// Derives the cells from the seat and queue settings. In a per-seat queue line i belongs to seat
// i, so there are as many lines as seats; otherwise there is exactly one line. StationLegs relies
// on this when it picks the line of a seat.
StationCells CellsOf(const StudentStationData& d) {
    StationCells c;
    const int32_t seats = std::max(0, d.MaxSeats());
    const auto& positions = d.SeatSettings().SeatPositions();
    // Stops at the smaller of the seat count and the number of positions, so a list that is too
    // short is not read past its end. CheckStationData reports such a list.
    for (int32_t i = 0; i < seats && static_cast<size_t>(i) < positions.size(); ++i)
        c.seats.push_back(Flat(positions[static_cast<size_t>(i)]));
    const auto& q = d.QueueSettings();
    const int32_t length = std::max(0, d.MaxQueueLength());
    // Builds one line from its front cell; place 0 is the front, where students leave the queue.
    auto line = [&](Vec3Int front) {
        StationCells::Line l;
        for (int32_t i = 0; i < length; ++i) l.places.push_back(q.GetQueuePosition(front, i));
        // The entrance is worked out from the last place, so a longer queue moves it back. With 3
        // places it follows from place 2; with none it follows from the front cell itself.
        l.entrance = l.places.empty() ? q.GetQueueEntrance(front) : q.GetQueueEntrance(l.places.back());
        return l;
    };
    if (q.IsPerSeat()) {
        // Each line starts from its own seat, so the seats must be filled in before this loop.
        for (int32_t i = 0; i < static_cast<int32_t>(c.seats.size()); ++i)
            c.lines.push_back(line(q.GetQueueStartPosition(c.seats[static_cast<size_t>(i)], i)));
        c.entrance = Flat(q.QueueEntrance());
    } else {
        // The shared queue has its single line, and students enter the station where they enter
        // that line.
        c.lines.push_back(line(q.QueueStart()));
        c.entrance = c.lines.front().entrance;
    }
    // A wandering room is entered by its entrance queue; its seat queue is joined from inside.
    if (const auto entrance = EntranceLineOf(d)) c.entrance = entrance->entrance;
    return c;
}

// Checks one station by itself, without the map or the other rooms. Problems are collected, so
// that one run shows as many as possible; only missing shared settings end the check early.
std::vector<std::string> CheckStationData(StudentStationData& d) {
    std::vector<std::string> out;
    const std::string at = Where(d);
    if (!d.SharedSettings()) return {at + " stationSettings: none"};
    const int32_t seats = d.MaxSeats();
    auto* processing = dynamic_cast<ProcessingStationData*>(&d);
    if (processing) {
        // Its menu has one row per seat, each with its own time and table.
        if (!d.ProcessingTimePerSeat())
            out.push_back(at + ": a processing station keeps a time per seat (processingTimePerSeat)");
        if (seats != ProcessingStationSeats)
            out.push_back(at + ": " + std::to_string(seats) + " seats, not " + std::to_string(ProcessingStationSeats));
        // TablesOfSlot picks the table by seat number, so with fewer tables than seats the last
        // seats would have no upgrade.
        if (processing->ProcessingTimeUpgrades().size() != static_cast<size_t>(ProcessingStationSeats))
            out.push_back(at + " processingTimeUpgrades: " + std::to_string(processing->ProcessingTimeUpgrades().size()) +
                          " tables, not one for each of the " + std::to_string(ProcessingStationSeats) + " seats");
        // A count of 0 is left out here because CheckTimes reports it, which avoids two messages
        // for one cause.
        if (ProcessingTimeCount(d) != 0 && ProcessingTimeCount(d) != static_cast<size_t>(ProcessingStationSeats))
            out.push_back(at + " processingTime: " + std::to_string(ProcessingTimeCount(d)) +
                          " times, not one for each of the " + std::to_string(ProcessingStationSeats) + " seats");
    } else if (d.ProcessingTimePerSeat()) {
        // Classrooms and exams have one slot for the whole room, which is also what makes
        // CheckTimes test only slot 0 for them.
        out.push_back(at + ": its seats share one processing-time slot (processingTimePerSeat must be false)");
    }
    if (auto* e = dynamic_cast<ExamStationData*>(&d); e && e->ProcessingTimeUpgrades().empty())
        out.push_back(at + " processingTimeUpgrades: no table for its processing time");
    if (auto* c = dynamic_cast<ClassroomData*>(&d)) {
        if (seats > MaxClassroomSeats)
            out.push_back(at + ": " + std::to_string(seats) + " seats, more than " + std::to_string(MaxClassroomSeats));
        if (!c->StationBooster()) out.push_back(at + " booster: none");
        // The teacher menu shows one row per attribute kind.
        if (auto* t = c->TeacherTemplate()) {
            // A set, since several levels may raise the same kind: levels of kinds A, A and B
            // count as 2 kinds.
            std::set<Progression::Teacher::TeacherUpgradeType> kinds;
            for (const auto& level : t->Levels()) kinds.insert(level.type);
            if (kinds.size() != TeacherAttributeKinds)
                out.push_back(at + " teacher " + t->AssetName() + ": " + std::to_string(kinds.size()) +
                              " kinds of attributes, not all " + std::to_string(TeacherAttributeKinds));
        } else {
            out.push_back(at + " teacher: none");
        }
        // The breakpoint in the data has to equal the block size fixed in the code, so changing
        // one means changing the other.
        if (c->ClassUpgrade().MajorLevelBreakpoint() != Progression::ClassUpgrade::LevelsPerBlock)
            out.push_back(at + " classUpgrade.majorLevelBreakpoint: " +
                          std::to_string(c->ClassUpgrade().MajorLevelBreakpoint()) + ", not " +
                          std::to_string(Progression::ClassUpgrade::LevelsPerBlock));
    }
    CheckTimes(d, at, out);

    // Seats: a cell each, bought in purchases of the multiplier, one seat table row a purchase.
    const auto& positions = d.SeatSettings().SeatPositions();
    // Only a shortage is reported. Positions beyond the seat count are ignored, here and in
    // CellsOf.
    if (static_cast<int32_t>(positions.size()) < seats)
        out.push_back(at + " seatSettings: " + std::to_string(positions.size()) + " seat cells for " +
                      std::to_string(seats) + " seats");
    // Maps each flattened cell to the first seat that uses it. If seats 1, 4 and 6 share a cell,
    // the messages name 1 and 4, then 1 and 6.
    std::map<Vec3Int, size_t> taken;
    for (size_t i = 0; i < positions.size() && static_cast<int32_t>(i) < seats; ++i)
        if (auto [it, fresh] = taken.emplace(Flat(positions[i]), i); !fresh)
            out.push_back(at + " seatSettings: seats " + std::to_string(it->second) + " and " + std::to_string(i) +
                          " share the cell " + positions[i].ToString());
    // Seats are sold in groups of this size, one unlock row a group: 9 seats with a multiplier of
    // 3 need 3 rows, while a multiplier of 2 leaves a remainder of 1 and is reported.
    const int32_t multiplier = d.SeatMultiplier();
    // The test for less than 1 has to come first, as the remainder by 0 is undefined. The row
    // count is checked only after this passes, because without a whole number of purchases there
    // is no right count to compare with.
    if (multiplier < 1 || seats % multiplier != 0) {
        out.push_back(at + " seatSettings.seatMultiplier: " + std::to_string(multiplier) + " does not divide the " +
                      std::to_string(seats) + " seats");
    } else if (d.SeatUnlock().Levels().size() != static_cast<size_t>(seats / multiplier)) {
        out.push_back(at + " seatUnlock.levels: " + std::to_string(d.SeatUnlock().Levels().size()) + " rows, not " +
                      std::to_string(seats / multiplier) + " (" + std::to_string(seats) + " seats, " +
                      std::to_string(multiplier) + " a purchase)");
    }
    // A station unlocked by default starts with one seat, which a larger purchase cannot follow.
    if (multiplier > 1 && d.UnlockedByDefault())
        out.push_back(at + " seatSettings.seatMultiplier: " + std::to_string(multiplier) +
                      " on a station unlocked by default, which starts with one seat");

    if (d.MaxQueueLength() < 1)
        out.push_back(at + ": queue length " + std::to_string(d.MaxQueueLength()) + ", not at least 1");
    // A custom position is one fixed place, whereas a per-seat queue needs a line for each seat,
    // so the two fit together only for a single seat.
    if (d.QueueType() == QueueType::PerSeat && d.QueueSettings().CustomPosition() && seats > 1)
        out.push_back(at + " queueSettings.customPosition: a per-seat queue with a custom position serves one seat, "
                           "not " + std::to_string(seats));
    return out;
}

// Checks how the stations fit together: the exams and their ranks, the first main room, the side
// rooms and the itineraries.
std::vector<std::string> CheckStationSetup(const StationSetup& s) {
    std::vector<std::string> out;
    const size_t mains = s.mainRooms.size();
    // Ends here because the code below takes the front of the main rooms and counts back from
    // their number.
    if (mains == 0) return {"StudentStationManager studentStations: no main room"};
    for (size_t i = 0; i < mains; ++i) {
        const auto* d = s.mainRooms[i];
        const std::string at = "StudentStationManager studentStations[" + std::to_string(i) + "]";
        // A missing entry is reported but keeps its index, so the positions in later messages
        // still match the manager's list.
        if (!d) {
            out.push_back(at + ": no station data");
            continue;
        }
        if (!d->ProgressStudentRankOnSuccess())
            out.push_back(at + " " + Where(*d) + ": a main room promotes (progressStudentRankOnSuccess)");
    }
    for (size_t i = 0; i < s.sideRooms.size(); ++i)
        if (!s.sideRooms[i]) out.push_back("StudentStationManager sideRooms[" + std::to_string(i) + "]: no station data");

    // The exams: the mid exam and the last main room, with the types they promote to.
    auto exam = [&](int64_t index, const char* which, int32_t minRank, bool exact) {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned number.
        if (index < 0 || static_cast<size_t>(index) >= mains) {
            out.push_back(std::string("StudentStationManager: the ") + which + " (index " + std::to_string(index) +
                          ") is not a main room");
            return;
        }
        // The cast also gives null for an entry without data, so that case is reported here as not
        // being an exam.
        const auto* e = dynamic_cast<const ExamStationData*>(s.mainRooms[static_cast<size_t>(index)]);
        if (!e) {
            out.push_back(std::string("StudentStationManager studentStations[") + std::to_string(index) + "] " +
                          Name(s.mainRooms[static_cast<size_t>(index)]) + ": the " + which + " is not an exam");
            return;
        }
        for (size_t t = 0; t < e->StudentTypes().size(); ++t) {
            const auto* type = e->StudentTypes()[t].StudentTypeData();
            // Skipped because the loop over all exams below reports a missing student type,
            // including those of exams among the side rooms.
            if (!type) continue;
            const bool ok = exact ? type->Rank() == minRank : type->Rank() >= minRank;
            if (!ok)
                out.push_back(Where(*e) + " studentTypes[" + std::to_string(t) + "]: rank " +
                              std::to_string(type->Rank()) + ", not " + (exact ? "" : "at least ") +
                              std::to_string(minRank) + " for the " + which);
        }
    };
    // Ranks run one ahead of room indices: a mid exam at index 3 must promote to exactly rank 4.
    exam(s.midExamIndex, "mid exam (midExamIndex)", s.midExamIndex + 1, true);
    // With 8 main rooms the last one has index 7 and must promote to rank 8 or higher; graduates
    // may differ in rank, so the bound is open upwards.
    exam(static_cast<int64_t>(mains) - 1, "last main room", static_cast<int32_t>(mains), false);

    // The main rooms come first, so index 0 is the first main room; the search for the student
    // rush below depends on that when it starts at 1.
    std::vector<const StudentStationData*> all(s.mainRooms.begin(), s.mainRooms.end());
    all.insert(all.end(), s.sideRooms.begin(), s.sideRooms.end());
    for (const auto* d : all) {
        const auto* e = dynamic_cast<const ExamStationData*>(d);
        if (!e) continue;
        if (e->StudentTypes().empty()) out.push_back(Where(*e) + " studentTypes: none");
        for (size_t t = 0; t < e->StudentTypes().size(); ++t) {
            const auto& type = e->StudentTypes()[t];
            const std::string at = Where(*e) + " studentTypes[" + std::to_string(t) + "]";
            if (!type.StudentTypeData()) out.push_back(at + ".studentType: not a student type");
            for (size_t c = 0; c < type.relatedClasses.size(); ++c) {
                const auto* related = type.relatedClasses[c];
                // Both parts are needed: a classroom that is only a side room fails, and so does
                // an empty entry, which the message shows as "(none)".
                const bool classroom = dynamic_cast<const ClassroomData*>(related) &&
                                       std::find(s.mainRooms.begin(), s.mainRooms.end(), related) != s.mainRooms.end();
                if (!classroom)
                    out.push_back(at + ".relatedClasses[" + std::to_string(c) + "] " +
                                  (related ? related->AssetName() : std::string("(none)")) +
                                  ": not a classroom among the main rooms");
            }
        }
    }

    // The first main room registers: it is named so, open from the start, charges the fee and
    // has the student-rush button; no other station has that button.
    if (const auto* desk = s.mainRooms.front()) {
        const std::string at = "StudentStationManager studentStations[0] " + Where(*desk);
        if (desk->Name() != RegistrationDesk)
            out.push_back(at + ": named \"" + desk->Name() + "\", not \"" + RegistrationDesk + "\"");
        if (!desk->UnlockedByDefault()) out.push_back(at + ": the Registration Desk is unlocked by default");
        if (desk->RewardAmount() == 0 || !desk->RewardResource())
            out.push_back(at + ": the Registration Desk charges a registration fee (rewardAmount)");
        const auto* p = dynamic_cast<const ProcessingStationData*>(desk);
        if (!p || !p->HaveStudentRush())
            out.push_back(at + ": the Registration Desk is a processing station with the student rush");
    }
    // Starts after the first main room, which must have the button and was checked above, and goes
    // on through the side rooms.
    for (size_t i = 1; i < all.size(); ++i)
        if (auto* p = dynamic_cast<const ProcessingStationData*>(all[i]); p && p->HaveStudentRush())
            out.push_back(Where(*p) + " haveStudentRush: only the Registration Desk has the student rush");

    // Itineraries name side rooms; every side room pays and is on an itinerary after the mid
    // exam; the graduates' set starts one itinerary with a room open from the start.
    std::set<const StudentStationData*> visitedAfterMid;
    // Becomes true once a single graduates' itinerary begins with a room open from the start; the
    // other itineraries of that set may begin with locked rooms.
    bool graduatesWalk = false;
    for (const auto& [field, set] : Sets(s)) {
        for (size_t p = 0; p < set->paths.size(); ++p) {
            const auto& steps = set->paths[p].destinations;
            for (size_t k = 0; k < steps.size(); ++k) {
                const std::string at = std::string("StudentStationManager sideStationPaths.") + field + ".paths[" +
                                       std::to_string(p) + "].destinations[" + std::to_string(k) + "]";
                // The station of a step is required, so null is reported as not being a side room.
                // The fall-back in the next test is optional and is looked at only when set.
                if (!IsSideRoom(s, steps[k].StationData()))
                    out.push_back(at + ".station " + Name(steps[k].StationData()) + ": not a side room");
                if (steps[k].FallbackData() && !IsSideRoom(s, steps[k].FallbackData()))
                    out.push_back(at + ".fallbackStation " + Name(steps[k].FallbackData()) + ": not a side room");
                // Graduates' itineraries do not count as a visit: a side room that only graduates
                // reach is reported further down.
                if (std::string(field) != "passedFinalExam") {
                    // A fall-back counts as a visit too. Null may enter the set without effect,
                    // because the loop over the side rooms skips null before it looks anything up.
                    visitedAfterMid.insert(steps[k].StationData());
                    visitedAfterMid.insert(steps[k].FallbackData());
                }
            }
            if (std::string(field) == "passedFinalExam" && !steps.empty() && steps.front().StationData() &&
                steps.front().StationData()->UnlockedByDefault())
                graduatesWalk = true;
        }
    }
    for (const auto* side : s.sideRooms) {
        if (!side) continue;
        if (side->RewardAmount() == 0) out.push_back(Where(*side) + " rewardAmount: a side room pays above 0");
        // Demanded only when itineraries exist; a setup without them could not meet this for any
        // side room.
        if (s.itineraries && !visitedAfterMid.count(side))
            out.push_back(Where(*side) + ": on no passedMidExam or failedAfterMidExam itinerary");
    }
    // Without side rooms there is nothing for an itinerary to start with, so the rule applies only
    // when both exist.
    if (s.itineraries && !s.sideRooms.empty() && !graduatesWalk)
        out.push_back("StudentStationManager sideStationPaths.passedFinalExam: no itinerary starts with a side room "
                      "unlocked by default, so graduates may skip the walk before their itinerary");
    return out;
}

// Tests every cell students are sent to: those of the stations, the way down from the second
// floor, the pre-paths and the cells before each itinerary step.
std::vector<std::string> CheckStationCells(const StationSetup& s,
                                           const std::function<bool(Vec3Int)>& walkable) {
    std::vector<std::string> out;
    auto check = [&](Vec3Int c, const std::string& what) {
        // The map is asked about the flattened cell, while the message shows the cell as it is
        // written in the data, z included, so that it can be found there.
        if (!walkable(Flat(c))) out.push_back(what + " " + c.ToString() + " is not a walkable cell");
    };
    std::vector<const StudentStationData*> all(s.mainRooms.begin(), s.mainRooms.end());
    all.insert(all.end(), s.sideRooms.begin(), s.sideRooms.end());
    std::set<const StudentStationData*> done;
    for (const auto* d : all) {
        // A station used in more than one place is checked once, which keeps its messages from
        // being repeated.
        if (!d || !done.insert(d).second) continue;
        for (const auto& [cell, field] : NamedCells(*d)) check(cell, Where(*d) + " " + field);
    }
    for (size_t i = 0; i < s.goBeforeLeaveOnSecondFloor.size(); ++i)
        check(s.goBeforeLeaveOnSecondFloor[i],
              "StudentStationManager goBeforeLeaveOnSecondFloor[" + std::to_string(i) + "]");
    for (const auto& [field, set] : Sets(s)) {
        const std::string at = std::string("StudentStationManager sideStationPaths.") + field;
        for (size_t i = 0; i < set->prePath.size(); ++i)
            check(set->prePath[i], at + ".prePath[" + std::to_string(i) + "]");
        for (size_t p = 0; p < set->paths.size(); ++p)
            for (size_t k = 0; k < set->paths[p].destinations.size(); ++k) {
                const auto cells = set->paths[p].destinations[k].GoBefore();
                for (size_t i = 0; i < cells.size(); ++i)
                    check(cells[i], at + ".paths[" + std::to_string(p) + "].destinations[" + std::to_string(k) +
                                        "].goBefore[" + std::to_string(i) + "]");
            }
    }
    return out;
}

// Compares the stations with the map's room plan. Main rooms are matched by position in the list
// and then by name, side rooms by name alone.
std::vector<std::string> CheckStationsOnMap(const StationSetup& s, const Map::MapPlan& plan, size_t pictureStates) {
    std::vector<std::string> out;
    const auto planned = plan.MainRooms();
    if (planned.size() != s.mainRooms.size())
        out.push_back("StudentStationManager studentStations: " + std::to_string(s.mainRooms.size()) +
                      " main rooms, but the map's room plan has " + std::to_string(planned.size()));
    auto seatsInside = [&](const StudentStationData& d, const Map::PlannedRoom& room) {
        const auto seats = CellsOf(d).seats;
        for (size_t i = 0; i < seats.size(); ++i)
            if (!room.Contains(seats[i]))
                out.push_back(Where(d) + " seat " + std::to_string(i) + " " + seats[i].ToString() +
                              " lies outside its room " + room.name + " on the map");
    };
    // Counts the main rooms that open a further part of the map, for the comparison with the
    // picture states at the end.
    size_t opening = 0;
    for (size_t i = 0; i < s.mainRooms.size(); ++i) {
        const auto* d = s.mainRooms[i];
        if (!d) continue;
        // Counted before the tests against the plan, so a room that the plan lacks or names
        // differently still counts.
        if (d->ContributeToMapProgress()) ++opening;
        if (i >= planned.size()) continue;
        // With the wrong room at this position, testing the seats against it would only add
        // misleading messages, so they are skipped.
        if (planned[i]->name != d->Name()) {
            out.push_back("StudentStationManager studentStations[" + std::to_string(i) + "] " + d->Name() +
                          ": the room plan's main room " + std::to_string(i) + " is " + planned[i]->name);
            continue;
        }
        seatsInside(*d, *planned[i]);
    }
    for (const auto* d : s.sideRooms) {
        if (!d) continue;
        if (const auto* room = plan.Find(d->Name()))
            seatsInside(*d, *room);
        else
            out.push_back(Where(*d) + ": the map's room plan has no room " + d->Name());
    }
    // The map starts at level 1 and each contributing room adds a level, so 7 such rooms need 8
    // pictures.
    if (pictureStates != opening + 1)
        out.push_back("the " + std::to_string(opening) + " main rooms whose first seat is bought open map levels 1 to " +
                      std::to_string(opening + 1) + ", but the map has " + std::to_string(pictureStates) +
                      " picture states");
    return out;
}

// Reports cells that still lie in a closed part of the map when students first need them. Each
// station gets the map level reached by then, and a cell passes if its own level is not higher.
std::vector<std::string> CheckStationLevels(const StationSetup& s, const std::function<int32_t(Vec3Int)>& levelOf) {
    std::vector<std::string> out;
    auto check = [&](const StudentStationData* d, int32_t open, const std::string& when) {
        if (!d) return;
        for (const auto& [cell, field] : NamedCells(*d)) {
            const int32_t level = levelOf(Flat(cell));
            if (level > open)
                out.push_back(Where(*d) + " " + field + " " + cell.ToString() + " opens at map level " +
                              std::to_string(level) + ", after " + when + " (level " + std::to_string(open) + ")");
        }
    };
    // Room i can be bought at level i, but the map never stands below level 1, so rooms 0 and 1
    // both use level 1. A cell of level 3 in room 2 is reported, since 3 is above 2.
    for (size_t i = 0; i < s.mainRooms.size(); ++i)
        check(s.mainRooms[i], static_cast<int32_t>(std::max<size_t>(i, 1)), "the room can be bought");
    // Side rooms are visited after the mid exam: with that exam at index 3 their cells must be
    // open at level 4.
    for (const auto* side : s.sideRooms) check(side, s.midExamIndex + 1, "students visit it");
    return out;
}

// Appends each straight walk between two cells that the stations can ask of a student, with a text
// saying where it comes from. Nothing is judged here. Walks that depend on what is unlocked are
// all listed, since any of them may occur in play.
void StationLegs(const StationSetup& s, const StationWalks& w, std::vector<Leg>& legs) {
    // The record of pairs already seen starts empty, so repeats are found among the legs of this
    // call, not against legs that were in the list before.
    LegList list{legs, {}};
    // The leave from a cell: down from the second floor first, then to the first exit cell.
    auto leave = [&](Vec3Int from, const std::string& what) {
        // Without exit cells there is no target, so no legs for leaving are made at all.
        if (w.exitCells.empty()) return;
        // The callback may be unset, so it is tested before the call; without it every cell is
        // treated as not on the second floor.
        if (w.secondFloor && w.secondFloor(Flat(from)))
            from = list.Chain(from, s.goBeforeLeaveOnSecondFloor,
                              what + ", down by StudentStationManager goBeforeLeaveOnSecondFloor");
        list.Add(from, w.exitCells.front(), what + " to the first exit cell");
    };

    std::vector<const StudentStationData*> all(s.mainRooms.begin(), s.mainRooms.end());
    all.insert(all.end(), s.sideRooms.begin(), s.sideRooms.end());
    std::set<const StudentStationData*> done;
    for (const auto* d : all) {
        if (!d || !done.insert(d).second) continue;
        const std::string name = d->Name();
        const StationCells c = CellsOf(*d);
        auto* paths = d->PathSettings();
        // In: the station's entrance, each line's entrance, each place of the line (a wandering
        // room's legs in are its own, with the side rooms' checks).
        for (size_t l = 0; l < c.lines.size() && !EntranceLineOf(*d); ++l) {
            const auto& line = c.lines[l];
            const std::string which = c.lines.size() > 1 ? " of seat " + std::to_string(l) : "";
            // Students go from the entrance of the station to that of a line, and then directly to
            // their place, not from place to place; hence the loop below starts each leg at the
            // line's entrance.
            list.Add(c.entrance, line.entrance, name + ": its entrance to the queue entrance" + which);
            for (size_t p = 0; p < line.places.size(); ++p)
                list.Add(line.entrance, line.places[p],
                         name + ": the queue entrance" + which + " to place " + std::to_string(p));
        }
        // To each seat: from the front of its line, the queue exit path, the seat's path.
        for (size_t seat = 0; seat < c.seats.size(); ++seat) {
            // With several lines, line and seat share an index; with one line, all seats are
            // filled from it.
            const auto& line = c.lines.size() > 1 ? c.lines[seat] : c.lines.front();
            // A queue without places has no front to walk from. CheckStationData reports a queue
            // length below 1.
            if (line.places.empty()) continue;
            const std::string what = name + ": the queue's front to seat " + std::to_string(seat);
            // The order matters: the queue exit path first, then the seat's own path from where
            // that ended, then the seat. Either path may be empty, in which case the walk goes on
            // from the cell before it.
            Vec3Int at = list.Chain(line.places.front(), paths->QueueExitPath(), what + " by queueExitPath");
            at = list.Chain(at, paths->PathToSeatOf(static_cast<int32_t>(seat)), what + " by its pathToSeats");
            list.Add(at, c.seats[seat], what);
        }
        // Out: back along the seat's path and out by the exit path; expelled students walk the
        // exit path straight from the seat, and those who failed where failures stay walk from
        // the seat back to the entrance.
        for (size_t seat = 0; seat < c.seats.size(); ++seat) {
            const std::string what = name + ": seat " + std::to_string(seat) + " out";
            const auto toSeat = paths->PathToSeatOf(static_cast<int32_t>(seat));
            // For a path [A, B] to the seat the way back is [B, A]. The path is kept in a variable
            // so that both iterators come from the same container.
            std::vector<Vec3Int> back(toSeat.rbegin(), toSeat.rend());
            Vec3Int at = list.Chain(c.seats[seat], back, what + " by its pathToSeats backwards");
            list.Chain(at, paths->StationExitPath(), what + " by stationExitPath");
            // An expelled student skips the seat's path. Where failing does not expel, only main
            // rooms get the leg back to the entrance; side rooms get neither.
            if (d->KickStudentOnFail())
                list.Chain(c.seats[seat], paths->StationExitPath(), what + " when expelled, by stationExitPath");
            else if (std::find(s.mainRooms.begin(), s.mainRooms.end(), d) != s.mainRooms.end())
                list.Add(c.seats[seat], c.entrance, name + ": seat " + std::to_string(seat) + " back to its entrance");
        }
        // Giving up: at the front (patience) or at the entrance (a full queue).
        std::vector<std::pair<Vec3Int, std::string>> quits{{c.entrance, name + ": giving up at its entrance"}};
        for (const auto& line : c.lines)
            if (!line.places.empty()) quits.emplace_back(line.places.front(), name + ": giving up at the queue's front");
        // Each walk goes on from the end of the give-up path to the way out of the academy.
        for (const auto& [from, what] : quits) leave(list.Chain(from, paths->GiveUpStationExitPath(), what), what);
    }

    // Reads through the pointer without a test, so callers must rule out null first.
    auto entrance = [](const StudentStationData* d) { return CellsOf(*d).entrance; };
    if (w.spawnEnd && !s.mainRooms.empty() && s.mainRooms.front())
        list.Add(*w.spawnEnd, entrance(s.mainRooms.front()),
                 "StudentManager spawnPath's end to the entrance of " + s.mainRooms.front()->Name());
    // From room to room by rank, or out when the next is locked or there is none.
    for (size_t i = 0; i < s.mainRooms.size(); ++i) {
        const auto* d = s.mainRooms[i];
        if (!d) continue;
        for (Vec3Int out : WaysOut(*d)) {
            // Both this leg and the one for leaving are listed, because the next room may be
            // locked or open when the student is done.
            if (i + 1 < s.mainRooms.size() && s.mainRooms[i + 1])
                list.Add(out, entrance(s.mainRooms[i + 1]), d->Name() + " to " + s.mainRooms[i + 1]->Name());
            leave(out, d->Name() + " out of the academy");
        }
    }

    // The itineraries: from where their students stand, the pre-path, then any of the steps
    // (locked ones are skipped) in order, a full queue's fall-back instead, and on to where the
    // students go after them.
    auto itinerary = [&](const StationsPaths& set, const std::string& field,
                         const std::vector<std::pair<Vec3Int, std::string>>& starts, const StudentStationData* next) {
        for (const auto& [start, from] : starts) {
            // Shared by all itineraries of the set, so it is walked once for each start. With an
            // empty pre-path this is the start itself.
            const Vec3Int begin = list.Chain(start, set.prePath, from + " by " + field + ".prePath");
            for (size_t p = 0; p < set.paths.size(); ++p) {
                const auto& steps = set.paths[p].destinations;
                // Walks from a cell over the goBefore cells of step k to a room's entrance. The
                // station and its fall-back share those cells, so the step is passed as well as
                // the room; a step without a fall-back simply adds nothing.
                auto visit = [&](Vec3Int at, size_t k, const StudentStationData* room, const std::string& what) {
                    if (!room) return;
                    const auto cells = steps[k].GoBefore();
                    list.Add(list.Chain(at, cells, what + " by goBefore"), entrance(room), what);
                };
                auto rooms = [&](size_t k) {
                    return std::vector<const StudentStationData*>{steps[k].StationData(), steps[k].FallbackData()};
                };
                const std::string at = field + ".paths[" + std::to_string(p) + "]";
                // Only a locked room is skipped: a step whose room is open from the start is
                // always walked to, so the steps after it start from there.
                auto skippable = [&](size_t k) {
                    const auto* room = steps[k].StationData();
                    return !room || !room->UnlockedByDefault();
                };
                // True while all earlier steps can be skipped. If step 0 is locked at first and
                // step 1 is open by default, both can be the first stop, but step 2 cannot.
                bool reachedFromStart = true;
                for (size_t k = 0; k < steps.size(); ++k) {
                    for (const auto* room : rooms(k)) {
                        if (!room) continue;
                        if (reachedFromStart) visit(begin, k, room, from + " to " + room->Name() + " (" + at + ")");
                        for (Vec3Int out : WaysOut(*room)) {
                            // Goes through the steps that can follow this one. If steps 1 and 3
                            // can be skipped and step 2 cannot, step 0 leads to 1 and 2, but not
                            // to 3.
                            for (size_t l = k + 1; l < steps.size(); ++l) {
                                for (const auto* later : rooms(l))
                                    visit(out, l, later, room->Name() + " to " + (later ? later->Name() : "") + " (" +
                                                             at + ")");
                                // Tested after the visit, because the step that cannot be skipped
                                // is itself still reached from here.
                                if (!skippable(l)) break;
                            }
                            // Any room may turn out to be the last one visited, so every room gets
                            // a leg to the following main room, if there is one, and a leg out.
                            if (next) list.Add(out, entrance(next), room->Name() + " to " + next->Name());
                            leave(out, room->Name() + " out of the academy");
                        }
                    }
                    // Updated after step k has been handled: a room open from the start is itself
                    // reached from the beginning and only blocks the steps behind it.
                    reachedFromStart = reachedFromStart && skippable(k);
                }
            }
        }
    };
    // The legs of the stations themselves are already in the list at this point; only the
    // itineraries' legs are left out.
    if (!s.itineraries) return;
    const auto& sets = *s.itineraries;
    const auto mains = s.mainRooms.size();
    // A negative index becomes 0 here instead of a huge unsigned number; CheckStationSetup reports
    // it.
    const size_t mid = static_cast<size_t>(std::max(0, s.midExamIndex));
    // Pairs each way out of a station with a label, the station's name unless another is given. A
    // null station yields no starts, so the loops below can pass null entries.
    auto outs = [&](const StudentStationData* d, const std::string& what) {
        std::vector<std::pair<Vec3Int, std::string>> v;
        if (d)
            for (Vec3Int c : WaysOut(*d)) v.emplace_back(c, what.empty() ? d->Name() : what);
        return v;
    };
    // Those who passed go on to the main room after the mid exam once their itinerary ends; if the
    // exam is the last room, they only have the way out.
    if (mid < mains && s.mainRooms[mid])
        itinerary(sets.passedMidExam, "passedMidExam", outs(s.mainRooms[mid], ""),
                  mid + 1 < mains ? s.mainRooms[mid + 1] : nullptr);
    if (mains > 0 && s.mainRooms.back())
        itinerary(sets.passedFinalExam, "passedFinalExam", outs(s.mainRooms.back(), ""), nullptr);
    // A student past the mid exam leaving for the first time, from a main room or from the end
    // of another itinerary.
    std::vector<std::pair<Vec3Int, std::string>> leaving;
    // Starts behind the mid exam, as failing at or before it does not lead to this set.
    for (size_t i = mid + 1; i < mains; ++i)
        for (auto& o : outs(s.mainRooms[i], "")) leaving.push_back(o);
    for (const auto* side : s.sideRooms)
        for (auto& o : outs(side, "")) leaving.push_back(o);
    itinerary(sets.failedAfterMidExam, "failedAfterMidExam", leaving, nullptr);
}

// Lists what a player could buy at the start with the given resource. Stations open from the start
// give their first upgrades; locked side rooms give only their unlock.
std::vector<Purchase> OpeningPurchases(const StationSetup& s, const Abstraction::IResource* gold) {
    std::vector<Purchase> out;
    auto add = [&](const Abstraction::IResource* resource, uint64_t cost, std::string what) {
        // Prices in another resource, or without one, are dropped, so the amounts can be compared
        // directly with the starting gold.
        if (resource && resource == gold) out.push_back({cost, std::move(what)});
    };
    std::vector<StudentStationData*> all(s.mainRooms.begin(), s.mainRooms.end());
    all.insert(all.end(), s.sideRooms.begin(), s.sideRooms.end());
    for (auto* d : all) {
        if (!d) continue;
        const auto& rows = d->SeatUnlock().Levels();
        if (!d->UnlockedByDefault()) {
            // Only the side rooms' unlocks count here; the next main room is the autoplay's aim.
            if (IsSideRoom(s, d) && !rows.empty()) add(d->SeatUnlock().CostResource(), rows[0].cost, d->Name() + " unlock");
            continue;
        }
        // The first row still to be bought, given the one seat a station starts with. With a
        // multiplier of 1 that seat used up row 0, so the next is 1 / 1 = 1; with 2 or more the
        // division gives 0. The lower bound of 1 avoids dividing by 0.
        const size_t next = static_cast<size_t>(1 / std::max(1, d->SeatMultiplier()));
        if (next < rows.size()) add(d->SeatUnlock().CostResource(), rows[next].cost, d->Name() + " seat");
        // Slot 0 covers the table of a classroom, all tables of an exam and the first seat of a
        // processing station.
        for (const auto* table : TablesOfSlot(*d, 0))
            if (!table->Levels().empty()) add(table->CostResource(), table->Levels()[0].cost, d->Name() + " time");
        // Starts at seat 1, since the table of seat 0 was added by the loop above.
        if (auto* p = dynamic_cast<ProcessingStationData*>(d))
            for (size_t i = 1; i < p->ProcessingTimeUpgrades().size(); ++i) {
                const auto& t = p->ProcessingTimeUpgrades()[i];
                if (!t.Levels().empty())
                    add(t.CostResource(), t.Levels()[0].cost, d->Name() + " seat " + std::to_string(i) + " time");
            }
        if (auto* c = dynamic_cast<ClassroomData*>(d)) {
            Progression::ClassLevel level;
            // Level 2 is the first one that is paid for; the level data is read only if the lookup
            // succeeds.
            if (c->ClassUpgrade().TryGetLevelData(2, c->Name(), level))
                add(c->ClassUpgrade().CostResource(), level.purchaseTransaction.Value(), d->Name() + " level 2");
            if (auto* b = c->StationBooster()) add(b->CostResource(), b->Cost(), d->Name() + " booster");
        }
        if (auto* e = dynamic_cast<ExamStationData*>(d); e && !e->ExamUpgrade().Levels().empty())
            add(e->ExamUpgrade().CostResource(), e->ExamUpgrade().Levels()[0].Cost(), d->Name() + " experience");
    }
    return out;
}

// Makes sure a new game cannot stall: the starting gold must pay either for the next main room or
// for the cheapest small purchase, one costing at most a tenth of that room. With a room at 500
// and 40 gold, a purchase of 30 passes, while a cheapest one of 45 is reported.
std::vector<std::string> CheckFirstPurchase(const StationSetup& s, uint64_t startingGold,
                                            const std::vector<Purchase>& purchases) {
    const StudentStationData* next = nullptr;
    for (size_t i = 1; i < s.mainRooms.size() && !next; ++i)
        if (s.mainRooms[i] && !s.mainRooms[i]->UnlockedByDefault()) next = s.mainRooms[i];
    // With no locked main room, or no price for it, there is no target to save for and nothing to
    // check.
    if (!next || next->SeatUnlock().Levels().empty()) return {};
    const uint64_t price = next->SeatUnlock().Levels()[0].cost;
    if (startingGold >= price) return {};
    const Purchase* cheapest = nullptr;
    // For a price of 500 a cost of 50 still qualifies and 51 does not. Among equal costs the first
    // one is kept and named.
    for (const auto& p : purchases)
        if (p.cost * 10 <= price && (!cheapest || p.cost < cheapest->cost)) cheapest = &p;
    const std::string at = "the starting gold " + std::to_string(startingGold);
    if (!cheapest)
        return {at + " does not pay for " + next->Name() + " (" + std::to_string(price) +
                "), and no purchase costs at most a tenth of it"};
    if (cheapest->cost > startingGold)
        return {at + " does not pay for " + next->Name() + " (" + std::to_string(price) + ") nor for the cheapest " +
                "purchase costing at most a tenth of it, " + cheapest->what + " (" + std::to_string(cheapest->cost) +
                ")"};
    return {};
}

// Takes the pointers from the live manager. A station or state that is missing becomes a null
// entry, not a gap, so indices still match the manager's lists. The itineraries are pointed to, so
// the setup must not outlive the manager.
StationSetup SetupOf(StudentStationManager& m) {
    StationSetup s;
    auto data = [](StudentStationBase* station) -> StudentStationData* {
        auto* state = station ? station->StationState() : nullptr;
        return state ? state->StationData() : nullptr;
    };
    for (auto* st : m.MainRooms()) s.mainRooms.push_back(data(st));
    for (auto* st : m.SideRooms()) s.sideRooms.push_back(data(st));
    s.midExamIndex = m.MidExamIndex();
    s.itineraries = &m.Itineraries();
    s.goBeforeLeaveOnSecondFloor = m.GoBeforeLeaveOnSecondFloor();
    return s;
}

// Registers one source of legs and two rules. Each callback builds its own setup from the world
// data, so none depends on another having run before it.
void RegisterStationChecks(DataCheck::DataChecker& checker) {
    checker.AddLegs("stations", [](DataCheck::DataCheckContext& data, std::vector<Leg>& legs) {
        const auto& world = Map::WorldData::Of(data);
        auto* manager = world.Find<StudentStationManager>();
        // Legs need the map as well as the stations, so without either nothing is added; the rule
        // below reports a missing manager.
        if (!manager || !world.Ok()) return;
        StationWalks walks;
        if (auto* students = world.Find<Student::StudentManager>()) {
            // Points to the last cell of the spawn path; left unset when the path is empty, and
            // StationLegs then leaves out the walk to the first room.
            if (!students->SpawnPath().empty()) walks.spawnEnd = &students->SpawnPath().back();
            walks.exitCells = students->ExitPath();
        }
        // Captures the world by reference, which holds because the callback is used only within
        // this call. A cell unknown to the map counts as not on the second floor.
        walks.secondFloor = [&world](Vec3Int c) {
            const auto* cell = world.Find(c);
            return cell && cell->floor == Abstraction::CellFloor::SecondFloor;
        };
        StationLegs(SetupOf(*manager), walks, legs);
    });
    checker.AddRule("stations", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        if (!world.scene) return;
        auto* manager = world.Find<StudentStationManager>();
        if (!manager) return report.Violation("stations", world.source + " holds no StudentStationManager");
        const StationSetup setup = SetupOf(*manager);
        for (auto& v : CheckStationSetup(setup)) report.Violation("stations", v);
        // Shared by both lists, so a station that appears as main room and side room is checked
        // once.
        std::set<StudentStationData*> done;
        for (const auto& list : {setup.mainRooms, setup.sideRooms})
            for (auto* d : list)
                if (d && done.insert(d).second)
                    for (auto& v : CheckStationData(*d)) report.Violation("stations", v);
        // The checks above read only the stations' own data and run in any case; the ones below
        // ask the map about cells and need it to be usable.
        if (world.Ok()) {
            for (auto& v : CheckStationCells(setup, [&world](Vec3Int c) { return world.Walkable(c); }))
                report.Violation("stations", v);
            for (auto& v : CheckStationsOnMap(setup, world.plan, world.states.size())) report.Violation("stations", v);
            auto levelOf = [&world](Vec3Int c) {
                const auto* cell = world.Find(c);
                // An unknown cell gets level 0 and so passes the level check; whether it can be
                // walked on is tested separately by CheckStationCells.
                return cell ? cell->progression : 0;
            };
            for (auto& v : CheckStationLevels(setup, levelOf)) report.Violation("stations", v);
        }
    });
    checker.AddRule("first purchase", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        auto* manager = world.Find<StudentStationManager>();
        if (!manager) return;
        const StationSetup setup = SetupOf(*manager);
        // Tuition is paid in the registration fee's resource.
        const Abstraction::IResource* gold =
            !setup.mainRooms.empty() && setup.mainRooms.front() ? setup.mainRooms.front()->RewardResource() : nullptr;
        // The fee's resource defines which currency counts, so without it no price could be
        // compared.
        if (!gold) return report.Violation("first purchase", "the first main room pays no registration fee");
        uint64_t starting = 0;
        std::vector<Components::StartingResources*> all;
        data.Assets().FindAll(all);
        // Adds up the amounts of this resource over all starting-resource assets; other resources
        // are ignored.
        for (auto* r : all)
            for (const auto& v : r->Resources())
                if (v.Resource() == gold) starting += v.Value();
        auto purchases = OpeningPurchases(setup, gold);
        // The enrolment upgrade belongs to no station, so OpeningPurchases does not list it. It is
        // added here under the same condition, that it costs the same resource.
        if (auto* enrolment = world.Find<Student::StudentSpawnIntervalManager>())
            if (auto* d = enrolment->Data(); d && d->CostResource() == gold && !d->LevelData().empty())
                purchases.push_back({d->LevelData().front().cost, "the enrolment's first level"});
        for (auto& v : CheckFirstPurchase(setup, starting, purchases)) report.Violation("first purchase", v);
    });
}

}  // namespace Game::Station
