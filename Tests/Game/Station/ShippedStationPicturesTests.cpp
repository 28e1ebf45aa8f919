// The shipped academy's station pictures: from a save with every room and seat bought, each
// occupied seat of a pictured station shows a bar over it that is as full as the seat's lesson.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Log.h"
#include "Engine/World/MapFiles.h"
#include "Game/Core/GameManager.h"
#include "Game/Core/StartupFakes.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/Visuals/StudentStationVisual.h"
#include "Game/Student/StudentTestSupport.h"
#include "Game/Support/FakeStoreManager.h"

namespace {

using Game::Abstraction::Station::IStudentSeatInfo;
using Game::Abstraction::Station::SeatState;
using Game::Station::Visuals::SeatProgressionVisual;
using Game::Station::Visuals::SeatProgressionVisualPool;

class PicturesFakeStore final : public GameTestSupport::FakeStoreManager {};

// The station rooms and their pictures come from the shipped parts through the includes, while
// analytics, audio, bank, save and store are fakes named by their registered type strings.
const char* SceneText = R"({"name": "Game", "objects": [
  {"name": "SceneController", "components": [{"type": "SceneController"}]},
  {"name": "PoolManager", "components": [{"type": "PoolManager"}]},
  {"name": "GameDatabase", "components": [
    {"type": "GameDatabase", "gameplayData": "GameplayData", "resourceDatabase": {"resources": ["Resource.Gold"]}},
    {"type": "RewardValue", "goldResource": "Resource.Gold"}]},
  {"name": "Stand-ins", "components": [
    {"type": "FakeAnalytics"}, {"type": "FakeDateManager"}, {"type": "FakeAudio"}, {"type": "FakeDoggyBank"},
    {"type": "FakeUiManager"}, {"type": "FakeClickables"}, {"type": "FakeSaveGame"}, {"type": "FakeBank"},
    {"type": "PicturesFakeStore"}]},
  {"name": "Ads", "components": [{"type": "AdManager"}]},
  {"include": "Parts/World.json"},
  {"include": "Parts/Stations.Game.json"},
  {"include": "Parts/StationVisuals.Game.json"},
  {"name": "GameManager", "components": [{"type": "GameManager"}]}
]})";

struct ShippedAcademy {
    explicit ShippedAcademy(const std::map<std::string, std::string>& records = {}) {
        // Registration has to come before LoadText, which creates the components from the type
        // names in the scene text.
        StartupTests::RegisterFakes();
        StudentTests::RegisterFakes();
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<PicturesFakeStore>("PicturesFakeStore");
        assets.LoadDirectory(std::filesystem::path(ACADEMY_SOURCE_DATA) / "Assets");
        assets.Resolve();
        Engine::World::MapFiles::Of(app).Configure(ACADEMY_SOURCE_DATA, &assets);
        Engine::Assets::SceneLoader loader(assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        auto scene = loader.LoadText(app, SceneText, "Scenes/Game.json");
        // The records go in before the scene is adopted and any frame is stepped, so that startup
        // already finds them. An empty map means a fresh game.
        scene->FindFirst<StartupTests::FakeSaveGame>(true)->records = records;
        app.AdoptScene(std::move(scene));
        auto* game = app.CurrentScene()->FindFirst<Game::Core::GameManager>();
        save = app.CurrentScene()->FindFirst<StartupTests::FakeSaveGame>();
        stations = app.CurrentScene()->FindFirst<Game::Station::StudentStationManager>();
        bool initialized = false;
        game->GameInitialized().Subscribe([&] { initialized = true; });
        // Initialization is spread over frames, so it gets at most 60 of them and stops early once
        // the event fires. On a timeout the quit message is printed.
        for (int i = 0; i < 60 && !initialized; ++i) app.StepFrames(1);
        EXPECT_TRUE(initialized) << app.QuitMessage();
    }
    // Counts 60 frames to a second and drops any fraction of a frame: 240 gives 14400 frames, 0.99
    // gives 59.
    void Seconds(double s) { app.StepFrames(static_cast<int>(s * 60)); }

    Engine::Core::Application app;
    Engine::Assets::AssetDatabase assets;
    // Both pointers refer to components of the scene held by app and own nothing.
    StartupTests::FakeSaveGame* save = nullptr;
    Game::Station::StudentStationManager* stations = nullptr;
};

TEST(ShippedStationPictures, EveryOccupiedSeatOfAPicturedStationShowsItsLessonsBar) {
    // Declared ahead of both academies, so the error count at the end covers the buying run as
    // well as the restart.
    Engine::Core::LogCapture log;
    std::map<std::string, std::string> records;
    {
        ShippedAcademy academy;
        auto* gold = academy.assets.Find<Game::Core::Data::ResourceData>("Resource.Gold");
        // Enough gold that the unlock loops below are not cut short by cost; each loop ends at the
        // first refused unlock.
        academy.app.CurrentScene()->FindFirst<StartupTests::FakeBank>()->Set(gold, 1000000000);
        for (const auto& list : {academy.stations->MainStations(), academy.stations->SideStations()})
            for (auto* station : list)
                while (station->State()->TryUnlockSeat()) {
                }
        academy.Seconds(240);
        academy.save->SaveAll();
        // Copied out because the first academy, its save service included, is destroyed at the end
        // of this block.
        records = academy.save->records;
    }
    ShippedAcademy academy(records);
    academy.Seconds(1);
    auto* scene = academy.app.CurrentScene();
    std::vector<SeatProgressionVisualPool*> pools;
    scene->FindAll(pools);
    std::vector<SeatProgressionVisual*> bars;
    for (auto* pool : pools) bars.insert(bars.end(), pool->ActiveVisuals().begin(), pool->ActiveVisuals().end());
    std::vector<Game::Station::Visuals::StudentStationVisual*> visuals;
    scene->FindAll(visuals);
    ASSERT_FALSE(visuals.empty());
    int occupied = 0;
    for (auto* visual : visuals)
        for (auto* seatPicture : visual->SeatVisuals()) {
            std::vector<IStudentSeatInfo*> seats{seatPicture->SeatInfo()};
            seats.insert(seats.end(), seatPicture->SecondarySeats().begin(), seatPicture->SecondarySeats().end());
            for (auto* seat : seats) {
                // A student still seated after its lesson's end (leaving, or waiting for a way out)
                // has no bar: the bar ends by itself at the end time.
                if (seat->State() != SeatState::Occupied || seat->Progress() >= 0.98f) continue;
                ++occupied;
                const auto at = seat->WorldPosition();
                // A seat at (3, 5) needs a bar at (3, 6.2), within 0.001 on each axis; z is not
                // compared.
                const auto bar = std::find_if(bars.begin(), bars.end(), [&](SeatProgressionVisual* b) {
                    const auto p = b->GetTransform().Position();
                    return std::abs(p.x - at.x) < 1e-3 && std::abs(p.y - (at.y + 1.2f)) < 1e-3;
                });
                // Has to be an ASSERT: the checks below dereference the iterator, which must not
                // be the end.
                ASSERT_NE(bar, bars.end()) << visual->Station()->Name() << ": a seat in a lesson without a bar at "
                                           << at.x << ", " << at.y << ", progress " << seat->Progress();
                EXPECT_TRUE((*bar)->Object().ActiveInHierarchy());
                // A lesson at 0.40 accepts a bar from 0.35 to 0.45.
                EXPECT_NEAR((*bar)->Progression(), seat->Progress(), 0.05) << visual->Station()->Name();
            }
        }
    // Keeps the test from passing on empty rooms, where the loop above would check nothing; at
    // least 11 seats must have been compared.
    EXPECT_GT(occupied, 10) << "the bought academy is busy";
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
