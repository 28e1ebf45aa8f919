// The game manager: initialisation order, time scale, focus, and the game loop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "Engine/Core/Application.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/Ads/AdManager.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Core/Clickable/CellClickListener.h"
#include "Game/Core/StartupProgress.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Game/Support/FakeMapManager.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStoreManager.h"
#include "Game/Support/FakeStudent.h"
#include "Game/Support/FakeStudentManager.h"
#include "StartupFakes.h"

using namespace StartupTests;
using Engine::Core::Application;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Game::Abstraction::MapCell;
using Game::Abstraction::Student::StudentState;
using Game::Core::GameManager;

namespace {

// Leaves out z, so the journal lines compare cells by column and row only.
std::string CellText(Vec3Int c) {
    return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
}

// A path that takes a set number of movement steps to walk.
class FakePath final : public Game::Abstraction::IPath {
public:
    // The fields are open for a test to set. The student's number goes into each journal line,
    // since several students may write to the same journal.
    int studentId = 0;
    int stepsPerLeg = 2;
    int stepsLeft = 0;
    // True from the start, so a new student counts as having no leg under way and the manager may
    // look at its next destination at once.
    bool finished = true;

    Engine::Core::Event<>& CurrentCellChanged() override { return cellChanged; }
    // Notes the cells that the manager worked out and begins a leg of stepsPerLeg steps. No route
    // is searched. A missing path finder adds words to the line, which makes the exact comparisons
    // in the tests fail.
    void FindPath(const MapCell& start, const MapCell& end, Game::Abstraction::IPathManager*& pm) override {
        Journal::Add("path.FindPath " + std::to_string(studentId) + " " + CellText(start.cellId) + "->" +
                     CellText(end.cellId) + (pm ? "" : " without a path finder"));
        finished = false;
        stepsLeft = stepsPerLeg;
    }
    // With stepsPerLeg at 2 the first call leaves 1 step and the second ends the leg. The speed is
    // written with six decimals, so 1.5 reads as 1.500000 in the expected lines. The student
    // itself is not moved.
    void PerformMovement(float speed) override {
        Journal::Add("path.Move " + std::to_string(studentId) + " at " + std::to_string(speed));
        if (--stepsLeft <= 0) finished = true;
    }
    void LoadState(const MapCell&, const MapCell&, std::span<const MapCell>, Vec3, int32_t, bool) override {}
    void SetMovementVector(Vec3) override {}
    void Flush() override {}
    const MapCell& CurrentCell() const override { return cell; }
    const MapCell& TargetCell() const override { return cell; }
    const std::vector<MapCell>& PathCells() const override { return cells; }
    bool IsFinished() const override { return finished; }
    Vec3 MovementVector() const override { return {}; }
    int32_t CurrentIndex() const override { return 0; }
    bool Pause() const override { return false; }
    void SetPause(bool) override {}

private:
    Engine::Core::Event<> cellChanged;
    MapCell cell;
    std::vector<MapCell> cells;
};

// A student that walks its own path and would fail at any station.
class FakeStudent final : public GameTestSupport::FakeStudent {
public:
    // walkedPath points at the student's own member, so a student must stay where it was created;
    // the fixture keeps each behind a unique_ptr for that reason.
    FakeStudent(int id, StudentState state) : GameTestSupport::FakeStudent(id, state) {
        path.studentId = id;
        walkedPath = &path;
        shouldPass = false;
    }
    FakePath path;
};

// Released students are noted in the journal, not announced.
class FakeStudentManager final : public GameTestSupport::FakeStudentManager {
public:
    Routine Initialize() override { return Init(); }
    void ReleaseStudent(Game::Abstraction::Student::IStudent* s) override {
        Journal::Add("students.Release " + std::to_string(s->StudentId()));
    }

private:
    // Waits a frame after noting its start. A manager that did not wait for this routine would let
    // the next service's line come too early.
    Routine Init() {
        Journal::Add("students.Initialize");
        co_await Engine::Core::NextFrame{};
    }
};

// A map on the grid beside it, its cells' centres the grid's own, one of them moved by an
// offset as the map may do. The scenes put the grid off the origin, so the cell look-up must
// take the grid's place and size.
class FakeMapManager final : public GameTestSupport::FakeMapManager {
public:
    // Asks the grid and not the cells table, so for (0, 0) the result differs from the centre
    // stored below.
    Vec3 Centre(Vec3Int c) const { return Grid()->GetCellCenterWorld(c); }
    Routine Initialize() override { return Init(); }

private:
    // Fills a square of 7 x 7 cells around the origin, ids -3 to 3 both ways. A position whose
    // cell lies outside it counts as off the map.
    Routine Init() {
        Journal::Add("map.Initialize");
        for (int x = -3; x <= 3; ++x)
            for (int y = -3; y <= 3; ++y) {
                const Vec3Int id{x, y, 0};
                cells[id] = MapCell(id, Centre(id), true, {}, true, 0);
            }
        // Moves the stored centre of one cell away from the grid's. Code that looks for the
        // nearest stored centre can then give another answer than code that asks the grid.
        cells[{0, 0, 0}].cellCenter.y += 0.1f;
        co_await Engine::Core::NextFrame{};
    }
};

// Exists so that the manager finds the service and can pass it on. It reports success without
// touching the cell list, which is enough because FakePath does not call it.
class FakePathManager final : public Framework::Core::BaseComponent<Game::Abstraction::IPathManager>,
                              public Game::Abstraction::IPathManager {
public:
    bool TryFindPath(const MapCell&, const MapCell&, std::vector<MapCell>&) override { return true; }
};

// A station without a state whose work is noted in the journal.
class FakeStation final : public GameTestSupport::FakeStation {
public:
    using GameTestSupport::FakeStation::FakeStation;
    // The stations' names in the journal show both that each one worked and in which order.
    void DoWork() override { Journal::Add("station " + name + ".DoWork"); }
};

// An empty store whose start-up is noted in the journal.
class FakeStoreManager final : public GameTestSupport::FakeStoreManager {
public:
    Routine Initialize() override { return Init(); }

private:
    // Finishes without waiting for a frame, unlike the map and the students, so the start-up
    // sequence meets both kinds of routine.
    Routine Init() {
        Journal::Add("store.Initialize");
        co_return;
    }
};

// The speed and patience turn up again as the manager's stats, and the speed also in the path
// lines. The camera's start position is a cell, (1, -2), which the last test turns into a world
// position.
constexpr const char* Assets = R"({"assets": [
  {"type": "GameplayData", "name": "Tuning", "maxStudentAmount": 16, "studentBaseMovementSpeed": 1.5,
   "queuePatienceTime": 40},
  {"type": "CameraSettings", "name": "Camera", "startPosition": [1, -2, 0]}
]})";

// The game's scene: the services with the given world clicks, the given map and world
// objects, and the game manager.
std::string GameScene(const std::string& clicks, const std::string& world) {
    // Puts the text together from pieces, so both arguments must be valid inside a JSON list: one
    // or more entries separated by commas, with none at the end. The game manager stands last,
    // after the services and the map that it uses.
    return R"({"name": "Game", "objects": [
  {"name": "Scene", "components": [{"type": "SceneController"}]},
  {"name": "Services", "components": [
    {"type": "GameDatabase", "gameplayData": "Tuning"},
    {"type": "FakeAnalytics"}, {"type": "AdManager"}, {"type": "FakeDateManager"}, {"type": "FakeAudio"},
    {"type": "FakePathManager"}, {"type": "FakeStudentManager"},
    {"type": "FakeStationManager"}, {"type": "FakeStoreManager"}, {"type": "FakeDoggyBank"},
    {"type": "FakeSaveGame"}, {"type": "FakeUiManager"}, )" +
           clicks + R"(]},
  )" + world + R"(,
  {"name": "GameManager", "components": [{"type": "GameManager"}]}
]})";
}

const std::string Scene = GameScene(
    R"({"type": "FakeClickables"})",
    R"({"name": "Map", "position": [3, -2, 0], "components": [{"type": "Grid"}, {"type": "FakeMapManager"}]})");

// The game with the real world clicks and camera, on a grid moved off the origin whose cells
// are twice the academy's size, with a clickable cell (1, -2) where the camera's bounds start.
const std::string MovedGridScene = GameScene(
    R"({"type": "FakeInputManager"}, {"type": "ClickableManager"}, {"type": "CameraController", "settings": "Camera"})",
    R"({"name": "Map", "position": [7.5, -3, 0],
   "components": [{"type": "Grid", "cellSize": [2, 1, 1]}, {"type": "FakeMapManager"}]},
  {"name": "Mess", "components": [{"type": "CellClickListener", "cellId": [1, -2, 0]}]})");

// Drives a real GameManager against fakes that write what is asked of them into a shared journal.
// A test either calls Load, to set things up before the first frame, or Initialize, to begin with
// a running game. It then spawns students and compares the lines of single frames.
class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() : assets(CoreTests::LoadAssets(Assets)), scenes(app, *assets) {
        auto& r = Engine::Assets::TypeRegistry::Instance();
        r.RegisterComponent<FakeStudentManager>("FakeStudentManager");
        r.RegisterComponent<FakeMapManager>("FakeMapManager");
        r.RegisterComponent<FakePathManager>("FakePathManager");
        r.RegisterComponent<FakeStoreManager>("FakeStoreManager");
        r.RegisterComponent<InteractionTests::FakeInputManager>("FakeInputManager");
    }

    // Adopts the scene and runs no frame, so a test can still fill the station lists, and the
    // listeners connected here hear the start-up from its beginning.
    void Load(const std::string& text = Scene) {
        scenes.Adopt(text, "Game.json");
        manager = scenes.Find<GameManager>();
        map = scenes.Find<FakeMapManager>();
        stations = scenes.Find<FakeStationManager>();
        studentManager = scenes.Find<FakeStudentManager>();
        // Progress and the events write into the same journal as the services, which lets one list
        // show how they interleave. The connections are kept in watches for the length of the
        // test.
        watches.push_back(manager->InitializationProgressionChanged().Connect(
            [](int32_t p) { Journal::Add("progress " + std::to_string(p)); }));
        watches.push_back(manager->GameInitialized().Connect([] { Journal::Add("GameInitialized"); }));
        watches.push_back(
            scenes.Find<Game::Ads::AdManager>()->Initialized().Connect([] { Journal::Add("ads.Initialized"); }));
    }
    // Runs the initialisation to its end and forgets what it wrote.
    void Initialize(const std::string& text = Scene) {
        Load(text);
        // Ten frames are enough for the fakes that wait a frame each; the check that follows
        // catches a start-up that got stuck.
        app.StepFrames(10);
        ASSERT_TRUE(manager->IsInitialized());
        Journal::Get().lines.clear();
    }
    // Announces the student through the manager's spawn event, as this is how it comes to know of
    // students. The manager may act on it immediately, before any frame.
    FakeStudent& Spawn(int id, StudentState state) {
        // Held by unique_ptr so that neither the returned reference nor the manager's pointer
        // breaks when the vector grows.
        students.push_back(std::make_unique<FakeStudent>(id, state));
        studentManager->StudentSpawned().Raise(students.back().get());
        return *students.back();
    }
    // Clears the journal before the step, so the result holds that one frame's lines. Anything
    // written by a Spawn or a SetTimeScale since the last frame is dropped.
    std::vector<std::string> Frame() {
        Journal::Get().lines.clear();
        app.Step(1.0 / 60);
        return Journal::Lines();
    }

    Application app;
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    SceneTexts scenes;
    GameManager* manager = nullptr;
    FakeMapManager* map = nullptr;
    FakeStationManager* stations = nullptr;
    FakeStudentManager* studentManager = nullptr;
    std::vector<std::unique_ptr<FakeStudent>> students;
    std::vector<Engine::Core::Connection> watches;
};

TEST_F(GameManagerTest, InitialisesTheServicesInOrderWithItsProgress) {
    Load();
    // The expected list fixes the dependencies as well as the order: the map comes before the
    // students, the saved state is restored after every service it concerns has started and before
    // the user interface, and the clicks are switched on last.
    app.StepFrames(10);
    const std::vector<std::string> expected{
        "analytics.Initialize", "ads.Initialized",      "date.Initialize",      "audio.StartMusic",
        "map.Initialize",       "progress 65",          "students.Initialize",  "progress 70",
        "stations.Initialize",  "progress 75",          "progress 80",          "store.Initialize",
        "progress 85",          "doggyBank.Initialize", "save.RestoreAllState", "progress 90",
        "ui.Initialize",        "GameInitialized",      "progress 100",         "clicks.SetActive true"};
    EXPECT_EQ(Journal::Lines(), expected);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(Game::Core::StartupProgress::Get().IsComplete());
}

// No frame is run: the stats must have their values as soon as the scene is loaded, ahead of the
// start-up routine.
TEST_F(GameManagerTest, TakesItsStatsFromTheGameplayData) {
    Load();
    EXPECT_FLOAT_EQ(manager->StudentMovementSpeed()->Value(), 1.5f);
    EXPECT_FLOAT_EQ(manager->StudentQueuePatience()->Value(), 40.0f);
}

TEST_F(GameManagerTest, ListsTheMainStationsBeforeTheSideStations) {
    FakeStation a("A"), b("B"), side("Side");
    Load();
    // Set after loading and before the first frame, because the manager gathers its station list
    // during the start-up.
    stations->mainStations = {&a, &b};
    stations->sideStations = {&side};
    app.StepFrames(10);
    ASSERT_EQ(manager->StudentStations().size(), 3u);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"station A.DoWork", "station B.DoWork", "station Side.DoWork"}));
}

// The scene has the database, analytics and students but no date service. The start-up must not go
// on with a null service; it ends the application with a failing status and a message that names
// the interface.
TEST_F(GameManagerTest, AMissingServiceStopsTheGameNamingIt) {
    scenes.Adopt(R"({"name": "Game", "objects": [
      {"name": "Scene", "components": [{"type": "SceneController"}]},
      {"name": "Services", "components": [{"type": "GameDatabase", "gameplayData": "Tuning"},
        {"type": "FakeAnalytics"}, {"type": "FakeStudentManager"}]},
      {"name": "GameManager", "components": [{"type": "GameManager"}]}]})");
    app.StepFrames(3);
    ASSERT_TRUE(app.QuitRequested());
    EXPECT_NE(app.ExitStatus(), 0);
    EXPECT_NE(app.QuitMessage().find("IDateManager"), std::string::npos) << app.QuitMessage();
}

// Has the services of the full scene except for the AdManager. Together with the test before it
// this separates the one service that may be absent from one that may not.
TEST_F(GameManagerTest, RunsWithoutAnAdService) {
    scenes.Adopt(R"({"name": "Game", "objects": [
      {"name": "Scene", "components": [{"type": "SceneController"}]},
      {"name": "Services", "components": [
        {"type": "GameDatabase", "gameplayData": "Tuning"}, {"type": "FakeAnalytics"}, {"type": "FakeDateManager"},
        {"type": "FakeAudio"}, {"type": "FakePathManager"},
        {"type": "FakeStudentManager"}, {"type": "FakeStationManager"}, {"type": "FakeStoreManager"},
        {"type": "FakeDoggyBank"}, {"type": "FakeSaveGame"}, {"type": "FakeUiManager"}, {"type": "FakeClickables"}]},
      {"name": "Map", "components": [{"type": "Grid"}, {"type": "FakeMapManager"}]},
      {"name": "GameManager", "components": [{"type": "GameManager"}]}]})");
    app.StepFrames(10);
    EXPECT_FALSE(app.QuitRequested()) << app.QuitMessage();
    EXPECT_TRUE(scenes.Find<GameManager>()->IsInitialized());
}

// ---- Time scale and focus ------------------------------------------------------------------

struct TimeCase {
    const char* name;
    // What the case does to the running game. It gets the application as well, since focus, frames
    // and the engine's own scale belong to it.
    std::function<void(GameManager&, Application&)> act;
    // timeScale is the scale the manager remembers, engineScale the one in force. They part while
    // the game is paused: the manager keeps 1 while the engine stands at 0, which is how resuming
    // knows what to restore.
    float timeScale;
    float engineScale;
    bool paused;
    bool stopped;
    int stopChanges;
    std::vector<bool> focusEvents;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of TimeCase.
// With it a failing case is shown by its name.
void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeScaleTable : public GameManagerTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeScaleTable, SetsTheScalePauseStopAndFocus) {
    const TimeCase& c = GetParam();
    Initialize();
    int stopChanges = 0;
    std::vector<bool> focus;
    // Connected after the start-up, so the counts cover what the case itself causes.
    auto a = manager->GameStopChanged().Connect([&] { ++stopChanges; });
    auto b = manager->GameFocusChanged().Connect([&](bool f) { focus.push_back(f); });
    c.act(*manager, app);
    // Both scales are checked in every case, as a change that reached only one of them would
    // otherwise go unnoticed.
    EXPECT_FLOAT_EQ(manager->TimeScale(), c.timeScale);
    EXPECT_FLOAT_EQ(app.TimeScale(), c.engineScale);
    EXPECT_EQ(manager->IsPaused(), c.paused);
    EXPECT_EQ(manager->IsStopped(), c.stopped);
    EXPECT_EQ(stopChanges, c.stopChanges);
    EXPECT_EQ(focus, c.focusEvents);
}

// Each case lists its expectations in the order of TimeCase: the manager's scale, the engine's
// scale, paused, stopped, the number of stop changes and the focus events. A scale of 0 set by
// hand counts as paused but not as stopped; stopping is a flag of its own that works at any scale.
INSTANTIATE_TEST_SUITE_P(GameManager, TimeScaleTable,
                         ::testing::Values(TimeCase{"NegativeScaleCountsAsZero",
                                                    [](GameManager& g, Application&) { g.SetTimeScale(-1, false); },
                                                    0,
                                                    0,
                                                    true,
                                                    false,
                                                    0,
                                                    {}},
                                           TimeCase{"ChangeBelowOneHundredthIsIgnored",
                                                    [](GameManager& g, Application& a) {
                                                        a.SetTimeScale(
                                                            0.5f);  // shows that the engine's scale is not touched
                                                        // The step from 1 to 1.005 is 0.005, under the
                                                        // threshold of 0.01. Had it been taken, the engine
                                                        // would stand at 1.005 and no longer at 0.5.
                                                        g.SetTimeScale(1.005f, false);
                                                    },
                                                    1,
                                                    0.5f,
                                                    false,
                                                    false,
                                                    0,
                                                    {}},
                                           TimeCase{"StopWithTheSameScaleStillStops",
                                                    [](GameManager& g, Application&) { g.SetTimeScale(1, true); },
                                                    1,
                                                    1,
                                                    false,
                                                    true,
                                                    1,
                                                    {}},
                                           TimeCase{"ANewScaleReachesTheEngine",
                                                    [](GameManager& g, Application&) { g.SetTimeScale(2, false); },
                                                    2,
                                                    2,
                                                    false,
                                                    false,
                                                    0,
                                                    {}},
                                           TimeCase{"LosingFocusPausesAndRegainingRestores",
                                                    [](GameManager& g, Application& a) {
                                                        g.SetTimeScale(2, false);
                                                        // Losing the focus must not overwrite the remembered
                                                        // 2, which is what comes back with the focus. Both
                                                        // changes are announced, false and then true.
                                                        a.SetFocus(false);
                                                        a.SetFocus(true);
                                                    },
                                                    2,
                                                    2,
                                                    false,
                                                    false,
                                                    0,
                                                    {false, true}},
                                           TimeCase{"LosingFocusWhilePausedChangesNothingButIsAnnounced",
                                                    [](GameManager& g, Application& a) {
                                                        // The game is already paused, so the loss of focus
                                                        // has nothing left to stop: the remembered scale is
                                                        // still 1 and the engine's still 0. Listeners hear
                                                        // of it all the same.
                                                        g.PauseGame(true);
                                                        a.SetFocus(false);
                                                    },
                                                    1,
                                                    0,
                                                    true,
                                                    false,
                                                    0,
                                                    {false}},
                                           TimeCase{"RegainingFocusRestoresAScaleOfZero",
                                                    [](GameManager& g, Application& a) {
                                                        // Zero must be restored like any other scale and not
                                                        // taken for a missing value. After the focus returns
                                                        // the game no longer counts as paused, although its
                                                        // scale is 0.
                                                        g.SetTimeScale(0, false);
                                                        a.SetFocus(false);
                                                        a.SetFocus(true);
                                                    },
                                                    0,
                                                    0,
                                                    false,
                                                    false,
                                                    0,
                                                    {false, true}},
                                           TimeCase{"PauseAndResumeKeepTheGamesScale",
                                                    [](GameManager& g, Application&) {
                                                        // The pause sets the engine to 0 and leaves the
                                                        // manager's 3 alone, so resuming brings back 3 and
                                                        // not the default of 1.
                                                        g.SetTimeScale(3, false);
                                                        g.PauseGame(true);
                                                        g.PauseGame(false);
                                                    },
                                                    3,
                                                    3,
                                                    false,
                                                    false,
                                                    0,
                                                    {}},
                                           TimeCase{"ADelayedScaleWaitsWhileTheGameIsPaused",
                                                    [](GameManager& g, Application& a) {
                                                        g.PauseGame(true);
                                                        // The delay is counted in game time. Two seconds of
                                                        // frames pass, but at an engine scale of 0 none of
                                                        // the half second is used up, so the new scale does
                                                        // not arrive and cannot undo the pause.
                                                        g.SetTimeScale(2, 0.5f, false);
                                                        a.StepFrames(120);
                                                    },
                                                    1,
                                                    0,
                                                    true,
                                                    false,
                                                    0,
                                                    {}},
                                           TimeCase{"ADelayedScaleComesAfterItsGameTime",
                                                    [](GameManager& g, Application& a) {
                                                        g.SetTimeScale(2, 0.5f, false);
                                                        // Half a second is 30 frames. After 29 of them,
                                                        // about 0.483 s, the old scale must still hold.
                                                        a.StepFrames(29);
                                                        EXPECT_FLOAT_EQ(g.TimeScale(), 1) << "not before 0.5 s";
                                                        // Brings the total to 31 frames, one more than the
                                                        // delay needs, so that rounding in the summed frame
                                                        // times does not decide the result.
                                                        a.StepFrames(2);
                                                    },
                                                    2,
                                                    2,
                                                    false,
                                                    false,
                                                    0,
                                                    {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, AStoppedGameHoldsSavingUntilItGoesOn) {
    Initialize();
    // The scale is 1 before and after, so the stop flag alone causes both journal lines. The name
    // in them tells the save service who asked, and the release has to carry the same one as the
    // hold.
    manager->SetTimeScale(1, true);
    manager->SetTimeScale(1, false);
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"save.PauseSaveGame true GameManager",
                                                          "save.PauseSaveGame false GameManager"}));
}

// ---- The game loop -------------------------------------------------------------------------

TEST_F(GameManagerTest, ProcessesStudentsLastToFirstThenTheStations) {
    FakeStation desk("Desk");
    Load();
    stations->mainStations = {&desk};
    app.StepFrames(10);
    Spawn(1, StudentState::Free);
    Spawn(2, StudentState::Free);
    Spawn(3, StudentState::Free);
    // The students come out as 3, 2, 1, the reverse of their spawning, and the stations work only
    // after all of them have been handled.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"stations.MoveStudentToStation 3", "stations.MoveStudentToStation 2",
                                                 "stations.MoveStudentToStation 1", "station Desk.DoWork"}));
}

// Shows why the loop runs backwards. Student 2 at index 1 is removed while the loop is on it, and
// the next index, 0, still means student 1. Going forwards, a removal would shift the following
// student into the index just passed.
TEST_F(GameManagerTest, ReleasesALeaverInTheSameFrameAndStillProcessesTheStudentBehindIt) {
    Initialize();
    Spawn(1, StudentState::Free);
    Spawn(2, StudentState::Leaving);  // path finished, no destination left
    const auto lines = Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"students.Release 2", "stations.MoveStudentToStation 1"}));
    // The leaver must be gone from the manager's own list too, or the next frame would handle a
    // released student.
    ASSERT_EQ(manager->Students().size(), 1u);
    EXPECT_EQ(manager->Students()[0]->StudentId(), 1);
}

// Two destinations are queued, which gives two legs. A frame either starts a leg or moves along
// one, and a station is assigned only after the last leg.
TEST_F(GameManagerTest, StartsTheNextLegInTheFollowingFrameAndDoesNotReassign) {
    Initialize();
    FakeStudent& s = Spawn(7, StudentState::MovingToStation);
    s.position = map->Centre({1, -1, 0});
    s.destinations.Enqueue({2, 0, 0});
    s.destinations.Enqueue({3, 1, 0});
    // One step per leg, so each leg ends on its first movement and the test can go through both in
    // four frames.
    s.path.stepsPerLeg = 1;

    EXPECT_EQ(Frame(), (std::vector<std::string>{"path.FindPath 7 (1,-1)->(2,0)"})) << "no movement in this frame";
    // The leg ends with a destination still queued: nothing is assigned, the next leg starts
    // in the following frame.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"path.Move 7 at 1.500000"}));
    // The fake path does not move the student, so the test puts it where the first leg ended. The
    // next leg must start from this position and not from the old one.
    s.position = map->Centre({2, 0, 0});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"path.FindPath 7 (2,0)->(3,1)"}));
    // The queue is now empty, so the end of the leg and the assignment fall in the same frame, in
    // contrast to the first leg.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"path.Move 7 at 1.500000", "stations.AssignStationToStudent 7"}));
}

TEST_F(GameManagerTest, FindsTheCellUnderAPositionOffItsCentre) {
    Initialize();
    FakeStudent& s = Spawn(4, StudentState::MovingToStation);
    // Inside the diamond of cell (0, 0), though nearer the centre of (1, -1) than the centre
    // the map moved cell (0, 0) to: the grid decides, not the nearest centre.
    const Vec3 centre = map->Centre({0, 0, 0});
    s.position = {centre.x + 0.3f, centre.y - 0.05f, 5};
    // The position above has a z of 5 while the map's cells have a z of 0. The look-up has to
    // leave the depth aside, or the student would not be found on the map.
    s.destinations.Enqueue({1, 1, 0});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"path.FindPath 4 (0,0)->(1,1)"}));
}

TEST_F(GameManagerTest, AStudentRestoredInAQueueGoesBackThroughRestore) {
    Initialize();
    Spawn(5, StudentState::InQueue);
    // Read without running a frame: the restore happens while the spawn event is being handled.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"stations.RestoreStudent 5"}));
    EXPECT_TRUE(Frame().empty()) << "a queued student is the station's to move";
}

// The stop is given with an unchanged scale of 1, so the loop has to look at the stop flag; going
// by the time scale alone it would carry on.
TEST_F(GameManagerTest, AStoppedGameSkipsTheLoopButKeepsIt) {
    FakeStation desk("Desk");
    Load();
    stations->mainStations = {&desk};
    app.StepFrames(10);
    Spawn(1, StudentState::Free);
    // This also writes a line about saving, but Frame clears the journal first, so the empty
    // result speaks for the loop alone.
    manager->SetTimeScale(1, true);
    EXPECT_TRUE(Frame().empty());
    manager->SetTimeScale(1, false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"stations.MoveStudentToStation 1", "station Desk.DoWork"}));
}

// Student 2 was spawned last and is handled first, so its failure comes before student 1 gets a
// turn and must not end the loop.
TEST_F(GameManagerTest, AStudentOffTheMapIsReportedOnceAndTheOthersGoOn) {
    Initialize();
    Engine::Core::LogCapture log;
    Spawn(1, StudentState::Free);
    FakeStudent& lost = Spawn(2, StudentState::MovingToStation);
    // Far outside the 7 x 7 cells of the fake map, so no start cell can be found for the leg that
    // the destination calls for.
    lost.position = {500, 500, 0};
    lost.destinations.Enqueue({0, 0, 0});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"stations.MoveStudentToStation 1"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"stations.MoveStudentToStation 1"}));
    // Two frames ran with the student still lost, yet one message is wanted; a report in each
    // frame would flood the log.
    EXPECT_EQ(log.Count("Student 2 cannot go on"), 1);
}

// Three users of the grid, the camera, the clicks and the game loop, must place the same cell at
// the same spot. A grid off the origin with cells of another size exposes any of them that reckons
// with fixed numbers.
TEST_F(GameManagerTest, ClicksTheCameraAndTheStudentsAgreeOnAGridMovedAndResized) {
    Initialize(MovedGridScene);
    const Vec3Int cell{1, -2, 0};
    const Vec3 centre = map->Centre(cell);
    ASSERT_FLOAT_EQ(centre.x, 10.5f);  // 7.5 + (1 + 2) / 2 cells of width 2
    ASSERT_FLOAT_EQ(centre.y, -3.0f);  // -3 + (1 - 2 + 1) / 2 cells of height 1
    // Inside cell (1, -2) of the doubled grid, though outside a diamond of the academy's size.
    const Vec3 within{centre.x + 0.7f, centre.y + 0.1f, 0};

    // The camera's bounds start at the centre of its start cell.
    auto* camera = scenes.Find<Game::Core::Camera::CameraController>();
    // The start position in the settings is the cell (1, -2), so the first bound must come out at
    // (10.5, -3) on this grid.
    EXPECT_FLOAT_EQ(camera->Points()[0].x, centre.x);
    EXPECT_FLOAT_EQ(camera->Points()[0].y, centre.y);

    // A tap there clicks the cell's listener, and the next cell's centre does not.
    auto* input = scenes.Find<InteractionTests::FakeInputManager>();
    int clicks = 0;
    auto clicked = scenes.Find<Game::Core::Clickable::CellClickListener>()->OnClick().Connect([&] { ++clicks; });
    // The first point is 0.7 and 0.1 off the centre. For cells of 2 by 1 that is 0.7 / 1 + 0.1 /
    // 0.5 = 0.9, within the diamond's limit of 1; for cells of 1 by 0.5 it would be 1.8, well
    // outside.
    for (const Vec3 at : {within, map->Centre({2, -2, 0})}) {
        input->world = at;
        // Press and release at the same place make a tap. The frames after it give the click time
        // to reach its listener.
        input->clickStarted.Raise();
        input->clickRelease.Raise();
        app.StepFrames(2);
    }
    // One click from two taps: the first hit the cell and the second, in the neighbouring cell,
    // did not.
    EXPECT_EQ(clicks, 1);

    // A student standing there walks its next leg from that cell.
    FakeStudent& s = Spawn(3, StudentState::MovingToStation);
    // Uses the point of the first tap, so the loop's look-up is tried off the centre as well. The
    // leg must start from (1, -2), the same cell that the click found.
    s.position = within;
    s.destinations.Enqueue({2, 0, 0});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"path.FindPath 3 (1,-2)->(2,0)"}));
}

}  // namespace
