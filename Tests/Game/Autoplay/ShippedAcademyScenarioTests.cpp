// The shipped academy, headless, from a save in which every main room is open and with nobody
// buying anything: students enter at the Registration Desk, queue, sit, pass or fail, are
// promoted room by room and leave; every station's tuition is what its seats' successful
// lessons were worth; and a save in the middle brings back the same bank and the same students
// in the same queues and seats.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/Log.h"
#include "Support/TempFolder.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/Station/IStudentSeat.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/AutoplayRunner.h"
#include "Game/Autoplay/ShippedAcademySupport.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/GameManager.h"
#include "Game/Station/State/StudentStationStateBase.h"
#include "Game/Student/Visuals/StudentVisualsPool.h"

namespace {

using Game::Abstraction::IBank;
using Game::Abstraction::Station::IStudentStation;
using Game::Abstraction::Station::IStudentStationManager;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentState;
using Game::Abstraction::Student::StudentSubState;
using Game::Autoplay::HeadlessAcademy;

using ShippedAcademy::FramesPerMinute;
using ShippedAcademy::MakeSaveWithEveryMainRoom;
using ShippedAcademy::SaveNow;
using ShippedAcademy::Scratch;

// Where the students are: per student its state, rank, seat (or queue line), cell and, when
// seated, the station and remaining time. Sorted, so it does not depend on student ids.
using Place = std::tuple<int, uint32_t, int32_t, int, int, std::string, int>;

// Works in two passes: the seats are walked first to learn which station holds which student,
// since the rows are built from the students and name their station. Two academies can then be
// compared with a plain ==.
std::vector<Place> Places(HeadlessAcademy& academy) {
    std::map<IStudent*, std::string> seatedAt;
    // Only main stations are searched, so a student seated in a side room gets an empty station
    // name in its row.
    for (IStudentStation* s : academy.Service<IStudentStationManager>().MainStations())
        for (auto* info : s->State()->SeatInfo())
            if (auto* seat = dynamic_cast<Game::Abstraction::Station::IStudentSeat*>(info); seat && seat->CurrentStudent())
                seatedAt[seat->CurrentStudent()] = s->Name();
    std::vector<Place> out;
    for (IStudent* s : academy.Game()->Students()) {
        const auto cell = s->Path()->CurrentCell().cellId;
        const bool seated = s->State() == StudentState::Processing;
        // Kept as whole tenths, cut off rather than rounded: 3.27 becomes 32. Tiny float
        // differences after a load therefore rarely show.
        out.emplace_back(static_cast<int>(s->State()), s->Rank(), s->SeatIndex(), cell.x, cell.y,
                         seated ? seatedAt[s] : std::string(),
                         seated ? static_cast<int>(s->RemainingTime() * 10) : 0);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Per main station: its queue's length and the rank of the front student of each line.
std::vector<std::string> Queues(HeadlessAcademy& academy) {
    // One text per station makes a failed comparison readable. "Name:3 0 -" means three students
    // queue, the first seat's line is headed by a rank 0 student and the second seat's line is
    // empty.
    std::vector<std::string> out;
    for (IStudentStation* s : academy.Service<IStudentStationManager>().MainStations()) {
        auto* state = dynamic_cast<Game::Station::State::StudentStationStateBase*>(s->State());
        std::string line = s->Name() + ":" + std::to_string(state->StudentQueue()->TotalCount());
        // Lines are numbered by seat, so only those of unlocked seats are looked at; the total
        // above still counts the whole queue.
        for (int32_t seat = 0; seat < state->UnlockedSeats(); ++seat) {
            IStudent* front = state->StudentQueue()->Peek(seat);
            line += front ? " " + std::to_string(front->Rank()) : " -";
        }
        out.push_back(line);
    }
    return out;
}

// The save is made once for the suite and shared. Tests must work on a copy, because an academy
// run on the folder writes its own saves there.
class ShippedAcademyScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Core::Log::SetConsoleEnabled(false);
        dir = std::make_unique<Scratch>();
        MakeSaveWithEveryMainRoom(dir->Path());
    }
    static void TearDownTestSuite() { dir.reset(); }
    static std::unique_ptr<Scratch> dir;
};
std::unique_ptr<Scratch> ShippedAcademyScenario::dir;

TEST_F(ShippedAcademyScenario, StudentsGoThroughEveryRoomAndTuitionIsWhatTheSeatsPassed) {
    // A copy of the fixture, so this run's saves leave it as it is.
    Scratch mine;
    // The target folder may already exist, hence overwrite_existing; recursive brings the
    // subfolders along.
    std::filesystem::copy(dir->Path(), mine.Path(), std::filesystem::copy_options::recursive |
                                                    std::filesystem::copy_options::overwrite_existing);
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine.Path());
    ASSERT_TRUE(academy.StartGame());
    auto& stations = academy.Service<IStudentStationManager>();
    const auto& main = stations.MainStations();
    // Stops the test here if the count differs: below, a main room's index is taken as the rank it
    // teaches, 0 to 10, and a rank of 11 or more as having passed them all.
    ASSERT_EQ(main.size(), 11u);
    for (IStudentStation* s : main) ASSERT_TRUE(s->State()->IsUnlocked()) << s->Name() << " is not open in the save";
    const auto* gold = academy.Gold();

    // Tuition: what the bank credited per station, and what the seats' passes were worth.
    std::map<std::string, uint64_t> credited, earned;
    std::vector<Engine::Core::Connection> connections;
    connections.push_back(academy.Service<IBank>().TransactionPerformed().Connect(
        [&](const Game::Abstraction::BankTransaction& t, uint64_t) {
            // Cutting the suffix leaves the station's name as the key: "Registration Desk_Tuition"
            // becomes "Registration Desk", the same key the seats' side uses. A reason that is
            // nothing but the suffix is ignored.
            const std::string suffix = "_Tuition";
            if (t.Resource() == gold && t.Reason().size() > suffix.size() &&
                t.Reason().ends_with(suffix))
                credited[t.Reason().substr(0, t.Reason().size() - suffix.size())] += t.Value();
        }));
    // Side rooms are included because they may credit tuition too, and the final comparison covers
    // both kinds.
    std::vector<IStudentStation*> all(main.begin(), main.end());
    all.insert(all.end(), stations.SideStations().begin(), stations.SideStations().end());
    for (IStudentStation* s : all)
        for (auto* seat : s->State()->SeatInfo())
            connections.push_back(seat->StudentFinished().Connect([&, s, seat](IStudent*) {
                if (seat->IsSuccess()) earned[s->Name()] += s->State()->RewardAmount();
            }));

    // Each student's way: the rank it had before each finish, and what it saw.
    struct Way {
        // The rank is kept here because the student's own rank has already risen when its finish
        // is reported.
        uint32_t rank = 0;
        std::vector<std::string> finishedAt;
        bool queued = false, seated = false, seatedBeforeQueue = false, orderBroken = false;
    };
    std::map<IStudent*, Way> ways;
    std::vector<Way> gone;
    int examFails = 0, passes = 0, graduates = 0;
    connections.push_back(academy.Service<Game::Abstraction::Student::IStudentManager>().StudentSpawned().Connect(
        [&](IStudent* s) {
            // Starts from an empty record, so a student object used again does not inherit the way
            // of an earlier student.
            ways[s] = Way{};
            ways[s].rank = s->Rank();
        }));
    connections.push_back(academy.Service<Game::Abstraction::Student::IStudentManager>().StudentReleased().Connect(
        [&](IStudent* s) {
            // Students are judged only once released; those still inside when the run ends never
            // reach the list of the gone.
            if (s->Rank() >= main.size()) ++graduates;
            if (auto it = ways.find(s); it != ways.end()) {
                gone.push_back(it->second);
                ways.erase(it);
            }
        }));
    connections.push_back(stations.StudentFinished().Connect([&](IStudentStation* station, IStudent* s) {
        auto it = ways.find(s);
        // Students who were there before these handlers were connected have no record, and their
        // way is not judged.
        if (it == ways.end()) return;
        Way& way = it->second;
        way.finishedAt.push_back(station->Name());
        const auto index = std::find(main.begin(), main.end(), station) - main.begin();
        if (index == static_cast<long>(main.size())) return;  // a side room
        if (s->SubState() == StudentSubState::Fail) {
            // Example: a record with rank 2 and a student now of rank 3 is a pass, which must have
            // happened at main room index 2; at index 4 the order is broken. The record then moves
            // to 3, ready for the next room.
            ++examFails;
        } else if (s->SubState() != StudentSubState::GiveUp && s->Rank() > way.rank) {
            // A pass: at the room of the rank it had, promoted beyond it.
            ++passes;
            if (static_cast<uint32_t>(index) != way.rank) way.orderBroken = true;
            way.rank = s->Rank();
        }
    }));

    Game::Autoplay::AutoplayRunner runner(20, false);
    const bool done = academy.StepUntil(
        [&] {
            runner.AfterFrame(academy.App());
            // States are sampled between frames, not taken from signals. The queue flag is set
            // before the seat check, so a student first seen already seated is marked as having
            // skipped the queue.
            for (IStudent* s : academy.Game()->Students()) {
                auto it = ways.find(s);
                if (it == ways.end()) continue;
                if (s->State() == StudentState::InQueue) it->second.queued = true;
                if (s->State() == StudentState::Processing) {
                    if (!it->second.queued) it->second.seatedBeforeQueue = true;
                    it->second.seated = true;
                }
            }
            return runner.Finished();
        },
        25 * FramesPerMinute);
    // The frame limit is only a cap: reaching it before the runner finishes fails the test.
    ASSERT_TRUE(done);
    const auto summary = runner.Summary(academy.App());
    EXPECT_EQ(summary.purchases, 0u);
    EXPECT_GT(summary.studentsSpawned, 100u);

    // Every student who finished anything began at the desk, queued before it sat, and passed
    // the rooms in rank order.
    size_t walked = 0;
    for (const auto& way : gone) {
        // A student may leave without finishing anything, and its list would have no front to
        // read.
        if (way.finishedAt.empty()) continue;
        ++walked;
        EXPECT_EQ(way.finishedAt.front(), "Registration Desk");
        EXPECT_TRUE(way.queued && way.seated);
        EXPECT_FALSE(way.seatedBeforeQueue);
        EXPECT_FALSE(way.orderBroken);
    }
    EXPECT_GT(walked, 50u);
    EXPECT_GT(passes, 500);
    EXPECT_GT(examFails, 0) << "the exams expel some students";
    EXPECT_GT(graduates, 0) << "some students passed the final exam and left";

    for (IStudentStation* s : all) {
        // Indexing creates a zero for a station that never paid, so rooms without tuition compare
        // as 0 and 0.
        EXPECT_EQ(credited[s->Name()], earned[s->Name()]) << s->Name();
        // Keeps that equality from passing emptily: an open room with a reward must have paid at
        // least once.
        if (s->State()->IsUnlocked() && s->State()->RewardAmount() > 0) {
            EXPECT_GT(credited[s->Name()], 0u) << s->Name();
        }
    }
}

TEST_F(ShippedAcademyScenario, ASaveInTheMiddleBringsBackTheBankAndEveryStudentInPlace) {
    Scratch mine;
    std::filesystem::copy(dir->Path(), mine.Path(), std::filesystem::copy_options::recursive |
                                                    std::filesystem::copy_options::overwrite_existing);
    // Declared outside the block so they outlast the first academy, which must be gone before the
    // second opens the same folder.
    uint64_t goldBefore = 0;
    std::vector<Place> placesBefore;
    std::vector<std::string> queuesBefore;
    {
        HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine.Path());
        ASSERT_TRUE(academy.StartGame());
        for (long i = 0; i < 6 * FramesPerMinute; ++i) academy.Step();
        // Game time stands still while the records are written one a frame.
        academy.App().SetTimeScale(0);
        for (int i = 0; i < 5; ++i) academy.Step();
        goldBefore = academy.Service<IBank>().GetResource(academy.Gold());
        placesBefore = Places(academy);
        queuesBefore = Queues(academy);
        SaveNow(academy);
        // Saving steps the game, so the places are taken again: had anyone moved, the snapshot
        // would not match what was written.
        ASSERT_EQ(Places(academy), placesBefore) << "the academy moved while it was saved";
        ASSERT_GT(placesBefore.size(), 10u);
        const auto seated = std::count_if(placesBefore.begin(), placesBefore.end(), [](const Place& p) {
            return std::get<0>(p) == static_cast<int>(StudentState::Processing);
        });
        const auto queued = std::count_if(placesBefore.begin(), placesBefore.end(), [](const Place& p) {
            return std::get<0>(p) == static_cast<int>(StudentState::InQueue);
        });
        // Without enough students both seated and queued, the comparison after loading would prove
        // little.
        ASSERT_GT(seated, 3);
        ASSERT_GT(queued, 3);
    }
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, mine.Path());
    uint64_t goldAfter = 0;
    std::vector<Place> placesAfter;
    std::vector<std::string> queuesAfter;
    // The snapshot is taken in the callback, at the moment of initialisation; reading after later
    // frames would find students already moved on and lessons further along.
    ASSERT_TRUE(ShippedAcademy::StepUntilInitialized(academy, [&] {
        goldAfter = academy.Service<IBank>().GetResource(academy.Gold());
        placesAfter = Places(academy);
        queuesAfter = Queues(academy);
    }));
    EXPECT_EQ(goldAfter, goldBefore);
    EXPECT_EQ(queuesAfter, queuesBefore);
    EXPECT_EQ(placesAfter, placesBefore);
    // Every restored student has its own picture.
    auto* pool = academy.Game()->GetScene().FindFirst<Game::Student::Visuals::StudentVisualsPool>();
    ASSERT_NE(pool, nullptr);
    const auto& students = academy.Game()->Students();
    // Equal counts together with the lookup of each student below rule out both missing pictures
    // and leftover ones.
    EXPECT_EQ(pool->ActiveCount(), students.size());
    for (auto* s : students) {
        auto* picture = pool->VisualOf(s->StudentId());
        ASSERT_NE(picture, nullptr) << s->StudentId();
        // Compares addresses: the student must use the picture's own transform, not one with equal
        // values, and the picture must point back to the same student.
        EXPECT_EQ(s->Transform(), &picture->GetTransform());
        EXPECT_EQ(picture->Actor(), s);
    }
}

}  // namespace
