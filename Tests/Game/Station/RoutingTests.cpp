// Routing: the next station of a student by its itinerary (fall-backs for full queues, locked
// rooms skipped) or its rank, the leave step with its side itinerary after the mid exam, the
// exam hooks, students let go when they leave from a queue or a seat, look-ups, the saved
// route, and station-wide modifications.
#include <gtest/gtest.h>

#include "Game/Core/Stats/StatModification.h"
#include "Game/Station/BasicStationDestination.h"
#include "Game/Station/StationTestSupport.h"

namespace {

using namespace StationTests;
using Engine::Core::Vec3Int;
using Game::Abstraction::Station::SeatState;
using Game::Abstraction::Station::SerializedStationDestination;
using Game::Abstraction::Station::SerializedStationDirections;
using Game::Abstraction::Station::StationModificationType;
using Game::Station::BasicStationDestination;
using Game::Station::StationDirections;
using Cells = std::vector<Vec3Int>;

struct Route {
    StudentTests::FakeStation a, b, c;
    StationDirections directions;
    std::vector<std::unique_ptr<BasicStationDestination>> steps;
    Game::Student::Student student{1, nullptr};
    Route() {
        a.name = "A";
        b.name = "B";
        c.name = "C";
    }
    void Add(StudentTests::FakeStation* station, StudentTests::FakeStation* fallback, Cells goBefore) {
        steps.push_back(std::make_unique<BasicStationDestination>(station, fallback, std::move(goBefore)));
        directions.AddDestination(steps.back().get());
    }
    std::string Next() {
        Game::Abstraction::Station::IStudentStation* s = nullptr;
        return directions.TryGetNextStation(&student, s) ? s->Name() : std::string("-");
    }
};

TEST(StationRoute, StepsAreTakenInOrderWithFallBacksForFullQueuesAndLockedRoomsSkipped) {
    Route r;
    EXPECT_TRUE(r.directions.IsFinished());  // made without steps
    r.Add(&r.a, &r.b, {{1, 1}});
    EXPECT_FALSE(r.directions.IsFinished());
    r.Add(&r.c, nullptr, {{2, 2}});
    r.Add(&r.a, nullptr, {{3, 3}});
    r.a.state.queueFull = true;
    r.c.state.unlocked = false;
    // A's queue is full and its fall-back open: B, with the step's cells.
    EXPECT_EQ(r.Next(), "B");
    EXPECT_EQ(StationWorld::Destinations(r.student), (Cells{{1, 1}}));
    // C is locked: skipped with its cells; A's full queue has no fall-back on this step.
    EXPECT_EQ(r.Next(), "A");
    EXPECT_EQ(StationWorld::Destinations(r.student), (Cells{{1, 1}, {3, 3}}));
    EXPECT_EQ(r.directions.CurrentStation(), &r.a);
    EXPECT_FALSE(r.directions.IsFinished());
    EXPECT_EQ(r.Next(), "-");
    EXPECT_TRUE(r.directions.IsFinished());
}

TEST(StationRoute, ALockedStationIsSkippedEvenWithAnOpenFallBackAndARouteOfLockedStepsEnds) {
    Route r;
    r.a.state.unlocked = false;
    r.Add(&r.a, &r.b, {{1, 1}});
    r.Add(&r.a, nullptr, {{2, 2}});
    EXPECT_EQ(r.Next(), "-");
    EXPECT_TRUE(r.directions.IsFinished());
    EXPECT_TRUE(StationWorld::Destinations(r.student).empty());
    // Clearing keeps the finished flag; an added step opens the route again.
    r.directions.Clear();
    r.Add(&r.b, nullptr, {});
    EXPECT_FALSE(r.directions.IsFinished());
    EXPECT_EQ(r.Next(), "B");
}

TEST(StationRoute, ASavedRouteComesBackWithUnknownStepsDroppedAndAFinishedOneEmpty) {
    StationWorld w;
    w.Initialize();
    SerializedStationDirections saved;
    saved.index = 2;
    saved.currentStation = "lab";  // names are matched ignoring case
    saved.destinations = {SerializedStationDestination{"Lab", "", {{1, 1}}},
                          SerializedStationDestination{"Gone", "Missing", {{2, 2}}},
                          SerializedStationDestination{"Gone", "Class", {{3, 3}}}};
    StationDirections route;
    route.Deserialize(saved, w.manager);
    EXPECT_FALSE(route.IsFinished());
    EXPECT_EQ(route.CurrentStation(), w.Station("Lab"));
    // The step naming neither a station nor a fall-back the academy has is dropped, and the
    // index follows the steps after it: the next step is still the third saved one.
    const auto again = route.Serialize();
    ASSERT_EQ(again.destinations.size(), 2u);
    EXPECT_EQ(again.destinations[1].destination, "");
    EXPECT_EQ(again.destinations[1].fallback, "Class");
    EXPECT_EQ(again.index, 1);
    EXPECT_EQ(again.currentStation, "Lab");
    // A step without a station goes to its fall-back when that is open.
    auto& s = w.NewStudent(0);
    Game::Abstraction::Station::IStudentStation* next = nullptr;
    ASSERT_TRUE(route.TryGetNextStation(&s, next));
    EXPECT_EQ(next, w.Station("Class"));
    EXPECT_EQ(StationWorld::Destinations(s), (Cells{{3, 3}}));

    SerializedStationDirections finished = saved;
    finished.isFinished = true;
    // Even on a route that was not finished before (a reused student's).
    route.Deserialize(finished, w.manager);
    EXPECT_TRUE(route.Serialize().destinations.empty());
    EXPECT_TRUE(route.IsFinished());
}

TEST(StationRouting, StudentsTakeTheMainRoomOfTheirRankAndLeaveWhenItIsLockedOrMissing) {
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Exam") a["unlockedByDefault"] = false;
    });
    w.Initialize();
    auto& first = w.NewStudent(0);
    w.manager->MoveStudentToStation(&first);
    EXPECT_EQ(first.State(), StudentState::MovingToStation);
    // The exam (rank 1, the mid exam itself) is locked: the student leaves at once, finished,
    // with no station exit path.
    auto& second = w.NewStudent(1);
    int left = 0;
    w.manager->StudentLeaveAcademy().Subscribe([&](auto*) { ++left; });
    w.manager->MoveStudentToStation(&second);
    EXPECT_EQ(second.State(), StudentState::Leaving);
    EXPECT_EQ(second.SubState(), StudentSubState::Finished);
    EXPECT_TRUE(StationWorld::Destinations(second).empty());
    EXPECT_EQ(left, 1);
}

TEST(StationRouting, PastTheMidExamTheFirstLeaveStepSendsTheStudentOnASideItinerary) {
    StationWorld w;
    w.Initialize();
    // Rank 2 names no main room; above the mid exam's index it first visits the side rooms.
    auto& s = w.NewStudent(2);
    int left = 0;
    w.manager->StudentLeaveAcademy().Subscribe([&](auto*) { ++left; });
    w.manager->MoveStudentToStation(&s);
    EXPECT_EQ(s.State(), StudentState::Free);
    EXPECT_EQ(s.SubState(), StudentSubState::Finished);
    EXPECT_EQ(StationWorld::Destinations(s), (Cells{{31, 31}}));
    EXPECT_EQ(left, 0);
    // Its itinerary: the lab (its entrance is the per-seat queues' entrance).
    w.manager->MoveStudentToStation(&s);
    EXPECT_EQ(s.State(), StudentState::MovingToStation);
    EXPECT_EQ(StationWorld::Destinations(s), (Cells{{31, 31}, {27, 0}}));
    StationWorld::Arrive(s);
    w.manager->AssignStationToStudent(&s);
    EXPECT_EQ(s.State(), StudentState::InQueue);
    EXPECT_EQ(w.lab->StudentQueue()->TotalCount(), 1);
    // Taught there (the lab does not promote), then the route is done: the final leave step.
    StationWorld::Arrive(s);
    w.Tick(0.1f);
    StationWorld::Arrive(s);
    w.Tick(5.0f, 2);
    EXPECT_EQ(s.State(), StudentState::Free);
    StationWorld::Arrive(s);
    w.manager->MoveStudentToStation(&s);
    EXPECT_EQ(s.State(), StudentState::Leaving);
    EXPECT_EQ(left, 1);
}

TEST(StationRouting, GivingUpPastTheMidExamLeavesAtOnceAndTheSecondFloorWalksItsCellsFirst) {
    StationWorld w([](Json&, Json& scene) {
        scene["objects"][4]["components"][0]["goBeforeLeaveOnSecondFloor"] = Json::parse("[[40, 40], [41, 41]]");
    });
    w.Initialize();
    auto& upstairs = w.NewStudent(3);
    StationWorld::PlaceAt(upstairs, {2, 2}, Game::Abstraction::CellFloor::SecondFloor);
    w.manager->LeaveAcademy(&upstairs, StudentSubState::GiveUp, std::vector<Vec3Int>{{7, 7}});
    EXPECT_EQ(upstairs.State(), StudentState::Leaving);
    EXPECT_EQ(upstairs.SubState(), StudentSubState::GiveUp);
    EXPECT_EQ(StationWorld::Destinations(upstairs), (Cells{{7, 7}, {40, 40}, {41, 41}}));
    auto& downstairs = w.NewStudent(0);
    w.manager->LeaveAcademy(&downstairs, StudentSubState::Fail, {});
    EXPECT_EQ(downstairs.State(), StudentState::Leaving);
    EXPECT_TRUE(StationWorld::Destinations(downstairs).empty());
}

// The exam is the mid exam (index 1) and the last main room, so both hooks follow it.
TEST(StationRouting, PassingTheExamGivesTheItinerariesOfItsHooks) {
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "ExamRules") a["startSuccessRate"] = 100;
    });
    w.Initialize();
    auto& s = w.NewStudent(1);
    w.SeatStudent(s);
    w.Tick(6.0f, 2);
    EXPECT_EQ(s.State(), StudentState::Free);
    EXPECT_EQ(s.Rank(), 2u);  // the exam's student type
    // The way out of the seat and the room, then both hooks' pre-paths; the route is the
    // final exam's.
    EXPECT_EQ(StationWorld::Destinations(s), (Cells{{19, 9}, {30, 30}, {32, 32}}));
    EXPECT_FALSE(s.Directions()->IsFinished());
}

TEST(StationRouting, TheExamHooksSkipStudentsWhoAreLeaving) {
    // Everyone fails the exam, which expels failures; its queue holds two.
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "ExamRules") a["startSuccessRate"] = -200;
    });
    w.Initialize();
    auto& failing = w.NewStudent(1);
    w.SeatStudent(failing);
    w.Tick(6.0f, 2);
    EXPECT_EQ(failing.State(), StudentState::Leaving);
    EXPECT_EQ(failing.SubState(), StudentSubState::Fail);
    EXPECT_EQ(StationWorld::Destinations(failing), (Cells{{19, 9}}));
    EXPECT_TRUE(failing.Directions()->Serialize().destinations.empty());

    std::vector<Game::Student::Student*> crowd;
    for (int i = 0; i < 3; ++i) {
        auto& s = w.NewStudent(1);
        w.manager->MoveStudentToStation(&s);
        StationWorld::Arrive(s);
        w.manager->AssignStationToStudent(&s);
        crowd.push_back(&s);
    }
    // The third gave up at the full queue: out by the give-up path, with no itinerary.
    EXPECT_EQ(crowd[2]->State(), StudentState::Leaving);
    EXPECT_EQ(StationWorld::Destinations(*crowd[2]), (Cells{{18, 0}}));
    EXPECT_TRUE(crowd[2]->Directions()->Serialize().destinations.empty());
}

TEST(StationRouting, AStudentLeavingFromAQueueOrASeatIsLetGo) {
    StationWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"]) {
            if (a["name"] == "Class") a["processingDelay"] = 3;
            if (a["name"] == "Tuning") a["baseLazyChance"] = 100;
        }
    });
    w.Initialize();
    auto& seated = w.NewStudent(0);
    auto& waiting = w.NewStudent(0);
    auto& behind = w.NewStudent(0);
    for (auto* s : {&seated, &waiting, &behind}) {
        w.manager->MoveStudentToStation(s);
        StationWorld::Arrive(*s);
        w.manager->AssignStationToStudent(s);
    }
    StationWorld::Arrive(seated);
    w.Tick(0.1f);
    ASSERT_EQ(w.classroom->Seat(0)->CurrentStudent(), &seated);
    StationWorld::Arrive(seated);
    w.Tick(0.1f);
    EXPECT_EQ(w.lazy->LazyStudentCount(), 1);  // every seated student turns lazy
    StationWorld::Arrive(waiting);
    StationWorld::Arrive(behind);

    int finished = 0;
    std::vector<std::pair<int32_t, int32_t>> counts;
    w.manager->StudentFinished().Subscribe([&](auto*, auto*) { ++finished; });
    w.classroom->StudentQueue()->CountChanged().Subscribe([&](int32_t i, int32_t n) { counts.emplace_back(i, n); });
    // Disgust sends the waiting head out of the queue: the one behind walks up a place.
    w.manager->LeaveAcademy(&waiting, StudentSubState::GiveUp, {});
    EXPECT_EQ(waiting.State(), StudentState::Leaving);
    EXPECT_EQ(w.classroom->StudentQueue()->TotalCount(), 1);
    EXPECT_EQ(counts, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
    EXPECT_EQ(StationWorld::Destinations(behind), (Cells{{4, 0}}));
    // And the seated one out of its seat: free at once, no cooldown, no lesson, no pay, off
    // the lazy list.
    w.manager->LeaveAcademy(&seated, StudentSubState::GiveUp, {});
    EXPECT_EQ(w.classroom->Seat(0)->State(), SeatState::Free);
    EXPECT_EQ(w.classroom->Seat(0)->CurrentStudent(), nullptr);
    EXPECT_EQ(w.lazy->LazyStudentCount(), 0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(w.bank->log.empty());
    // The freed seat takes the next student in the next frame.
    StationWorld::Arrive(behind);
    w.Tick(0.1f);
    EXPECT_EQ(w.classroom->Seat(0)->CurrentStudent(), &behind);
}

TEST(StationRouting, StationsAreFoundByNameIgnoringCaseAndByIdentifier) {
    StationWorld w;
    w.Initialize();
    Game::Abstraction::Station::IStudentStation* s = nullptr;
    EXPECT_TRUE(w.manager->TryGetStation(std::string("EXAM"), s));
    EXPECT_EQ(s, w.Station("Exam"));
    EXPECT_TRUE(w.manager->TryGetStation(std::string("lab"), s));
    EXPECT_EQ(s->State(), w.lab);
    EXPECT_FALSE(w.manager->TryGetStation(std::string(""), s));
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(w.manager->GetStation("Nowhere"), nullptr);
    EXPECT_TRUE(w.manager->TryGetStation(w.exam->Identifier(), s));
    EXPECT_EQ(s->State(), w.exam);
    ASSERT_EQ(w.manager->MainStations().size(), 2u);
    EXPECT_EQ(w.manager->SideStations().size(), 1u);
    EXPECT_EQ(w.exam->Index(), 1);
    EXPECT_TRUE(w.exam->IsMainRoom());
    EXPECT_FALSE(w.lab->IsMainRoom());
}

TEST(StationModifications, EachTypeReachesItsStationsAndIsRecorded) {
    StationWorld w;
    w.Initialize();
    using Game::Core::Stats::StatModification;
    StatModification income("income", Game::Abstraction::ModificationType::Multiply, 1);
    StatModification classSuccess("class", Game::Abstraction::ModificationType::Add, -30);
    StatModification examSuccess("exam", Game::Abstraction::ModificationType::Add, 5);
    StatModification xp("xp", Game::Abstraction::ModificationType::Add, 4);
    StatModification fee("fee", Game::Abstraction::ModificationType::Add, 7);
    w.manager->AddStationModification(StationModificationType::IncomeBoost, &income);
    w.manager->AddStationModification(StationModificationType::ClassSuccess, &classSuccess);
    w.manager->AddStationModification(StationModificationType::ExamSuccess, &examSuccess);
    w.manager->AddStationModification(StationModificationType::XpEarned, &xp);
    w.manager->AddStationModification(StationModificationType::RegistrationFee, &fee);
    // The boost multiplies the base tuition; the fee is added to the first main room only.
    EXPECT_EQ(w.classroom->RewardAmount(), 27u);
    EXPECT_EQ(w.exam->RewardAmount(), 80u);
    EXPECT_EQ(w.lab->RewardAmount(), 0u);  // a side room, and it pays nothing
    EXPECT_EQ(w.classroom->SuccessChance(), 70);
    EXPECT_EQ(w.exam->SuccessChance(), 55);
    EXPECT_EQ(w.exam->Xp(), 5.0f);
    EXPECT_THROW(w.manager->AddStationModification(static_cast<StationModificationType>(99), &fee), std::out_of_range);
    const std::vector<Game::Abstraction::IStatModification*>* recorded = nullptr;
    ASSERT_TRUE(w.manager->UpgradeManager().TryGetModification(StationModificationType::XpEarned, recorded));
    EXPECT_EQ(recorded->size(), 1u);
    ASSERT_TRUE(w.manager->UpgradeManager().TryGetModification(StationModificationType::StudyTime, recorded));
    EXPECT_TRUE(recorded->empty());
}

}  // namespace
