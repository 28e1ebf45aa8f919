/*
 * Reports generation rooms holding more tracks than their menu has buttons. The registered rule
 * collects the main and side rooms from the world's station manager and runs CheckGenerationTracks
 * on each distinct one.
 */
#include "Game/Station/UI/GenerationMenuChecks.h"

#include <fmt/format.h>

#include <set>

#include "Game/Map/WorldData.h"
#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/StationChecks.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/UI/GenerationStationUpgradeUI.h"

namespace Game::Station::UI {

std::vector<std::string> CheckGenerationTracks(const Data::StudentStationData& data) {
    // The cast doubles as the filter: other kinds of station yield null and so no message.
    const auto* generation = dynamic_cast<const Data::GenerationStationData*>(&data);
    if (!generation) return {};
    constexpr size_t buttons = GenerationStationUpgradeUI<Data::GenerationStationData>::ButtonCount;
    const size_t tracks = generation->UpgradeData().UpgradePresets().size();
    // With ten buttons, ten tracks pass and eleven give one message.
    if (tracks <= buttons) return {};
    return {fmt::format("{}: {} generation tracks, but its menu shows at most {}", data.Name(), tracks, buttons)};
}

void RegisterGenerationMenuChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("generation menus", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        auto* manager = Map::WorldData::Of(data).Find<StudentStationManager>();
        // A world without a station manager has no rooms to check, which is not a violation.
        if (!manager) return;
        const StationSetup setup = SetupOf(*manager);
        std::set<const Data::StudentStationData*> done;
        for (const auto& list : {setup.mainRooms, setup.sideRooms})
            for (auto* d : list)
                if (d && done.insert(d).second)
                    for (auto& v : CheckGenerationTracks(*d)) report.Violation("generation menus", v);
    });
}

}  // namespace Game::Station::UI
