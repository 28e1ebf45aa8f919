// Dog mess: the dog's roll, disgust and giving up, prints, the fifth tap, idle mess and the save.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Poop/MessTestSupport.h"
#include "Game/Poop/PoopManagerSaveState.h"
#include "Engine/Storage/JsonRecord.h"
#include "Engine/Core/Log.h"

namespace {

using namespace MessTests;
using Game::Poop::DogPoop;
using Game::Poop::PoopManagerSaveState;
using Step = CoreTests::ScriptedRandom;

// The scripted step of a float draw in [0, 100] at about the given value.
uint32_t RollOf(double value) { return static_cast<uint32_t>(value / 100.0 * Step::MaxStep); }

}  // namespace

// Each row enters one cell, (5, 5), with a dog whose state, chance and cool-down are set by hand
// and whose random draws are scripted. The roll makes mess when it falls under the chance, so 29
// hits and 31 misses at a chance of 30.
TEST(DogMess, TheDogsRollOnEachCellItsStudentEnters) {
    struct Case {
        const char* what;
        float chance;
        int32_t cooldown;
        bool robotOn;
        bool canPoop;
        StudentDogState dog;
        // Just as many draws as the row should use: none where the cool-down, the cell or the
        // dog's state stops the roll, one for a miss, two for a hit.
        std::vector<uint32_t> draws;  // the roll, then the kind
        bool mess;
        int32_t cooldownAfter;
        PoopType kind;
    };
    // With the robot on, the chance of 30 counts as 15, which the rolls of 15.5 and 14.5 enclose.
    // A mess sets the cool-down to 30; a miss leaves it at 0.
    const Case cases[] = {
        {"a roll under the chance makes a poop", 30, 0, false, true, StudentDogState::Active, {RollOf(29), 0}, true, 30,
         PoopType::Poop},
        {"a kind draw above one half makes a pee", 30, 0, false, true, StudentDogState::Active,
         {RollOf(10), Step::MaxStep}, true, 30, PoopType::Pee},
        {"a roll over the chance makes none", 30, 0, false, true, StudentDogState::Active, {RollOf(31)}, false, 0,
         PoopType::Poop},
        {"the robot halves the chance", 30, 0, true, true, StudentDogState::Active, {RollOf(15.5)}, false, 0,
         PoopType::Poop},
        {"under the halved chance it still makes mess", 30, 0, true, true, StudentDogState::Active, {RollOf(14.5), 0},
         true, 30, PoopType::Poop},
        {"a cool-down of 2 is lowered without a draw", 100, 2, false, true, StudentDogState::Active, {}, false, 1,
         PoopType::Poop},
        {"a cell without mess allowed", 100, 0, false, false, StudentDogState::Active, {}, false, 0, PoopType::Poop},
        {"a dog not yet active", 100, 0, false, true, StudentDogState::None, {}, false, 0, PoopType::Poop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessWorld w(0, 12);
        if (!c.canPoop) w.map->cells.at({5, 5, 0}).canPoop = false;
        // Five cleaned in the record turn the robot on, but not before RestoreState reads it, so
        // the record has to be in place first.
        if (c.robotOn) w.save->records["PoopManager"] = R"({"poopsCleaned": 5})";
        w.Finish();
        w.manager->RestoreState();
        auto& s = w.AddStudent(c.chance, c.cooldown);
        s.Dog()->LoadState(c.dog, c.chance, c.cooldown);
        Game::Abstraction::IDogPoop* told = nullptr;
        s.Dog()->Poop().Subscribe([&](Game::Abstraction::IDogPoop* p) { told = p; });
        for (auto d : c.draws) w.random->Push(d);
        w.Enter(s, {5, 5, 0});
        auto poop = w.manager->PoopAt({5, 5, 0});
        EXPECT_EQ(poop != nullptr, c.mess);
        EXPECT_EQ(s.Dog()->PoopCooldown(), c.cooldownAfter);
        if (!poop) continue;
        EXPECT_EQ(told, poop.get());
        EXPECT_EQ(poop->Type(), c.kind);
        // Made inactive: it counts once its animation activates it.
        EXPECT_FALSE(poop->IsActive());
        EXPECT_EQ(w.manager->PoopCount(), 0);
        // The counter goes up twice for one dog's mess: to 1 when it is made and to 2 when
        // SetIsActive(true) lets it count.
        EXPECT_EQ(w.manager->PoopsCreated(), 1u);
        EXPECT_TRUE(poop->AffectedStudents().Contains(s.StudentId()));
        EXPECT_FALSE(w.manager->ValidatePosition({5, 5, 0}));
        poop->SetIsActive(true);
        EXPECT_EQ(w.manager->PoopCount(), 1);
        EXPECT_EQ(w.manager->PoopsCreated(), 2u);
    }
}

// A corner counts as beside: (4, 4) touches (5, 5) only diagonally. Without the robot the levels
// go 0, 25, 25, 100, the last being 25 + 100 cut to the limit of 100; with it they go 0, 5, 5, 25.
TEST(DogMess, DisgustBesideOnceAndOnEveryStepThenGivingUp) {
    struct Case {
        const char* what;
        bool robotOn;
        int32_t beside, step;
    };
    for (const auto& c : {Case{"without the robot", false, 25, 100}, Case{"with the robot", true, 5, 20}}) {
        SCOPED_TRACE(c.what);
        MessWorld w;
        if (c.robotOn) w.save->records["PoopManager"] = R"({"poopsCleaned": 5})";
        w.Finish();
        w.manager->RestoreState();
        w.Spawn({5, 5, 0});
        auto& s = w.AddStudent();
        w.Enter(s, {4, 4, 0});
        EXPECT_EQ(s.DisgustLevel(), c.beside);
        w.Enter(s, {4, 5, 0});
        EXPECT_EQ(s.DisgustLevel(), c.beside) << "beside it counts once";
        w.Enter(s, {5, 5, 0});
        EXPECT_EQ(s.DisgustLevel(), std::min(100, c.beside + c.step));
        EXPECT_EQ(w.manager->PoopAt({5, 5, 0})->Hp(), 4);
        // Not walking to a station: nothing.
        s.SetState(StudentState::InQueue);
        const int32_t before = s.DisgustLevel();
        // With the robot on the level is 25 here and has room to rise, so a step that still
        // counted would show.
        w.Enter(s, {5, 5, 0});
        EXPECT_EQ(s.DisgustLevel(), before);
    }
}

// 80 + 25 would be 105 and is held at 100, the level at which a student gives up. Its path pauses
// in the same call, while leaving the station comes with a later frame.
TEST(DogMess, AStudentAt80PassingBesideGivesUpOnce) {
    MessWorld w;
    w.Finish();
    w.Spawn({5, 5, 0});
    auto& s = w.AddStudent();
    s.SetDisgustLevel(80);
    w.Enter(s, {6, 6, 0});
    EXPECT_EQ(s.DisgustLevel(), 100);
    EXPECT_TRUE(s.Path()->Pause());
    EXPECT_TRUE(w.stations->left.empty()) << "it leaves a frame later";
    w.Frames(2);
    ASSERT_EQ(w.stations->left.size(), 1u);
    EXPECT_EQ(w.stations->left[0].second, StudentSubState::GiveUp);
    EXPECT_TRUE(s.Path()->Pause());
    w.Frames(70);
    EXPECT_FALSE(s.Path()->Pause());
    // A student already leaving is not sent out again; it is only let go.
    s.SetDisgustLevel(0);
    // Having fallen to 0, the level reaches 100 anew; the list of leavers still keeps its one
    // entry.
    s.SetDisgustLevel(100);
    w.Frames(2);
    EXPECT_EQ(w.stations->left.size(), 1u);
    EXPECT_FALSE(s.Path()->Pause());
}

// Each step takes one of 5 hit points, so four students leave 1 and the fifth brings it to 0. The
// prints then go in the same call and raise Cleaned, while the count of cleaned mess stays at 0.
TEST(DogMess, TheFifthStepEndsTheMessAndItsPrintsWithoutACleaning) {
    MessWorld w;
    w.Finish();
    w.Spawn({5, 5, 0});
    // Four students step in it and leave prints on the next cell each.
    for (int i = 0; i < 4; ++i) {
        auto& s = w.AddStudent();
        w.Enter(s, {5, 5, 0});
        // Cells (6, 1) to (6, 4), a different one for each student: a printed cell takes no second
        // print, so a shared one would leave fewer than 4.
        w.Enter(s, {6, 1 + i, 0});
    }
    ASSERT_EQ(w.manager->MessList().size(), 4u);
    int cleanedPrints = 0;
    // Subscribed now, because the list is empty once the fifth has stepped and the prints could no
    // longer be reached through it.
    for (auto& m : w.manager->MessList()) m->Cleaned().Subscribe([&] { ++cleanedPrints; });
    auto poop = w.manager->PoopAt({5, 5, 0});
    auto& fifth = w.AddStudent();
    w.Enter(fifth, {5, 5, 0});
    EXPECT_FALSE(poop->IsActive());
    EXPECT_EQ(poop->Hp(), 0);
    EXPECT_EQ(cleanedPrints, 4);
    EXPECT_TRUE(w.manager->MessList().empty());
    EXPECT_FALSE(w.manager->HandlerOf(fifth.StudentId())->SteppedPoop()) << "nothing left to carry";
    EXPECT_FALSE(w.manager->ValidatePosition({5, 5, 0})) << "taken until the end of the frame";
    w.Frames(1);
    EXPECT_TRUE(w.manager->ValidatePosition({5, 5, 0}));
    EXPECT_EQ(w.manager->PoopsCleaned(), 0u);
    EXPECT_EQ(w.manager->PoopCount(), 0);
}

// A mess is good for five cells of prints per student. The second student spends its first on (3,
// 3), where the first one's print already lies, then prints on (4, 3) to (7, 3); by (8, 3) its
// counter is 0.
TEST(DogMess, PrintsOnTheNextFiveCellsThatAreNeitherExcludedNorPrinted) {
    MessWorld w;
    w.manager->SetDogUnlockStation(nullptr);
    w.Finish();
    w.Spawn({1, 1, 0});
    auto& first = w.AddStudent();
    w.Enter(first, {1, 1, 0});
    w.Enter(first, {3, 3, 0});
    auto& s = w.AddStudent();
    w.Enter(s, {1, 1, 0});
    // The second walks over the first one's prints: that cell uses one of its five.
    const Vec3Int walk[] = {{3, 3, 0}, {4, 3, 0}, {5, 3, 0}, {6, 3, 0}, {7, 3, 0}, {8, 3, 0}};
    for (auto c : walk) w.Enter(s, c, {0.89f, -0.45f, 0});
    std::vector<Vec3Int> printed;
    for (const auto& m : w.manager->MessList()) printed.push_back(m->gridPosition);
    const std::vector<Vec3Int> expected{{3, 3, 0}, {4, 3, 0}, {5, 3, 0}, {6, 3, 0}, {7, 3, 0}};
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(w.manager->MessList().back()->lookDirection.y, -0.45f);
    EXPECT_EQ(w.manager->HandlerOf(s.StudentId())->MessCounter(), 0);
}

TEST(DogMess, ACleanedMessStopsThePrintsAndTheNextCellIsNotLookedAt) {
    MessWorld w;
    w.Finish();
    w.Spawn({1, 1, 0});
    w.Spawn({4, 4, 0});
    auto& s = w.AddStudent();
    w.Enter(s, {1, 1, 0});
    w.Enter(s, {2, 2, 0});
    ASSERT_EQ(w.manager->MessList().size(), 1u);
    int cleaned = 0;
    // The prints belong to the mess at (1, 1): the tap there removes them too and raises their
    // Cleaned once, so the subscription has to come before it.
    w.manager->MessList()[0]->Cleaned().Subscribe([&] { ++cleaned; });
    w.Tap({1, 1, 0});
    EXPECT_EQ(cleaned, 1);
    EXPECT_TRUE(w.manager->MessList().empty());
    const int32_t level = s.DisgustLevel();
    w.Enter(s, {3, 3, 0});  // beside the mess at (4, 4): not checked on this cell
    EXPECT_EQ(s.DisgustLevel(), level);
    w.Enter(s, {3, 4, 0});
    EXPECT_EQ(s.DisgustLevel(), std::min(100, level + 25));
}

// The fifth tap raises two events, and in this order: the station unlocked, then the robot's state
// changed. The sixth raises neither, though it still adds to the cleaned count.
TEST(DogMess, TheFifthTapUnlocksTheRobotOnce) {
    MessWorld w;
    w.Finish();
    std::vector<std::string> events;
    w.manager->VodizadezarStationUnlocked().Subscribe([&] { events.push_back("unlocked"); });
    w.manager->VodizadezarStateChanged().Subscribe([&] {
        // The event brings no state with it, so the handler asks the manager, which must already
        // have switched when it is raised.
        events.push_back(w.manager->HaveVodizadezar() ? "robot on" : "robot off");
    });
    std::vector<Vec3> cleanedAt;
    w.manager->PoopCleaned().Subscribe([&](Vec3 p) { cleanedAt.push_back(p); });
    for (int i = 0; i < 6; ++i) w.Spawn({i, 0, 0});
    for (int i = 0; i < 4; ++i) w.Tap({i, 0, 0});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(w.manager->IsVodizadezarStationUnlocked());
    w.Tap({4, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked", "robot on"}));
    EXPECT_TRUE(w.manager->IsVodizadezarStationUnlocked());
    w.Tap({5, 0, 0});
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(w.manager->PoopsCleaned(), 6u);
    ASSERT_EQ(cleanedAt.size(), 6u);
    EXPECT_EQ(cleanedAt[2], w.map->cells.at({2, 0, 0}).cellCenter);
    EXPECT_EQ(w.manager->PoopCount(), 0);
}

TEST(DogMess, FocusWalksTheMessInOrderAndStartsOver) {
    MessWorld w;
    w.Finish();
    w.manager->Focus();
    EXPECT_TRUE(w.camera->focused.empty());
    w.Spawn({1, 0, 0});
    w.Spawn({2, 0, 0});
    // Three calls over two mess give the first, the second and the first again; without mess a
    // call leaves the camera alone.
    for (int i = 0; i < 3; ++i) w.manager->Focus();
    const auto at = [&](int x) { return w.map->cells.at({x, 0, 0}).cellCenter; };
    EXPECT_EQ(w.camera->focused, (std::vector<Vec3>{at(1), at(2), at(1)}));
}

TEST(IdleMess, CountsByArrivalsIdleCapSuccessChanceAndMapLevel) {
    struct Case {
        const char* what;
        float perMinute;
        uint32_t maxIdle;
        int32_t success;
        float base;
        uint32_t level;
        bool unlocked;
        int32_t expected;
    };
    // 6 arrivals a minute x 120 x 80% x 5% is 28.8, cut to 28, which twice level 14 still allows.
    // At level 4 the cap is 2 x 4 = 8.
    const Case cases[] = {
        {"capped by twice the map level", 6, 120, 80, 5, 4, true, 8},
        {"the product, truncated", 6, 120, 80, 5, 14, true, 28},
        {"a locked exam", 6, 120, 80, 5, 14, false, 0},
        {"a success of 0", 6, 120, 0, 5, 14, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessWorld w;
        // The rate is set as seconds between two arrivals: 6 a minute is an interval of 10.
        w.arrivals->interval = 60 / c.perMinute;
        w.idle->maxIdle = c.maxIdle;
        w.examState.success = c.success;
        w.examState.unlocked = c.unlocked;
        w.database->gameplay.chance = c.base;
        w.progression->level = c.level;
        w.Finish();
        EXPECT_EQ(w.manager->GetIdlePoopCount(), c.expected);
    }
    MessWorld none;
    none.manager->SetDogUnlockStation(nullptr);
    none.Finish();
    EXPECT_EQ(none.manager->GetIdlePoopCount(), 0) << "without an idle-mess station";
}

TEST(IdleMess, AppearsOnlyAfterMessWasMadeAndWhileTheRobotIsOffUntilTheCellsRunOut) {
    struct Case {
        const char* what;
        // The counters alone steer the rows: poopsCreated must be above 0, and 5 in poopsCleaned
        // switches the robot on, which keeps idle mess away.
        const char* record;
        int32_t expected;
    };
    // 8 idle mess asked for on a 2 x 2 map of 4 free cells.
    const Case cases[] = {
        {"no mess ever made", R"({"poopsCreated": 0})", 0},
        {"the robot on", R"({"poopsCreated": 9, "poopsCleaned": 5})", 0},
        {"the free cells run out", R"({"poopsCreated": 9})", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessWorld w(0, 2);
        w.save->records["PoopManager"] = c.record;
        w.Finish();
        w.manager->RestoreState();
        for (int i = 0; i < 8; ++i) w.random->Push(static_cast<uint32_t>(i) * 1000003u);
        // Counted from after RestoreState, so whatever loading raises stays out of it.
        int countChanged = 0;
        w.manager->PoopCountChanged().Subscribe([&] { ++countChanged; });
        w.idle->changed.Raise("idle");
        w.Frames(12);
        EXPECT_EQ(w.manager->PoopCount(), c.expected);
        EXPECT_EQ(countChanged, c.expected ? 1 : 0) << "raised once, at the end";
        for (const auto& key : w.manager->PoopKeys()) {
            // Made a minute and more ago: the flies are busy at once.
            EXPECT_GE(w.manager->PoopAt(key)->Age(static_cast<float>(w.app.GetTime().time)), 60.0f);
        }
    }
}

// The first world saves and the second reads the same record. A mess on the map is written whether
// active or not, with its hit points, age and affected students; one already cleaned is left out.
TEST(MessSave, WritesWhatStaysAndReadsBackWhatIsOnTheMap) {
    MessWorld w;
    w.Finish();
    w.Spawn({1, 1, 0}, PoopType::Pee, 10);
    w.Spawn({2, 2, 0});
    auto& s = w.AddStudent(100, 0);
    // The roll, 0 and so under the chance of 100, then the kind, 0 for a poop. The cool-down this
    // sets keeps the dog from rolling on the two cells after.
    w.random->Push(0);
    w.random->Push(0);
    w.Enter(s, {6, 6, 0});  // a dog's mess still waiting for its animation
    w.Enter(s, {1, 1, 0});
    w.Enter(s, {1, 2, 0});  // prints of the pee
    w.Tap({2, 2, 0});       // cleaned in the frame of the save
    w.manager->SaveState();
    PoopManagerSaveState saved;
    ASSERT_TRUE(Engine::Storage::FromSaveJson(w.save->records.at("PoopManager"), saved, nullptr));
    ASSERT_EQ(saved.poops.size(), 2u);
    EXPECT_EQ(saved.poops[0].gridPos.DeserializeAsInt(), Vec3Int(1, 1, 0));
    EXPECT_EQ(saved.poops[0].type, PoopType::Pee);
    EXPECT_EQ(saved.poops[0].hp, 4);
    EXPECT_NEAR(saved.poops[0].age, 10, 1e-3);
    EXPECT_EQ(saved.poops[0].affectedStudents, std::vector<int32_t>{s.StudentId()});
    EXPECT_EQ(saved.poops[1].gridPos.DeserializeAsInt(), Vec3Int(6, 6, 0));
    ASSERT_EQ(saved.messes.size(), 1u);
    EXPECT_EQ(saved.messes[0].parentPoopGridPosition.DeserializeAsInt(), Vec3Int(1, 1, 0));
    EXPECT_EQ(saved.poopsCleaned, 1u);

    MessWorld back;
    // The record has to be there before RestoreState, like the subscription to NewPoop, which is
    // raised for each mess while loading.
    back.save->records = w.save->records;
    back.Finish();
    std::vector<Vec3Int> shown;
    back.manager->NewPoop().Subscribe([&](const std::shared_ptr<DogPoop>& p) { shown.push_back(p->GridPosition()); });
    back.manager->RestoreState();
    EXPECT_EQ(shown, (std::vector<Vec3Int>{{1, 1, 0}, {6, 6, 0}}));
    EXPECT_EQ(back.manager->PoopCount(), 2) << "restored mess is active, the dog's too";
    EXPECT_EQ(back.manager->MessList().size(), 1u);
    EXPECT_EQ(back.manager->PoopsCleaned(), 1u);
    // Each of the two restored mess adds one to the saved counter.
    EXPECT_EQ(back.manager->PoopsCreated(), saved.poopsCreated + 2);
}

// The cell's 1.9 is read as 1, so the first two entries fall on the same cell and the first one
// wins, as its type Pee and age 0 show. Cells run from 0 to 4, which puts (40, 1) and (9, 9) off
// the map; the prints on (4, 4) name (0, 4), where there is no mess.
TEST(MessSave, ADamagedRecordIsReadAsFarAsItMakesSense) {
    MessWorld w(0, 5);
    w.save->records["PoopManager"] = R"({"poops": [
        {"gridPos": {"x": 1.9, "y": 1, "z": 0}, "pos": {"x": "NaN", "y": 0, "z": 0}, "hp": 5, "age": "NaN", "type": 1},
        {"gridPos": {"x": 1, "y": 1, "z": 0}, "hp": 5, "age": 3},
        {"gridPos": {"x": 40, "y": 1, "z": 0}, "hp": 5, "age": 3},
        {"gridPos": {"x": 2, "y": 2, "z": 0}, "pos": {"x": 0, "y": 0, "z": 0}, "hp": 5, "age": -4}],
      "messes": [
        {"gridPos": {"x": 3, "y": 3, "z": 0}, "parentPoopGridPosition": {"x": 1, "y": 1, "z": 0}},
        {"gridPos": {"x": 9, "y": 9, "z": 0}, "parentPoopGridPosition": {"x": 1, "y": 1, "z": 0}},
        {"gridPos": {"x": 4, "y": 4, "z": 0}, "parentPoopGridPosition": {"x": 0, "y": 4, "z": 0}}],
      "poopsCreated": 4})";
    w.Finish();
    Engine::Core::LogCapture log;
    w.manager->RestoreState();
    EXPECT_EQ(w.manager->PoopKeys(), (std::vector<Vec3Int>{{1, 1, 0}, {2, 2, 0}}));
    auto first = w.manager->PoopAt({1, 1, 0});
    EXPECT_EQ(first->Position(), w.map->cells.at({1, 1, 0}).cellCenter) << "a non-finite position is the centre";
    EXPECT_EQ(first->Type(), PoopType::Pee);
    const float now = static_cast<float>(w.app.GetTime().time);
    EXPECT_EQ(first->Age(now), 0.0f);
    EXPECT_EQ(w.manager->PoopAt({2, 2, 0})->Age(now), 0.0f) << "a negative age reads as 0";
    ASSERT_EQ(w.manager->MessList().size(), 1u) << "prints off the map or without their mess are dropped";
    EXPECT_EQ(w.manager->MessList()[0]->gridPosition, Vec3Int(3, 3, 0));
    EXPECT_TRUE(log.Contains("a second saved mess on (1, 1, 0)")) << log.Dump();
    EXPECT_TRUE(log.Contains("saved mess on (40, 1, 0) is not on the map")) << log.Dump();
    EXPECT_TRUE(log.Contains("saved prints on (9, 9, 0) is not on the map")) << log.Dump();
}

TEST(MessSave, WithTheRobotOnNoMessComesBack) {
    MessWorld w;
    // 7 cleaned is past the fifth tap, so the robot is on as soon as the record is read. The saved
    // mess is dropped and, unlike a restored one, adds nothing to the counter, which stays at 20.
    w.save->records["PoopManager"] =
        R"({"poops": [{"gridPos": {"x": 1, "y": 1, "z": 0}, "hp": 5, "age": 3}], "poopsCreated": 20, "poopsCleaned": 7})";
    w.Finish();
    w.manager->RestoreState();
    EXPECT_TRUE(w.manager->HaveVodizadezar());
    EXPECT_EQ(w.manager->PoopCount(), 0);
    EXPECT_EQ(w.manager->PoopsCreated(), 20u);
}

TEST(DogMess, ARepeatedSpawnReplacesTheHandlerAndARemovedMessStaysValid) {
    MessWorld w;
    w.Finish();
    w.Spawn({5, 5, 0});
    auto& s = w.AddStudent();
    // AddStudent has announced the student once already. Two handlers left in place would each add
    // 25 at (4, 4) and make 50.
    w.students->spawned.Raise(&s);
    w.Enter(s, {4, 4, 0});
    EXPECT_EQ(s.DisgustLevel(), 25) << "one handler, one disgust";
    w.Enter(s, {5, 5, 0});
    // Holding the mess here keeps the object alive after the map has let go of it.
    auto stepped = w.manager->HandlerOf(s.StudentId())->SteppedPoop();
    ASSERT_TRUE(stepped);
    w.Tap({5, 5, 0});
    // A tapped mess leaves the map at the end of the frame, so one has to pass before PoopAt finds
    // nothing.
    w.Frames(1);
    EXPECT_EQ(w.manager->PoopAt({5, 5, 0}), nullptr);
    EXPECT_FALSE(stepped->IsActive()) << "held by the student, gone from the map";
    w.students->released.Raise(&s);
    EXPECT_EQ(w.manager->HandlerOf(s.StudentId()), nullptr);
}
