// Students and the student manager: the pool and its prefill, spawning on a countdown, release,
// and the walk through the academy with stand-ins for the game loop and the stations.
#include <gtest/gtest.h>

#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Game/Student/Student.h"
#include "Game/Student/StudentWorld.h"

namespace {

using Engine::Core::Vec3Int;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentDogState;
using Game::Abstraction::Student::StudentState;
using Game::Abstraction::Student::StudentSubState;
using StudentTests::StudentWorld;

TEST(Student, RankAndDisgustAnnounceOnlyChanges) {
    Game::Student::Student s(3, nullptr);
    std::vector<uint32_t> ranks;
    std::vector<int32_t> levels;
    s.RankChanged().Subscribe([&](uint32_t r) { ranks.push_back(r); });
    s.DisgustLevelChanged().Subscribe([&](int32_t l) { levels.push_back(l); });
    // A new student already has rank 0, so this call is silent, as is the repeated 4 below.
    s.SetRank(0);
    s.SetRank(4);
    s.SetRank(4);
    // Levels are clamped to 0..100 before they are compared: 150 becomes 100 and is announced, 120
    // becomes 100 again and is not, and -5 becomes 0.
    s.SetDisgustLevel(150);
    s.SetDisgustLevel(120);
    s.SetDisgustLevel(-5);
    EXPECT_EQ(ranks, std::vector<uint32_t>{4});
    EXPECT_EQ(levels, (std::vector<int32_t>{100, 0}));
    EXPECT_EQ(s.DisgustLevel(), 0);
    EXPECT_EQ(s.StudentId(), 3);
    EXPECT_EQ(s.Path()->IsFinished(), true);
    EXPECT_EQ(s.Dog()->Student(), &s);
}

TEST(StudentManager, PrefillsThePoolOverFramesWithoutAnnouncing) {
    StudentWorld world;
    int spawned = 0;
    world.students->StudentSpawned().Subscribe([&](IStudent*) { ++spawned; });
    // With false no student spawns, so a non-zero counter could come only from the prefill itself.
    world.Initialize(false);
    EXPECT_TRUE(world.students->Initialized());
    EXPECT_EQ(world.students->CreatedCount(), 5);  // the gameplay data's MaxStudentAmount
    EXPECT_EQ(world.students->PooledCount(), 5);
    EXPECT_EQ(spawned, 0);
    ASSERT_EQ(world.students->SpawnCells().size(), 3u);
    EXPECT_EQ(world.students->ExitCells().back().cellId, Vec3Int(8, 0, 0));
    EXPECT_FALSE(world.students->IsSpawning());
}

TEST(StudentManager, ATakenStudentStandsOnTheSpawnPathsFirstCell) {
    StudentWorld world;
    world.Initialize(false);
    IStudent* s = world.students->SpawnStudent();
    ASSERT_TRUE(s);
    EXPECT_EQ(world.game->students.size(), 1u);
    EXPECT_EQ(s->Position(), world.students->SpawnCells()[0].cellCenter);
    // The student already stands on the first of the three spawn cells, so just the other two are
    // queued.
    EXPECT_EQ(s->DestinationQueue()->ToArray(), (std::vector<Vec3Int>{{1, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(s->State(), StudentState::Free);
    EXPECT_EQ(s->Dog()->State(), StudentDogState::None);
    EXPECT_FLOAT_EQ(s->Dog()->PoopChance(), 7);  // the gameplay data's BaseDogPoopChance
}

TEST(StudentManager, AReleasedStudentIsSeenWithItsFinalRankAndComesBackClean) {
    StudentWorld world;
    world.Initialize(false);
    IStudent* s = world.students->SpawnStudent();
    s->SetRank(5);
    s->SetShouldPass(true);
    s->SetSubState(StudentSubState::Fail);
    s->SetDisgustLevel(40);
    s->SetSubStateMessage("queue full");
    uint32_t seenRank = 0;
    // The rank is read inside the handler because the release resets it to 0 afterwards; the event
    // has to come before the reset.
    world.students->StudentReleased().Subscribe([&](IStudent* r) { seenRank = r->Rank(); });
    world.students->ReleaseStudent(s);
    EXPECT_EQ(seenRank, 5u);
    EXPECT_EQ(s->State(), StudentState::Inactive);
    EXPECT_EQ(s->Rank(), 0u);
    EXPECT_EQ(s->SubState(), StudentSubState::Default);
    EXPECT_EQ(s->DisgustLevel(), 0);
    EXPECT_EQ(s->DestinationQueue()->Count(), 0);
    // A tutorial's pass does not travel to the next student served by the same object.
    EXPECT_FALSE(s->ShouldPass());
    IStudent* again = world.students->SpawnStudent();
    // Four other students wait in the pool, so getting the same object back shows that the last
    // one returned is the first handed out. The checks below depend on that.
    EXPECT_EQ(again, s);
    EXPECT_FALSE(again->ShouldPass());
    EXPECT_TRUE(again->SubStateMessage().empty());
}

TEST(StudentManager, ReleasingAStudentTwiceIsRefusedBeforeAnyoneCountsIt) {
    StudentWorld world;
    world.Initialize(false);
    IStudent* s = world.students->SpawnStudent();
    int released = 0;
    world.students->StudentReleased().Subscribe([&](IStudent*) { ++released; });
    world.students->ReleaseStudent(s);
    // The throw has to come before StudentReleased is raised, or listeners would count the same
    // student twice.
    EXPECT_THROW(world.students->ReleaseStudent(s), std::logic_error);
    EXPECT_EQ(released, 1);
}

// Spawn counts per frame, frames of 0.5 s, interval 2 s.
TEST(StudentManager, SpawnsOneStudentPerIntervalPlusAFrame) {
    StudentWorld world(2);
    world.Initialize();
    std::vector<size_t> counts;
    counts.push_back(world.game->students.size());  // the first spawns as spawning starts
    for (int i = 0; i < 10; ++i) {
        world.Step(0.5f);
        counts.push_back(world.game->students.size());
    }
    // Four frames take the countdown from 2 s to 0 and the fifth spawns and adds the interval
    // again, so students appear at frames 0, 5 and 10.
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
}

TEST(StudentManager, ALongFrameIsCaughtUpOneStudentPerFrame) {
    StudentWorld world(2);
    world.Initialize();
    world.Step(0.5f, 4);  // 2 s counted down
    world.Step(0.5f);     // spawns the second: 2 s left
    ASSERT_EQ(world.game->students.size(), 2u);
    world.Step(7);
    EXPECT_EQ(world.game->students.size(), 2u);  // the long frame only counts down (to -5)
    // Each frame that finds the countdown at or below zero spawns one student and adds 2 s: -5
    // becomes -3, then -1, then 1. That makes three more students, and the next frame counts down
    // again.
    world.Step(0.5f);
    world.Step(0.5f);
    world.Step(0.5f);
    EXPECT_EQ(world.game->students.size(), 5u);
    world.Step(0.5f);
    EXPECT_EQ(world.game->students.size(), 5u);
    EXPECT_GT(world.students->RemainingTime(), 0);
}

TEST(StudentManager, TheCountdownHoldsWhileTimeStandsStillOrTheGameIsStopped) {
    StudentWorld world(2);
    world.Initialize();
    world.Step(0.5f);
    const float left = world.students->RemainingTime();
    // Frames of zero length must neither count down nor spawn; 1.5 s are left here.
    world.Step(0, 5);
    EXPECT_FLOAT_EQ(world.students->RemainingTime(), left);
    world.game->stopped = true;
    world.Step(0.5f, 10);
    EXPECT_FLOAT_EQ(world.students->RemainingTime(), left);
    world.game->stopped = false;
    world.Step(0.5f, 3);  // 1.5 s counted down to 0
    EXPECT_EQ(world.game->students.size(), 1u);
    world.Step(0.5f);
    EXPECT_EQ(world.game->students.size(), 2u);
}

TEST(StudentManager, ADueSpawnWithoutListenersTakesNoStudentButCounts) {
    // The last argument keeps the fake game loop from subscribing to StudentSpawned. The due spawn
    // then leaves all five students in the pool, yet the countdown still restarts at 2 s.
    StudentWorld world(2, false, false);
    world.Initialize();
    EXPECT_EQ(world.students->PooledCount(), 5);
    EXPECT_FLOAT_EQ(world.students->RemainingTime(), 2);
}

TEST(StudentManager, FollowsTheSpawnIntervalAndStopsOnRequest) {
    StudentWorld world(2);
    world.Initialize();
    // The new interval is reported at once but does not shorten the countdown already running; it
    // applies from the next spawn on.
    world.spawn->Set(0.5f);
    EXPECT_FLOAT_EQ(world.students->SpawnInterval(), 0.5f);
    world.students->StopSpawnRoutine();
    world.Step(0.5f, 10);
    EXPECT_EQ(world.game->students.size(), 1u);
    world.students->StartSpawnRoutine();
    world.students->StartSpawnRoutine();  // already running: nothing
    world.Step(0.5f, 5);                  // the countdown kept its 2 s
    EXPECT_EQ(world.game->students.size(), 2u);
    world.Step(0.5f, 2);  // now one interval of 0.5 s plus a frame
    EXPECT_EQ(world.game->students.size(), 3u);
}

TEST(StudentManager, PathsThatLeaveTheMapStopTheGameNamingTheCell) {
    StudentTests::RegisterFakes();
    auto objects = StudentTests::StudentObjects(2, false);
    // Moves the last exit cell off the map. If the searched text were missing, find would return
    // npos and replace would throw, so the test cannot run on unchanged paths by mistake.
    objects.replace(objects.find("[8, 0]]"), 7, "[20, 4]]");
    MapTests::World world(StudentTests::Corridor(), -2, 11, objects);
    auto* students = world.app.CurrentScene()->FindFirst<Game::Student::StudentManager>();
    auto* driver = &world.app.CurrentScene()->CreateObject("Driver").AddComponent<Framework::Core::BaseComponent<>>();
    // The pointers are passed as parameters because a coroutine copies those into its frame.
    // Captures would live in the temporary lambda, which is gone when the routine resumes.
    driver->StartRoutine([](MapTests::World* w, Game::Student::StudentManager* s) -> Engine::Core::Routine {
        // The map comes first, since the students' paths are checked against its cells.
        co_await w->manager->Initialize();
        co_await s->Initialize();
    }(&world, students));
    Engine::Core::LogCapture log;
    world.app.StepFrames(5);
    EXPECT_TRUE(world.app.QuitRequested()) << log.Dump();
    EXPECT_NE(world.app.QuitMessage().find("exitPath[1]': (20, 4, 0) is not a cell of the map"), std::string::npos)
        << world.app.QuitMessage();
}

// Headless: students arrive at the configured rate, walk the spawn path, find no station, walk
// the exit path and are released.
TEST(StudentManager, StudentsWalkInAndOutOfTheAcademy) {
    StudentWorld world(2, true);
    int released = 0;
    world.students->StudentReleased().Subscribe([&](IStudent* s) {
        // The handler runs before the release resets the student, so the state and sub-state of
        // its walk out are still visible.
        EXPECT_EQ(s->State(), StudentState::Leaving);
        EXPECT_EQ(s->SubState(), StudentSubState::Finished);
        ++released;
    });
    world.Initialize();
    // Spawns at frames 0, 5, 10 and so on up to 40 make nine students, which the two bounds split
    // into at least six released and at most three inside.
    world.Step(0.5f, 40);  // 20 s: one every 2.5 s
    EXPECT_GE(released, 6);
    EXPECT_LE(world.game->students.size(), 3u);
    // Nine arrivals served by five objects means that released students were reused.
    EXPECT_EQ(world.students->CreatedCount(), 5);  // all from the prefilled pool
}

}  // namespace
