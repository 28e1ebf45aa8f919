// The side rooms' data rules on a small academy of four side rooms (a processing room, a
// generation room, a grooming station and a bonding yard) on an open square, each broken in one
// way at a time.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Engine/Assets/SceneLoader.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Map/MapChecks.h"
#include "Game/Map/MapTestSupport.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/SideRoomChecks.h"
#include "Game/Station/StudentStationManager.h"

namespace {

using Engine::Core::Vec3Int;
using nlohmann::json;

// A sound set of side rooms is written as JSON, changed by a case, loaded, and run through the
// side-room rules, whose findings end up in one list of texts. Room and the Fixture constructor
// write the assets and the scene, and Fixture's accessors return references into that JSON so that
// a case edits it in place. Checked turns the JSON and the walls into a database, a scene and a
// map, which means that changes have to be made before it is built. The unchanged fixture is
// expected to give no findings, so what a broken case reports comes from its own change.
json Room(const std::string& type, const std::string& name, json seats, json queueStart) {
    return {{"type", type},
            {"name", name},
            {"identifier", name},
            {"stationName", name},
            {"rewardAmount", 5},
            {"rewardResource", "Gold"},
            {"stationSettings", "Rules"},
            {"overrideMaxSeats", true},
            {"maxSeatCount", seats.size()},
            {"seatSettings", {{"type", "Custom"}, {"seatsPositions", seats}}},
            {"queueSettings", {{"queueStart", queueStart}}},
            {"pathSettings", {{"stationExitPath", json::array({{0, 0}})}}}};
}

// A sound set of side rooms; each case breaks one thing.
struct Fixture {
    json assets;
    json scene;
    // Closed cells of the square as (x, y). They go straight into the map and are not part of the
    // scene JSON.
    std::set<std::pair<int, int>> walls;

    Fixture() {
        json a = json::array();
        a.push_back({{"type", "ResourceData"}, {"name", "Gold"}, {"identifier", "gold"}});
        a.push_back({{"type", "StudentStationSettings"}, {"name", "Rules"}, {"maxSeatCount", 1}, {"maxQueueLength", 2},
                     {"processingTime", json::array({{{"time", 4}}})}});
        json processing = Room("ProcessingStationData", "Proc", json::array({{-5, 5}, {-5, 6}}), {-3, 5});
        // One table for each of the two seats. The rule tested here counts tables, so empty
        // objects are enough.
        processing["processingTimeUpgrades"] = json::array({json::object(), json::object()});
        a.push_back(processing);
        a.push_back(Room("GenerationStationData", "Gen", json::array({{-5, -5}}), {-3, -5}));
        // The grooming room's area: x 2..4, y 2..4; its seat queue at (2, 0), (1, 0).
        json groom = Room("AdvancedGenerationStationData", "Groom", json::array({{5, 0}}), {2, 0});
        // The wander time starts at 3 s and loses 1 s a level. Two rows of levels lead up to level
        // 3, where 3 - 2 = 1 s is left, so the sound room stays above zero.
        groom.update({{"startPosition", {2, 4}}, {"width", 3}, {"height", 3}, {"maxStudents", 2},
                      {"entranceQueueSettings", {{"queueStart", {7, 3}}}}, {"entranceQueueLength", 1},
                      {"wanderProcessingTime", 3},
                      {"queueProcessingTimeUpgrade",
                       {{"processingTimeUpgrade", -1}, {"levels", json::array({{{"cost", 1}}, {{"cost", 2}}})}}}});
        groom["pathSettings"]["queueExitPath"] = json::array({{6, 3}});
        a.push_back(groom);
        json yard = Room("AdvancedGenerationStationData", "Yard", json::array({{8, 8}}), {8, 6});
        yard.update({{"maxStudents", 2}, {"entranceQueueSettings", {{"queueStart", {8, 5}}}}, {"wanderProcessingTime", 2}});
        a.push_back(yard);
        assets = {{"assets", a}};

        // Builds a scene object with two components: first the state, which names the station
        // asset, then the station, which points back at the state by object path and type.
        // Station() relies on this order when it returns components[1].
        auto station = [](const std::string& name, const std::string& state, const std::string& type, json extra) {
            json s = {{"type", type}, {"state", "Stations/" + name + "#" + state}};
            s.update(extra);
            return json{{"name", name},
                        {"components", json::array({{{"type", state}, {"stationData", name}}, s})}};
        };
        json children = json::array(
            {station("Proc", "ProcessingStationState", "StudentStation", json::object()),
             station("Gen", "GenerationStationState", "StudentStation", json::object()),
             station("Groom", "AdvancedGenerationStationState", "GroomingStation",
                     {{"putDogPosition", {5, 2}}, {"wanderCellsToExclude", json::array({{4, 4}})}}),
             station("Yard", "AdvancedGenerationStationState", "BondingYard",
                     {{"wanderPath", json::array({{7, 7}, {5, 5}, {5, 7}, {5, 9}, {7, 9}})}})});
        json visits = json::array();
        // One itinerary for each room, in the order of this list, so Yard's is paths[3]. The case
        // that takes Yard off the itineraries depends on that index.
        for (const char* n : {"Proc", "Gen", "Groom", "Yard"})
            visits.push_back({{"destinations", json::array({{{"station", n}}})}});
        const json set = {{"paths", visits}};
        scene = {{"name", "Stations"},
                 {"objects",
                  json::array({{{"name", "Stations"},
                                {"components",
                                 json::array({{{"type", "StudentStationManager"},
                                               {"studentStations", json::array()},
                                               {"sideRooms", json::array({"Stations/Proc#StudentStation",
                                                                          "Stations/Gen#StudentStation",
                                                                          "Stations/Groom#GroomingStation",
                                                                          "Stations/Yard#BondingYard"})},
                                               {"sideStationPaths",
                                                {{"passedMidExam", set},
                                                 {"failedAfterMidExam", set},
                                                 {"passedFinalExam", set}}}}})},
                                {"children", children}}})}};
    }

    // Returns a reference into assets, so writing through it changes the fixture. An unknown name
    // throws, which keeps a mistyped case from passing unnoticed.
    json& Asset(const std::string& name) {
        for (auto& a : assets["assets"])
            if (a["name"] == name) return a;
        throw std::out_of_range(name);
    }
    // Gives the station component and not the state: the fields a case changes here, wanderPath
    // and putDogPosition, were merged into the second component.
    json& Station(const std::string& name) {
        for (auto& c : scene["objects"][0]["children"])
            if (c["name"] == name) return c["components"][1];
        throw std::out_of_range(name);
    }
    json& Itineraries() { return scene["objects"][0]["components"][0]["sideStationPaths"]; }
};

// Everything the side-room rules find in a fixture, legs walked on the open square.
struct Checked {
    // Members are destroyed in reverse order, so the scene goes before the application and the
    // asset database it was loaded with. Keep assets and app declared above it.
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    Engine::Core::Application app;
    std::unique_ptr<Engine::Core::Scene> scene;
    Game::Map::WorldData world;

    explicit Checked(const Fixture& f) {
        assets = CoreTests::LoadAssets(f.assets.dump());
        Engine::Assets::SceneLoader loader(*assets, {});
        scene = loader.LoadText(app, f.scene.dump(), "Stations.json");
        world.cells = MapTests::OpenSquare(-12, 13, f.walls);
    }

    // Runs the rules in stages: what the rooms earn, the data of each side room, the wandering
    // rooms on the walkable cells, and last the legs. Legs from the wandering rooms are collected
    // in one list first and walked together at the end.
    std::vector<std::string> Violations() {
        auto& manager = *scene->FindFirst<Game::Station::StudentStationManager>(true);
        const auto setup = Game::Station::SetupOf(manager);
        std::vector<std::string> out = Game::Station::CheckSideRoomsEarn(setup);
        for (auto* d : setup.sideRooms)
            for (auto& v : Game::Station::CheckSideRoomData(*d)) out.push_back(v);
        const auto walkable = [this](Vec3Int c) { return world.Walkable(c); };
        std::vector<Game::DataCheck::Leg> legs;
        for (const auto& room : Game::Station::WanderingRoomsOf(manager)) {
            for (auto& v : Game::Station::CheckWanderingRoom(room, walkable)) out.push_back(v);
            Game::Station::WanderingLegs(room, walkable, {{0, 0, 0}}, legs);
        }
        for (auto& v : Game::Map::CheckLegs(world, legs)) out.push_back(v);
        return out;
    }
};

// One violation a line, and an empty string for none, so comparing with an empty string prints the
// violations when the test fails.
std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += "  " + s + "\n";
    return out;
}

TEST(SideRoomCheck, TheSoundFixturePassesAndItsWanderingRoomsAreFound) {
    Fixture f;
    Checked c(f);
    EXPECT_EQ(Joined(c.Violations()), "");
    const auto rooms = Game::Station::WanderingRoomsOf(*c.scene->FindFirst<Game::Station::StudentStationManager>(true));
    // Proc and Gen are no wandering rooms. The two that are come in the order of the sideRooms
    // list, Groom and then Yard, and the count has to hold before they are indexed.
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_TRUE(rooms[0].dogCell.has_value());
    EXPECT_TRUE(rooms[1].walksPath);
    // Nine area cells less the excluded one and none of the seat queue's: eight free.
    EXPECT_EQ(Game::Station::WanderCells(rooms[0], [&](Vec3Int v) { return c.world.Walkable(v); }).size(), 8u);
}

// Walls round (x, y) open toward smaller x, with its back wall three cells toward larger x: a
// walk from inside to a cell beyond the back wall runs into a dead end.
void Pocket(Fixture& f, int x, int y) {
    // For Pocket(f, -8, 0) the back wall stands at x -5 from y -2 to 2, and the two arms run from
    // x -8 to -6 at y -2 and y 2.
    for (int dy = -2; dy <= 2; ++dy) f.walls.insert({x + 3, y + dy});
    for (int dx = 0; dx <= 2; ++dx) {
        f.walls.insert({x + dx, y - 2});
        f.walls.insert({x + dx, y + 2});
    }
}

struct BrokenCase {
    const char* what;
    std::function<void(Fixture&)> breakIt;
    // A part of the message that has to appear; the rest of its wording is left open.
    const char* expected;
};

class SideRoomCheckCase : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SideRoomCheckCase, NamesTheViolation) {
    Fixture f;
    GetParam().breakIt(f);
    Checked c(f);
    const auto v = c.Violations();
    bool found = false;
    // One match among the findings is enough, since a single change may break more than one rule.
    for (const auto& m : v) found = found || m.find(GetParam().expected) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << GetParam().expected << "\" among:\n" << Joined(v);
}

// Both wander limits are strict. Groom has 8 free cells and fails at 8 students, and Yard has 5
// trail cells and fails at 5, so a room needs at least one cell more than it admits.
const BrokenCase brokenCases[] = {
    {"a processing room with fewer tables than its overridden seats",
     [](Fixture& f) { f.Asset("Proc")["processingTimeUpgrades"] = json::array({json::object()}); },
     "Proc processingTimeUpgrades: 1 tables for its 2 seats"},
    {"a generation room of thirteen seats",
     [](Fixture& f) {
         json seats = json::array();
         for (int i = 0; i < 13; ++i) seats.push_back({-10 + i, -8});
         f.Asset("Gen")["seatSettings"]["seatsPositions"] = seats;
         // Room() took maxSeatCount from the seats it was given, one for Gen, so new seat cells
         // need the new count beside them.
         f.Asset("Gen")["maxSeatCount"] = 13;
     },
     "a generation room of 13 seats, more than 12"},
    {"a side room paying nothing", [](Fixture& f) { f.Asset("Gen")["rewardAmount"] = 0; },
     "Gen: a side room pays tuition"},
    {"a side room only graduates visit",
     [](Fixture& f) {
         // Yard stays on the passedFinalExam itineraries, which do not count for this rule.
         for (const char* set : {"passedMidExam", "failedAfterMidExam"}) f.Itineraries()[set]["paths"].erase(3);
     },
     "Yard: on no itinerary of passedMidExam or failedAfterMidExam"},
    {"a trail cell off the map",
     [](Fixture& f) { f.Station("Yard")["wanderPath"][2] = {40, 40}; },
     "Yard wanderPath[2] (40, 40) is not a walkable cell of the map"},
    {"a trail step out of a walled pocket",
     [](Fixture& f) {
         // Step 1 goes from (-8, 0) inside the pocket to (-2, 0), and the wall at x -5 lies
         // between them. The other cells keep the trail longer than the two students allowed.
         f.Station("Yard")["wanderPath"] = json::array({{-10, 0}, {-8, 0}, {-2, 0}, {-9, 3}, {-10, 2}, {-11, 2}});
         Pocket(f, -8, 0);
     },
     "Yard: along wanderPath [1]"},
    {"a dog cell in a wall", [](Fixture& f) { f.walls.insert({5, 2}); }, "Groom putDogPosition (5, 2)"},
    {"fewer free cells than wanderers allowed",
     [](Fixture& f) { f.Asset("Groom")["maxStudents"] = 8; },
     "Groom: 8 free wander cells for maxStudents 8"},
    {"a trail no longer than the wanderers allowed",
     [](Fixture& f) { f.Asset("Yard")["maxStudents"] = 5; },
     "Yard: 5 trail cells for maxStudents 5"},
    {"a wander time that its upgrades make negative",
     [](Fixture& f) { f.Asset("Groom")["queueProcessingTimeUpgrade"]["processingTimeUpgrade"] = -2; },
     "the wander time is -1.000000 s at level 3, negative"},
    {"a negative base wander time", [](Fixture& f) { f.Asset("Yard")["wanderProcessingTime"] = -1; },
     "Yard wanderProcessingTime: -1.000000 s is negative"},
    {"a wall between two wander cells",
     [](Fixture& f) {
         // With width 1 and height 7 the cells run along x, from (-10, -4) to (-4, -4), so height
         // counts along x here. The pocket's back wall at x -7 cuts that row in two.
         f.Asset("Groom").update({{"startPosition", {-10, -4}}, {"width", 1}, {"height", 7}});
         Pocket(f, -10, -4);
     },
     "Groom: the wander cell (-10, -4) to (-4, -4)"},
    {"a wander area the entrance cannot reach",
     [](Fixture& f) {
         // A ring of walls round the area; the dog cell outside it.
         for (int x = 1; x <= 5; ++x)
             for (int y = 1; y <= 5; ++y)
                 if (x == 1 || x == 5 || y == 1 || y == 5) f.walls.insert({x, y});
         // The ring covers (5, 2), the dog's usual cell, so the dog moves to (6, 2) and the area
         // remains the thing that is closed off.
         f.Station("Groom")["putDogPosition"] = {6, 2};
     },
     "Groom: in to the wander cell"},
};

INSTANTIATE_TEST_SUITE_P(Broken, SideRoomCheckCase, ::testing::ValuesIn(brokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so spaces are dropped. The cast is needed because isalnum is
                             // undefined for a negative char.
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
