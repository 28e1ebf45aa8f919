// The shipped academy's side rooms, headless, from a save in which every room is open and with
// nobody buying anything: students sent on the itineraries after the exams visit every side
// room (wandering first where the room has them wander) and leave the academy afterwards; a save
// while students wander brings the wanderers back in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/AutoplayRunner.h"
#include "Game/Autoplay/ShippedAcademySupport.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/GroomingStation.h"

namespace {

using Game::Abstraction::Station::IStudentStation;
using Game::Abstraction::Station::IStudentStationManager;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentSubState;
using Game::Autoplay::HeadlessAcademy;
using Game::Station::AdvancedGenerationStudentStation;
using ShippedAcademy::FramesPerMinute;
using ShippedAcademy::Scratch;

class SideRoomScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Core::Log::SetConsoleEnabled(false);
        dir = std::make_unique<Scratch>();
        ShippedAcademy::MakeSaveWithEveryMainRoom(dir->Path(), true);
    }
    static void TearDownTestSuite() { dir.reset(); }
    // A copy of the fixture, so a run's saves leave it as it is.
    static std::unique_ptr<Scratch> Copy() {
        auto mine = std::make_unique<Scratch>();
        std::filesystem::copy(dir->Path(), mine->Path(), std::filesystem::copy_options::recursive |
                                                             std::filesystem::copy_options::overwrite_existing);
        return mine;
    }
    static std::unique_ptr<Scratch> dir;
};
std::unique_ptr<Scratch> SideRoomScenario::dir;

std::vector<AdvancedGenerationStudentStation*> WanderingRooms(HeadlessAcademy& academy) {
    std::vector<AdvancedGenerationStudentStation*> out;
    for (IStudentStation* s : academy.Service<IStudentStationManager>().SideStations())
        if (auto* w = dynamic_cast<AdvancedGenerationStudentStation*>(s)) out.push_back(w);
    return out;
}

TEST_F(SideRoomScenario, StudentsVisitEverySideRoomAndLeaveTheAcademy) {
    auto mine = Copy();
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine->Path());
    ASSERT_TRUE(academy.StartGame());
    auto& stations = academy.Service<IStudentStationManager>();
    const auto& sides = stations.SideStations();
    ASSERT_GE(sides.size(), 5u);
    for (IStudentStation* s : sides) ASSERT_TRUE(s->State()->IsUnlocked()) << s->Name() << " is not open in the save";
    const auto wandering = WanderingRooms(academy);
    ASSERT_EQ(wandering.size(), 2u) << "the grooming station and the bonding yard";

    std::vector<Engine::Core::Connection> connections;
    std::map<std::string, int> finished, wandered;
    // The side rooms each student finished at, and those of the students released since.
    std::map<IStudent*, std::set<std::string>> visits;
    std::map<std::string, int> leftAfter;
    connections.push_back(stations.StudentFinished().Connect([&](IStudentStation* station, IStudent* s) {
        if (std::find(sides.begin(), sides.end(), station) == sides.end()) return;
        if (s->SubState() == StudentSubState::GiveUp) return;
        ++finished[station->Name()];
        visits[s].insert(station->Name());
    }));
    for (auto* room : wandering)
        connections.push_back(room->StudentStartedWandering().Connect(
            [&, room](IStudent*, float, float) { ++wandered[room->Name()]; }));
    connections.push_back(academy.Service<Game::Abstraction::Student::IStudentManager>().StudentReleased().Connect(
        [&](IStudent* s) {
            if (auto it = visits.find(s); it != visits.end()) {
                for (const auto& name : it->second) ++leftAfter[name];
                visits.erase(it);
            }
        }));

    Game::Autoplay::AutoplayRunner runner(40, false);
    ASSERT_TRUE(academy.StepUntil(
        [&] {
            runner.AfterFrame(academy.App());
            return runner.Finished();
        },
        45 * FramesPerMinute));
    const auto summary = runner.Summary(academy.App());
    EXPECT_EQ(summary.purchases, 0u);
    for (IStudentStation* s : sides) {
        EXPECT_GT(finished[s->Name()], 0) << s->Name() << ": no student finished there";
        EXPECT_GT(leftAfter[s->Name()], 0) << s->Name() << ": no student that finished there left the academy";
        EXPECT_GT(summary.TuitionOf(s->Name()), 0u) << s->Name();
    }
    for (auto* room : wandering) {
        EXPECT_GT(wandered[room->Name()], 0) << room->Name() << ": nobody wandered";
        EXPECT_LE(static_cast<int32_t>(room->WanderingStudents().size()), room->TypedState()->FullData()->MaxStudents());
    }
}

// One round per wandering room: from the fixture, play until that room has wanderers, save, and
// restore. With one seat a room and nobody buying, each room holds a wanderer now and then; the two
// rooms holding some at the same moment is a coincidence whose time moves with any change to the
// exams' timing, so each round waits only for its own room (the other room's count, whatever it
// is, must come back as well).
TEST_F(SideRoomScenario, ASaveWhileStudentsWanderBringsTheWanderersBack) {
    for (size_t round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto mine = Copy();
        std::map<std::string, size_t> before;
        std::string room;
        {
            HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine->Path());
            ASSERT_TRUE(academy.StartGame());
            auto rooms = WanderingRooms(academy);
            ASSERT_EQ(rooms.size(), 2u);
            auto* waitedFor = rooms[round];
            room = waitedFor->Name();
            ASSERT_TRUE(academy.StepUntil([&] { return !waitedFor->WanderingStudents().empty(); }, 90 * FramesPerMinute))
                << room << ": nobody wandered";
            academy.App().SetTimeScale(0);
            for (int i = 0; i < 5; ++i) academy.Step();
            for (auto* r : rooms) before[r->Name()] = r->WanderingStudents().size();
            ASSERT_GT(before[room], 0u) << room << ": the wanderers left while time stood still";
            ShippedAcademy::SaveNow(academy);
            for (auto* r : rooms)
                ASSERT_EQ(r->WanderingStudents().size(), before[r->Name()]) << "the room moved while it was saved";
        }
        HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine->Path());
        std::map<std::string, size_t> after, pending;
        std::set<IStudent*> restored;
        // After the rooms have dropped the wanderers left without a student.
        ASSERT_TRUE(ShippedAcademy::StepUntilInitialized(academy, [&] {
            for (auto* r : WanderingRooms(academy)) {
                after[r->Name()] = r->WanderingStudents().size();
                pending[r->Name()] = r->PendingWanderingStudents().size();
                for (const auto& w : r->WanderingStudents()) restored.insert(w.student);
            }
        }));
        for (const auto& [name, count] : before) {
            EXPECT_EQ(after[name], count) << name;
            EXPECT_EQ(pending[name], 0u) << name;
        }
        // They wander on from where they were and leave for the seats.
        for (long i = 0; i < 2 * FramesPerMinute; ++i) academy.Step();
        for (auto* r : WanderingRooms(academy))
            for (const auto& w : r->WanderingStudents())
                EXPECT_FALSE(restored.count(w.student)) << r->Name() << ": a restored wanderer never finished";
    }
}

}  // namespace
