// The processing menu's data rule: a station's seat-unlock table and every seat's time table are
// priced in one resource, since a seat row shows both prices with one icon.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Game/Core/CoreTestSupport.h"
#include "Game/Station/Data/ProcessingStationData.h"
#include "Game/Station/UI/ProcessingMenuChecks.h"

namespace {

using nlohmann::json;

// Check puts one processing station together as JSON, loads it beside two resources and the
// settings it names, and returns what CheckSeatCostResources says about it as a list of texts. The
// test runs it over a list of cases and compares the findings with the time tables expected to be
// at fault. The seat-unlock resource is the reference, so a finding points at the index of a time
// table that departs from it, and two such tables give two findings in index order.
std::vector<std::string> Check(const char* seatResource, std::vector<const char*> tableResources) {
    json station = {{"type", "ProcessingStationData"}, {"name", "Desk"}, {"identifier", "desk"},
                    {"stationName", "Desk"}, {"stationSettings", "Rules"}, {"seatUnlock", {{"levels", json::array({{{"cost", 0}}})}}}};
    // Null leaves costResource out of the JSON, so a table without a resource is tested as a
    // missing key and not as a null value.
    if (seatResource) station["seatUnlock"]["costResource"] = seatResource;
    json tables = json::array();
    for (const char* r : tableResources) {
        json t = {{"processingTimeUpgrade", -1}, {"levels", json::array({{{"cost", 5}}})}};
        if (r) t["costResource"] = r;
        tables.push_back(t);
    }
    station["processingTimeUpgrades"] = tables;
    json assets = {{"assets", json::array({{{"type", "ResourceData"}, {"name", "Gold"}, {"identifier", "gold"}, {"resourceName", "Gold"}},
                                           {{"type", "ResourceData"}, {"name", "Gems"}, {"identifier", "gems"}, {"resourceName", "Gems"}},
                                           {{"type", "StudentStationSettings"}, {"name", "Rules"}, {"maxSeatCount", 1}},
                                           station})}};
    auto db = CoreTests::LoadAssets(assets.dump());
    return Game::Station::UI::CheckSeatCostResources(*db->Find<Game::Station::Data::ProcessingStationData>("Desk"));
}

}  // namespace

TEST(ProcessingMenuCheck, SeatAndSeatTimeTablesShareOneCostResource) {
    const struct {
        const char* seat;
        std::vector<const char*> tables;
        std::vector<std::string> broken;  // the table indices named
    } cases[] = {
        {"Gold", {"Gold", "Gold", "Gold"}, {}},
        {"Gold", {"Gold", "Gems", "Gold"}, {"[1]"}},
        {"Gems", {"Gold", "Gold"}, {"[0]", "[1]"}},
        {"Gold", {"Gold", nullptr}, {"[1]"}},
        {nullptr, {"Gold"}, {"[0]"}},
    };
    for (const auto& c : cases) {
        const auto out = Check(c.seat, c.tables);
        // Stops the test on a wrong count, because the loop below uses the index of a finding to
        // read c.broken too.
        ASSERT_EQ(out.size(), c.broken.size()) << (c.seat ? c.seat : "none");
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_NE(out[i].find("Desk processingTimeUpgrades" + c.broken[i]), std::string::npos) << out[i];
            EXPECT_NE(out[i].find("the seat-unlock table in"), std::string::npos) << out[i];
        }
    }
    EXPECT_NE(Check("Gold", {"Gems"})[0].find("priced in \"Gems\", the seat-unlock table in \"Gold\""), std::string::npos);
}
