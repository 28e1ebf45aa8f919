// A station's core loop: a routed student walks to the entrance, queues, is handed to a free
// seat with the cells it walks, is taught for the seat's time and settled: paid, promoted and
// sent on, or expelled; a full queue and lost patience send students away.
#include <gtest/gtest.h>

#include "Game/Station/StationTestSupport.h"

namespace {

using namespace StationTests;
using Engine::Core::Vec3Int;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::TransactionSource;
using Game::Abstraction::Station::SeatState;

TEST(StationWork, APassedLessonPaysPromotesAndSendsTheStudentOut) {
    StationWorld w;
    w.Initialize();
    auto& s = w.NewStudent(0);
    std::vector<std::string> finished;
    w.manager->StudentFinished().Subscribe([&](auto* station, auto* student) {
        // Listeners see the student settled: free, promoted, its way out queued.
        EXPECT_EQ(student->State(), StudentState::Free);
        EXPECT_EQ(student->Rank(), 1u);
        EXPECT_EQ(StationWorld::Destinations(*student), (std::vector<Vec3Int>{{5, 4}, {5, 3}, {9, 9}}));
        finished.push_back(station->Name());
    });

    w.manager->MoveStudentToStation(&s);
    EXPECT_EQ(s.State(), StudentState::MovingToStation);
    // The entrance is the cell behind the back of the queue of 3 from (4, 0) along -x.
    EXPECT_EQ(StationWorld::Destinations(s), (std::vector<Vec3Int>{{1, 0}}));
    StationWorld::Arrive(s);
    w.manager->AssignStationToStudent(&s);
    EXPECT_EQ(s.State(), StudentState::InQueue);
    EXPECT_EQ(StationWorld::Destinations(s), (std::vector<Vec3Int>{{4, 0}}));

    // Still walking to its place: the seat waits.
    w.Tick(0.1f);
    EXPECT_EQ(w.classroom->Seat(0)->State(), SeatState::Free);
    StationWorld::Arrive(s);
    w.Tick(0.1f);
    // From the queue's front it walks the queue exit path, the path to seat 0, then the seat.
    EXPECT_EQ(s.State(), StudentState::Processing);
    EXPECT_EQ(StationWorld::Destinations(s), (std::vector<Vec3Int>{{4, 1}, {5, 3}, {5, 4}, {5, 5}}));
    StationWorld::Arrive(s);
    w.Tick(5.0f, 2);
    EXPECT_TRUE(finished.empty());
    w.Tick(0.5f);
    EXPECT_EQ(finished, std::vector<std::string>{"Class"});
    ASSERT_EQ(w.bank->log.size(), 1u);
    const auto& t = w.bank->log[0];
    EXPECT_EQ(t.Value(), 10u);
    EXPECT_EQ(t.Type(), BankTransactionType::Credit);
    EXPECT_EQ(t.Source(), TransactionSource::Core);
    EXPECT_EQ(t.Reason(), "Class_Tuition");
    EXPECT_FALSE(t.Major());
    EXPECT_EQ(w.classroom->Seat(0)->State(), SeatState::Free);  // no processing delay
}

TEST(StationWork, AFailureWhereFailuresStayKeepsTheRankAndNeedsNoPath) {
    // A success chance of -1 fails every roll.
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "ClassRules") a["startSuccessRate"] = -1;
    });
    w.Initialize();
    auto& s = w.NewStudent(0);
    int finished = 0;
    w.manager->StudentFinished().Subscribe([&](auto*, auto*) { ++finished; });
    w.SeatStudent(s);
    w.Tick(11.0f, 2);
    EXPECT_EQ(s.State(), StudentState::Free);
    EXPECT_EQ(s.Rank(), 0u);
    EXPECT_TRUE(StationWorld::Destinations(s).empty());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(w.bank->log.empty());
}

TEST(StationWork, AnEmptyQueueLeavesFreeSeatsAndTheSingleQueueFillsTheLowestSeatFirst) {
    StationWorld w;
    w.Initialize();
    ASSERT_TRUE(w.classroom->TryUnlockSeat());
    ASSERT_EQ(w.classroom->UnlockedSeats(), 2);
    w.Tick(0.1f);
    EXPECT_EQ(w.classroom->Seat(0)->State(), SeatState::Free);
    auto& a = w.NewStudent(0);
    auto& b = w.NewStudent(0);
    w.Queue(a);
    w.manager->MoveStudentToStation(&b);
    StationWorld::Arrive(b);
    w.manager->AssignStationToStudent(&b);
    // The second student is sent to the place behind the first.
    EXPECT_EQ(StationWorld::Destinations(b), (std::vector<Vec3Int>{{3, 0}}));
    StationWorld::Arrive(b);
    w.Tick(0.1f);
    EXPECT_EQ(w.classroom->Seat(0)->CurrentStudent(), &a);
    // Taking the first walks the second up to the front; once there it takes seat 1, and from
    // a place other than the front it walks neither the queue exit nor a seat path.
    EXPECT_EQ(StationWorld::Destinations(b), (std::vector<Vec3Int>{{4, 0}}));
    StationWorld::Arrive(b);
    w.Tick(0.1f);
    EXPECT_EQ(w.classroom->Seat(1)->CurrentStudent(), &b);
    EXPECT_EQ(b.SeatIndex(), 1);
    EXPECT_EQ(StationWorld::Destinations(b), (std::vector<Vec3Int>{{4, 1}, {5, 6}, {5, 7}}));
}

TEST(StationWork, AFullQueueAndLostPatienceSendTheStudentAway) {
    StationWorld w([](Json& assets, Json& scene) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Exam") a["queueSettings"]["havePatience"] = true;
        scene["objects"][0]["components"][4]["patience"] = 3;
    });
    w.Initialize();
    std::vector<std::string> messages;
    w.manager->StudentFinished().Subscribe(
        [&](auto*, Game::Abstraction::Student::IStudent* s) { messages.push_back(s->SubStateMessage()); });
    // The exam's queue holds 2; nobody is seated while the two still walk to their places.
    std::vector<Game::Student::Student*> queued;
    for (int i = 0; i < 3; ++i) {
        auto& s = w.NewStudent(1);
        s.SetSubStateMessage("hyped");
        w.manager->MoveStudentToStation(&s);
        StationWorld::Arrive(s);
        w.manager->AssignStationToStudent(&s);
        queued.push_back(&s);
    }
    // The third found the queue full: it gives up at once, with the give-up exit path only.
    EXPECT_EQ(messages, std::vector<std::string>{"queue full"});
    EXPECT_EQ(queued[2]->SubState(), StudentSubState::GiveUp);
    EXPECT_EQ(queued[2]->State(), StudentState::Leaving);
    EXPECT_EQ(StationWorld::Destinations(*queued[2]), (std::vector<Vec3Int>{{18, 0}}));
    // A single queue clears the message of a student it takes in.
    EXPECT_EQ(queued[0]->SubStateMessage(), "");
    // Every queued student loses patience; only the head gives up, when its own time runs out.
    queued[1]->SetRemainingTime(0.5f);
    w.Tick(1.0f);
    EXPECT_EQ(messages.size(), 1u);
    w.Tick(2.5f);
    EXPECT_EQ(messages, (std::vector<std::string>{"queue full", "lost patience"}));
    EXPECT_EQ(queued[0]->State(), StudentState::Leaving);
    EXPECT_EQ(queued[0]->SubState(), StudentSubState::GiveUp);
    EXPECT_EQ(queued[0]->RemainingTime(), 0);
    // The next head ran out long ago and goes in the following frame: one a frame.
    w.Tick(0.01f);
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(w.exam->StudentQueue()->TotalCount(), 0);
}

}  // namespace
