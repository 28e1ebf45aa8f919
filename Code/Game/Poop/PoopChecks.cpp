/*
 * Adds one source of legs and two rules to the data checker. RobotLegs turns the robot's fixed
 * cells, helper paths and reachable mess into pairs of from and to cells, each with a text that
 * names it. The rules test that the robot's own cells are walkable, that its helper paths agree
 * with the map's plan, and that the exam behind the idle mess has a usable chance. The leg source
 * stays silent when there is no robot, since the cell rule reports that.
 */
#include "Game/Poop/PoopChecks.h"

#include <algorithm>
#include <map>
#include <string>

#include "Game/Poop/PoopManager.h"
#include "Game/Poop/VodizadezarStation.h"
#include "Game/Station/Data/ExamStationData.h"

namespace Game::Poop {

using Engine::Core::Vec3Int;

namespace {
std::string Text(Vec3Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// Where the robot stands while it mops a mess, as the leg after it starts: the cell under it,
// or the mess's cell when that point is no cell of the map.
Vec3Int Beside(const Map::WorldData& world, const Abstraction::MapCell& mess, Engine::Core::Vec3 offset) {
    if (world.mapManager)
        if (auto under = world.mapManager->CellUnder(mess.cellCenter + offset); under && world.Find(*under))
            return *under;
    return mess.cellId;
}
}  // namespace

void RobotLegs(const Map::WorldData& world, const VodizadezarStation& robot, std::vector<DataCheck::Leg>& legs) {
    const Vec3Int entrance = robot.EntrancePosition();
    // A leg that starts and ends on one cell is no walk and is left out, so callers need not
    // compare the two ends first.
    auto add = [&legs](Vec3Int from, Vec3Int to, std::string what) {
        if (from != to) legs.push_back({from, to, "cleaning robot: " + std::move(what)});
    };
    add(robot.ChairPosition(), robot.CabinetPosition(), "chair to cabinet");
    add(robot.CabinetPosition(), entrance, "cabinet to entrance");
    add(entrance, robot.CabinetPosition(), "entrance to cabinet");
    add(robot.CabinetPosition(), robot.ChairPosition(), "cabinet to chair");
    // The mess cells of each helper path, in the order of the cells' ids.
    std::map<const std::vector<Vec3Int>*, std::vector<const Abstraction::MapCell*>> groups;
    // The key is the address of the path that GetHelperPath returns, so cells share a group when
    // they share the very same list, not merely equal contents.
    for (const auto& [id, cell] : world.cells)
        if (cell.isWalkable && cell.canPoop) groups[&robot.GetHelperPath(id, cell.floor)].push_back(&cell);
    std::string name;
    for (auto& [path, cells] : groups) {
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->cellId < b->cellId; });
        // The group knows its path just by address; the name for the messages is found by
        // comparing that address with the robot's named paths.
        for (const auto& [n, p] : robot.HelperPaths())
            if (p == path) name = n;
        if (path->empty()) name = "no helper path";
        // Without a helper path both ends become the entrance, so the robot's walks to and from
        // mess start and end there directly.
        const Vec3Int first = path->empty() ? entrance : path->front(), last = path->empty() ? entrance : path->back();
        if (!path->empty()) add(entrance, first, name + " from the entrance");
        // Both directions are listed, as a walk may work one way and not the other: a path A, B, C
        // gives A-B, B-A, B-C and C-B. Writing i + 1 < size keeps an empty path from wrapping the
        // unsigned size.
        for (size_t i = 0; i + 1 < path->size(); ++i) {
            add((*path)[i], (*path)[i + 1], name + " [" + std::to_string(i) + "] to [" + std::to_string(i + 1) + "]");
            add((*path)[i + 1], (*path)[i], name + " back [" + std::to_string(i + 1) + "] to [" + std::to_string(i) + "]");
        }
        if (!path->empty()) add(first, entrance, name + " back to the entrance");
        for (const auto* mess : cells) {
            const Vec3Int beside = Beside(world, *mess, robot.CleanOffset());
            // The robot may mop from either side of the mess, so the mirrored offset is a second
            // possible starting cell.
            const Vec3Int flipped = Beside(world, *mess, robot.CleanOffset() * -1.0f);
            add(last, mess->cellId, name + " to mess at " + Text(mess->cellId));
            for (Vec3Int from : {beside, flipped}) {
                add(from, last, name + " back from mess at " + Text(mess->cellId));
                // Three mess cells with two distinct standing cells each give, per mess, 1 leg
                // out, 2 back and 4 to the others: 21 for the group, less those whose ends
                // coincide.
                for (const auto* other : cells)
                    if (other != mess) add(from, other->cellId, name + " from mess at " + Text(mess->cellId) + " to " +
                                                                   Text(other->cellId));
                // With both sides on one cell, the second round would only repeat the same legs.
                if (beside == flipped) break;
            }
        }
    }
}

void RegisterPoopChecks(DataCheck::DataChecker& checker) {
    checker.AddLegs("cleaning robot", [](DataCheck::DataCheckContext& data, std::vector<DataCheck::Leg>& legs) {
        const auto& world = Map::WorldData::Of(data);
        if (!world.Ok()) return;
        if (const auto* robot = world.Find<VodizadezarStation>()) RobotLegs(world, *robot, legs);
    });
    checker.AddRule("cleaning robot cells", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        if (!world.Ok()) return;
        const auto* robot = world.Find<VodizadezarStation>();
        if (!robot) return report.Violation("cleaning robot cells", world.source + ": no VodizadezarStation");
        auto walkable = [&](Vec3Int c, const std::string& what) {
            if (!world.Walkable(c))
                report.Violation("cleaning robot cells", world.source + ": the robot's " + what + " " + Text(c) +
                                                             " is not a walkable cell");
        };
        walkable(robot->ChairPosition(), "chair");
        walkable(robot->CabinetPosition(), "cabinet");
        walkable(robot->EntrancePosition(), "entrance");
        for (const auto& [name, path] : robot->HelperPaths()) {
            for (size_t i = 0; i < path->size(); ++i) walkable((*path)[i], std::string(name) + "[" + std::to_string(i) + "]");
            // The map plans the same walks; a path edited on one side only is a mistake.
            if (const auto* planned = world.plan.FindPath(std::string("Cleaning robot ") + name);
                planned && planned->cells != *path)
                report.Violation("cleaning robot cells",
                                 world.source + ": " + name + " differs from the map's planned path of that name");
        }
    });
    checker.AddRule("idle mess", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        const auto* manager = world.Find<PoopManager>();
        if (!manager) return report.Violation("idle mess", world.source + ": no PoopManager");
        auto* exam = dynamic_cast<Station::Data::ExamStationData*>(manager->DogUnlockStation());
        // The cast also gives null for an unset station, so that case gets the same message.
        if (!exam) return report.Violation("idle mess", "PoopManager.dogUnlockStation is not an exam station");
        const auto& types = exam->StudentTypes();
        // The idle count reads the chance of rank 0, or of the exam's only student type.
        int32_t chance = types.size() == 1 ? types.front().BaseSuccessChance() : 0;
        for (const auto& t : types)
            if (types.size() > 1 && t.StudentTypeData() && t.StudentTypeData()->Rank() == 0) chance = t.BaseSuccessChance();
        // PoopManager::GetIdlePoopCount multiplies by this chance, so 0 would mean no idle mess
        // whatever the other settings are.
        if (chance <= 0)
            report.Violation("idle mess", exam->AssetName() + ": the idle-mess exam's success chance is not above 0");
    });
}

}  // namespace Game::Poop
