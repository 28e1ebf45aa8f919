// The day clock (its day, HasDayPassed and the real-time NewDay countdown) and the region's
// progress over starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/Components/DateManager.h"
#include "Game/Components/RegionManager.h"
#include "Game/Core/Data/GameRegion.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/RegisterTypes.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameProvider.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationManager.h"

namespace PersistenceTests {
namespace {

using Engine::Core::DateTime;
using Engine::Core::DateTimeKind;
using Engine::Core::LogCapture;
using Engine::Core::LogLevel;
using Game::Abstraction::RegionState;
using Game::Components::DateManager;
using Game::Components::RegionManager;

DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

struct DayClock {
    World world;
    DateManager* clock = nullptr;
    int newDays = 0;
    Engine::Core::Connection counted;

    explicit DayClock(DateTime start) : world({}, nullptr, World::ClockAt(start)) {
        world.Build([&](Engine::Core::Scene& s) { clock = &world.Add<DateManager>(s, "DateManager"); });
        world.Frames(1, 0);
        counted = clock->NewDay().Connect([this] { ++newDays; });
        clock->Initialize();
    }
};

TEST(DateManagerTest, TheDayIsTheUtcDateOfTheStartAndHasDayPassedComparesTicksOnly) {
    DayClock day(Utc(2026, 3, 1, 15, 30, 0));
    EXPECT_EQ(day.clock->DayStart(), Utc(2026, 3, 1, 0, 0, 0));
    EXPECT_EQ(day.clock->DayStart().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(day.clock->DayEnd().Ticks(), Utc(2026, 3, 2, 0, 0, 0).Ticks() - 1);
    const DateTime start = day.clock->DayStart();
    EXPECT_TRUE(day.clock->HasDayPassed(start.AddTicks(-1)));
    EXPECT_FALSE(day.clock->HasDayPassed(start));
    // A local stamp with the same ticks counts the same, whatever its offset.
    EXPECT_TRUE(day.clock->HasDayPassed(start.AddTicks(-1).SpecifyKind(DateTimeKind::Local)));
    EXPECT_FALSE(day.clock->HasDayPassed(start.SpecifyKind(DateTimeKind::Unspecified)));
    EXPECT_TRUE(day.clock->DebugHasDayPassed(-16));
    EXPECT_FALSE(day.clock->DebugHasDayPassed(-15));
    // Initialising again changes nothing.
    day.world.Frames(60, 1.0);
    day.clock->Initialize();
    EXPECT_EQ(day.clock->DayStart(), start);
}

// A game started at 23:59 UTC keeps that day past midnight; NewDay comes after 86,400 + 1
// one-second waits of real time, and then the day is the date of that moment.
TEST(DateManagerTest, NewDayComesAfter86401OneSecondWaitsNotAtMidnight) {
    DayClock day(Utc(2026, 3, 1, 23, 59, 0));
    day.world.Frames(120, 1.0);
    EXPECT_EQ(day.clock->DayStart(), Utc(2026, 3, 1, 0, 0, 0));
    EXPECT_FALSE(day.clock->HasDayPassed(Utc(2026, 3, 1, 12, 0, 0)));
    day.world.Frames(86400 - 120, 1.0);
    EXPECT_EQ(day.newDays, 0);
    day.world.Frames(1, 1.0);
    EXPECT_EQ(day.newDays, 1);
    // 23:59:01 on the next day.
    EXPECT_EQ(day.clock->DayStart(), Utc(2026, 3, 2, 0, 0, 0));
    EXPECT_TRUE(day.clock->HasDayPassed(Utc(2026, 3, 1, 23, 59, 30)));
    // The next one as long after, at time scale 0 as well (real time runs on).
    day.world.app.SetTimeScale(0);
    day.world.Frames(86401, 1.0);
    EXPECT_EQ(day.newDays, 2);
}

// A stretch without frames (the game in the background) is one wait, however long.
TEST(DateManagerTest, ALongFrameCountsAsOneWait) {
    DayClock day(Utc(2026, 3, 1, 8, 0, 0));
    day.world.Frames(1, 10 * 3600.0);
    day.world.Frames(86399, 1.0);
    EXPECT_EQ(day.newDays, 0);
    day.world.Frames(1, 1.0);
    EXPECT_EQ(day.newDays, 1);
}

// ---- Region ----

// Two main stations and a side one, whose completions a test reports.
class FakeStationManager final : public GameTestSupport::FakeStationManager {
public:
    std::vector<GameTestSupport::FakeStationWithState> stations = std::vector<GameTestSupport::FakeStationWithState>(3);
    FakeStationManager() {
        mainStations = {&stations[0], &stations[1]};
        sideStations = {&stations[2]};
    }
    void Complete(size_t i) {
        stations[i].state.completed = true;
        completed.Raise(&stations[i].state);
    }
};

std::unique_ptr<Engine::Assets::AssetDatabase> Regions() {
    Game::RegisterTypes();
    auto assets = std::make_unique<Engine::Assets::AssetDatabase>();
    assets->LoadText(R"({"type": "GameRegion", "name": "Academy", "identifier": "main_academy",
                        "regionName": "Main Academy"})",
                     "regions.json");
    assets->Resolve();
    return assets;
}

// One start of the game scene's region on a player folder that outlives it.
struct RegionStart {
    std::unique_ptr<Engine::Assets::AssetDatabase> assets = Regions();
    World world;
    RegionManager* region = nullptr;
    FakeGameManager* gameManager = nullptr;
    FakeStationManager* stations = nullptr;
    Game::SaveGame::SaveGameProvider* save = nullptr;
    int changes = 0;
    Engine::Core::Connection counted;

    explicit RegionStart(std::shared_ptr<TempFolder> folder, const std::vector<size_t>& completed = {})
        : world({}, std::move(folder)) {
        world.Build([&](Engine::Core::Scene& s) {
            world.Add<Game::Platform::PlatformSdkProvider>(s, "PlatformSdk");
            save = &world.Add<Game::SaveGame::SaveGameProvider>(s, "SaveGame");
            SetField(*save, "settings", std::string("Settings/SaveGame.json"));
            gameManager = &world.Add<FakeGameManager>(s, "GameManager");
            stations = &world.Add<FakeStationManager>(s, "Stations");
            region = &world.Add<RegionManager>(s, "RegionManager");
            SetField(*region, "region", assets->Find<Game::Core::Data::GameRegion>("Academy"));
        });
        for (const size_t i : completed) stations->stations[i].state.completed = true;
        counted = region->RegionStateChanged().Connect([this] { ++changes; });
        save->Initialize("u1");
        EXPECT_TRUE(world.Run(save->LoadGame()));
        world.Frames(1);
        save->RestoreAllState();
        gameManager->GameInitialized().Raise();
    }
    void SaveAndQuit() { ASSERT_TRUE(world.Run(save->SaveGame())); }
};

TEST(RegionManagerTest, TheRegionNamesItsAssetAndItsBankRecord) {
    RegionStart start(std::make_shared<TempFolder>());
    EXPECT_EQ(start.region->RegionId().Id(), "main_academy");
    EXPECT_EQ(start.region->RegionName(), "Main Academy");
}

// A new region starts at the first GameInitialized and counts completions only from the next
// start on; then the completion that reaches the target finishes it, and nothing after that.
TEST(RegionManagerTest, ARegionStartsOnceFinishesOnTheCompletionThatReachesTheTargetAndStaysFinished) {
    auto folder = std::make_shared<TempFolder>();
    {
        RegionStart first(folder);
        EXPECT_EQ(first.region->RegionState(), RegionState::Started);
        EXPECT_EQ(first.changes, 1);
        for (size_t i = 0; i < 3; ++i) first.stations->Complete(i);
        EXPECT_EQ(first.region->RegionState(), RegionState::Started);
        EXPECT_EQ(first.changes, 1);
        first.SaveAndQuit();
    }
    {
        // All three already completed: Started until one more completion arrives.
        RegionStart second(folder, {0, 1, 2});
        EXPECT_EQ(second.changes, 0);
        EXPECT_EQ(second.region->CompletionTarget(), 3);
        EXPECT_EQ(second.region->CurrentCompleted(), 3);
        EXPECT_EQ(second.region->RegionState(), RegionState::Started);
        second.SaveAndQuit();
    }
    {
        RegionStart third(folder, {0});
        third.stations->Complete(1);
        EXPECT_EQ(third.region->RegionState(), RegionState::Started);
        third.stations->Complete(2);
        EXPECT_EQ(third.region->RegionState(), RegionState::Finished);
        EXPECT_EQ(third.changes, 1);
        third.SaveAndQuit();
    }
    RegionStart finished(folder);
    EXPECT_EQ(finished.region->RegionState(), RegionState::Finished);
    finished.stations->Complete(0);
    EXPECT_EQ(finished.changes, 0);
    EXPECT_EQ(*Game::SaveGame::SaveGameProvider::Instance()->SaveGameData().FindRecord("RegionManager"),
              R"({"state":2})");
}

TEST(RegionManagerTest, ASavedStateOutsideTheEnumerationIsLoggedAndReadAsStarted) {
    auto folder = std::make_shared<TempFolder>();
    {
        RegionStart first(folder);
        Game::SaveGame::SaveGameProvider::Instance()->SaveGameData().SetRecord("RegionManager", R"({"state":7})");
        LogCapture log;
        first.save->RestoreAllState();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the saved region state 7")) << log.Dump();
        EXPECT_EQ(first.region->RegionState(), RegionState::Started);
        // And the next GameInitialized counts the stations as for any started region.
        first.gameManager->GameInitialized().Raise();
        EXPECT_EQ(first.region->CompletionTarget(), 3);
    }
}

}  // namespace
}  // namespace PersistenceTests
