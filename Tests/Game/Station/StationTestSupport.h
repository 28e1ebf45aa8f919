#pragma once
// A small academy for the station tests: a classroom (main room 0, two seats, one queue), an
// exam (main room 1, one seat) and a lab (a side room with a queue per seat), the station
// manager, the lazy students with their slap, and the income statistics. The services the
// stations use but do not own are the shared stand-ins; a test may edit the asset and scene
// documents before the scene is built. Students are made by the test and walk by Arrive.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IMapProgression.h"
#include "Game/Core.UI/ShellFakes.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Game/Station/LazyStudentHelper.h"
#include "Game/Station/SlapController.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/State/ProcessingStationState.h"
#include "Game/Station/StationDirections.h"
#include "Game/Station/Statistics/StudentStationStatistics.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Student/Student.h"
#include "Game/Student/StudentTestSupport.h"

namespace StationTests {

using Game::Abstraction::Student::StudentState;
using Game::Abstraction::Student::StudentSubState;
using Json = nlohmann::json;

// The map's level as the test sets it; 0 until then, as before the map's restore.
class FakeMapProgression final : public Framework::Core::BaseComponent<Game::Abstraction::IMapProgression>,
                                 public Game::Abstraction::IMapProgression {
public:
    // Offers the level to the visitor under this key. The scene document gives no value for it, so
    // the member's 0 stands.
    template <class V>
    void Fields(V& v) {
        v("progression", progression);
    }
    // Set does not raise this event; it raises the change event alone.
    Engine::Core::Event<uint32_t>& DataLoaded() override { return dataLoaded; }
    Engine::Core::Event<uint32_t>& MapProgressionChanged() override { return changed; }
    uint32_t Progression() const override { return progression; }
    // The level is stored before the event is raised, so a listener that reads Progression()
    // instead of the argument sees the new value. The event is raised even when the level stays
    // the same.
    void Set(uint32_t level) {
        progression = level;
        changed.Raise(level);
    }
    uint32_t progression = 0;

private:
    Engine::Core::Event<uint32_t> dataLoaded, changed;
};

// Has to run before a scene is loaded, because the scene document names its components by these
// strings. The registry is one instance for the whole process, and this function runs again for
// each world a test builds.
inline void RegisterStationFakes() {
    StudentTests::RegisterFakes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    // The first argument must match the "type" written in StationScene letter for letter; a change
    // to one needs the same change in the other.
    r.RegisterComponent<FakeMapProgression>("StationFakeMapProgression");
    r.RegisterComponent<ShellTest::FakeCamera>("StationFakeCamera");
    r.RegisterComponent<InteractionTests::FakeUiManager>("StationFakeUiManager");
    r.RegisterComponent<InteractionTests::FakeAudioManager>("StationFakeAudio");
}

// Class: 10 s lessons (the time table takes 1 s off per level), tuition 10 gold plus 25 per
// academy rank, seats at (5, 5) and (5, 7), a queue of 3 from (4, 0) along -x. Exam: 5 s,
// expels failures, promotes to the Cadet type (rank 2). Lab: a side room, 4 / 6 / 8 s per seat,
// one queue of 2 per seat in front of each seat.
inline Json StationAssets() {
    // Each call parses a new document, so a test's edits stay within its own world. Entries refer
    // to each other by "name", such as "stationSettings": "ClassRules", and the tests look entries
    // up by name before editing them, so renaming one means following all its uses. Many expected
    // numbers in the tests come straight from these costs and bonuses.
    return Json::parse(R"({"assets": [
  {"type": "GameplayData", "name": "Tuning", "teacherMaxLevel": 3},
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "ResourceData", "name": "Points", "identifier": "points", "resourceName": "Points"},
  {"type": "ResourceData", "name": "Coins", "identifier": "coins", "resourceName": "Coins"},
  {"type": "ResourceData", "name": "Fragments", "identifier": "fragments", "resourceName": "Fragments"},
  {"type": "StudentTypeData", "name": "Cadet", "identifier": "cadet", "stateName": "Cadet", "rank": 2,
   "haveRewards": false},
  {"type": "StudentTypeData", "name": "Handler", "identifier": "handler", "stateName": "Handler", "rank": 3,
   "haveRewards": false},
  {"type": "StudentStationSettings", "name": "ClassRules", "progressStudentRankOnSuccess": true,
   "startSuccessRate": 100, "maxSeatCount": 2, "queueType": "Single", "maxQueueLength": 3,
   "processingTime": [{"time": 10}]},
  {"type": "StudentStationSettings", "name": "ExamRules", "kickStudentOnFail": true,
   "progressStudentRankOnSuccess": true, "startSuccessRate": 50, "maxSeatCount": 1, "queueType": "Single",
   "maxQueueLength": 2, "processingTime": [{"time": 5}]},
  {"type": "StudentStationSettings", "name": "LabRules", "startSuccessRate": 100, "maxSeatCount": 3,
   "queueType": "PerSeat", "maxQueueLength": 2, "processingTime": [{"time": 4}, {"time": 6}, {"time": 8}],
   "processingTimePerSeat": true},
  {"type": "StationBooster", "name": "Booster", "cost": 300, "resource": "Gold", "rewardBonus": 50,
   "classSuccessRateBonus": 4},
  {"type": "TeacherTemplate", "name": "Teacher", "resource": "Coins", "cost": 100, "costStep": 50,
   "fragmentResource": "Fragments", "fragmentCost": 5, "fragmentCostStep": 2, "levels": [
     {"type": "ClassSuccessChance", "baseValue": 3, "valuePerLevel": 1},
     {"type": "ExamSuccessRate", "baseValue": 6, "valuePerLevel": 2}]},
  {"type": "ClassroomData", "name": "Class", "identifier": "class", "stationName": "Class", "unlockedByDefault": true,
   "rewardAmount": 10, "rewardResource": "Gold", "stationSettings": "ClassRules",
   "seatSettings": {"type": "Custom", "seatsPositions": [[5, 5], [5, 7]]},
   "queueSettings": {"orientation": "Horizontal", "queueStart": [4, 0]},
   "pathSettings": {"stationExitPath": [[9, 9]], "queueExitPath": [[4, 1]],
                    "pathToSeats": [{"path": [[5, 3], [5, 4]]}, {"path": [[5, 6]]}]},
   "seatUnlock": {"costResource": "Gold", "pointResource": "Points", "levels": [{"cost": 0}, {"cost": 200, "pointBonus": 7}]},
   "academyRankUpgrade": {"bonusRewardPerLevel": 25},
   "processingTimeUpgrade": {"costResource": "Gold", "pointResource": "Points", "processingTimeUpgrade": -1,
                             "levels": [{"cost": 10}, {"cost": 20, "pointRequirement": 5}, {"cost": 30, "pointBonus": 2}]},
   "classUpgrade": {"costResource": "Gold", "pointsResource": "Points", "majorLevelBreakpoint": 10,
     "classLevels": [
       {"baseCost": 100, "baseCostStep": 20, "minorLevelRewardBonus": 1, "majorCost": 1000, "rewardBonus": 5,
        "pointsBonus": 9, "examSuccessRateBonus": 2, "classSuccessRatePenalty": -10, "upgradeName": "Desks"},
       {"baseCost": 500, "baseCostStep": 50, "minorLevelRewardBonus": 2, "majorCost": 5000, "rewardBonus": 6,
        "pointRequirement": 40, "pointsBonus": 11, "examSuccessRateBonus": 3, "upgradeName": "Boards"}],
     "passiveUpgrades": [{"name": "Quiet"}]},
   "booster": "Booster", "teacher": "Teacher"},
  {"type": "ExamStationData", "name": "Exam", "identifier": "exam", "stationName": "Exam", "unlockedByDefault": true,
   "rewardAmount": 40, "rewardResource": "Gold", "stationSettings": "ExamRules",
   "seatSettings": {"type": "Custom", "seatsPositions": [[15, 5]]},
   "queueSettings": {"orientation": "Vertical", "queueStart": [14, 0]},
   "pathSettings": {"stationExitPath": [[19, 9]], "customGiveUpExitPath": true, "giveUpExitPath": [[18, 0]]},
   "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 500}]},
   "processingTimeUpgrades": [{"costResource": "Gold", "processingTimeUpgrade": -1, "levels": [{"cost": 5}]}],
   "examUpgrade": {"costResource": "Gold", "initialExp": 1,
                   "levels": [{"upgradeCost": 50, "experienceBonus": 2}, {"upgradeCost": 60, "experienceBonus": 3}]},
   "studentTypes": [{"studentType": "Cadet", "relatedClasses": ["Class"], "baseSuccessChance": 10}]},
  {"type": "ProcessingStationData", "name": "Lab", "identifier": "lab", "stationName": "Lab", "unlockedByDefault": true,
   "rewardAmount": 0, "stationSettings": "LabRules",
   "seatSettings": {"type": "Custom", "seatsPositions": [[25, 5], [27, 5], [29, 5]]},
   "queueSettings": {"orientation": "Vertical", "offsetFromSeat": -2, "queueEntrance": [27, 0], "reverseDirection": true},
   "pathSettings": {"stationExitPath": [[29, 9]]},
   "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 1}, {"cost": 2}, {"cost": 3}]},
   "processingTimeUpgrades": [
     {"costResource": "Gold", "processingTimeUpgrade": -1, "levels": [{"cost": 1}]},
     {"costResource": "Gold", "processingTimeUpgrade": -2, "levels": [{"cost": 1}, {"cost": 1}]},
     {"costResource": "Gold", "processingTimeUpgrade": -3, "levels": [{"cost": 1}]}]},
  {"type": "AnimatorController", "name": "SlapClip", "states": [
     {"name": "Slap", "clip": {"length": 0.5, "events": [{"time": 0.25, "function": "OnSlap"},
                                                        {"time": 0.5, "function": "OnFinished"}]}}]}
]})");
}

// References have the form object#component, so "Class#ClassroomState" is the state that sits on
// the object "Class". The order of studentStations gives the main rooms their indices: the
// classroom is 0 and the exam 1, which is also the midExamIndex. The lab is listed under sideRooms
// and is the one destination of all three side paths.
inline Json StationScene() {
    return Json::parse(R"({"name": "Stations", "objects": [
  {"name": "Services", "components": [
    {"type": "SceneController"}, {"type": "GameDatabase", "gameplayData": "Tuning"},
    {"type": "StudentFakeBank"}, {"type": "StudentFakeSaveGame"},
    {"type": "StudentFakeGameManager", "listen": false, "patience": 0}, {"type": "StudentFakeStudentManager"},
    {"type": "StationFakeMapProgression"}, {"type": "StationFakeCamera"}, {"type": "StationFakeUiManager"},
    {"type": "StationFakeAudio"}]},
  {"name": "Class", "components": [{"type": "ClassroomState", "stationData": "Class"},
                                   {"type": "StudentStation", "state": "Class#ClassroomState"}]},
  {"name": "Exam", "components": [{"type": "ExamStationState", "stationData": "Exam"},
                                  {"type": "StudentStation", "state": "Exam#ExamStationState"}]},
  {"name": "Lab", "components": [{"type": "ProcessingStationState", "stationData": "Lab"},
                                 {"type": "StudentStation", "state": "Lab#ProcessingStationState"}]},
  {"name": "Stations", "components": [{"type": "StudentStationManager",
     "studentStations": ["Class#StudentStation", "Exam#StudentStation"], "sideRooms": ["Lab#StudentStation"],
     "midExamIndex": 1,
     "sideStationPaths": {
       "passedMidExam": {"prePath": [[30, 30]], "paths": [{"destinations": [{"station": "Lab"}]}]},
       "failedAfterMidExam": {"prePath": [[31, 31]], "paths": [{"destinations": [{"station": "Lab"}]}]},
       "passedFinalExam": {"prePath": [[32, 32]], "paths": [{"destinations": [{"station": "Lab"}]}]}}}]},
  {"name": "Slap", "components": [{"type": "Animator", "controller": "SlapClip"}, {"type": "SlapController"}]},
  {"name": "Lazy", "components": [{"type": "LazyStudentHelper", "slap": "Slap#SlapController"}]},
  {"name": "Income", "components": [{"type": "StudentStationStatistics"}]}
]})");
}

// Owns the application, the asset database and the students. The other pointers lead to components
// of the adopted scene, which are not the world's to delete and must not be used after it is gone.
class StationWorld {
public:
    using Edit = std::function<void(Json& assets, Json& scene)>;

    // The random source is seeded unless a test scripts its draws.
    explicit StationWorld(const Edit& edit = {}, std::unique_ptr<Engine::Core::IRandom> random = {})
        : app(Options(std::move(random))) {
        // First of all, because the loader can create only component types that the registry
        // knows.
        RegisterStationFakes();
        Json assetsJson = StationAssets();
        Json sceneJson = StationScene();
        // The default argument is an empty function, and calling one throws. The edit comes before
        // both documents are turned into text, since later changes to them would have no effect.
        if (edit) edit(assetsJson, sceneJson);
        // The assets come before the scene: the loader below is built on this database and finds
        // the stations' data in it.
        assets = CoreTests::LoadAssets(assetsJson.dump());
        Engine::Assets::SceneLoader loader(*assets, {});
        // The application takes the scene over, so the pointers collected below stay valid after
        // the local loader is gone.
        app.AdoptScene(loader.LoadText(app, sceneJson.dump(), "Stations.json"));
        scene = app.CurrentScene();
        manager = scene->FindFirst<Game::Station::StudentStationManager>();
        bank = scene->FindFirst<StudentTests::FakeBank>();
        save = scene->FindFirst<StudentTests::FakeSaveGame>();
        game = scene->FindFirst<StudentTests::FakeGameManager>();
        map = scene->FindFirst<FakeMapProgression>();
        camera = scene->FindFirst<ShellTest::FakeCamera>();
        ui = scene->FindFirst<InteractionTests::FakeUiManager>();
        lazy = scene->FindFirst<Game::Station::LazyStudentHelper>();
        slap = scene->FindFirst<Game::Station::SlapController>(true);  // hidden until it plays
        statistics = scene->FindFirst<Game::Station::Statistics::StudentStationStatistics>();
        classroom = scene->FindFirst<Game::Station::State::ClassroomState>();
        exam = scene->FindFirst<Game::Station::State::ExamStationState>();
        lab = scene->FindFirst<Game::Station::State::ProcessingStationState>();
        // A bare component on an object of its own. It exists so that Initialize has something to
        // start a routine on without borrowing one of the components under test.
        driver = &scene->CreateObject("Driver").AddComponent<Framework::Core::BaseComponent<>>();
    }

    // The manager's start-up (one station a frame), then, unless told otherwise, the game's
    // GameInitialized.
    void Initialize(bool startGame = true) {
        bool done = false;
        // The lambda takes its values as parameters instead of capturing them. Parameters are
        // copied into the coroutine's frame, while captures live in the lambda object, a temporary
        // that is gone after this statement, long before the routine resumes.
        driver->StartRoutine([](StationWorld* w, bool* d) -> Engine::Core::Routine {
            co_await w->manager->Initialize();
            *d = true;
        }(this, &done));
        // Stops as soon as the routine reports its end, so no extra frames pass. The limit of ten
        // leaves room for three stations at one a frame and keeps a start-up that hangs from
        // blocking the run.
        for (int i = 0; i < 10 && !done; ++i) app.StepFrames(1);
        // Records a failure without leaving the function, so a test goes on after a start-up that
        // did not finish and may show further failures that stem from it.
        EXPECT_TRUE(done);
        // Raised after the manager is done, so listeners find the stations ready. A test that
        // wants to act between the two steps passes false and raises the event itself.
        if (startGame) game->GameInitialized().Raise();
    }

    Game::Station::StudentStationBase* Station(const std::string& name) const {
        // Gives null when the manager's answer is null or is not a StudentStationBase, so a wrong
        // name shows up at the first use of the result.
        return dynamic_cast<Game::Station::StudentStationBase*>(manager->GetStation(name));
    }

    // A student of the academy (owned by the world), free and standing at the origin.
    Game::Student::Student& NewStudent(uint32_t rank = 0) {
        auto s =
            std::make_unique<Game::Student::Student>(nextId++, std::make_unique<Game::Station::StationDirections>());
        s->SetRank(rank);
        s->SetState(StudentState::Free);
        students.push_back(std::move(s));
        return *students.back();
    }

    // The student routed by the manager, walked to the entrance and enqueued, then standing at
    // its place in the queue.
    void Queue(Game::Abstraction::Student::IStudent& s) {
        // Two legs in a fixed order: the manager routes the student, Arrive uses up those
        // destinations, then the assignment puts it in the queue and the second Arrive takes it to
        // its place. Without the first Arrive the student would not yet stand at the entrance when
        // it is assigned.
        manager->MoveStudentToStation(&s);
        Arrive(s);
        manager->AssignStationToStudent(&s);
        Arrive(s);
    }
    // ... then handed to a free seat in the next frame and standing on it.
    void SeatStudent(Game::Abstraction::Student::IStudent& s) {
        // The frame in between runs the stations' work, which gives the free seat to the student;
        // the last Arrive puts it there. The lesson itself has not started yet: that takes another
        // Tick. The call also uses 0.1 seconds of game time.
        Queue(s);
        Tick(0.1f);
        Arrive(s);
    }

    // The student stands still on its last destination, with none left.
    static void Arrive(Game::Abstraction::Student::IStudent& s) {
        // Starts from the current cell, so a student without destinations stays where it is.
        // Otherwise the loop empties the queue and the last entry wins: from (4, 1) and then (9,
        // 9) the student ends on (9, 9), without touching the cells in between.
        Engine::Core::Vec3Int cell = s.Path()->CurrentCell().cellId;
        while (s.DestinationQueue()->Count() > 0) cell = s.DestinationQueue()->Dequeue();
        PlaceAt(s, cell);
    }
    static void PlaceAt(Game::Abstraction::Student::IStudent& s, Engine::Core::Vec3Int cell,
                        Game::Abstraction::CellFloor floor = Game::Abstraction::CellFloor::FirstFloor) {
        // The same cell is handed over twice below, with empty lists after it, so the student is
        // at rest on it and not on the way between two cells. The state is loaded directly and no
        // frames pass.
        const Game::Abstraction::MapCell at(cell, {}, true, floor, true, 0);
        s.Path()->LoadState(at, at, {}, {}, 0, true);
    }
    static std::vector<Engine::Core::Vec3Int> Destinations(Game::Abstraction::Student::IStudent& s) {
        return s.DestinationQueue()->ToArray();
    }

    // Frames of exactly `delta` seconds of game time, each followed by every station's work,
    // as the game loop runs them.
    void Tick(float delta, int frames = 1) {
        // Each round advances the application first and runs the stations after it, main rooms
        // before side rooms, so the stations see what routines and timers did in that frame.
        for (int i = 0; i < frames; ++i) {
            // The step is always a third of a second of real time and the scale makes up the
            // difference: for a delta of 0.1 the scale is 0.3, and 0.3 * 1/3 = 0.1 seconds of game
            // time.
            app.SetTimeScale(delta * 3);
            app.Step(1.0 / 3.0);
            for (auto* s : manager->MainStations()) s->DoWork();
            for (auto* s : manager->SideStations()) s->DoWork();
        }
        // Set back so that frames stepped in another way, such as those of Initialize, run at
        // normal speed again.
        app.SetTimeScale(1);
    }

    // Game time without the stations' work (routines and timers only).
    void Wait(float delta, int frames = 1) {
        // The same arithmetic as in Tick. As DoWork is not called here, any step that depends on
        // it, such as giving out a seat, waits until the next Tick.
        for (int i = 0; i < frames; ++i) {
            app.SetTimeScale(delta * 3);
            app.Step(1.0 / 3.0);
        }
        app.SetTimeScale(1);
    }

    // The saved record of a station as JSON, and a record written in its place.
    Json Record(const std::string& id) const { return Json::parse(save->records.at(id)); }
    // Replaces the stored text or adds it when the id is new. No event is raised, so a station
    // that has already read its record is not told; write the record before the station loads it.
    void SetRecord(const std::string& id, const Json& record) { save->records[id] = record.dump(); }

    // Declared first and therefore built first, from the options that carry the random source. The
    // constructor's body needs it to adopt the scene and to create the driver.
    Engine::Core::Application app;
    // Held for the whole life of the world, since tests ask it for assets and compare their
    // addresses with those the stations hold.
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    Engine::Core::Scene* scene = nullptr;
    Game::Station::StudentStationManager* manager = nullptr;
    StudentTests::FakeBank* bank = nullptr;
    StudentTests::FakeSaveGame* save = nullptr;
    StudentTests::FakeGameManager* game = nullptr;
    FakeMapProgression* map = nullptr;
    ShellTest::FakeCamera* camera = nullptr;
    InteractionTests::FakeUiManager* ui = nullptr;
    Game::Station::LazyStudentHelper* lazy = nullptr;
    Game::Station::SlapController* slap = nullptr;
    Game::Station::Statistics::StudentStationStatistics* statistics = nullptr;
    Game::Station::State::ClassroomState* classroom = nullptr;
    Game::Station::State::ExamStationState* exam = nullptr;
    Game::Station::State::ProcessingStationState* lab = nullptr;
    Framework::Core::BaseComponent<>* driver = nullptr;
    // Holds pointers instead of students so that references given out by NewStudent survive the
    // vector's growth.
    std::vector<std::unique_ptr<Game::Student::Student>> students;

private:
    // Static because it runs in the constructor's initializer list, while the other members do not
    // exist yet. The source is moved in, as it has one owner; an empty pointer leaves the choice
    // to the application.
    static Engine::Core::Application::Options Options(std::unique_ptr<Engine::Core::IRandom> random) {
        Engine::Core::Application::Options o;
        o.random = std::move(random);
        return o;
    }
    int32_t nextId = 1;
};

// The 24-bit step of the scripted source that makes an integer draw in [0, span) come out as r.
inline uint32_t WholeStep(int32_t r, int32_t span) {
    // Needs 0 <= r < span, as the loop has no other end. The division gives the first step that
    // can reach r, rounded down, so it may be one too low: for r = 40 and span = 101 it starts at
    // 6644441, which still yields 39, and goes on to 6644442, which yields 40.
    for (uint64_t step = (static_cast<uint64_t>(r) << 24) / static_cast<uint64_t>(span);; ++step) {
        // The step fills the upper 24 bits of a 32-bit draw. Multiplied by the span, the upper
        // half of the 64-bit product is the number drawn and the lower half the remainder.
        const uint64_t m = (step << 8) * static_cast<uint64_t>(span);
        // A lower half smaller than the span is passed over, because a draw that maps without bias
        // may reject such values and draw again, which would use up the script. For r = 0 and span
        // = 101 step 0 has a lower half of 0 and is skipped; step 1 gives 256 * 101 = 25856 and is
        // taken.
        if (static_cast<int32_t>(m >> 32) == r && static_cast<uint32_t>(m) >= static_cast<uint32_t>(span))
            return static_cast<uint32_t>(step);
    }
}

}  // namespace StationTests
