// The cleaning robot on a small open map: hidden until the fifth tap, then from its chair to the
// cabinet, out by the entrance, to each mess in turn (helper paths out and back), mopping, home.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Map/PathManager.h"
#include "Game/Poop/MessTestSupport.h"
#include "Game/Poop/VodizadezarStation.h"

namespace {

using namespace MessTests;
using Game::Poop::VodizadezarIdleState;
using Game::Poop::VodizadezarState;

// The station in the corner of a 20 x 20 open floor: chair (2, 2), cabinet (2, 4), entrance
// (4, 4); the "hallway" (x 2..24) is reached through (8, 8), the "lobby" (x <= 1) through (8, 8)
// and (8, 1).
constexpr const char* Layout = R"({"vodizadezarMovementSpeed": 4, "vodizadezarChairPosition": [2, 2],
  "cabinetPosition": [2, 4], "entrancePosition": [4, 4], "cleanOffset": [0.2, 0.05, 0],
  "pathToLobbyHallway": [[8, 8]], "pathToLobby": [[8, 8], [8, 1]], "pathToSecondFloor": [[9, 9]],
  "pathToAboveMidExam": [[10, 10]], "pathToHallOfFame": [[11, 11]]})";

struct RobotWorld : MessWorld {
    // offsetCells: a clean offset of that many cells along x instead of the layout's.
    explicit RobotWorld(float offsetCells = 0) : MessWorld(-2, 20) {
        auto& o = scene.CreateObject("Cleaning Station");
        scene.Find("Services")->AddComponent<Game::Map::PathManager>();
        robot = &o.AddComponent<Game::Poop::VodizadezarStation>();
        Engine::Assets::ReadContext ctx{"test", "Cleaning Station", nullptr, &scene, nullptr, nullptr};
        auto layout = nlohmann::json::parse(Layout);
        if (offsetCells) {
            const Vec3 step =
                (grid->GetCellCenterWorld({1, 0, 0}) - grid->GetCellCenterWorld({0, 0, 0})) * offsetCells;
            layout["cleanOffset"] = {step.x, step.y, step.z};
        }
        Engine::Assets::JsonReader reader(layout, ctx);
        robot->Fields(reader);
        Finish();
        robot->RestoreState();
        robot->Robot().StateChanged().Subscribe([this](VodizadezarState s) { states.push_back(s); });
    }
    // Steps until the robot sits on its chair again (or time runs out).
    void UntilSeated(int maxFrames = 60 * 120) {
        for (int i = 0; i < maxFrames && (robot->RoutineRunning() || states.empty()); ++i) Frames(1);
    }
    void FiveTaps() {
        for (int i = 0; i < 5; ++i) {
            Spawn({15, i, 0});
            Tap({15, i, 0});
        }
    }
    Game::Poop::VodizadezarStation* robot = nullptr;
    std::vector<VodizadezarState> states;
};

}  // namespace

TEST(CleaningRobot, HiddenUntilTheFifthTapThenFetchesItsCartCleansAndSitsDownAgain) {
    RobotWorld w;
    w.Spawn({6, 6, 0});
    EXPECT_EQ(w.robot->Robot().State(), VodizadezarState::None);
    EXPECT_EQ(w.robot->QueuedPoops(), 1u) << "queued while the service is off";
    w.Frames(10);
    EXPECT_FALSE(w.robot->RoutineRunning());
    w.FiveTaps();
    ASSERT_TRUE(w.manager->HaveVodizadezar());
    EXPECT_TRUE(w.robot->RoutineRunning()) << "mess present at the unlock";
    // Shown on its chair, then up toward the cabinet at once.
    EXPECT_EQ(w.states, (std::vector<VodizadezarState>{VodizadezarState::Idle, VodizadezarState::Moving}));
    w.UntilSeated();
    const std::vector<VodizadezarState> trip{VodizadezarState::Moving, VodizadezarState::MovingToClean,
                                             VodizadezarState::Cleaning, VodizadezarState::MovingToClean,
                                             VodizadezarState::Moving, VodizadezarState::Idle};
    EXPECT_EQ(std::vector<VodizadezarState>(w.states.begin() + 1, w.states.end()), trip);
    EXPECT_FALSE(w.manager->PoopAt({6, 6, 0})) << "mopped and removed";
    EXPECT_EQ(w.robot->PoopsMopped(), 1u);
    EXPECT_EQ(w.manager->PoopsCleaned(), 5u) << "the robot's cleaning is no tap";
    EXPECT_EQ(w.robot->Robot().IdleState(), VodizadezarIdleState::SleepSit);
    EXPECT_EQ(w.robot->Robot().Position(), w.map->cells.at({2, 2, 0}).cellCenter);

    // A new mess gets it up again.
    w.states.clear();
    w.Spawn({12, 3, 0});
    w.UntilSeated();
    EXPECT_EQ(w.states, trip);
    EXPECT_EQ(w.robot->PoopsMopped(), 2u);
}

TEST(CleaningRobot, MopsBesideTheMessForThreeSeconds) {
    RobotWorld w;
    w.FiveTaps();
    w.Spawn({7, 5, 0});
    int frames = 0;
    while (w.robot->Robot().State() != VodizadezarState::Cleaning && frames++ < 60 * 60) w.Frames(1);
    ASSERT_EQ(w.robot->Robot().State(), VodizadezarState::Cleaning);
    const Vec3 at = w.robot->Robot().Position(), mess = w.map->cells.at({7, 5, 0}).cellCenter;
    EXPECT_NEAR(at.x - mess.x, 0.2f, 1e-5);
    EXPECT_NEAR(at.y - mess.y, 0.05f, 1e-5);
    w.Frames(60 * 3 - 5);
    EXPECT_TRUE(w.manager->PoopAt({7, 5, 0})->IsActive());
    w.Frames(10);
    EXPECT_FALSE(w.manager->PoopAt({7, 5, 0}));
}

TEST(CleaningRobot, AMessTappedOnTheWayIsSkippedAndTheRobotGoesHome) {
    RobotWorld w;
    w.FiveTaps();
    w.Spawn({16, 16, 0});
    w.Frames(60 * 3);
    ASSERT_EQ(w.robot->Robot().State(), VodizadezarState::MovingToClean);
    w.Tap({16, 16, 0});
    w.UntilSeated();
    EXPECT_EQ(w.robot->PoopsMopped(), 0u);
    EXPECT_EQ(w.states.back(), VodizadezarState::Idle);
    EXPECT_EQ(std::count(w.states.begin(), w.states.end(), VodizadezarState::Cleaning), 0);
}

TEST(CleaningRobot, ALegToTheCellUnderTheRobotEndsAtOnce) {
    // It comes to (10, 8) along x from the helper path's (8, 8) and mops it from (9, 8), short of
    // that cell's centre, where the next mess lies: a route of that one cell would never pass it.
    RobotWorld w(-1.2f);
    w.FiveTaps();
    w.Spawn({10, 8, 0});
    w.Spawn({9, 8, 0});
    w.UntilSeated();
    EXPECT_EQ(w.robot->PoopsMopped(), 2u);
    EXPECT_EQ(std::count(w.states.begin(), w.states.end(), VodizadezarState::Cleaning), 2);
    EXPECT_EQ(w.states.back(), VodizadezarState::Idle);
}

TEST(CleaningRobot, BesideAMessOffTheMapItsNextLegStartsFromTheMess) {
    // Mopping (19, 5) at the map's edge it stands where there is no cell.
    RobotWorld w(3);
    w.FiveTaps();
    w.Spawn({19, 5, 0});
    w.UntilSeated();
    EXPECT_EQ(w.robot->PoopsMopped(), 1u);
    EXPECT_EQ(w.states.back(), VodizadezarState::Idle) << "home again";
    EXPECT_EQ(w.robot->Robot().Position(), w.map->cells.at({2, 2, 0}).cellCenter);
}

TEST(CleaningRobot, HelperPathsByRegion) {
    RobotWorld w;
    struct Case {
        Vec3Int cell;
        CellFloor floor;
        const char* path;
    };
    const Case cases[] = {
        {{30, 5}, CellFloor::SecondFloor, "pathToSecondFloor"}, {{1, 7}, CellFloor::FirstFloor, "pathToLobby"},
        {{24, 0}, CellFloor::FirstFloor, "pathToLobbyHallway"}, {{30, 3}, CellFloor::FirstFloor, ""},
        {{40, 4}, CellFloor::FirstFloor, "pathToAboveMidExam"}, {{40, 5}, CellFloor::FirstFloor, ""},
        {{40, -10}, CellFloor::FirstFloor, "pathToHallOfFame"}, {{40, -9}, CellFloor::FirstFloor, ""},
        {{2, -5}, CellFloor::FirstFloor, "pathToLobbyHallway"}, {{38, 1}, CellFloor::FirstFloor, "pathToAboveMidExam"},
    };
    const auto paths = w.robot->HelperPaths();
    const auto* empty = &w.robot->GetHelperPath({30, 3, 0}, CellFloor::FirstFloor);
    EXPECT_TRUE(empty->empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.ToString());
        const auto* got = &w.robot->GetHelperPath(c.cell, c.floor);
        if (!*c.path) {
            EXPECT_EQ(got, empty) << "every empty helper path is the one shared list";
            continue;
        }
        const auto it = std::find_if(paths.begin(), paths.end(), [&](auto& p) { return std::string(p.first) == c.path; });
        ASSERT_NE(it, paths.end());
        EXPECT_EQ(got, it->second);
    }
}
