// The students in the shipped academy, moved by the game's own loop: with stand-ins for the
// stations (a free student leaves at once) and the services around the loop, students arrive at
// the enrolment's rate, walk in along the spawn path and out along the exit path, and are
// released; a save in the middle and a restore put them back onto their cells. With the shipped
// stations, students go through every room.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/World/MapFiles.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/StartupFakes.h"
#include "Game/Map/MapProgression.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/LazyStudentHelper.h"
#include "Game/Station/Visuals/StationVisualChecks.h"
#include "Game/Station/Visuals/StudentStationVisual.h"
#include "Game/Student/StudentManager.h"
#include "Game/Student/StudentSpawnIntervalManager.h"
#include "Game/Student/StudentTestSupport.h"
#include "Game/Support/FakeStoreManager.h"
#include "Game/Station/SeatBarChecks.h"

namespace {

using Game::Abstraction::Student::IStudent;

// The shared store under a type of its own, registered as "LoopFakeStore".
class FakeStore final : public GameTestSupport::FakeStoreManager {};

// The game scene with stand-ins for the services around the loop: for the stations too (a free
// student leaves at once), or the shipped stations.
std::string SceneText(bool shippedStations) {
    return std::string(R"({"name": "Game", "objects": [
  {"name": "SceneController", "components": [{"type": "SceneController"}]},
  {"name": "GameDatabase", "components": [
    {"type": "GameDatabase", "gameplayData": "GameplayData", "resourceDatabase": {"resources": ["Resource.Gold"]}},
    {"type": "RewardValue", "goldResource": "Resource.Gold"}]},
  {"name": "Stand-ins", "components": [
    {"type": "FakeAnalytics"}, {"type": "FakeDateManager"}, {"type": "FakeAudio"}, {"type": "FakeDoggyBank"},
    {"type": "FakeUiManager"}, {"type": "FakeClickables"}, {"type": "FakeSaveGame"}, {"type": "FakeBank"},
    )") + (shippedStations ? "" : R"({"type": "StudentFakeStationManager"}, )") + R"({"type": "LoopFakeStore"}]},
  {"name": "Ads", "components": [{"type": "AdManager"}]},
  {"include": "Parts/World.json"},
  )" + (shippedStations ? R"({"include": "Parts/Stations.Game.json"}, {"include": "Parts/StationVisuals.Game.json"},
  {"include": "Parts/FinalExam.Game.json"}, {"include": "Parts/Effects.Game.json"},
  {"name": "PoolManager", "components": [{"type": "PoolManager"}]},)" : "") + R"(
  {"name": "GameManager", "components": [{"type": "GameManager"}]}
]})";
}

// The game scene, started as the game starts it.
struct Academy {
    Academy() {
        StartupTests::RegisterFakes();
        StudentTests::RegisterFakes();
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<FakeStore>("LoopFakeStore");
        assets.LoadGameData(std::filesystem::path(ACADEMY_SOURCE_DATA));
        assets.Resolve();
        Engine::World::MapFiles::Of(app).Configure(ACADEMY_SOURCE_DATA, &assets);
    }
    void Start(const std::map<std::string, std::string>& records = {}, bool shippedStations = false) {
        Engine::Assets::SceneLoader loader(assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        auto scene = loader.LoadText(app, SceneText(shippedStations), "Scenes/Game.json");
        scene->FindFirst<StartupTests::FakeSaveGame>(true)->records = records;
        app.AdoptScene(std::move(scene));
        game = app.CurrentScene()->FindFirst<Game::Core::GameManager>();
        students = app.CurrentScene()->FindFirst<Game::Student::StudentManager>();
        save = app.CurrentScene()->FindFirst<StartupTests::FakeSaveGame>();
        bool initialized = false;
        game->GameInitialized().Subscribe([&] { initialized = true; });
        for (int i = 0; i < 60 && !initialized; ++i) app.StepFrames(1);
        ASSERT_TRUE(initialized) << app.QuitMessage();
    }
    void Seconds(double s) { app.StepFrames(static_cast<int>(s * 60)); }

    Engine::Core::Application app;
    Engine::Assets::AssetDatabase assets;
    Game::Core::GameManager* game = nullptr;
    Game::Student::StudentManager* students = nullptr;
    StartupTests::FakeSaveGame* save = nullptr;
};

TEST(GameLoop, StudentsWalkInAndOutOfTheAcademy) {
    Academy academy;
    academy.Start();
    int released = 0;
    academy.students->StudentReleased().Subscribe([&](IStudent* s) {
        EXPECT_EQ(s->Path()->CurrentCell().cellId, Engine::Core::Vec3Int(-11, -8, 0));
        ++released;
    });
    const float interval =
        academy.app.CurrentScene()->FindFirst<Game::Student::StudentSpawnIntervalManager>()->StudentSpawnInterval();
    ASSERT_GT(interval, 1);
    academy.Seconds(120);
    // One student an interval (and a frame), each walking for well under a minute.
    const int arrived = released + static_cast<int>(academy.game->Students().size());
    EXPECT_NEAR(arrived, 1 + static_cast<int>(120 / (interval + 1.0f / 60)), 1);
    EXPECT_GE(released, arrived - 8);
    EXPECT_GT(released, 0);
}

TEST(GameLoop, ASaveInTheMiddleBringsTheStudentsBackOntoTheirCells) {
    std::map<std::string, std::string> records;
    std::vector<std::pair<Engine::Core::Vec3Int, Engine::Core::Vec3>> before;
    {
        Academy academy;
        academy.Start();
        academy.Seconds(40);
        ASSERT_GE(academy.game->Students().size(), 2u);
        for (IStudent* s : academy.game->Students())
            before.emplace_back(s->Path()->CurrentCell().cellId, s->Position());
        academy.save->SaveAll();
        records = academy.save->records;
    }
    Academy academy;
    academy.Start(records);
    std::vector<std::pair<Engine::Core::Vec3Int, Engine::Core::Vec3>> after;
    for (IStudent* s : academy.game->Students()) after.emplace_back(s->Path()->CurrentCell().cellId, s->Position());
    // Restored in the order they were saved; the loop's first frame has moved them once since.
    ASSERT_GE(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].first, before[i].first);
        EXPECT_LT(Engine::Core::Vec3::Distance(after[i].second, before[i].second), 0.05f);
    }
    int released = 0;
    academy.students->StudentReleased().Subscribe([&](IStudent*) { ++released; });
    academy.students->StopSpawnRoutine();
    academy.Seconds(60);
    EXPECT_EQ(released, static_cast<int>(after.size()));
    EXPECT_TRUE(academy.game->Students().empty());
}

// With every room bought, students enrol at the desk, go through the main rooms by rank, visit
// the side rooms after the exams and leave as graduates; every room unlocked opens one more map
// level, and nothing goes wrong on the way.
TEST(GameLoop, TheShippedStationsTakeStudentsThroughEveryRoom) {
    Engine::Core::LogCapture log;
    Academy academy;
    academy.Start({}, true);
    auto* scene = academy.app.CurrentScene();
    auto* gold = academy.assets.Find<Game::Core::Data::ResourceData>("Resource.Gold");
    scene->FindFirst<StartupTests::FakeBank>()->Set(gold, 100000000);
    auto* stations = scene->FindFirst<Game::Station::StudentStationManager>();
    auto* map = scene->FindFirst<Game::Map::MapProgression>();
    ASSERT_EQ(stations->MainStations().size(), 11u);
    EXPECT_EQ(map->Progression(), 1u);
    for (size_t i = 1; i < stations->MainStations().size(); ++i)
        ASSERT_TRUE(stations->MainStations()[i]->State()->TryUnlockSeat()) << stations->MainStations()[i]->Name();
    EXPECT_EQ(map->Progression(), 11u);
    for (auto* side : stations->SideStations())
        if (!side->State()->IsUnlocked()) {
            ASSERT_TRUE(side->State()->TryUnlockSeat()) << side->Name();
        }

    std::map<std::string, int> finished;
    stations->StudentFinished().Subscribe(
        [&](Game::Abstraction::Station::IStudentStation* station, IStudent*) { ++finished[station->Name()]; });
    int graduates = 0;
    academy.students->StudentReleased().Subscribe([&](IStudent* s) { graduates += s->Rank() == 11 ? 1 : 0; });
    academy.Seconds(900);
    for (auto* station : stations->MainStations()) EXPECT_GT(finished[station->Name()], 0) << station->Name();
    for (auto* station : stations->SideStations()) EXPECT_GT(finished[station->Name()], 0) << station->Name();
    EXPECT_GT(graduates, 0);
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0);
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Warning), 0);
}

// From a save with every room and seat bought, each seat of a pictured station in a lesson shows
// a bar over it as full as the lesson.
TEST(ShippedStationPictures, EveryOccupiedSeatOfAPicturedStationShowsItsLessonsBar) {
    Engine::Core::LogCapture log;
    std::map<std::string, std::string> records;
    {
        Academy academy;
        academy.Start({}, true);
        auto* stations = academy.app.CurrentScene()->FindFirst<Game::Station::StudentStationManager>();
        auto* gold = academy.assets.Find<Game::Core::Data::ResourceData>("Resource.Gold");
        academy.app.CurrentScene()->FindFirst<StartupTests::FakeBank>()->Set(gold, 1000000000);
        for (const auto& list : {stations->MainStations(), stations->SideStations()})
            for (auto* station : list)
                while (station->State()->TryUnlockSeat()) {
                }
        academy.Seconds(300);
        academy.save->SaveAll();
        records = academy.save->records;
    }
    Academy academy;
    academy.Start(records, true);
    academy.Seconds(1);
    auto* scene = academy.app.CurrentScene();
    const auto counts = SeatBarChecks::ExpectEverySeatInALessonShowsItsBar(*scene, "a second after the restore");
    EXPECT_GT(counts.seatsInLesson + SeatBarChecks::SeatsHeldByBooths(*scene), 10) << "the bought academy is busy";
    EXPECT_TRUE(Game::Station::Visuals::CheckStationVisuals(*scene).empty());

    // The shipped slap lands on its clip's "OnSlap" and hides at "OnFinished".
    auto* slap = scene->FindFirst<Game::Station::LazyStudentHelper>()->Slap();
    ASSERT_NE(slap, nullptr);
    ASSERT_FALSE(academy.game->Students().empty());
    bool landed = false;
    slap->Play(academy.game->Students().front(), [&] { landed = true; });
    EXPECT_TRUE(slap->Object().ActiveSelf());
    academy.Seconds(0.1);
    EXPECT_FALSE(landed);
    academy.Seconds(0.6);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(slap->Object().ActiveSelf());
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
