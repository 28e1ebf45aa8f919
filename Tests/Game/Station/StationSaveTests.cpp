// Save and restore of the station states (classroom, exam, processing station) and of the
// students in their queues and seats. A save is outside input: a record is applied only as far
// as it makes sense, and what it gets wrong is logged and left at a safe value.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Station/StationTestSupport.h"

namespace {

using namespace StationTests;
using Engine::Core::LogCapture;
using Engine::Core::LogLevel;
using Engine::Core::Vec3Int;
using Game::Abstraction::Station::SeatState;

// Every event a restore may not raise, counted on a state.
struct Quiet {
    // StateChanged has its own counter because a classroom restore raises it once; the events in
    // the second counter must stay silent.
    int stateChanged = 0, others = 0;
    // The handlers capture this, so a Quiet must stay where it was built for as long as the state
    // can raise events. Only events after its construction count, which is why the tests build it
    // between Initialize and RestoreState.
    explicit Quiet(Game::Station::State::StudentStationStateBase& s) {
        s.StateChanged().Subscribe([this] { ++stateChanged; });
        s.SeatUnlocked().Subscribe([this](int32_t) { ++others; });
        s.StationUnlocked().Subscribe([this](auto*) { ++others; });
        s.StationCompleted().Subscribe([this](auto*) { ++others; });
        s.ProcessingTimeChanged().Subscribe([this](float, int32_t) { ++others; });
    }
};

TEST(StationSave, AClassroomComesBackWithItsSeatsTimesLevelsBoosterAndTeacher) {
    // The processing delay of 4 gives the seat a cooldown long enough to be still running when the
    // state is saved.
    StationWorld before([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Class") a["processingDelay"] = 4;
    });
    before.Initialize();
    ASSERT_TRUE(before.classroom->TryUnlockSeat());
    ASSERT_TRUE(before.classroom->TryUpgradeProcessingTime(0));
    ASSERT_TRUE(before.classroom->TryAddBooster());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(before.classroom->TryUpgradeTeacher());
    before.bank->Set(before.assets->Find<Game::Core::Data::ResourceData>("Points"), 40);
    // The level starts at 1, so ten steps bring it to the 11 expected in the record. The 40 points
    // set above are there for these steps.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(before.classroom->TryLevelUp());
    // A lesson ends in seat 0, which then cools down.
    auto& s = before.NewStudent(0);
    before.SeatStudent(s);
    before.Tick(5.0f, 3);
    // Makes sure that the save below really catches a seat in the middle of its cooldown;
    // otherwise the cooldown keys would be missing.
    ASSERT_EQ(before.classroom->Seat(0)->State(), SeatState::Cooldown);
    before.classroom->SaveState();
    const Json record = before.Record("Class");
    EXPECT_EQ(record["name"], "Class");
    const Json& data = record["data"];
    EXPECT_EQ(data["seats"], 2);
    EXPECT_EQ(data["time_level.0"], 2);
    EXPECT_FALSE(data.contains("time_level.1"));  // one slot for the whole classroom
    EXPECT_TRUE(data.contains("seat_cooldown_0"));
    EXPECT_EQ(data["seat_success_0"], 1);
    // Cooldown keys are written per seat and only for a seat that is cooling down. Seat 1 is
    // unlocked but held no lesson.
    EXPECT_FALSE(data.contains("seat_cooldown_1"));
    EXPECT_EQ(data["booster"], 1);
    EXPECT_EQ(data["teacher"], 2);
    EXPECT_EQ(data["class_level"], 11);

    // The second world gets the same edit, so the record is restored against the same station data
    // it was saved with.
    StationWorld after([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Class") a["processingDelay"] = 4;
    });
    after.Initialize();
    // Copying the records stands in for writing and loading a save. It has to come after the first
    // world's SaveState and before RestoreState.
    after.save->records = before.save->records;
    Quiet quiet(*after.classroom);
    int levels = 0, boosted = 0;
    std::vector<bool> hired;
    after.classroom->LevelChanged().Subscribe([&](int32_t, bool) { ++levels; });
    after.classroom->BoosterUnlocked().Subscribe([&] { ++boosted; });
    after.classroom->TeacherUnlocked().Subscribe([&](bool atStart) { hired.push_back(atStart); });
    after.classroom->RestoreState();
    // Listeners get one general change for the whole restore instead of one event per restored
    // seat, level or upgrade.
    EXPECT_EQ(quiet.stateChanged, 1);
    EXPECT_EQ(quiet.others, 0);
    EXPECT_EQ(levels + boosted, 0);
    // The teacher is the exception among the events: it is announced once, with the flag true to
    // mark that it was there at the start and not just hired.
    EXPECT_EQ(hired, std::vector<bool>{true});
    EXPECT_EQ(after.classroom->UnlockedSeats(), 2);
    EXPECT_TRUE(after.classroom->Seat(0)->Enabled());
    EXPECT_TRUE(after.classroom->Seat(1)->Enabled());
    EXPECT_EQ(after.classroom->GetProcessingTime(0, false), 9.0f);
    EXPECT_EQ(after.classroom->Level(), 11);
    EXPECT_TRUE(after.classroom->IsBoosterUnlocked());
    EXPECT_EQ(after.classroom->Teacher()->CurrentLevel(), 2);
    // These values follow from the restored levels, booster and teacher. Comparing them with the
    // first world shows that the upgrades take effect again and are not merely stored.
    EXPECT_EQ(after.classroom->RewardAmount(), before.classroom->RewardAmount());
    EXPECT_EQ(after.classroom->SuccessChance(), before.classroom->SuccessChance());
    EXPECT_EQ(after.classroom->ExamSuccessRateBonus(), before.classroom->ExamSuccessRateBonus());
    EXPECT_EQ(after.classroom->PassiveUpgradeIndex(), 0);
    EXPECT_EQ(after.classroom->Seat(0)->State(), SeatState::Cooldown);
    EXPECT_NEAR(after.classroom->Seat(0)->RemainingCooldown(), before.classroom->Seat(0)->RemainingCooldown(), 1e-4);
}

TEST(StationSave, AProcessingStationRestoresEachSeatsTimeAndAnExamItsExperienceWithoutCharge) {
    StationWorld before;
    before.Initialize();
    // Time levels start at 1, so two upgrades take slot 1 to level 3 while slots 0 and 2 stay at
    // 1.
    ASSERT_TRUE(before.lab->TryUpgradeProcessingTime(1));
    ASSERT_TRUE(before.lab->TryUpgradeProcessingTime(1));
    ASSERT_TRUE(before.exam->TryUpgradeExperienceBonus(true));
    ASSERT_TRUE(before.exam->TryUpgradeExperienceBonus(true));
    before.lab->SaveState();
    before.exam->SaveState();
    const Json lab = before.Record("Lab")["data"];
    // The whole object is compared, so an extra key would fail too. With no seat cooling down, the
    // record holds no cooldown keys.
    EXPECT_EQ(lab, Json::parse(R"({"seats": 1.0, "time_level.0": 1.0, "time_level.1": 3.0, "time_level.2": 1.0})"));
    EXPECT_EQ(before.Record("Exam")["data"]["xp_level"], 3);

    StationWorld after;
    after.Initialize();
    after.save->records = before.save->records;
    // Listeners are attached before the restore, because the point is that it raises neither the
    // lab's upgrade events nor the exam's experience event.
    Quiet quietLab(*after.lab);
    std::vector<int32_t> xpLevels;
    after.exam->XpLevelChanged().Subscribe([&](int32_t l) { xpLevels.push_back(l); });
    after.lab->RestoreState();
    after.exam->RestoreState();
    EXPECT_EQ(quietLab.others, 0);
    // Slot 0 keeps its first-level time of 4 while slot 1 has the 2 of level 3, which shows that
    // the saved levels went to their own slots.
    EXPECT_EQ(after.lab->GetProcessingTime(0, false), 4.0f);
    EXPECT_EQ(after.lab->GetProcessingTime(1, false), 2.0f);
    EXPECT_EQ(after.lab->GetProcessingTimeUpgradeLevel(1), 3);
    EXPECT_TRUE(after.lab->IsProcessingTimeMaxLevel(1));
    EXPECT_FALSE(after.lab->IsProcessingTimeMaxLevel(0));
    EXPECT_EQ(after.exam->ExperienceBonusLevel(), 3);
    EXPECT_EQ(after.exam->Xp(), 6.0f);
    // This world bought nothing itself, so any entry in the bank's log would mean that the restore
    // had charged for upgrades already paid.
    EXPECT_TRUE(after.bank->log.empty());
    EXPECT_TRUE(xpLevels.empty());
}

TEST(StationSave, ACompletedStationIsNotAnnouncedAgainAfterARestore) {
    StationWorld w;
    w.Initialize();
    // The record carries the completed flag together with an experience level of 2, which leaves
    // one more upgrade to buy after the restore.
    w.SetRecord("Exam", Json::parse(R"({"name": "Exam", "hash": 0, "isStationCompleted": true,
                                         "data": {"seats": 1, "time_level.0": 2, "xp_level": 2}})"));
    w.exam->RestoreState();
    int completed = 0;
    w.exam->StationCompleted().Subscribe([&](auto*) { ++completed; });
    // The upgrade is a real change after the restore, so the station gets an occasion to look at
    // its completion again. The restored flag has to keep it from raising the event a second time.
    ASSERT_TRUE(w.exam->TryUpgradeExperienceBonus(true));
    EXPECT_TRUE(w.exam->IsStationCompleted());
    EXPECT_EQ(completed, 0);
}

TEST(StationSave, ABrokenRecordKeepsTheDefaultsOrIsBroughtWithinBoundsAndLogged) {
    // One saved data object with the state it must lead to and a part of the warning it must log.
    struct Case {
        const char* data;
        int32_t seats;
        bool unlocked;
        int32_t timeLevel;
        const char* warning;
    };
    // Counts are pulled to the nearest bound: 99 seats become the classroom's 2, a time level of
    // 40 becomes 4, and -3 seats become 0, which also leaves the station locked. The first record
    // names a valid time level of 2, yet the level stays at 1.
    const Case cases[] = {
        // Without its seat count nothing of the record is taken.
        {R"({"time_level.0": 2, "booster": 1})", 1, true, 1, "the saved state has no seat count"},
        {R"({"seats": 99})", 2, true, 1, "the saved seats of 99 is kept to 2"},
        {R"({"seats": -3})", 0, false, 1, "the saved seats of -3 is kept to 0"},
        {R"({"seats": 1, "time_level.0": 40})", 1, true, 4, "the saved time_level.0 of 40 is kept to 4"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world, so the defaults it is compared with are not touched by the
        // record before it.
        StationWorld w;
        w.Initialize();
        w.SetRecord("Class", Json::parse(std::string(R"({"name": "Class", "hash": 0, "data": )") + c.data + "}"));
        // Capturing starts after Initialize, so the warning that is found comes from the restore.
        LogCapture log;
        w.classroom->RestoreState();
        EXPECT_EQ(w.classroom->UnlockedSeats(), c.seats) << c.data;
        EXPECT_EQ(w.classroom->IsUnlocked(), c.unlocked) << c.data;
        EXPECT_EQ(w.classroom->GetProcessingTimeUpgradeLevel(0), c.timeLevel) << c.data;
        EXPECT_FALSE(w.classroom->IsBoosterUnlocked()) << c.data;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.data << "\n" << log.Dump();
    }
}

TEST(StationSave, SavedStudentsWaitForTheirPlacesInTheQueueUntilTheRestoreIsOver) {
    StationWorld w;
    // As in the game, the students come back before GameInitialized.
    w.Initialize(false);
    auto& second = w.NewStudent(0);
    auto& first = w.NewStudent(0);
    auto& outside = w.NewStudent(0);
    // RestoreStudent goes by the saved state, so the students must already be InQueue when they
    // are handed over.
    for (auto* s : {&second, &first, &outside}) s->SetState(StudentState::InQueue);
    StationWorld::PlaceAt(second, {3, 0});
    // The queue's places run from x = 4 at the front through 3 to 2, so first stands on place 0
    // and second on place 1.
    StationWorld::PlaceAt(first, {4, 0});
    // The second comes first and waits for the place before it to be taken, work steps or not.
    w.manager->RestoreStudent(&second);
    w.Tick(0.01f);
    EXPECT_EQ(w.classroom->StudentQueue()->TotalCount(), 0);
    EXPECT_TRUE(StationWorld::Destinations(second).empty()) << "not sent to another place";
    w.manager->RestoreStudent(&first);
    // One call takes the count from 0 to 2: placing the first student also lets in the one who was
    // waiting behind it.
    EXPECT_EQ(w.classroom->StudentQueue()->TotalCount(), 2);
    EXPECT_EQ(w.classroom->StudentQueue()->Peek(0), &first);
    // Not sent walking: they stand where they were.
    EXPECT_TRUE(StationWorld::Destinations(first).empty());
    EXPECT_TRUE(StationWorld::Destinations(second).empty());
    // The queue holds 3: with two in it and the third saved elsewhere it waits too; one
    // more does not fit at all.
    StationWorld::PlaceAt(outside, {0, 9});
    w.manager->RestoreStudent(&outside);
    auto& extra = w.NewStudent(0);
    extra.SetState(StudentState::InQueue);
    LogCapture log;
    // Waiting students count towards the length: two in the queue and one waiting use up the three
    // places, so a fourth is set Free and logged at once.
    w.manager->RestoreStudent(&extra);
    EXPECT_EQ(extra.State(), StudentState::Free);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to restore a student outside of a queue length - Class"));
    EXPECT_EQ(w.classroom->StudentQueue()->TotalCount(), 2);
    // Once the restore is over its place can no longer come up: it joins the end as an arrival.
    w.game->GameInitialized().Raise();
    EXPECT_EQ(w.classroom->StudentQueue()->TotalCount(), 3);
    EXPECT_EQ(outside.State(), StudentState::InQueue);
    // Unlike the two restored in place, this student is sent walking, to the third and last place
    // at x = 2.
    EXPECT_EQ(StationWorld::Destinations(outside), (std::vector<Vec3Int>{Vec3Int{2, 0, 0}}));
}

TEST(StationSave, ARestoredStudentStillWaitingFindsAFullQueueAfterTheRestoreAndGivesUp) {
    StationWorld w;
    w.Initialize(false);
    auto& waiting = w.NewStudent(0);
    waiting.SetState(StudentState::InQueue);
    // x = 2 is the third place, so with nobody restored in front of it this student is held back.
    StationWorld::PlaceAt(waiting, {2, 0});
    w.manager->RestoreStudent(&waiting);
    // Arrivals fill the queue while it waits for the two places before its own.
    for (int i = 0; i < 3; ++i) {
        auto& s = w.NewStudent(0);
        s.SetState(StudentState::InQueue);
        // All three are accepted, so a student who is still waiting does not reserve its place
        // against arrivals.
        ASSERT_TRUE(w.classroom->StudentQueue()->TryEnqueue(&s, false));
    }
    w.game->GameInitialized().Raise();
    // Joining at the end fails on the full queue, and the student is treated like any arrival that
    // finds no room: it leaves with the same message.
    EXPECT_EQ(waiting.State(), StudentState::Leaving);
    EXPECT_EQ(waiting.SubStateMessage(), "queue full");
    EXPECT_EQ(w.classroom->StudentQueue()->TotalCount(), 3);
}

TEST(StationSave, ASeatedStudentResumesItsLessonAndABadSeatOrRouteSendsItBackToRouting) {
    StationWorld w;
    w.Initialize();
    auto& s = w.NewStudent(0);
    s.SetState(StudentState::Processing);
    s.SetSeatIndex(0);
    s.SetRemainingTime(3);
    float end = 0;
    // Subscribed before the restore, so the lesson's start is caught whenever the seat raises it.
    w.classroom->Seat(0)->StudentStarted().Subscribe([&](auto*, float, float e) { end = e; });
    w.manager->RestoreStudent(&s);
    // The seat holds the student as soon as RestoreStudent returns, with no destination set: it
    // does not walk to a seat it already had.
    EXPECT_EQ(w.classroom->Seat(0)->CurrentStudent(), &s);
    EXPECT_TRUE(StationWorld::Destinations(s).empty());
    const float now = static_cast<float>(w.app.GetTime().time);
    w.Tick(0.5f);
    // The lesson resumes in the tick, at now + 0.5, and runs for the 3 seconds that were left, not
    // for a full processing time. The clock is therefore read before the tick.
    EXPECT_NEAR(end, now + 0.5f + 3.0f, 1e-3);

    LogCapture log;
    struct Case {
        int32_t seat;
        const char* why;
    };
    // Seat 5 does not exist, seat 1 is not unlocked, seat 0 is taken.
    for (const Case c : {Case{5, "which the station has not unlocked"}, Case{1, "which the station has not unlocked"},
                         Case{0, "which another student holds"}}) {
        auto& bad = w.NewStudent(0);
        bad.SetState(StudentState::Processing);
        bad.SetSeatIndex(c.seat);
        w.manager->RestoreStudent(&bad);
        // A refused seat does not lose the student: it becomes Free, so routing can choose a
        // station for it again.
        EXPECT_EQ(bad.State(), StudentState::Free) << c.seat;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why)) << c.seat;
    }
    // A per-seat queue seat the lab does not have.
    auto& waiting = w.NewStudent(3);
    waiting.SetState(StudentState::InQueue);
    waiting.SetSeatIndex(9);
    // The route makes Lab the current station, so the restore reaches Lab's own check of the seat
    // index.
    Game::Abstraction::Station::SerializedStationDirections toLab;
    toLab.currentStation = "Lab";
    toLab.destinations = {{"Lab", "", {}}};
    toLab.index = 1;
    waiting.Directions()->Deserialize(toLab, w.manager);
    w.manager->RestoreStudent(&waiting);
    EXPECT_EQ(waiting.State(), StudentState::Free);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "waited for seat 9, which Lab does not have"));
    // A route whose current station the academy does not have.
    auto& lost = w.NewStudent(3);
    lost.SetState(StudentState::InQueue);
    Game::Abstraction::Station::SerializedStationDirections saved;
    saved.currentStation = "Gone";
    saved.destinations = {{"Gone", "", {}}, {"Lab", "", {}}};
    lost.Directions()->Deserialize(saved, w.manager);
    // Both warnings come from Deserialize, before the student is restored. One unknown station
    // drops the whole route, including its valid stop at Lab.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "names the station 'Gone'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "it is dropped"));
    w.manager->RestoreStudent(&lost);
    EXPECT_EQ(lost.State(), StudentState::Free);
    // Lab was on the dropped route, but the student must not end up in its queue by way of the
    // part that was still valid.
    EXPECT_EQ(w.lab->StudentQueue()->TotalCount(), 0);
}

TEST(StationSave, AnExamSeatWithARestoredResultPromotesToTheFirstTypeWithoutARoll) {
    // No draw may happen for the seat: the scripted source has only the exam hooks' two.
    StationWorld w({}, std::make_unique<CoreTests::ScriptedRandom>(std::initializer_list<uint32_t>{0, 0}));
    w.Initialize();
    // The record holds a seat in cooldown with its result already decided: half a second left and
    // a success of 1.
    w.SetRecord("Exam", Json::parse(R"({"name": "Exam", "hash": 0,
                                         "data": {"seats": 1, "seat_cooldown_0": 0.5, "seat_success_0": 1}})"));
    w.exam->RestoreState();
    ASSERT_EQ(w.exam->Seat(0)->State(), SeatState::Cooldown);
    auto& s = w.NewStudent(1);
    w.Queue(s);
    w.Tick(0.6f);  // the cooldown ends
    w.Tick(0.1f);  // the seat takes the student
    // The seat has only called the student so far. Processing starts on arrival, which the test
    // brings about directly instead of simulating the walk.
    StationWorld::Arrive(s);
    ASSERT_EQ(s.State(), StudentState::Processing);
    w.Tick(3.0f, 3);
    // The promotion comes from the saved success, as the scripted source has no value left for a
    // roll. The tuition in the bank's last entry shows that the pass was also paid.
    EXPECT_EQ(s.Rank(), 2u);
    EXPECT_EQ(w.bank->log.back().Reason(), "Exam_Tuition");
}

}  // namespace
