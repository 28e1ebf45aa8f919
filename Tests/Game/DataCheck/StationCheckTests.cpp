// The stations' data rules on a small academy: five main rooms (a desk, a classroom, the mid
// exam, a classroom, the final exam) and one side room, each broken in one way at a time.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Assets/SceneLoader.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Map/MapChecks.h"
#include "Game/Map/MapTestSupport.h"
#include "Game/Station/StationChecks.h"
#include "Game/Station/StudentStationManager.h"

namespace {

using Engine::Core::Vec3Int;
using Game::Station::StationSetup;
using nlohmann::json;

// The station rules are run on an academy written as JSON, first together and then some of them
// one at a time. Small builders write tables, stations and settings; Fixture joins them into
// assets and a scene that should give no findings, and a case edits that JSON through Asset or
// Manager. Checked loads the result and keeps the StationSetup that the rules read, so edits have
// to come before it is built. Violations gathers four groups of rules into one list, while the
// later tests pass the setup directly to the purchase, map, level and leg functions with inputs of
// their own.
json Tables(int n, float change, int rows) {
    json t = json::array();
    for (int i = 0; i < n; ++i) {
        json levels = json::array();
        // Rows cost 10, 20 and so on. Level 1 is the state before a purchase, so a table of two
        // rows reaches level 3 and changes the time twice.
        for (int r = 0; r < rows; ++r) levels.push_back({{"cost", 10 * (r + 1)}});
        t.push_back({{"costResource", "Gold"}, {"processingTimeUpgrade", change}, {"levels", levels}});
    }
    return t;
}

// One row for each purchase, in order. The first is the price of opening the room with its first
// seat, and it is 0 for the two stations that are unlocked by default.
json Rows(std::vector<int> costs) {
    json levels = json::array();
    for (int c : costs) levels.push_back({{"cost", c}});
    return {{"costResource", "Gold"}, {"levels", levels}};
}

// The name serves as asset name, identifier and displayed name at once. The desk is displayed
// under another name and overwrites the first two afterwards.
json Station(const std::string& type, const std::string& name, const std::string& settings, int reward,
             json seats, json queue, json exit, json seatUnlock) {
    return {{"type", type},
            {"name", name},
            {"identifier", name},
            {"stationName", name},
            {"rewardAmount", reward},
            {"rewardResource", "Gold"},
            {"stationSettings", settings},
            {"seatSettings", {{"type", "Custom"}, {"seatsPositions", seats}}},
            {"queueSettings", queue},
            {"pathSettings", {{"stationExitPath", exit}}},
            {"seatUnlock", seatUnlock}};
}

// With perSeat the times hold one entry for each seat; without it a single entry serves the whole
// room. This is separate from the queue type: the side room has one line but a time for each seat.
json Settings(const std::string& name, bool kick, int seats, const std::string& queue, json times, bool perSeat) {
    return {{"type", "StudentStationSettings"}, {"name", name},       {"kickStudentOnFail", kick},
            {"progressStudentRankOnSuccess", true},  {"startSuccessRate", 80}, {"maxSeatCount", seats},
            {"queueType", queue},                    {"maxQueueLength", 2},    {"processingTime", times},
            {"processingTimePerSeat", perSeat}};
}

// Without reverse the line grows toward larger y, with it toward smaller y. Class1 starts at (5,
// 3) in reverse, so its two places are (5, 3) and (5, 2) and its entrance is (5, 1).
json Vertical(Vec3Int start, bool reverse) {
    return {{"orientation", "Vertical"}, {"queueStart", {start.x, start.y}}, {"reverseDirection", reverse}};
}

// A sound small academy; each case breaks one thing.
struct Fixture {
    json assets;
    json scene;
    // Exactly the price of Class1, the next main room, so the sound fixture meets the
    // first-purchase rule by being able to pay for it.
    uint64_t startingGold = 100;

    Fixture() {
        json a = json::array();
        a.push_back({{"type", "ResourceData"}, {"name", "Gold"}, {"identifier", "gold"}});
        // The ranks fit the order of the main rooms: the mid exam is the third room and promotes
        // to rank 3, and the final exam, the fifth, has to promote to at least 5.
        for (auto [name, rank] : {std::pair{"T3", 3}, std::pair{"T5", 5}})
            a.push_back({{"type", "StudentTypeData"}, {"name", name}, {"identifier", name}, {"stateName", name},
                         {"rank", rank}, {"haveRewards", false}});
        // Three times for three seats, shared by the desk and the side room, whose settings keep a
        // time per seat.
        const json three = json::array({{{"time", 4}}, {{"time", 4}}, {{"time", 4}}});
        a.push_back(Settings("DeskRules", false, 3, "PerSeat", three, true));
        a.push_back(Settings("ClassRules", false, 2, "Single", json::array({{{"time", 5}}}), false));
        a.push_back(Settings("ExamRules", true, 1, "Single", json::array({{{"time", 6}}}), false));
        a.push_back(Settings("SideRules", false, 3, "Single", three, true));

        // The front place lies offsetFromSeat cells before the seat. Seat (2, 2) is served from
        // (1, 2), the second place is (0, 2), and that line's own entrance is (-1, 2).
        json desk = Station("ProcessingStationData", "Registration Desk", "DeskRules", 5,
                            json::array({{2, 0}, {2, 2}, {2, -2}}),
                            {{"orientation", "Horizontal"}, {"offsetFromSeat", 1}, {"queueEntrance", {-3, 0}}},
                            json::array({{3, 4}}), Rows({0, 10, 20}));
        // The scene refers to this asset as Desk, while the displayed name stays Registration
        // Desk, the name the rules expect of the first room and use in their findings.
        desk["name"] = "Desk";
        desk["identifier"] = "desk";
        desk["unlockedByDefault"] = true;
        desk["haveStudentRush"] = true;
        desk["processingTimeUpgrades"] = Tables(3, -1, 1);
        a.push_back(desk);

        // Two seats side by side, matching the two seats of ClassRules and the two rows of the
        // seat table: price for the first seat and 50 for the second.
        auto classroom = [&](const std::string& name, Vec3Int seat, Vec3Int queue, Vec3Int exit, int price) {
            json c = Station("ClassroomData", name, "ClassRules", 3,
                             json::array({{seat.x, seat.y}, {seat.x + 1, seat.y}}), Vertical(queue, true),
                             json::array({{exit.x, exit.y}}), Rows({price, 50}));
            // A classroom holds a single table and not a list of them, hence the [0].
            c["processingTimeUpgrade"] = Tables(1, -1, 1)[0];
            c["booster"] = "Treats";
            c["teacher"] = "Teacher";
            c["classUpgrade"] = {{"costResource", "Gold"},
                                 {"majorLevelBreakpoint", 10},
                                 {"classLevels", json::array({{{"baseCost", 5}, {"baseCostStep", 1}, {"majorCost", 50}}})}};
            return c;
        };
        a.push_back({{"type", "StationBooster"}, {"name", "Treats"}, {"cost", 20}, {"resource", "Gold"}});
        // The teacher needs five different kinds. The case that turns entry 4 into a second
        // RewardBonus leaves four.
        json attributes = json::array();
        for (const char* kind :
             {"ClassSuccessChance", "ExcitementProbability", "RewardBonus", "ReduceLaziness", "ExamSuccessRate"})
            attributes.push_back({{"type", kind}, {"baseValue", 1}, {"valuePerLevel", 1}});
        a.push_back({{"type", "TeacherTemplate"}, {"name", "Teacher"}, {"levels", attributes}});
        a.push_back(classroom("Class1", {5, 5, 0}, {5, 3, 0}, {7, 3, 0}, 100));
        a.push_back(classroom("Class3", {-5, 5, 0}, {-5, 3, 0}, {-7, 3, 0}, 1000));

        // One seat, so the seat table has one row. The related class must be a classroom among the
        // main rooms: Class1 for the mid exam, Class3 for the final.
        auto exam = [&](const std::string& name, Vec3Int seat, json queue, Vec3Int exit, const char* type,
                        const char* related, int price) {
            json e = Station("ExamStationData", name, "ExamRules", 20, json::array({{seat.x, seat.y}}), queue,
                             json::array({{exit.x, exit.y}}), Rows({price}));
            // At level 3 the 6 s of ExamRules are down to 6 - 2 = 4 s. With a change of -3 in
            // place of -1 they would be 0, which is the broken case.
            e["processingTimeUpgrades"] = Tables(1, -1, 2);
            e["studentTypes"] = json::array(
                {{{"studentType", type}, {"relatedClasses", json::array({related})}, {"baseSuccessChance", 30}}});
            return e;
        };
        a.push_back(exam("Mid", {8, 8, 0}, Vertical({8, 6, 0}, true), {9, 5, 0}, "T3", "Class1", 500));
        a.push_back(exam("Final", {-8, -8, 0}, Vertical({-8, -6, 0}, false), {-9, -5, 0}, "T5", "Class3", 2000));

        // The one side room. It pays a reward and opens by default, so the graduates' itinerary
        // can start with it; its tables bring 4 s down to 3 s at level 2.
        json side = Station("ProcessingStationData", "Side", "SideRules", 2, json::array({{5, -5}, {6, -5}, {7, -5}}),
                            Vertical({5, -3, 0}, false), json::array({{4, -4}}), Rows({0, 10, 20}));
        side["unlockedByDefault"] = true;
        side["processingTimeUpgrades"] = Tables(3, -1, 1);
        a.push_back(side);
        assets = {{"assets", a}};

        json children = json::array();
        json mains = json::array();
        // The order matters: it makes Desk, Class1, Mid, Class3 and Final main rooms 0 to 4, and
        // midExamIndex below is 2 for that reason. Side is added as an object but left out of the
        // main rooms.
        for (const char* n : {"Desk", "Class1", "Mid", "Class3", "Final", "Side"}) {
            const std::string name = n;
            const bool processing = name == "Desk" || name == "Side";
            // Looking backwards from position 0 can match only at the start, so this asks whether
            // the name begins with Class.
            const std::string state = processing                  ? "ProcessingStationState"
                                      : name.rfind("Class", 0) == 0 ? "ClassroomState"
                                                                    : "ExamStationState";
            children.push_back({{"name", name},
                                {"components", json::array({{{"type", state}, {"stationData", name}},
                                                            {{"type", "StudentStation"},
                                                             {"state", "Stations/" + name + "#" + state}}})}});
            if (name != "Side") mains.push_back("Stations/" + name + "#StudentStation");
        }
        const json visit = {{"paths", json::array({{{"destinations", json::array({{{"station", "Side"}}})}}})}};
        json graduates = visit;
        // Graduates alone get a pre-path, a cell they walk to before their first side room.
        graduates["prePath"] = json::array({{0, -8}});
        scene = {{"name", "Stations"},
                 {"objects",
                  json::array({{{"name", "Stations"},
                                {"components",
                                 json::array({{{"type", "StudentStationManager"},
                                               {"studentStations", mains},
                                               {"sideRooms", json::array({"Stations/Side#StudentStation"})},
                                               {"midExamIndex", 2},
                                               {"sideStationPaths",
                                                {{"passedMidExam", visit},
                                                 {"failedAfterMidExam", visit},
                                                 {"passedFinalExam", graduates}}}}})},
                                {"children", children}}})}};
    }

    // A reference into the fixture, so cases can change, add or erase keys. A name that is not
    // there throws and so fails the test.
    json& Asset(const std::string& name) {
        for (auto& a : assets["assets"])
            if (a["name"] == name) return a;
        throw std::out_of_range(name);
    }
    // The manager is the first component of the scene's only root object; adding another one
    // before it would break the cases that use this.
    json& Manager() { return scene["objects"][0]["components"][0]; }
};

// Everything the station rules find in a fixture.
struct Checked {
    // The setup points at station data, so it must not outlive the database and the scene.
    // Destruction runs from the last member to the first, which lets setup and scene go before app
    // and assets.
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    Engine::Core::Application app;
    std::unique_ptr<Engine::Core::Scene> scene;
    StationSetup setup;

    explicit Checked(const Fixture& f) {
        assets = CoreTests::LoadAssets(f.assets.dump());
        Engine::Assets::SceneLoader loader(*assets, {});
        scene = loader.LoadText(app, f.scene.dump(), "Stations.json");
        setup = Game::Station::SetupOf(*scene->FindFirst<Game::Station::StudentStationManager>(true));
    }

    // Findings are appended in a fixed order: the setup as a whole, then the main and side rooms
    // one by one, then the cells, then the first purchase.
    std::vector<std::string> Violations(uint64_t startingGold) {
        std::vector<std::string> out = Game::Station::CheckStationSetup(setup);
        for (auto* list : {&setup.mainRooms, &setup.sideRooms})
            for (auto* d : *list)
                for (auto& v : Game::Station::CheckStationData(*d)) out.push_back(v);
        // The map is replaced by a square from -12 to 12 in x and y. The cells of the sound
        // fixture fit in it, while (50, 50), (-8, -13) and (40, 0) from the broken cases do not.
        for (auto& v : Game::Station::CheckStationCells(
                 setup, [](Vec3Int c) { return c.x >= -12 && c.x <= 12 && c.y >= -12 && c.y <= 12; }))
            out.push_back(v);
        // The first main room's reward resource is the currency that the opening purchases are
        // looked up in. This needs at least one main room.
        const auto* gold = setup.mainRooms.front()->RewardResource();
        for (auto& v : Game::Station::CheckFirstPurchase(setup, startingGold,
                                                         Game::Station::OpeningPurchases(setup, gold)))
            out.push_back(v);
        return out;
    }
};

// Indents the findings one to a line; no findings give an empty string, which the sound tests
// compare with.
std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += "  " + s + "\n";
    return out;
}

TEST(StationCheck, TheSoundFixturePasses) {
    Fixture f;
    Checked c(f);
    EXPECT_EQ(Joined(c.Violations(f.startingGold)), "");
}

struct BrokenCase {
    const char* what;
    std::function<void(Fixture&)> breakIt;
    // Looked for inside a finding, so a case can give just the part that tells its rule apart.
    const char* expected;
};

class StationCheckCase : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(StationCheckCase, NamesTheViolation) {
    Fixture f;
    // The change is made on the JSON, before Checked loads it; later edits would not reach the
    // setup.
    GetParam().breakIt(f);
    Checked c(f);
    const auto v = c.Violations(f.startingGold);
    bool found = false;
    // Other findings may stand beside the expected one. Settings are shared, so a change to
    // ClassRules, for one, concerns Class3 as well as Class1.
    for (const auto& m : v) found = found || m.find(GetParam().expected) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << GetParam().expected << "\" among:\n" << Joined(v);
}

// A time has to stay above 0, not just reach it: the desk's 4 s less a reduction of 4 s is named,
// and so are the side room's 4 - 5 = -1 s. A reduction is tried at the levels a table reaches, and
// the finding gives the level.
const BrokenCase brokenCases[] = {
    {"a main room that does not promote",
     [](Fixture& f) { f.Asset("ClassRules")["progressStudentRankOnSuccess"] = false; },
     "studentStations[1] test.json Class1: a main room promotes"},
    {"a mid exam index naming a classroom", [](Fixture& f) { f.Manager()["midExamIndex"] = 1; },
     "studentStations[1] Class1: the mid exam (midExamIndex) is not an exam"},
    {"a last main room that is no exam",
     [](Fixture& f) { f.Manager()["studentStations"].push_back("Stations/Class3#StudentStation"); },
     "studentStations[5] Class3: the last main room is not an exam"},
    {"a mid exam promoting past the next rank",
     [](Fixture& f) { f.Asset("Mid")["studentTypes"][0]["studentType"] = "T5"; },
     "Mid studentTypes[0]: rank 5, not 3 for the mid exam"},
    {"a final exam promoting below the number of main rooms",
     [](Fixture& f) { f.Asset("Final")["studentTypes"][0]["studentType"] = "T3"; },
     "Final studentTypes[0]: rank 3, not at least 5 for the last main room"},
    {"an exam without types", [](Fixture& f) { f.Asset("Final")["studentTypes"] = json::array(); },
     "Final studentTypes: none"},
    {"an exam's type that is no student type",
     [](Fixture& f) { f.Asset("Final")["studentTypes"][0]["studentType"] = "Class3"; },
     "Final studentTypes[0].studentType: not a student type"},
    {"a related class that is no classroom",
     [](Fixture& f) { f.Asset("Mid")["studentTypes"][0]["relatedClasses"] = json::array({"Desk"}); },
     "Mid studentTypes[0].relatedClasses[0] Desk: not a classroom among the main rooms"},
    {"a classroom with a time per seat", [](Fixture& f) { f.Asset("ClassRules")["processingTimePerSeat"] = true; },
     "Class1: its seats share one processing-time slot"},
    {"an exam with a time per seat", [](Fixture& f) { f.Asset("ExamRules")["processingTimePerSeat"] = true; },
     "Mid: its seats share one processing-time slot"},
    {"a processing station with one slot", [](Fixture& f) { f.Asset("SideRules")["processingTimePerSeat"] = false; },
     "Side: a processing station keeps a time per seat"},
    {"a processing station of two seats", [](Fixture& f) { f.Asset("SideRules")["maxSeatCount"] = 2; },
     "Side: 2 seats, not 3"},
    {"a processing station with two tables", [](Fixture& f) { f.Asset("Desk")["processingTimeUpgrades"] = Tables(2, -1, 1); },
     "Desk processingTimeUpgrades: 2 tables, not one for each of the 3 seats"},
    {"a processing station with one time for three seats",
     [](Fixture& f) { f.Asset("DeskRules")["processingTime"] = json::array({{{"time", 4}}}); },
     "Desk processingTime: 1 times, not one for each of the 3 seats"},
    {"an exam without a time table", [](Fixture& f) { f.Asset("Mid")["processingTimeUpgrades"] = json::array(); },
     "Mid processingTimeUpgrades: no table for its processing time"},
    {"a classroom of ten seats",
     [](Fixture& f) {
         f.Asset("ClassRules")["maxSeatCount"] = 10;
         // The seat table grows to ten rows together with the seats, so its length stays right for
         // Class1.
         f.Asset("Class1")["seatUnlock"] = Rows({100, 1, 1, 1, 1, 1, 1, 1, 1, 1});
     },
     "Class1: 10 seats, more than 9"},
    {"a major level every fifth level",
     [](Fixture& f) { f.Asset("Class1")["classUpgrade"]["majorLevelBreakpoint"] = 5; },
     "Class1 classUpgrade.majorLevelBreakpoint: 5, not 10"},
    {"a classroom without a booster", [](Fixture& f) { f.Asset("Class1").erase("booster"); }, "Class1 booster: none"},
    {"a teacher with four kinds of attributes",
     [](Fixture& f) { f.Asset("Teacher")["levels"][4]["type"] = "RewardBonus"; },
     "Class1 teacher Teacher: 4 kinds of attributes, not all 5"},
    {"no processing time", [](Fixture& f) { f.Asset("ExamRules")["processingTime"] = json::array(); },
     "Mid processingTime: no processing time"},
    {"a reduction eating the whole time", [](Fixture& f) { f.Asset("Desk")["processingTimeReduction"] = 4; },
     "Desk slot 2: the processing time 4 s minus processingTimeReduction 4 s is not above 0"},
    {"upgrades that bring a time to 0",
     [](Fixture& f) { f.Asset("Mid")["processingTimeUpgrades"] = Tables(1, -3, 2); },
     "Mid slot 0: the processing time 6 s is 0 s after the reduction at level 3 of processingTimeUpgrades[0]"},
    {"a seat's own table bringing its time below 0",
     [](Fixture& f) { f.Asset("Side")["processingTimeUpgrades"][2]["processingTimeUpgrade"] = -5; },
     "Side slot 2: the processing time 4 s is -1 s after the reduction at level 2 of processingTimeUpgrades[2]"},
    {"fewer seat cells than seats",
     [](Fixture& f) { f.Asset("Class1")["seatSettings"]["seatsPositions"] = json::array({{5, 5}}); },
     "Class1 seatSettings: 1 seat cells for 2 seats"},
    {"two seats on one cell",
     [](Fixture& f) { f.Asset("Class1")["seatSettings"]["seatsPositions"] = json::array({{5, 5}, {5, 5}}); },
     "Class1 seatSettings: seats 0 and 1 share the cell (5, 5, 0)"},
    {"a seat table of the wrong length", [](Fixture& f) { f.Asset("Class1")["seatUnlock"] = Rows({100, 50, 60}); },
     "Class1 seatUnlock.levels: 3 rows, not 2 (2 seats, 1 a purchase)"},
    {"a multiplier that does not divide the seats",
     [](Fixture& f) { f.Asset("Class1")["seatSettings"]["seatMultiplier"] = 3; },
     "Class1 seatSettings.seatMultiplier: 3 does not divide the 2 seats"},
    {"a multiplier on a station unlocked by default",
     [](Fixture& f) {
         // Three divides the three seats, so the divisibility rule is met, and one purchase of
         // three seats needs one row. What remains is the rule against a multiplier on a room that
         // opens by default.
         f.Asset("Side")["seatSettings"]["seatMultiplier"] = 3;
         f.Asset("Side")["seatUnlock"] = Rows({0});
     },
     "Side seatSettings.seatMultiplier: 3 on a station unlocked by default"},
    {"a queue without places", [](Fixture& f) { f.Asset("ExamRules")["maxQueueLength"] = 0; },
     "Mid: queue length 0, not at least 1"},
    {"a custom position for a per-seat queue of three seats",
     [](Fixture& f) { f.Asset("Desk")["queueSettings"]["customPosition"] = true; },
     "Desk queueSettings.customPosition: a per-seat queue with a custom position serves one seat, not 3"},
    {"an itinerary naming a main room",
     [](Fixture& f) { f.Manager()["sideStationPaths"]["passedMidExam"]["paths"][0]["destinations"][0]["station"] = "Class1"; },
     "sideStationPaths.passedMidExam.paths[0].destinations[0].station Class1: not a side room"},
    {"an itinerary's fall-back naming a main room",
     [](Fixture& f) {
         // The destination keeps Side as its station, which is allowed; the fall-back beside it is
         // what names a main room.
         auto& step = f.Manager()["sideStationPaths"]["failedAfterMidExam"]["paths"][0]["destinations"][0];
         step["haveFallback"] = true;
         step["fallbackStation"] = "Mid";
     },
     "sideStationPaths.failedAfterMidExam.paths[0].destinations[0].fallbackStation Mid: not a side room"},
    {"a side room that pays nothing", [](Fixture& f) { f.Asset("Side")["rewardAmount"] = 0; },
     "Side rewardAmount: a side room pays above 0"},
    {"graduates whose itinerary starts with a locked room", [](Fixture& f) { f.Asset("Side")["unlockedByDefault"] = false; },
     "passedFinalExam: no itinerary starts with a side room unlocked by default"},
    {"a desk of another name", [](Fixture& f) { f.Asset("Desk")["stationName"] = "Front Desk"; },
     "named \"Front Desk\", not \"Registration Desk\""},
    {"a second station with the student rush", [](Fixture& f) { f.Asset("Side")["haveStudentRush"] = true; },
     "Side haveStudentRush: only the Registration Desk has the student rush"},
    {"an exit path into a wall",
     [](Fixture& f) { f.Asset("Mid")["pathSettings"]["stationExitPath"] = json::array({{50, 50}}); },
     "Mid pathSettings.stationExitPath[0] (50, 50, 0) is not a walkable cell"},
    {"a queue running out of the map",
     [](Fixture& f) { f.Asset("Final")["queueSettings"]["queueStart"] = json::array({-8, -13}); },
     "Final the queue, place[0] (-8, -13, 0) is not a walkable cell"},
    {"a pre-path cell off the map",
     [](Fixture& f) { f.Manager()["sideStationPaths"]["passedFinalExam"]["prePath"] = json::array({{40, 0}}); },
     "sideStationPaths.passedFinalExam.prePath[0] (40, 0, 0) is not a walkable cell"},
    {"starting gold that pays for nothing",
     [](Fixture& f) {
         // A tenth of 1000 is 100, and the cheapest purchase within that is the desk's seat at 10.
         // Five gold pays for neither the room nor the seat.
         f.Asset("Class1")["seatUnlock"]["levels"][0]["cost"] = 1000;
         f.startingGold = 5;
     },
     "nor for the cheapest purchase costing at most a tenth of it, Registration Desk seat (10)"},
    {"no purchase at a tenth of the next room",
     [](Fixture& f) {
         // A tenth of 90 is 9, and the cheapest purchase costs 10. The 50 gold would pay for that
         // seat but not for Class1, so no purchase counts.
         f.Asset("Class1")["seatUnlock"]["levels"][0]["cost"] = 90;
         f.startingGold = 50;
     },
     "does not pay for Class1 (90), and no purchase costs at most a tenth of it"},
};

INSTANTIATE_TEST_SUITE_P(Broken, StationCheckCase, ::testing::ValuesIn(brokenCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(StationCheck, TheFirstPurchaseIsTheNextRoomWhenTheStartingGoldPaysForIt) {
    Fixture f;
    for (const char* name : {"Desk", "Side"}) {
        // The first seat stays free, as the room is unlocked by default, and the later ones move
        // far above a tenth of Class1's price.
        f.Asset(name)["seatUnlock"] = Rows({0, 500, 500});
        // The time tables are purchases too. Left at 10, a tenth of 100, they would satisfy the
        // rule in another way than the one tested here.
        for (auto& table : f.Asset(name)["processingTimeUpgrades"]) table["levels"][0]["cost"] = 500;
    }
    Checked c(f);
    const auto* gold = c.setup.mainRooms.front()->RewardResource();
    // Nothing else costs a tenth of the 100 of Class1, but 100 pays for Class1 itself.
    EXPECT_TRUE(Game::Station::CheckFirstPurchase(c.setup, 100, Game::Station::OpeningPurchases(c.setup, gold)).empty());
    // One gold less shows the boundary: 100 pays for a price of 100, and 99 does not.
    EXPECT_FALSE(Game::Station::CheckFirstPurchase(c.setup, 99, Game::Station::OpeningPurchases(c.setup, gold)).empty());
}

// The stations stand in the map's planned rooms, and the map has a state for every level the
// main rooms open.
TEST(StationCheck, TheMainRoomsAreThePlansAndTheMapHasALevelForEach) {
    Fixture f;
    Checked c(f);
    Game::Map::MapPlan plan;
    // Adds a planned room whose min and max are both part of it: Class1 reaches from (5, 5) to (6,
    // 5), exactly its two seats. Main rooms are matched by index, which starts at 0; the side room
    // has -1 and is found by name.
    auto room = [&](const char* name, const char* kind, int index, Engine::Core::Vec2Int min,
                    Engine::Core::Vec2Int max) {
        Game::Map::PlannedRoom r;
        r.name = name;
        r.kind = kind;
        r.index = index;
        r.min = min;
        r.max = max;
        plan.rooms.push_back(r);
    };
    room("Registration Desk", "main", 0, {2, -2}, {2, 2});
    room("Class1", "main", 1, {5, 5}, {6, 5});
    room("Mid", "main", 2, {8, 8}, {8, 8});
    room("Class3", "main", 3, {-5, 5}, {-4, 5});
    room("Final", "main", 4, {-8, -8}, {-8, -8});
    room("Side", "side", -1, {5, -5}, {7, -5});
    // Four rooms after the desk cost something for their first seat: levels 1 to 5.
    EXPECT_EQ(Joined(Game::Station::CheckStationsOnMap(c.setup, plan, 5)), "");
    const std::vector<std::string> wrongCount{
        "the 4 main rooms whose first seat is bought open map levels 1 to 5, but the map has 4 picture states"};
    // The number is how many picture states the map has; one too few for the levels the rooms open
    // gives a single finding.
    EXPECT_EQ(Game::Station::CheckStationsOnMap(c.setup, plan, 4), wrongCount);

    // Three faults at once, each bringing its own finding: Class1 ends before its second seat,
    // main room 3 has another name, and the last room added, Side, is gone.
    plan.rooms[1].max = {5, 5};
    plan.rooms[3].name = "Classroom 3";
    plan.rooms.pop_back();
    const std::vector<std::string> misplaced{
        "test.json Class1 seat 1 (6, 5, 0) lies outside its room Class1 on the map",
        "StudentStationManager studentStations[3] Class3: the room plan's main room 3 is Classroom 3",
        "test.json Side: the map's room plan has no room Side"};
    EXPECT_EQ(Game::Station::CheckStationsOnMap(c.setup, plan, 5), misplaced);
}

// A room's cells are open on the map by the time it can be bought (a side room's by the level
// after the mid exam).
TEST(StationCheck, AStationsCellsAreOpenWhenItCanBeBought) {
    Fixture f;
    Checked c(f);
    // Level 1 everywhere, 2 from y 5 on (Class1's and Class3's seats), 4 at the Side room's seats.
    auto level = [](Vec3Int cell) { return cell.y == -5 ? 4 : cell.y >= 5 ? 2 : 1; };
    const std::vector<std::string> expected{
        "test.json Class1 seat[0] (5, 5, 0) opens at map level 2, after the room can be bought (level 1)",
        "test.json Class1 seat[1] (6, 5, 0) opens at map level 2, after the room can be bought (level 1)",
        "test.json Side seat[0] (5, -5, 0) opens at map level 4, after students visit it (level 3)",
        "test.json Side seat[1] (6, -5, 0) opens at map level 4, after students visit it (level 3)",
        "test.json Side seat[2] (7, -5, 0) opens at map level 4, after students visit it (level 3)"};
    EXPECT_EQ(Game::Station::CheckStationLevels(c.setup, level), expected);
}

// The legs a station's students walk, named so a failing one can be found.
TEST(StationLegs, CoverTheWayInsideEachStationAndBetweenThem) {
    Fixture f;
    Checked c(f);
    const Vec3Int spawnEnd{-6, 0, 0};
    Game::Station::StationWalks walks;
    // A pointer to the local above, which has to live until StationLegs has returned.
    walks.spawnEnd = &spawnEnd;
    walks.exitCells = {{0, -10, 0}};
    // Puts the whole test academy on one floor.
    walks.secondFloor = [](Vec3Int) { return false; };
    std::vector<Game::DataCheck::Leg> legs;
    Game::Station::StationLegs(c.setup, walks, legs);
    // Looks a leg up by its two ends and returns its name, or an empty string when there is none,
    // so a missing leg fails the comparison like a wrong name does.
    auto leg = [&](Vec3Int from, Vec3Int to) -> std::string {
        for (const auto& l : legs)
            if (l.from == from && l.to == to) return l.what;
        return "";
    };
    // The desk's per-seat lines: its entrance to the line of seat 1, that line's entrance to its
    // back place, the front to the seat, out by the exit path.
    EXPECT_EQ(leg({-3, 0, 0}, {-1, 2, 0}), "Registration Desk: its entrance to the queue entrance of seat 1");
    // Seats and places count from 0, so place 1 is the back one of the two. Students enter the
    // line at the back and move up to the front at (1, 2).
    EXPECT_EQ(leg({-1, 2, 0}, {0, 2, 0}), "Registration Desk: the queue entrance of seat 1 to place 1");
    EXPECT_EQ(leg({1, 2, 0}, {2, 2, 0}), "Registration Desk: the queue's front to seat 1");
    EXPECT_EQ(leg({2, -2, 0}, {3, 4, 0}), "Registration Desk: seat 2 out by stationExitPath [0]");
    // Connects the end of the spawn path to the desk, the first main room.
    EXPECT_EQ(leg(spawnEnd, {-3, 0, 0}), "StudentManager spawnPath's end to the entrance of Registration Desk");
    // Room to room, and a failure that stays walks back to the entrance.
    EXPECT_EQ(leg({3, 4, 0}, {5, 1, 0}), "Registration Desk to Class1");
    // Starts at seat 1 and ends at the entrance of the same room, which is how a failure without a
    // kick goes round again.
    EXPECT_EQ(leg({6, 5, 0}, {5, 1, 0}), "Class1: seat 1 back to its entrance");
    // The graduates walk the pre-path, then to the side room, then out.
    EXPECT_EQ(leg({-9, -5, 0}, {0, -8, 0}), "Final by passedFinalExam.prePath [0]");
    // The leg starts at the last pre-path cell and not at the exam's exit, and ends at the side
    // room's entrance, two cells beyond its queue start (5, -3).
    EXPECT_EQ(leg({0, -8, 0}, {5, -1, 0}), "Final to Side (passedFinalExam.paths[0])");
    EXPECT_EQ(leg({4, -4, 0}, {0, -10, 0}), "Side out of the academy to the first exit cell");
    // Each leg once.
    std::set<std::pair<Vec3Int, Vec3Int>> seen;
    // insert reports false for a pair of ends already seen. Without repeats, the lookup above
    // cannot hide a second name for the same walk.
    for (const auto& l : legs) EXPECT_TRUE(seen.insert({l.from, l.to}).second) << l.what;

    // Walked on a map where walls close the desk's way out all round, the leg on to the
    // classroom fails by its name.
    Game::Map::WorldData world;
    std::set<std::pair<int, int>> wall;
    // Closes the eight cells around (3, 4), the end of the desk's exit path, and leaves that cell
    // itself open, so a walk starting there cannot get out.
    for (int x = 2; x <= 4; ++x)
        for (int y = 3; y <= 5; ++y)
            if (x != 3 || y != 4) wall.insert({x, y});
    world.cells = MapTests::OpenSquare(-14, 15, wall);
    bool named = false;
    for (const auto& v : Game::Map::CheckLegs(world, legs))
        named = named || v.rfind("Registration Desk to Class1: ", 0) == 0;
    EXPECT_TRUE(named);
}

}  // namespace
