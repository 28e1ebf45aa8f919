/*
 * Finds point requirements in level tables whose menu rows show only a price. CheckMenuPointGates
 * picks the tables by the concrete type of the station's data and passes them to NoGates, which
 * adds one message per gated level. The registered rule runs this over the main and side rooms and
 * reports each message.
 */
#include "Game/Station/UI/MenuPointGateChecks.h"

#include <fmt/format.h>

#include <set>

#include "Game/Map/WorldData.h"
#include "Game/Station/Data/AdvancedGenerationStationData.h"
#include "Game/Station/Data/ClassroomData.h"
#include "Game/Station/Data/ExamStationData.h"
#include "Game/Station/StationChecks.h"
#include "Game/Station/StudentStationManager.h"

namespace Game::Station::UI {

namespace {

// firstLevel is the level number of entry 0. Time tables pass 2, so their entry at index 3 is
// reported as level 5; seat tables pass 1.
template <class Level>
void NoGates(const Data::StudentStationData& data, const char* table, const std::vector<Level>& levels,
             int32_t firstLevel, std::vector<std::string>& out) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].pointRequirement > 0)
            out.push_back(fmt::format("{}: {} level {} requires {} points, which its menu row cannot show", Where(data),
                                      table, firstLevel + static_cast<int32_t>(i), levels[i].pointRequirement));
}

}  // namespace

std::vector<std::string> CheckMenuPointGates(const Data::StudentStationData& data) {
    std::vector<std::string> out;
    const bool seatStrip =
        dynamic_cast<const Data::ClassroomData*>(&data) || dynamic_cast<const Data::GenerationStationData*>(&data);
    if (const auto* exam = dynamic_cast<const Data::ExamStationData*>(&data)) {
        NoGates(data, "the seat-unlock table", data.SeatUnlock().Levels(), 1, out);
        for (const auto& table : exam->ProcessingTimeUpgrades())
            NoGates(data, "the time table", table.Levels(), 2, out);
    } else if (seatStrip) {
        NoGates(data, "the seat-unlock table", data.SeatUnlock().Levels(), 1, out);
    }
    // Stands apart from the chain above, so a wandering room can have its seat table checked there
    // and its two time tables here.
    if (const auto* wandering = dynamic_cast<const Data::AdvancedGenerationStationData*>(&data)) {
        NoGates(data, "the time table", wandering->ProcessingTimeUpgrade().Levels(), 2, out);
        NoGates(data, "the wander-time table", wandering->QueueProcessingTimeUpgrade().Levels(), 2, out);
    }
    return out;
}

void RegisterMenuPointGateChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("station menus", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        auto* manager = Map::WorldData::Of(data).Find<StudentStationManager>();
        // Without a station manager in the world data there is nothing to check and no violation
        // is reported.
        if (!manager) return;
        const StationSetup setup = SetupOf(*manager);
        std::set<const Data::StudentStationData*> done;
        for (const auto& list : {setup.mainRooms, setup.sideRooms})
            for (const auto* d : list)
                if (d && done.insert(d).second)
                    for (auto& v : CheckMenuPointGates(*d)) report.Violation("station menus", v);
    });
}

}  // namespace Game::Station::UI
