/*
 * Compares the resource of a processing station's seat-unlock table with that of each seat's time
 * table. CheckSeatCostResources turns each mismatch into a message, and the registered rule runs
 * it over the main and side rooms that are processing stations.
 */
#include "Game/Station/UI/ProcessingMenuChecks.h"

#include <set>

#include "Game/Map/WorldData.h"
#include "Game/Station/StationChecks.h"
#include "Game/Station/StudentStationManager.h"

namespace Game::Station::UI {

namespace {
// A table may have no resource, so null gets a wording of its own in the message.
std::string NameOf(const Core::Data::ResourceData* resource) {
    return resource ? "\"" + resource->Name() + "\"" : "no resource";
}
}  // namespace

std::vector<std::string> CheckSeatCostResources(const Data::ProcessingStationData& data) {
    std::vector<std::string> out;
    // Resources are compared by pointer, so two tables that both lack one count as equal.
    const auto* seatResource = data.SeatUnlock().CostResource();
    const auto& tables = data.ProcessingTimeUpgrades();
    for (size_t i = 0; i < tables.size(); ++i)
        if (tables[i].CostResource() != seatResource)
            out.push_back(Where(data) + " processingTimeUpgrades[" + std::to_string(i) + "]: priced in " +
                          NameOf(tables[i].CostResource()) + ", the seat-unlock table in " + NameOf(seatResource) +
                          " (a seat row shows both prices with one resource)");
    return out;
}

void RegisterProcessingMenuChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("processing menu", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        auto* manager = Map::WorldData::Of(data).Find<StudentStationManager>();
        if (!manager) return;
        const StationSetup setup = SetupOf(*manager);
        std::set<const Data::StudentStationData*> done;
        // The cast comes before the insert, so only processing stations enter the set, and one
        // listed twice is reported once.
        for (const auto& list : {setup.mainRooms, setup.sideRooms})
            for (const auto* d : list)
                if (const auto* p = dynamic_cast<const Data::ProcessingStationData*>(d); p && done.insert(d).second)
                    for (auto& v : CheckSeatCostResources(*p)) report.Violation("processing menu", v);
    });
}

}  // namespace Game::Station::UI
