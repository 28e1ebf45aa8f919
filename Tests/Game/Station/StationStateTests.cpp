// The station state: its purchase tables, seat and processing-time purchases, the pass roll,
// the academy-rank bonus, completion, and the classroom's levels, booster, teacher and study
// time, the exam's types and experience bonus, and the processing station's seats.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Station/StationTestSupport.h"

namespace {

using namespace StationTests;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::ModificationType;
using Game::Abstraction::TransactionSource;
using Game::Core::Stats::StatModification;

// Takes the asset's name ("Gold"), not its identifier ("gold"). The tests compare the returned
// pointer with the one held by a table row or a transaction, so it has to come from the same
// world's database.
Game::Abstraction::IResource* Resource(StationWorld& w, const char* name) {
    return w.assets->Find<Game::Core::Data::ResourceData>(name);
}

// Reads the tables straight from the loaded assets, without Initialize, because they do not depend
// on a station's state. Levels on both sides of the rows are asked too, which fixes what a failed
// lookup gives: false, with cost 0 and no resource in the record.
TEST(StationTables, LevelOneIsTheBaseOfTimeAndExperienceTablesAndTheFirstSeatPurchase) {
    StationWorld w;
    const auto& seats = w.classroom->FullData()->SeatUnlock();
    const auto& times = w.classroom->FullData()->ProcessingTimeUpgrade();
    const auto& exam = w.exam->FullData()->ExamUpgrade();
    struct Case {
        int32_t level;
        bool seat;
        uint32_t seatCost;
        bool time;
        uint32_t timeCost;
        bool xp;
        uint32_t xpCost;
    };
    // Seat level L is row L - 1; time and experience level L is row L - 2.
    for (const Case c : {Case{0, false, 0, false, 0, false, 0}, Case{1, true, 0, false, 0, false, 0},
                         Case{2, true, 200, true, 10, true, 50}, Case{3, false, 0, true, 20, true, 60},
                         Case{4, false, 0, true, 30, false, 0}, Case{5, false, 0, false, 0, false, 0}}) {
        // Declared inside the loop so that every case starts from a default record. A record
        // shared by the cases would still hold the previous row after a failed lookup, and the
        // checks for 0 and null would mean nothing.
        Game::Station::Progression::SeatUnlockLevel seat;
        EXPECT_EQ(seats.TryGetLevelData(c.level, seat), c.seat) << c.level;
        EXPECT_EQ(seat.cost, c.seatCost) << c.level;
        EXPECT_EQ(seat.CostResource, c.seat ? Resource(w, "Gold") : nullptr) << c.level;
        Game::Station::Progression::ProcessingTimeLevel time;
        EXPECT_EQ(times.TryGetUpgradeLevel(c.level, time), c.time) << c.level;
        EXPECT_EQ(time.cost, c.timeCost) << c.level;
        // The change per level belongs to the table as a whole, so the three rows that exist all
        // report -1 and a missing row reports the default 0.
        EXPECT_EQ(time.UpgradeAmount, c.time ? -1.0f : 0.0f) << c.level;
        Game::Station::Progression::ExamLevel xp;
        EXPECT_EQ(exam.TryGetUpgradeLevel(c.level, xp), c.xp) << c.level;
        EXPECT_EQ(xp.upgradeCost, c.xpCost) << c.level;
    }
    // The highest level is the number of rows plus one, because level 1 has no row: three time
    // rows give 4, two exam rows give 3.
    EXPECT_EQ(times.GetMaxUpgradeLevel(), 4);
    EXPECT_EQ(exam.GetMaxUpgradeLevel(), 3);
    // The total change up to a level counts only the rows the table holds.
    EXPECT_EQ(times.GetTotalUpgradeForLevel(1), 0.0f);
    // Level 3 adds the rows of levels 2 and 3, so -1 and -1 make -2. Level 9 lies past the table
    // and stops at its three rows, -3.
    EXPECT_EQ(times.GetTotalUpgradeForLevel(3), -2.0f);
    EXPECT_EQ(times.GetTotalUpgradeForLevel(9), -3.0f);
    // A station whose first seat is free does not count for map progress; one that charges does.
    EXPECT_FALSE(w.classroom->FullData()->ContributeToMapProgress());
    // The first seat row of the exam costs 500, that of the classroom costs 0.
    EXPECT_TRUE(w.exam->FullData()->ContributeToMapProgress());
}

// Follows one purchase through the bank's log: the charge is written first and the credit of the
// row's point bonus second. A further attempt at the maximum must leave the log at those two
// entries.
TEST(StationSeats, ASeatPurchaseChargesCreditsItsPointsAndStopsAtTheLastSeat) {
    StationWorld w;
    w.Initialize();
    std::vector<int32_t> unlocked;
    w.classroom->SeatUnlocked().Subscribe([&](int32_t n) { unlocked.push_back(n); });
    // Unlocked by default with one seat: the next purchase is the table's level 2.
    ASSERT_TRUE(w.classroom->TryUnlockSeat());
    ASSERT_EQ(w.bank->log.size(), 2u);
    EXPECT_EQ(w.bank->log[0].Value(), 200u);
    EXPECT_EQ(w.bank->log[0].Type(), BankTransactionType::Charge);
    EXPECT_EQ(w.bank->log[0].Source(), TransactionSource::Core);
    EXPECT_EQ(w.bank->log[0].Reason(), "Class_SeatUpgrade");
    EXPECT_TRUE(w.bank->log[0].Major());
    EXPECT_EQ(w.bank->log[1].Resource(), Resource(w, "Points"));
    EXPECT_EQ(w.bank->log[1].Value(), 7u);
    EXPECT_EQ(w.bank->log[1].Type(), BankTransactionType::Credit);
    // The event carries the new number of unlocked seats, not the index of the seat bought: 2
    // here, while the seat itself is index 1.
    EXPECT_EQ(unlocked, std::vector<int32_t>{2});
    EXPECT_TRUE(w.classroom->SeatsFullyUpgraded());
    EXPECT_TRUE(w.classroom->Seat(1)->Enabled());
    // At the maximum nothing is looked up or charged.
    EXPECT_FALSE(w.classroom->TryUnlockSeat());
    EXPECT_EQ(w.bank->log.size(), 2u);
}

// The lab is edited to start locked and to gain two seats a purchase, so one test covers the
// refused charge, the unlocking of the station by its first seat, and the cap at three seats.
TEST(StationSeats, ARefusedChargeChangesNothingAndAMultiplierNeverPassesTheMaximum) {
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Lab") {
                a["unlockedByDefault"] = false;
                a["seatSettings"]["seatMultiplier"] = 2;
            }
    });
    w.Initialize();
    // Created after Initialize, so the warning looked for below belongs to the refused purchase
    // and not to the start-up.
    Engine::Core::LogCapture log;
    w.bank->accept = false;
    EXPECT_FALSE(w.lab->TryUnlockSeat());
    EXPECT_FALSE(w.lab->IsUnlocked());
    EXPECT_EQ(w.lab->UnlockedSeats(), 0);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "Not enough Gold to unlock seat number 1"));
    w.bank->accept = true;
    std::vector<std::string> events;
    // Subscribed after the refusal, so the list holds the events of the two accepted purchases
    // alone. It also fixes their order: the station is unlocked before its seats are reported.
    w.lab->StationUnlocked().Subscribe([&](auto*) { events.push_back("unlocked"); });
    w.lab->SeatUnlocked().Subscribe([&](int32_t n) { events.push_back("seats " + std::to_string(n)); });
    ASSERT_TRUE(w.lab->TryUnlockSeat());
    ASSERT_TRUE(w.lab->TryUnlockSeat());
    // Two seats a purchase, three at most: the second purchase stops at three.
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked", "seats 2", "seats 3"}));
    // Starting from 0 the counts run 2, then 3: the second purchase would reach 4 and is held at
    // the maximum of 3.
    EXPECT_EQ(w.lab->UnlockedSeats(), 3);
    EXPECT_TRUE(w.lab->SeatsFullyUpgraded());
    // Only the seat at count - 1 is enabled by a purchase.
    EXPECT_FALSE(w.lab->Seat(0)->Enabled());
    // The first purchase ends at a count of 2 and enables index 1, the second ends at 3 and
    // enables index 2. Index 0 is never the last seat of a purchase here.
    EXPECT_TRUE(w.lab->Seat(1)->Enabled());
    EXPECT_TRUE(w.lab->Seat(2)->Enabled());
    EXPECT_FALSE(w.lab->TryUnlockSeat());
}

// The table has three rows, so the level climbs from 1 to 4. The reduction of 12 seconds edited
// into the classroom is longer than its 10 second lesson, which brings out the negative time
// below.
TEST(StationProcessingTime, LevelsAreBoughtFromTheTableWithItsPointGateUpToItsLastRow) {
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Class") a["processingTimeReduction"] = 12;
    });
    w.Initialize();
    std::vector<std::pair<float, int32_t>> changes;
    w.classroom->ProcessingTimeChanged().Subscribe([&](float t, int32_t slot) { changes.emplace_back(t, slot); });
    // One slot shared by every seat: seat 3 reads and buys slot 0.
    ASSERT_TRUE(w.classroom->TryUpgradeProcessingTime(3));
    // 10 seconds less 1 for the first row. With false as the second argument the reduction is left
    // out; with true it is 9 - 12 = -3.
    EXPECT_EQ(w.classroom->GetProcessingTime(0, false), 9.0f);
    // Asked through seat 1 although seat 3 made the purchase: the level is shared as well as the
    // time, and it counts from 1, so one purchase gives 2.
    EXPECT_EQ(w.classroom->GetProcessingTimeUpgradeLevel(1), 2);
    // The reduction is taken off even below zero.
    EXPECT_EQ(w.classroom->GetProcessingTime(3, true), -3.0f);
    EXPECT_EQ(w.bank->log.back().Reason(), "Class_TimeUpgrade");
    EXPECT_TRUE(w.bank->log.back().Major());
    // Level 3 wants 5 points: refused without a charge until the bank holds them.
    const size_t charged = w.bank->log.size();
    // The row for level 3 has a point requirement of 5. The requirement is a gate and not a price,
    // and it is checked before the bank is asked to charge, so the log must not grow.
    EXPECT_FALSE(w.classroom->TryUpgradeProcessingTime(0));
    EXPECT_EQ(w.bank->log.size(), charged);
    // Exactly the required number, which shows that holding as many points as the row asks for is
    // enough.
    w.bank->Set(Resource(w, "Points"), 5);
    ASSERT_TRUE(w.classroom->TryUpgradeProcessingTime(0));
    ASSERT_TRUE(w.classroom->TryUpgradeProcessingTime(0));
    // Level 4 is the last row. As all seats share slot 0, that one slot at its maximum also makes
    // the whole station's time fully upgraded.
    EXPECT_TRUE(w.classroom->IsProcessingTimeMaxLevel(0));
    EXPECT_TRUE(w.classroom->ProcessingTimeFullyUpgraded());
    EXPECT_EQ(w.bank->log.back().Value(), 2u);  // the last row's point bonus
    // All three changes name slot 0, also the one bought through seat 3, and the times are those
    // without the reduction: 9, 8 and 7 rather than -3, -4 and -5.
    EXPECT_EQ(changes, (std::vector<std::pair<float, int32_t>>{{9, 0}, {8, 0}, {7, 0}}));
    // Level 5 does not exist: nothing is charged.
    const size_t all = w.bank->log.size();
    EXPECT_FALSE(w.classroom->TryUpgradeProcessingTime(0));
    EXPECT_EQ(w.bank->log.size(), all);
}

// Gives the exam two tables with clearly different costs, so the amount charged tells which table
// was read. The seat's index picks the table, while the level that picks the row is shared.
TEST(StationProcessingTime, AnExamChargesFromTheTableAtTheSeatsIndexForItsOneSharedTime) {
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Exam") {
                a["processingTimeUpgrades"] = Json::parse(R"([
                  {"costResource": "Gold", "processingTimeUpgrade": -1, "levels": [{"cost": 5}, {"cost": 6}]},
                  {"costResource": "Gold", "processingTimeUpgrade": -2, "levels": [{"cost": 70}, {"cost": 80}]}])");
            }
    });
    w.Initialize();
    // The exam has a single seat, yet index 1 is accepted here, because the index serves to choose
    // a table.
    ASSERT_TRUE(w.exam->TryUpgradeProcessingTime(1));
    EXPECT_EQ(w.bank->log.back().Value(), 70u) << "table 1's second level, not table 0's";
    EXPECT_EQ(w.bank->log.back().Reason(), "Exam_TimeUpgrade");
    // One time and one level for every seat.
    EXPECT_EQ(w.exam->GetProcessingTime(0, false), 3.0f);
    // The change comes from the chosen table too: 5 seconds less table 1's 2 gives 3, and both
    // indices read the same value.
    EXPECT_EQ(w.exam->GetProcessingTime(1, false), 3.0f);
    EXPECT_EQ(w.exam->GetProcessingTimeUpgradeLevel(1), 2);
    // The shared level is 2 after the first purchase, so this one asks table 0 for level 3, its
    // second row, and pays 6 although nothing was bought from table 0 before.
    ASSERT_TRUE(w.exam->TryUpgradeProcessingTime(0));
    EXPECT_EQ(w.bank->log.back().Value(), 6u) << "table 0 at the shared level 3";
    // There is no third table, and the exam throws for such an index. The lab answers false in the
    // same situation, so callers cannot treat the two alike.
    EXPECT_THROW(w.exam->TryUpgradeProcessingTime(2), std::out_of_range);
}

// Steers the chance with one modifier and the roll with scripted draws. The cases sit on both
// sides of the limit: a roll equal to the chance passes, so a chance of 0 still passes on a roll
// of 0, and it takes -1 to fail there.
TEST(StationPassRoll, AWholeNumberFrom0To100AtMostTheChancePasses) {
    auto random = std::make_unique<CoreTests::ScriptedRandom>(std::initializer_list<uint32_t>{});
    // Ownership of the source moves into the world on the next line, so this raw pointer is what
    // the test keeps for adding rolls later. It is valid as long as the world lives.
    auto* script = random.get();
    StationWorld w({}, std::move(random));
    w.Initialize();
    StatModification chance("chance", ModificationType::Add, 0);
    w.classroom->AddSuccessChanceModifier(&chance);
    struct Case {
        int32_t successChance;
        int32_t roll;
        bool passes;
    };
    for (const Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{40, 40, true}, Case{40, 41, false},
                         Case{100, 100, true}, Case{150, 100, true}, Case{-1, 0, false}}) {
        // The modifier is added to the starting 100, so a wanted chance of 40 needs -60 and one of
        // 150 needs +50. The same object stays registered and its value alone changes from case to
        // case.
        chance.SetValue(static_cast<float>(c.successChance - 100));  // the classroom starts at 100
        // Compared before the roll because the chance is not clamped: 150 and -1 must come out as
        // they are for the last two cases to test anything.
        ASSERT_EQ(w.classroom->SuccessChance(), c.successChance);
        // The span is 101 because both 0 and 100 can be rolled.
        script->Push(WholeStep(c.roll, 101));
        EXPECT_EQ(w.classroom->DidStudentPass(), c.passes) << c.successChance << " " << c.roll;
    }
}

// The bonus is 25 gold for each rank above the first, added to the base of 10. The level is
// unsigned, so subtracting one from level 0 would give a huge number unless levels below one count
// as one.
TEST(StationAcademyRank, TheBonusFollowsTheMapLevelAndTreatsALevelBelowOneAsOne) {
    StationWorld w;
    w.Initialize();
    // The map is not restored yet (level 0): no bonus, and no wrap-around.
    EXPECT_EQ(w.classroom->RewardAmount(), 10u);
    w.map->Set(1);
    EXPECT_EQ(w.classroom->RewardAmount(), 10u);
    w.map->Set(4);
    // Level 4 is three ranks above the first: 10 + 3 * 25 = 85.
    EXPECT_EQ(w.classroom->RewardAmount(), 85u);
    w.map->Set(0);
    // Back at the base after the level falls, so the bonus is worked out from the current level
    // and not added up with each change.
    EXPECT_EQ(w.classroom->RewardAmount(), 10u);
    // A station without a bonus per rank does not follow the map.
    EXPECT_EQ(w.exam->RewardAmount(), 40u);
}

// Seats and times are bought in a mixed order to show that completion depends on both being
// finished, whichever purchase comes last.
TEST(StationCompletion, TheLastPurchaseRaisesStationCompletedOnce) {
    StationWorld w;
    w.Initialize();
    int completed = 0;
    // Listens on the manager and not on the lab, so the test also covers the passing on of the
    // station's own event with the right state.
    w.manager->StationCompleted().Subscribe([&](auto* state) {
        EXPECT_EQ(state, w.lab);
        ++completed;
    });
    // The lab completes with three seats and every seat's time at its table's last level.
    ASSERT_TRUE(w.lab->TryUpgradeProcessingTime(0));
    ASSERT_TRUE(w.lab->TryUnlockSeat());
    ASSERT_TRUE(w.lab->TryUnlockSeat());
    ASSERT_TRUE(w.lab->TryUpgradeProcessingTime(1));
    ASSERT_TRUE(w.lab->TryUpgradeProcessingTime(2));
    // All three seats are open and the times of seats 0 and 2 are at their last level, but seat 1
    // stands at level 2 of 3, so the station is not complete.
    EXPECT_EQ(completed, 0);
    // Seat 1's table has two rows; its second level completes the station.
    ASSERT_TRUE(w.lab->TryUpgradeProcessingTime(1));
    EXPECT_EQ(completed, 1);
    // A refused purchase on a finished station must not raise the event a second time.
    EXPECT_FALSE(w.lab->TryUpgradeProcessingTime(1));
    EXPECT_EQ(completed, 1);
    // Each seat kept its own time: 4 - 1, 6 - 2 - 2, 8 - 3.
    EXPECT_EQ(w.lab->GetProcessingTime(0, false), 3.0f);
    EXPECT_EQ(w.lab->GetProcessingTime(1, false), 2.0f);
    EXPECT_EQ(w.lab->GetProcessingTime(2, false), 5.0f);
    // Reading a table clamps the index, so 10 gives the last of the three tables. Buying does not
    // clamp: index 3 is refused on the next line.
    EXPECT_EQ(w.lab->GetProcessingTimeUpgrade(10), &w.lab->FullData()->ProcessingTimeUpgrades()[2]);
    EXPECT_FALSE(w.lab->TryUpgradeProcessingTime(3));  // no table for a fourth seat
}

// Each block is 10 levels long and there are two, hence 20. A minor level costs the block's base
// plus its step for each level before it in the block: level 4 is 100 + 3 * 20 = 160. The block's
// last level takes the separate major cost and carries the points.
TEST(ClassroomLevels, LevelsRunInBlocksWithAMajorLevelAtTheEndOfEach) {
    StationWorld w;
    const auto& table = w.classroom->FullData()->ClassUpgrade();
    EXPECT_EQ(table.TotalLevel(), 20);
    struct Case {
        int32_t level;
        uint64_t cost;
        bool major;
        int32_t minor;
        int32_t start;
        uint64_t points;
    };
    for (const Case c : {Case{1, 100, false, 1, 1, 0}, Case{4, 160, false, 4, 1, 0}, Case{10, 1000, true, 10, 1, 9},
                         Case{11, 500, false, 1, 11, 0}, Case{20, 5000, true, 10, 11, 11}}) {
        Game::Station::Progression::ClassLevel level;
        // The name passed in becomes the front part of the transaction's reason, as in
        // "Class_LevelUp" below.
        ASSERT_TRUE(table.TryGetLevelData(c.level, "Class", level)) << c.level;
        EXPECT_EQ(level.purchaseTransaction.Value(), c.cost) << c.level;
        EXPECT_EQ(level.purchaseTransaction.Reason(), "Class_LevelUp");
        EXPECT_EQ(level.isMajor, c.major) << c.level;
        EXPECT_EQ(level.minorLevel, c.minor) << c.level;
        // The level at which the block begins, counted over the whole table: 1 for levels 1 to 10
        // and 11 for levels 11 to 20.
        EXPECT_EQ(level.levelStart, c.start) << c.level;
        EXPECT_EQ(level.pointsTransaction.Value(), c.points) << c.level;
    }
    Engine::Core::LogCapture log;
    Game::Station::Progression::ClassLevel none;
    EXPECT_FALSE(table.TryGetLevelData(21, "Class", none));
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "The max level for the class is 20, requested level 21"));
}

TEST(ClassroomLevels, BuyingLevelsAddsTuitionAndAtTheMajorLevelItsBonusesAndEvents) {
    StationWorld w;
    w.Initialize();
    std::vector<std::string> events;
    w.classroom->LevelChanged().Subscribe(
        [&](int32_t level, bool major) { events.push_back(std::to_string(level) + (major ? " major" : "")); });
    w.classroom->SuccessChangeReduces().Subscribe([&] { events.push_back("reduces"); });
    w.classroom->PassiveUpgradeUnlocked().Subscribe(
        [&](int32_t i, const auto& p) { events.push_back("passive " + std::to_string(i) + " " + p.name); });
    // The classroom starts at level 1, so nine purchases reach level 10, the end of the first
    // block.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(w.classroom->TryLevelUp());
    EXPECT_EQ(w.classroom->Level(), 10);
    EXPECT_EQ(w.classroom->MajorLevel(), 1);
    // Levels 2 to 9 are minor (+1 tuition each); level 10 is major: +5 tuition, exam bonus 2,
    // success chance -10, and the points credit.
    EXPECT_EQ(w.classroom->RewardAmount(), 10u + 8u + 5u);
    EXPECT_EQ(w.classroom->ExamSuccessRateBonus(), 2);
    EXPECT_EQ(w.classroom->SuccessChance(), 90);
    EXPECT_EQ(w.classroom->PassiveUpgradeIndex(), 0);
    // Guards the iterator arithmetic below, which would run in front of the list if fewer than
    // three events had come.
    ASSERT_GE(events.size(), 3u);
    // At a major level the passive upgrade and the reduced chance are reported first and the level
    // change last, so a listener to LevelChanged comes after both.
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"passive 0 Quiet", "reduces", "10 major"}));
    // The credit of the block's 9 points follows the charge of 1000, which makes it the newest
    // entry.
    EXPECT_EQ(w.bank->log.back().Value(), 9u);
    EXPECT_EQ(w.bank->log.back().Type(), BankTransactionType::Credit);
    // Level 11 belongs to the second block, which wants 40 points before any charge.
    const size_t charged = w.bank->log.size();
    EXPECT_FALSE(w.classroom->TryLevelUp());
    EXPECT_EQ(w.bank->log.size(), charged);
    w.bank->Set(Resource(w, "Points"), 40);
    EXPECT_TRUE(w.classroom->TryLevelUp());
    EXPECT_EQ(w.bank->log.back().Value(), 500u);
}

// Booster and teacher add to the same figures, so the later expectations include what was bought
// before. The order of the purchases matters to the numbers.
TEST(ClassroomBoosterAndTeacher, TheyRaiseTuitionAndSuccessAndAreBoughtOnce) {
    StationWorld w;
    w.Initialize();
    int boosted = 0;
    w.classroom->BoosterUnlocked().Subscribe([&] { ++boosted; });
    ASSERT_TRUE(w.classroom->TryAddBooster());
    EXPECT_EQ(w.bank->log.back().Reason(), "Class_BoosterUnlock");
    EXPECT_EQ(w.bank->log.back().Value(), 300u);
    EXPECT_EQ(w.classroom->RewardAmount(), 15u);  // +50 %
    // The asset calls this value classSuccessRateBonus, but it goes into the exam bonus. The
    // classroom's own chance does not get it, as the 103 below shows.
    EXPECT_EQ(w.classroom->ExamSuccessRateBonus(), 4);
    Engine::Core::LogCapture log;
    EXPECT_FALSE(w.classroom->TryAddBooster());
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "Booster is already unlocked."));
    EXPECT_EQ(boosted, 1);

    // The teacher: hired with one all-or-nothing batch of coins and fragments.
    std::vector<bool> hired;
    w.classroom->TeacherUnlocked().Subscribe([&](bool atStart) { hired.push_back(atStart); });
    w.bank->accept = false;
    EXPECT_FALSE(w.classroom->TryUpgradeTeacher());
    EXPECT_FALSE(w.classroom->IsTeacherUnlocked());
    w.bank->accept = true;
    // Emptied so that entries 0 and 1 are the coins and the fragments of the hiring batch.
    w.bank->log.clear();
    ASSERT_TRUE(w.classroom->TryUpgradeTeacher());
    ASSERT_EQ(w.bank->log.size(), 2u);
    EXPECT_EQ(w.bank->log[0].Value(), 100u);
    EXPECT_EQ(w.bank->log[1].Value(), 5u);
    EXPECT_EQ(w.bank->log[1].Reason(), "Class_TeacherUpgrade");
    // The flag is false for a teacher hired during play. The event belongs to the hiring alone:
    // two more upgrades leave the list at one entry.
    EXPECT_EQ(hired, std::vector<bool>{false});
    EXPECT_EQ(w.classroom->SuccessChance(), 103);       // class success 3 at level 1
    EXPECT_EQ(w.classroom->ExamSuccessRateBonus(), 4);  // the second attribute starts at level 2
    w.bank->log.clear();
    ASSERT_TRUE(w.classroom->TryUpgradeTeacher());
    // Level 2 costs cost + step and fragments + their step.
    EXPECT_EQ(w.bank->log[0].Value(), 150u);
    EXPECT_EQ(w.bank->log[1].Value(), 7u);
    // The class attribute grows by 1 a level, from 3 to 4, on top of the starting 100.
    EXPECT_EQ(w.classroom->SuccessChance(), 104);
    // The booster's 4 plus the exam attribute's base value of 6. Level 2 is that attribute's first
    // level, so its step of 2 is not added yet.
    EXPECT_EQ(w.classroom->ExamSuccessRateBonus(), 10);
    ASSERT_TRUE(w.classroom->TryUpgradeTeacher());
    // Level 3 is the limit set by teacherMaxLevel in the gameplay data, not by the number of
    // entries in the teacher's level list.
    EXPECT_TRUE(w.classroom->Teacher()->IsMaxLevel());
    EXPECT_FALSE(w.classroom->TryUpgradeTeacher());
    EXPECT_EQ(hired.size(), 1u);
}

TEST(ClassroomStudyTime, StudyTimeScalesTheLessonAtSeatingAndNeverGoesBelowATenth) {
    StationWorld w;
    w.Initialize();
    StatModification shorter("study", ModificationType::Multiply, -0.25f);
    w.manager->AddStationModification(Game::Abstraction::Station::StationModificationType::StudyTime, &shorter);
    // Not the success chance.
    EXPECT_EQ(w.classroom->SuccessChance(), 100);
    EXPECT_EQ(w.classroom->GetSeatProcessingTime(0), 7.5f);
    auto& s = w.NewStudent(0);
    float started = 0;
    w.classroom->Seat(0)->StudentStarted().Subscribe([&](auto*, float time, float) { started = time; });
    w.SeatStudent(s);
    // SeatStudent ends with the student placed on the seat. It takes one more round of the
    // station's work for the lesson to start and the event to arrive.
    w.Tick(0.1f);
    EXPECT_EQ(started, 7.5f);
    // The exam is not a classroom.
    EXPECT_EQ(w.exam->GetSeatProcessingTime(0), 5.0f);
    StatModification much("more", ModificationType::Multiply, -2);
    w.manager->AddStationModification(Game::Abstraction::Station::StationModificationType::StudyTime, &much);
    // With -2 added to -0.25 the factor would be negative. It is held at a tenth, so the 10 second
    // lesson lasts 1 second.
    EXPECT_FLOAT_EQ(w.classroom->GetSeatProcessingTime(0), 1.0f);
}

TEST(ExamTypes, ATypesChanceIsItsBasePlusTheExamsPlusItsClassroomsExamBonus) {
    StationWorld w;
    w.Initialize();
    ASSERT_EQ(w.exam->StudentTypes().size(), 1u);
    const auto& cadet = *w.exam->StudentTypes()[0];
    EXPECT_EQ(cadet.Rank(), 2);
    // 10 from the type and 50 from the exam. The related classroom has no exam bonus yet; its
    // booster then adds 4.
    EXPECT_EQ(cadet.SuccessRate(), 60);
    // The classroom's booster adds its exam bonus at once.
    ASSERT_TRUE(w.classroom->TryAddBooster());
    EXPECT_EQ(cadet.SuccessRate(), 64);
    EXPECT_EQ(w.exam->GetStudentTypeSuccessChance(7), 64);  // one type answers for every rank
    // The first type's rank stands before any roll.
    EXPECT_EQ(w.exam->NextEvolutionRank(), 2);
    EXPECT_EQ(w.exam->GetNextRank(0), 2u);
}

// The exam's own rate is overridden with 0 and the types name no classrooms, so their chances are
// exactly 30 and 50 and the limits of the roll can be read off directly.
TEST(ExamTypes, WithSeveralTypesOneRollChoosesBothThePassAndTheType) {
    auto random = std::make_unique<CoreTests::ScriptedRandom>(std::initializer_list<uint32_t>{});
    auto* script = random.get();
    StationWorld w(
        [](Json& assets, Json&) {
            for (auto& a : assets["assets"])
                if (a["name"] == "Exam") {
                    // Without this flag the 0 below would be ignored and the settings' 50 would be
                    // added to both types.
                    a["overrideSuccessRate"] = true;
                    a["startSuccessRate"] = 0;
                    a["studentTypes"] = Json::parse(R"([{"studentType": "Cadet", "baseSuccessChance": 30},
                                                        {"studentType": "Handler", "baseSuccessChance": 50}])");
                }
        },
        std::move(random));
    w.Initialize();
    struct Case {
        int32_t roll;
        bool passes;
        int32_t rank;
    };
    // r from 0 to 200: up to 30 the first type, 31 to 80 the second, above that a fail that
    // keeps the last rank.
    for (const Case c : {Case{0, true, 2}, Case{30, true, 2}, Case{31, true, 3}, Case{80, true, 3}, Case{81, false, 3},
                         Case{200, false, 3}, Case{12, true, 2}}) {
        script->Push(WholeStep(c.roll, 201));
        // The roll happens in this call, which also stores the rank, so NextEvolutionRank has to
        // be read after it.
        EXPECT_EQ(w.exam->DidStudentPass(), c.passes) << c.roll;
        EXPECT_EQ(w.exam->NextEvolutionRank(), c.rank) << c.roll;
    }
    // With several types the rank selects the type: 3 is the Handler with 50, and a rank that no
    // type has gives 0. An exam with one type gives its chance whatever the rank.
    EXPECT_EQ(w.exam->GetStudentTypeSuccessChance(3), 50);
    EXPECT_EQ(w.exam->GetStudentTypeSuccessChance(5), 0);
}

TEST(ExamExperience, TheBonusIsChargedByTheExamAndItsLastLevelCanComplete) {
    StationWorld w;
    w.Initialize();
    int completed = 0;
    std::vector<int32_t> levels;
    w.exam->StationCompleted().Subscribe([&](auto*) { ++completed; });
    w.exam->XpLevelChanged().Subscribe([&](int32_t l) { levels.push_back(l); });
    EXPECT_EQ(w.exam->Xp(), 1.0f);
    w.bank->accept = false;
    // A refused charge leaves the level at 1, so the accepted attempt below buys level 2 and not
    // level 3.
    EXPECT_FALSE(w.exam->TryUpgradeExperienceBonus(true));
    EXPECT_EQ(w.exam->ExperienceBonusLevel(), 1);
    w.bank->accept = true;
    ASSERT_TRUE(w.exam->TryUpgradeExperienceBonus(true));
    const auto& t = w.bank->log.back();
    EXPECT_EQ(t.Value(), 50u);
    // Experience purchases carry "Exam_UpgradeTime" and time purchases "Exam_TimeUpgrade". The two
    // differ in word order alone, so they are easily mixed up when the log is searched.
    EXPECT_EQ(t.Reason(), "Exam_UpgradeTime");
    EXPECT_EQ(t.Type(), BankTransactionType::Charge);
    EXPECT_TRUE(t.Major());
    // The initial experience of 1 plus the first row's bonus of 2.
    EXPECT_EQ(w.exam->Xp(), 3.0f);
    // Its one seat came unlocked; with its time at the last level the last experience level
    // completes it.
    ASSERT_TRUE(w.exam->TryUpgradeProcessingTime(0));
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(w.exam->TryUpgradeExperienceBonus(true));
    EXPECT_EQ(levels, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(w.exam->TryUpgradeExperienceBonus(true));
}

// Works on the data alone, without Initialize. The classroom is given values without their
// override flags and the exam the same kind of values with them, so the two sets of expectations
// show the difference.
TEST(StationData, AStationsOwnValuesCountOnlyWhereItOverridesItsSettings) {
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"]) {
            if (a["name"] == "Class") {
                a["maxSeatCount"] = 5;  // not overridden: the settings' 2 stand
                a["queueLength"] = 9;
                a["startSuccessRate"] = 1;
            }
            if (a["name"] == "Exam") {
                a["overrideQueueLength"] = true;
                a["queueLength"] = 4;
                a["overrideProcessingTime"] = true;
                a["processingTime"] = Json::parse(R"([{"time": 1}, {"time": 2}])");
            }
        }
    });
    auto* classroom = w.classroom->FullData();
    EXPECT_EQ(classroom->MaxSeats(), 2);
    EXPECT_EQ(classroom->MaxQueueLength(), 3);
    EXPECT_EQ(classroom->SuccessRate(), 100);
    // The assets give no dimensions, so this is the default, as is the seat multiplier of 1 at the
    // end.
    EXPECT_EQ(classroom->StationDimensions(), (Engine::Core::Vec2Int{10, 10}));
    auto* exam = w.exam->FullData();
    EXPECT_EQ(exam->MaxQueueLength(), 4);
    // Indices are clamped into the list.
    EXPECT_EQ(exam->GetProcessingTime(7), 2.0f);
    EXPECT_EQ(exam->GetProcessingTime(-1), 1.0f);
    auto* lab = w.lab->FullData();
    // The lab overrides nothing, so its times come from the settings' list of 4, 6 and 8, and the
    // indices are clamped there in the same way.
    EXPECT_EQ(lab->GetProcessingTime(7), 8.0f);
    EXPECT_EQ(lab->GetProcessingTime(-1), 4.0f);
    EXPECT_EQ(lab->SeatMultiplier(), 1);
}

}  // namespace
