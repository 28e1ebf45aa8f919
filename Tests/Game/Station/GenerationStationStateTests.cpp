// The generation tracks: the tuition they add, their purchases with the point gate and the
// station's reason, completion, and the save record of the levels.
#include <gtest/gtest.h>

#include "Game/Station/SideRoomTestSupport.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/StudentStationBase.h"

namespace {

using Game::Station::State::AdvancedGenerationStationState;
using Game::Station::State::GenerationStationState;
using SideRoomTests::SideRoomWorld;

// Builds a world and starts the station named Generation before the test body runs. The pointers
// are borrowed from that world, so they last only as long as the room. The two resources serve as
// keys into the bank's balances, which the tests fill themselves.
struct GenerationRoom : SideRoomWorld {
    GenerationRoom() {
        state = Find<GenerationStationState>("Generation");
        Find<Game::Station::StudentStation>("Generation")->Initialize(0, false);
        gold = Resource("Gold");
        points = Resource("Points");
    }
    GenerationStationState* state = nullptr;
    Game::Abstraction::IResource* gold = nullptr;
    Game::Abstraction::IResource* points = nullptr;
};

TEST(GenerationStationState, TheFirstLevelOfTheFirstTrackIsInTheTuitionFromTheStart) {
    GenerationRoom room;
    // 5 comes from the station itself and 10 from track 0, which stands at level 1 without a
    // purchase. Later totals are the same sum: 5 + 60 = 65 with track 0 at its last level, and 5 +
    // 60 + 10 = 75 with both tracks there.
    EXPECT_EQ(room.state->RewardAmount(), 5u + 10u);
    EXPECT_EQ(room.state->Upgrade(0)->Reward(), 10u);
    EXPECT_EQ(room.state->Upgrade(1)->Reward(), 0u);
    EXPECT_EQ(room.state->GetUpgradeLevel(0), 1);
    // The room has tracks 0 and 1. An index on either side of them reads as level 0, and track 2
    // cannot be bought.
    for (int32_t outside : {-1, 2}) EXPECT_EQ(room.state->GetUpgradeLevel(outside), 0) << outside;
    EXPECT_FALSE(room.state->TryLevelUp(2));
}

TEST(GenerationStationState, BuyingATrackChargesWithTheStationsLevelUpReasonAndAddsItsTuition) {
    GenerationRoom room;
    room.bank->balances[room.gold] = 100;
    int changed = 0;
    auto c = room.state->UpgradeLevelChanged().Connect([&] { ++changed; });
    ASSERT_TRUE(room.state->TryLevelUp(0));
    ASSERT_TRUE(room.state->TryLevelUp(0));
    // Track 0 goes from level 1 to 3 in two purchases. The refused third one raises no event and
    // writes no transaction, so the counts below stay at 2 and 3.
    EXPECT_FALSE(room.state->TryLevelUp(0)) << "past the last level";
    EXPECT_TRUE(room.state->Upgrade(0)->IsMax());
    EXPECT_EQ(room.state->Upgrade(0)->Reward(), 60u);
    EXPECT_EQ(room.state->RewardAmount(), 65u);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(room.bank->balances[room.gold], 100u - 15u - 25u);
    EXPECT_EQ(room.bank->balances[room.points], 3u) << "the last level's point bonus";
    // Two gold charges, 15 and 25, and the grant of 3 points. The grant carries the same reason,
    // source and major flag as the charges.
    ASSERT_EQ(room.bank->log.size(), 3u);
    for (const auto& t : room.bank->log) {
        EXPECT_EQ(t.Reason(), "Generation Room_LevelUp");
        EXPECT_EQ(t.Source(), Game::Abstraction::TransactionSource::Core);
        EXPECT_TRUE(t.Major());
    }
}

TEST(GenerationStationState, APointGateNeedsThePointsHeldAndLeavesThem) {
    GenerationRoom room;
    room.bank->balances[room.gold] = 100;
    ASSERT_TRUE(room.state->TryLevelUp(1));
    // One point short of the 100 that the second level asks for. Points are only compared: at
    // exactly 100 the purchase goes through and all 100 remain, while gold pays 5 + 9 = 14 for the
    // two levels.
    room.bank->balances[room.points] = 99;
    const auto charges = room.bank->log.size();
    EXPECT_FALSE(room.state->TryLevelUp(1));
    EXPECT_EQ(room.bank->log.size(), charges) << "nothing is charged below the gate";
    room.bank->balances[room.points] = 100;
    EXPECT_TRUE(room.state->TryLevelUp(1));
    EXPECT_EQ(room.bank->balances[room.points], 100u);
    EXPECT_EQ(room.bank->balances[room.gold], 100u - 5u - 9u);
    EXPECT_EQ(room.state->Upgrade(1)->Reward(), 10u);
}

TEST(GenerationStationState, ARefusedChargeChangesNothing) {
    GenerationRoom room;
    // The next level costs 15, so 14 is one short. The level and the tuition of 5 + 10 may move
    // only once the charge has gone through.
    room.bank->balances[room.gold] = 14;
    EXPECT_FALSE(room.state->TryLevelUp(0));
    EXPECT_EQ(room.state->GetUpgradeLevel(0), 1);
    EXPECT_EQ(room.state->RewardAmount(), 15u);
}

TEST(GenerationStationState, SetLevelKeepsWithinTheTrack) {
    GenerationRoom room;
    // The level is clamped, not refused: 5 ends at the last level, 3, and -2 ends with nothing
    // bought and a reward of 0.
    room.state->Upgrade(0)->SetLevel(5, false);
    EXPECT_EQ(room.state->GetUpgradeLevel(0), 3);
    EXPECT_EQ(room.state->Upgrade(0)->Reward(), 60u);
    room.state->Upgrade(0)->SetLevel(-2, false);
    EXPECT_EQ(room.state->Upgrade(0)->Reward(), 0u);
}

TEST(GenerationStationState, CompletesOnceWithSeatsTimeAndEveryTrackAtTheirLast) {
    GenerationRoom room;
    room.bank->balances[room.gold] = 1000;
    room.bank->balances[room.points] = 100;
    int completed = 0;
    auto c = room.state->StationCompleted().Connect([&](auto*) { ++completed; });
    ASSERT_TRUE(room.state->TryUnlockSeat());
    ASSERT_TRUE(room.state->TryUpgradeProcessingTime(0));
    EXPECT_FLOAT_EQ(room.state->GetProcessingTime(0, false), 3);
    ASSERT_TRUE(room.state->TryLevelUp(0));
    ASSERT_TRUE(room.state->TryLevelUp(0));
    ASSERT_TRUE(room.state->TryLevelUp(1));
    // Seat, processing time and track 0 are done, and track 1 has one of its two levels.
    // Completion must come with the one purchase left and not before.
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(room.state->TryLevelUp(1));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(room.state->IsMaxLevel());
}

TEST(GenerationStationState, TrackLevelsComeBackFromTheSaveWithoutEvents) {
    std::string record;
    {
        GenerationRoom room;
        room.bank->balances[room.gold] = 100;
        ASSERT_TRUE(room.state->TryLevelUp(1));
        room.state->SaveState();
        record = room.save->records.at("Generation Room");
        EXPECT_NE(record.find("\"upgrade_1\":1"), std::string::npos) << record;
    }
    GenerationRoom room;
    // A damaged save: a level beyond the track is its last.
    room.save->records["Generation Room"] =
        R"({"name": "Generation Room", "hash": 0, "data": {"seats": 1, "upgrade_0": 7, "upgrade_1": 2}})";
    // The counter is connected before RestoreState, so an event raised by the restore would be
    // counted.
    int changed = 0;
    auto c = room.state->UpgradeLevelChanged().Connect([&] { ++changed; });
    room.state->RestoreState();
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(room.state->GetUpgradeLevel(0), 3);
    EXPECT_EQ(room.state->GetUpgradeLevel(1), 2);
    EXPECT_EQ(room.state->RewardAmount(), 5u + 60u + 10u);
    EXPECT_TRUE(room.state->IsMaxLevel());
}

// The same set-up for the Grooming station. Points play no part in its tests, so only gold is
// kept.
struct GroomingRoom : SideRoomWorld {
    GroomingRoom() {
        state = Find<AdvancedGenerationStationState>("Grooming");
        Find<Game::Station::StudentStationBase>("Grooming")->Initialize(0, false);
        gold = Resource("Gold");
    }
    AdvancedGenerationStationState* state = nullptr;
    Game::Abstraction::IResource* gold = nullptr;
};

TEST(AdvancedGenerationStationState, TheLastWanderLevelCompletesTheStation) {
    GroomingRoom room;
    room.bank->balances[room.gold] = 100;
    int completed = 0;
    float announced = 0;
    auto c = room.state->StationCompleted().Connect([&](auto*) { ++completed; });
    auto t = room.state->WanderProcessingTimeChanged().Connect([&](float time) { announced = time; });
    ASSERT_TRUE(room.state->TryUpgradeProcessingTime(0));
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(room.state->WanderProcessingTime(), 9);
    ASSERT_TRUE(room.state->TryUpgradeWanderProcessingTime());
    // The wander times are 9 and 12 and the level counts from 1, so one purchase reaches the end.
    // The refused one must not complete the station a second time.
    EXPECT_FALSE(room.state->TryUpgradeWanderProcessingTime()) << "past the table";
    EXPECT_FLOAT_EQ(room.state->WanderProcessingTime(), 12);
    EXPECT_FLOAT_EQ(announced, 12);
    EXPECT_EQ(room.state->WanderProcessingLevel(), 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(room.bank->log.back().Reason(), "Grooming Station_TimeUpgrade");
}

TEST(AdvancedGenerationStationState, TheWanderLevelComesBackFromTheSave) {
    GroomingRoom room;
    room.save->records["Grooming Station"] =
        R"({"name": "Grooming Station", "hash": 0, "data": {"seats": 1, "wander_time_level": 9, "upgrade_0": 1}})";
    room.state->RestoreState();
    EXPECT_EQ(room.state->WanderProcessingLevel(), 2) << "kept within the table";
    EXPECT_FLOAT_EQ(room.state->WanderProcessingTime(), 12);
    EXPECT_TRUE(room.state->WanderingTimeFullyUpgraded());
    room.state->SaveState();
    const auto& saved = room.save->records.at("Grooming Station");
    // The wander level must stand ahead of the tracks in the record. If its key were missing, find
    // would give npos, the largest value, and the check would fail as well.
    EXPECT_LT(saved.find("wander_time_level"), saved.find("upgrade_0")) << saved;
}

}  // namespace
