// The day clock (its day, HasDayPassed and the real-time NewDay countdown) and the region's
// progress over starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Components/DateManager.h"
#include "Game/Components/RegionManager.h"
#include "Game/Core/Data/GameRegion.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/RegisterTypes.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameProvider.h"

namespace PersistenceTests {
namespace {

using Engine::Core::DateTime;
using Engine::Core::DateTimeKind;
using Engine::Core::LogCapture;
using Engine::Core::LogLevel;
using Game::Abstraction::RegionState;
using Game::Components::DateManager;
using Game::Components::RegionManager;
namespace Station = Game::Abstraction::Station;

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

class FakeState final : public Station::IStudentStationState {
public:
    bool completed = false;
    const Framework::Abstraction::IIdentifier& Identifier() const override { return id; }
    Engine::Core::Event<>& StateChanged() override { return changed; }
    Engine::Core::Event<IStudentStationState*>& StationUnlocked() override { return unlocked; }
    Engine::Core::Event<IStudentStationState*>& StationCompleted() override { return done; }
    Engine::Core::Event<int32_t>& SeatUnlocked() override { return seat; }
    Engine::Core::Event<float, int32_t>& ProcessingTimeChanged() override { return time; }
    bool TryUnlockSeat() override { return false; }
    bool TryUpgradeProcessingTime(int32_t) override { return false; }
    float GetProcessingTime(int32_t, bool) override { return 0; }
    int32_t GetProcessingTimeUpgradeLevel(int32_t) override { return 0; }
    bool IsProcessingTimeMaxLevel(int32_t) override { return false; }
    bool DidStudentPass() override { return true; }
    Station::IStudentStationData* BaseData() const override { return nullptr; }
    int32_t UnlockedSeats() const override { return 1; }
    int32_t SuccessChance() const override { return 100; }
    uint64_t RewardAmount() const override { return 0; }
    Game::Abstraction::IResource* RewardResource() const override { return nullptr; }
    bool IsUnlocked() const override { return true; }
    Station::IStudentStationSettings* Settings() const override { return nullptr; }
    Station::IStudentStationPathSettings* PathSettings() const override { return nullptr; }
    const std::vector<Station::IStudentSeatInfo*>& SeatInfo() const override { return seats; }
    bool IsQueueFull() const override { return false; }
    int32_t Index() const override { return 0; }
    bool IsMainRoom() const override { return true; }
    float Xp() const override { return 0; }
    bool IsStationCompleted() const override { return completed; }

private:
    Framework::Core::Identifier id{"station"};
    Engine::Core::Event<> changed;
    Engine::Core::Event<IStudentStationState*> unlocked, done;
    Engine::Core::Event<int32_t> seat;
    Engine::Core::Event<float, int32_t> time;
    std::vector<Station::IStudentSeatInfo*> seats;
};

class FakeStation final : public Station::IStudentStation {
public:
    FakeState state;
    Engine::Core::Event<>& Initialized() override { return initialized; }
    Engine::Core::Event<IStudentStation*, Game::Abstraction::Student::IStudent*>& StudentFinished() override {
        return finished;
    }
    Engine::Core::Event<>& StudentEnteredQueue() override { return entered; }
    void DoWork() override {}
    void EnqueueStudent(Game::Abstraction::Student::IStudent*) override {}
    void MoveToStation(Game::Abstraction::Student::IStudent*) override {}
    const std::string& Name() const override { return name; }
    Station::IStudentStationState* State() const override { return const_cast<FakeState*>(&state); }
    Engine::Core::Vec3Int StationEntrance() const override { return {}; }
    const std::vector<Engine::Core::Vec3Int>& PathToQueuePosition() const override { return path; }
    Engine::Core::Vec3 WorldPosition() const override { return {}; }

private:
    std::string name = "station";
    Engine::Core::Event<> initialized, entered;
    Engine::Core::Event<IStudentStation*, Game::Abstraction::Student::IStudent*> finished;
    std::vector<Engine::Core::Vec3Int> path;
};

class FakeStationManager final : public Framework::Core::BaseComponent<Station::IStudentStationManager>,
                                 public Station::IStudentStationManager {
public:
    std::vector<FakeStation> stations = std::vector<FakeStation>(3);
    std::vector<Station::IStudentStation*> main, side;
    FakeStationManager() {
        main = {&stations[0], &stations[1]};
        side = {&stations[2]};
    }
    void Complete(size_t i) {
        stations[i].state.completed = true;
        completed.Raise(&stations[i].state);
    }
    Engine::Core::Event<Station::IStudentStationState*>& StationCompleted() override { return completed; }
    Engine::Core::Event<Station::IStudentStation*, Game::Abstraction::Student::IStudent*>& StudentFinished() override {
        return finished;
    }
    Engine::Core::Event<Game::Abstraction::Student::IStudent*>& StudentLeaveAcademy() override { return left; }
    Engine::Core::Routine Initialize() override { return {}; }
    void AssignStationToStudent(Game::Abstraction::Student::IStudent*) override {}
    void RestoreStudent(Game::Abstraction::Student::IStudent*) override {}
    void MoveStudentToStation(Game::Abstraction::Student::IStudent*) override {}
    Station::IStudentStation* GetStation(const std::string&) override { return nullptr; }
    bool TryGetStation(const std::string&, Station::IStudentStation*&) override { return false; }
    bool TryGetStation(const Framework::Abstraction::IIdentifier&, Station::IStudentStation*&) override {
        return false;
    }
    void LeaveAcademy(Game::Abstraction::Student::IStudent*, Game::Abstraction::Student::StudentSubState,
                      std::span<const Engine::Core::Vec3Int>) override {}
    void AddStationModification(Station::StationModificationType, Game::Abstraction::IStatModification*) override {}
    const std::vector<Station::IStudentStation*>& MainStations() const override { return main; }
    const std::vector<Station::IStudentStation*>& SideStations() const override { return side; }

private:
    Engine::Core::Event<Station::IStudentStationState*> completed;
    Engine::Core::Event<Station::IStudentStation*, Game::Abstraction::Student::IStudent*> finished;
    Engine::Core::Event<Game::Abstraction::Student::IStudent*> left;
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
