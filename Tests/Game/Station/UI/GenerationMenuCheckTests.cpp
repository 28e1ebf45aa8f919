// The generation menus' data rule: a room with more tracks than the panel's ten buttons is named.
#include <gtest/gtest.h>

#include <string>

#include "Game/Core/CoreTestSupport.h"
#include "Game/RegisterTypes.h"
#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/UI/GenerationMenuChecks.h"

namespace {

// A generation room with `tracks` tracks of one level each, and a processing room.
std::string Rooms(int tracks) {
    // Joins the tracks as JSON objects, with a comma before each but the first: 2 gives T0 and T1,
    // and 0 leaves the preset list empty.
    std::string presets;
    for (int i = 0; i < tracks; ++i)
        presets += std::string(i ? "," : "") + R"({"upgradeName": "T)" + std::to_string(i) +
                   R"(", "levels": [{"upgradeCost": 1, "upgradeAmount": 1}]})";
    return R"({"assets": [
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "StudentStationSettings", "name": "Side", "maxSeatCount": 1},
  {"type": "GenerationStationData", "name": "Room", "identifier": "room", "stationName": "Busy Room",
   "stationSettings": "Side",
   "generationStationUpgrade": {"costResource": "Gold", "upgradePresets": [)" +
           presets + R"(]}},
  {"type": "ProcessingStationData", "name": "Lab", "identifier": "lab", "stationName": "Lab", "stationSettings": "Side"}
]})";
}

TEST(GenerationMenuCheck, NamesARoomWithMoreTracksThanTheMenuShows) {
    // The asset JSON names its types as text, so they are registered before anything is loaded.
    Game::RegisterTypes();
    const struct {
        int tracks;
        // Ten tracks still fit, so the message starts at eleven. It uses the station's name, "Busy
        // Room", rather than the asset's name, "Room".
        std::string expected;
    } cases[] = {
        {0, ""},
        {10, ""},
        {11, "Busy Room: 11 generation tracks, but its menu shows at most 10"},
    };
    for (const auto& c : cases) {
        auto assets = CoreTests::LoadAssets(Rooms(c.tracks));
        // The messages are joined into one string, so an additional one would fail the comparison
        // as well.
        std::string found;
        for (const auto& v : Game::Station::UI::CheckGenerationTracks(
                 *assets->Find<Game::Station::Data::GenerationStationData>("Room")))
            found += v;
        EXPECT_EQ(found, c.expected) << c.tracks;
        // The lab is passed as general station data: a room that isn't a generation room has no
        // tracks to count and must give no message.
        EXPECT_TRUE(
            Game::Station::UI::CheckGenerationTracks(*assets->Find<Game::Station::Data::StudentStationData>("Lab"))
                .empty());
    }
}

}  // namespace
