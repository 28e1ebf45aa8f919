// Saving and restoring the students: the round trip in the middle of a walk, and the saved
// students that do not fit the map any more.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Game/Map/PathManager.h"
#include "Game/Student/StudentWorld.h"

namespace {

using Engine::Core::Vec3Int;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentDogState;
using Game::Abstraction::Student::StudentState;
using Json = nlohmann::json;
using StudentTests::StudentWorld;

// Saves students from one world and restores them into a second, with the fake save service's
// "Students" text as the only link between them. Tests copy that record over, edit it as JSON or
// write it by hand, then call RestoreState after Initialize(false), so that the map and the pool
// are ready but no newcomers spawn. A Snapshot holds the values of one student that must survive
// the trip, and its default equality compares them all. Ids are left out, because a restored
// student may sit in a different pooled object.
struct Snapshot {
    Vec3Int cell;
    Engine::Core::Vec3 position;
    uint32_t rank;
    StudentState state;
    std::vector<Vec3Int> destinations;
    bool finished;
    StudentDogState dog;
    bool operator==(const Snapshot&) const = default;
};

// Copies the values out, so the result still describes the moment of the save after the students
// have moved on. The order of the list is kept, so comparing two results also checks that students
// come back in the same order.
std::vector<Snapshot> Snap(const std::vector<IStudent*>& students) {
    std::vector<Snapshot> out;
    for (IStudent* s : students)
        out.push_back({s->Path()->CurrentCell().cellId, s->Position(), s->Rank(), s->State(),
                       s->DestinationQueue()->ToArray(), s->Path()->IsFinished(), s->Dog()->State()});
    return out;
}

// Drops the ids, which belong to the pooled objects and may differ after a restore. Comparing
// parsed JSON also ignores key order and spacing.
Json WithoutIds(const std::string& text) {
    Json j = Json::parse(text);
    for (auto& s : j["students"]) s.erase("id");
    return j;
}

TEST(StudentSave, ARestoreInTheMiddleOfTheWalkPutsEveryoneBackOnTheirCells) {
    StudentWorld before(2, true);
    before.Initialize();
    // Spawns at the start and at frames 5 and 10 give three students at different points of their
    // walk, and frame 11 leaves the countdown at 1.5 s, so a restore that merely reset it to 2 s
    // would fail.
    before.Step(0.5f, 11);
    // One of them is a handler of rank 8, whose dog is out.
    before.game->students.front()->SetRank(8);
    ASSERT_GE(before.game->students.size(), 3u);
    const auto saved = Snap(before.game->students);
    before.students->SaveState();
    const std::string record = before.save->records.at("Students");

    StudentWorld after(2, true);
    after.save->records = before.save->records;
    after.Initialize(false);
    after.students->RestoreState();
    EXPECT_EQ(Snap(after.game->students), saved);
    EXPECT_EQ(after.game->students.front()->Dog()->State(), StudentDogState::Active);
    EXPECT_FLOAT_EQ(after.students->RemainingTime(), before.students->RemainingTime());

    // Saving again gives the same record, but for the ids of the pooled objects reused.
    after.students->SaveState();
    EXPECT_EQ(WithoutIds(after.save->records.at("Students")), WithoutIds(record));

    // And the restored students walk on and out.
    int released = 0;
    after.students->StudentReleased().Subscribe([&](IStudent*) { ++released; });
    after.game->GameInitialized().Raise();
    // Stopping the spawning keeps newcomers out, so the number released must equal the number
    // restored.
    after.students->StopSpawnRoutine();
    after.Step(0.5f, 40);
    EXPECT_EQ(released, static_cast<int>(saved.size()));
}

TEST(StudentSave, StudentsInAQueueOrASeatAreHandedToTheirStations) {
    StudentWorld before(2, false);
    before.Initialize(false);
    // The states are set by hand; the game loop is off, so nothing changes them before the save.
    before.students->SpawnStudent()->SetState(StudentState::InQueue);
    before.students->SpawnStudent()->SetState(StudentState::MovingToStation);
    before.students->SaveState();

    StudentWorld after(2, false);
    after.save->records = before.save->records;
    after.Initialize(false);
    after.app.StepFrames(1);
    after.students->RestoreState();
    ASSERT_EQ(after.game->students.size(), 2u);
    // The game loop hands every restored student that is not free to the station manager,
    // which puts queued and seated ones back.
    ASSERT_EQ(after.stations->restored.size(), 2u);
    // The fake loop reads the state inside its StudentSpawned handler, so the restore must set the
    // state before raising that event. A student still Free at that moment would not be handed to
    // the stations.
    EXPECT_EQ(after.stations->restored[0]->State(), StudentState::InQueue);
    EXPECT_EQ(after.stations->restored[1]->State(), StudentState::MovingToStation);
}

// A saved student whose cells are no longer cells of the map.
struct Foreign {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A JSON pointer into the student, or the bare word "position" for the one case that is not a
    // cell.
    const char* pointer;  // where the foreign cell goes in the student's record
};
// Found by googletest through argument-dependent lookup, so failures show the name instead of raw
// bytes.
void PrintTo(const Foreign& f, std::ostream* os) {
    *os << f.name;
}

class StudentSaveForeign : public ::testing::TestWithParam<Foreign> {};

TEST_P(StudentSaveForeign, IsSkippedWithAWarningAndNeverCountedAsAGraduate) {
    StudentWorld before(2, false);
    before.Initialize(false);
    IStudent* walking = before.students->SpawnStudent();
    // Walk two cells of the spawn path, so the path is unfinished with cells and a target.
    Game::Abstraction::IPathManager* paths = before.app.CurrentScene()->FindFirst<Game::Map::PathManager>();
    const auto& cells = before.manager->MapCells();
    // The path needs at least two cells, because one case overwrites /path/pathCells/1.
    walking->Path()->FindPath(cells.at({0, 0, 0}), cells.at({2, 0, 0}), paths);
    // This second student stays intact, which shows that a bad record costs one student and not
    // the whole restore.
    before.students->SpawnStudent();
    before.students->SaveState();
    Json record = Json::parse(before.save->records.at("Students"));
    Json& student = record["students"][0];
    const std::string pointer = GetParam().pointer;
    // The position is a world point with fractions, not a cell, so it gets its own far-off value.
    if (pointer == "position")
        student["position"] = {{"x", 40.0}, {"y", 40.0}, {"z", 0.0}};
    else
        student[Json::json_pointer(pointer)] = {{"x", 30}, {"y", -30}, {"z", 0}};

    StudentWorld after(2, false);
    after.save->records["Students"] = record.dump();
    after.Initialize(false);
    int released = 0;
    after.students->StudentReleased().Subscribe([&](IStudent*) { ++released; });
    Engine::Core::LogCapture log;
    after.students->RestoreState();
    EXPECT_EQ(after.game->students.size(), 1u);  // the other one
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "is not a cell of the map")) << log.Dump();
    // Of the five prefilled students one is in the academy; the skipped one must not keep an
    // object out of the pool.
    EXPECT_EQ(after.students->PooledCount(), 4);
    // StudentReleased is what counts graduates elsewhere, so a skipped student must not raise it.
    EXPECT_EQ(released, 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, StudentSaveForeign,
                         ::testing::Values(Foreign{"CurrentCell", "/path/currentCell"},
                                           Foreign{"TargetCell", "/path/targetCell"},
                                           Foreign{"PathCell", "/path/pathCells/1"},
                                           Foreign{"Destination", "/destinations/0"}, Foreign{"Position", "position"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StudentSave, AFinishedPathStandsOnItsCurrentCell) {
    StudentWorld world(2, false);
    world.Initialize(false);
    // A finished path keeps neither cells nor a target in the save.
    world.save->records["Students"] = R"({"remainingTime": 1.5, "students": [{
        "id": 7, "rank": 2, "position": {"x": 1.0, "y": 1.0, "z": -3.0}, "state": 1, "subState": 0,
        "destinations": [{"x": 6, "y": 0, "z": 0}],
        "path": {"currentCell": {"x": 3, "y": 0, "z": 0}, "targetCell": {"x": 0, "y": 0, "z": 0},
                 "pathCells": null, "index": 0, "isFinished": true, "movementVector": {"x": 1, "y": 0, "z": 0}},
        "remainingTime": 0, "dog": {"poopChance": 9.5, "poopCooldown": 2, "state": 0},
        "directions": {"isFinished": true, "index": 0, "currentStation": "", "destinations": []},
        "seatIndex": 1, "subStateMessage": "", "disgustLevel": 30}]})";
    world.students->RestoreState();
    ASSERT_EQ(world.game->students.size(), 1u);
    IStudent* s = world.game->students[0];
    EXPECT_EQ(s->Path()->CurrentCell().cellId, Vec3Int(3, 0, 0));
    // The record says (0, 0, 0) here, but a finished path takes its current cell as the target.
    EXPECT_EQ(s->Path()->TargetCell().cellId, Vec3Int(3, 0, 0));
    // The null in the record is read as an empty list.
    EXPECT_TRUE(s->Path()->PathCells().empty());
    EXPECT_EQ(s->DestinationQueue()->ToArray(), std::vector<Vec3Int>{Vec3Int(6, 0, 0)});
    EXPECT_EQ(s->State(), StudentState::MovingToStation);
    EXPECT_EQ(s->SeatIndex(), 1);
    EXPECT_EQ(s->DisgustLevel(), 30);
    EXPECT_FLOAT_EQ(s->Dog()->PoopChance(), 9.5f);
    EXPECT_EQ(s->Dog()->PoopCooldown(), 2);
    EXPECT_FLOAT_EQ(world.students->RemainingTime(), 1.5f);
}

TEST(StudentSave, UnreadableOrUnknownStudentsAreLeftOut) {
    StudentWorld world(2, false);
    world.Initialize(false);
    Engine::Core::LogCapture log;
    world.save->records["Students"] = R"({"remainingTime": 1, "students": [{"state": 42,
        "path": {"currentCell": {"x": 1, "y": 0, "z": 0}, "isFinished": true}, "position": {"x": 0.5, "y": 0.5}}]})";
    // State 42 matches no known state, so the student is dropped with a warning, while the
    // record's countdown of 1 s is still taken over.
    world.students->RestoreState();
    EXPECT_TRUE(world.game->students.empty());
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "state 42"));
    // A countdown that is text makes the whole record unreadable, so the 1 s from the first
    // restore must remain.
    world.save->records["Students"] = R"({"remainingTime": "soon"})";
    world.students->RestoreState();
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "Error while trying to load Students, remainingTime"));
    EXPECT_FLOAT_EQ(world.students->RemainingTime(), 1);  // the unreadable record changed nothing
}

}  // namespace
