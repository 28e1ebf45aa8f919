// The station menus' data rule: no point requirement in a table whose menu widget shows only a
// price (the seat strip's, the exams' seat and time tables, the wandering rooms' time and
// wander tables), on one small station of each kind, gated in one table at a time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Game/Core/CoreTestSupport.h"
#include "Game/Station/Data/StudentStationData.h"
#include "Game/Station/UI/MenuPointGateChecks.h"

namespace {

using nlohmann::json;

// Every table of a station two levels long, ungated.
json Station(const std::string& type) {
    const json levels = json::parse(R"([{"cost": 1}, {"cost": 2}])");
    json table = {
        {"costResource", "Gold"}, {"pointResource", "Points"}, {"processingTimeUpgrade", -1}, {"levels", levels}};
    json s = {{"type", type},
              {"name", "Room"},
              {"identifier", "room"},
              {"stationName", "Room"},
              {"stationSettings", "Rules"},
              {"seatUnlock", {{"costResource", "Gold"}, {"pointResource", "Points"}, {"levels", levels}}}};
    if (type == "ExamStationData" || type == "ProcessingStationData")
        s["processingTimeUpgrades"] = json::array({table});
    else
        s["processingTimeUpgrade"] = table;
    if (type == "AdvancedGenerationStationData") s["queueProcessingTimeUpgrade"] = table;
    return s;
}

std::vector<std::string> Violations(const json& station) {
    const json assets = {
        {"assets", json::array({{{"type", "ResourceData"}, {"name", "Gold"}, {"identifier", "gold"}},
                                {{"type", "ResourceData"}, {"name", "Points"}, {"identifier", "points"}},
                                {{"type", "StudentStationSettings"}, {"name", "Rules"}},
                                station})}};
    auto db = CoreTests::LoadAssets(assets.dump());
    return Game::Station::UI::CheckMenuPointGates(*db->Find<Game::Station::Data::StudentStationData>("Room"));
}

}  // namespace

TEST(StationMenuChecks, APointGateOnlyWhereTheMenuShowsIt) {
    const struct {
        const char* type;
        // A JSON pointer to the gated level, or "" for the sound station.
        const char* gate;
        const char* finding;  // "" when the gate is allowed
    } cases[] = {
        {"ExamStationData", "", ""},
        {"ExamStationData", "/seatUnlock/levels/1", "the seat-unlock table level 2 requires 7 points"},
        {"ExamStationData", "/processingTimeUpgrades/0/levels/0", "the time table level 2 requires 7 points"},
        {"ClassroomData", "/seatUnlock/levels/0", "the seat-unlock table level 1 requires 7 points"},
        {"ClassroomData", "/processingTimeUpgrade/levels/1", ""},  // the time panel shows the gate
        {"GenerationStationData", "/seatUnlock/levels/1", "the seat-unlock table level 2"},
        {"GenerationStationData", "/processingTimeUpgrade/levels/1", ""},
        {"AdvancedGenerationStationData", "/processingTimeUpgrade/levels/1", "the time table level 3"},
        {"AdvancedGenerationStationData", "/queueProcessingTimeUpgrade/levels/0", "the wander-time table level 2"},
        {"ProcessingStationData", "/seatUnlock/levels/1", ""},  // its own menu prices seats
    };
    for (const auto& c : cases) {
        json station = Station(c.type);
        if (*c.gate) station[json::json_pointer(std::string(c.gate) + "/pointRequirement")] = 7;
        const auto found = Violations(station);
        if (!*c.finding) {
            EXPECT_TRUE(found.empty()) << c.type << " " << c.gate << ": " << (found.empty() ? "" : found[0]);
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.type << " " << c.gate;
        EXPECT_NE(found[0].find(c.finding), std::string::npos) << found[0];
        EXPECT_NE(found[0].find("Room"), std::string::npos) << "names the station: " << found[0];
    }
}
