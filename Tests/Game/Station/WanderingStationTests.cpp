// Students wandering in the side rooms: entering, moving over the free cells (the bonding
// yard: along its path), leaving for the seats, and the wanderers' save record.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Game/Station/BondingYard.h"
#include "Game/Station/GroomingStation.h"
#include "Game/Station/SideRoomTestSupport.h"

namespace {

using Engine::Core::Vec3Int;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentState;
using Game::Abstraction::Student::StudentSubState;
using Game::Station::AdvancedGenerationStudentStation;
using Game::Station::BondingYard;
using Game::Station::GroomingStation;
using SideRoomTests::SideRoomWorld;

// Counts entries instead of just finding one, so a test can tell a held cell (0) from a free one
// (1) and from one given back twice (2). Begin and end come from separate calls, so
// WanderingCells() has to return the same container each time.
int FreeCount(const AdvancedGenerationStudentStation& room, Vec3Int cell) {
    return static_cast<int>(std::count_if(room.WanderingCells().begin(), room.WanderingCells().end(),
                                          [&](const auto& c) { return c.cellId == cell; }));
}

// Both bounds are inclusive, which gives the nine cells. It keeps the entrance and the way to the
// seats out of a list of visited cells.
bool InArea(Vec3Int c) {
    return c.x >= 6 && c.x <= 8 && c.y >= 6 && c.y <= 8;
}

// The base wandering station over the grooming room's data: a 3 x 3 area of nine free cells,
// an entrance queue from (4, 5) whose exit path leads to (6, 5), a wander time of 9 s.
struct PlainRoom : SideRoomWorld {
    PlainRoom() : SideRoomWorld(true, true) {
        room = Find<AdvancedGenerationStudentStation>("Grooming");
        room->Initialize(0, false);
        // The handler writes into this object, so the world must stay where it was built. The
        // connection is declared after the list it fills and is therefore destroyed before it.
        started = room->StudentStartedWandering().Connect([this](IStudent* s, float time, float end) {
            starts.push_back({s, time, end});
        });
    }
    // The entrance queue counts patience; a student comes with `patience` seconds of it.
    IStudent* Enter(float patience = 1000) {
        // The default patience outlasts the runs below, so a student leaves for lack of it just
        // where a test passes a small value.
        auto* s = MakeStudent({4, 5});
        s->SetRemainingTime(patience);
        room->EnqueueStudent(s);
        return s;
    }
    void Tick(float delta) { SideRoomWorld::Tick(delta, {room}); }

    struct Start {
        IStudent* student;
        float time;
        float end;
    };
    AdvancedGenerationStudentStation* room = nullptr;
    std::vector<Start> starts;
    Engine::Core::Connection started;
};

TEST(WanderingStation, AStudentMovesEveryThirdOfItsWanderTimeThenQueuesForASeat) {
    PlainRoom w;
    ASSERT_EQ(w.room->WanderingCells().size(), 9u);
    auto* s = w.Enter();
    EXPECT_EQ(s->State(), StudentState::InQueue);
    w.Tick(0.5f);
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_EQ(w.starts[0].student, s);
    EXPECT_FLOAT_EQ(w.starts[0].time, 9);
    // A fresh wanderer is announced with its full 9 s and an end time of 0; a restored one comes
    // with the end time worked out from its record, as the restore tests check.
    EXPECT_FLOAT_EQ(w.starts[0].end, 0);
    ASSERT_EQ(w.room->WanderingStudents().size(), 1u);
    EXPECT_EQ(w.room->WanderingCells().size(), 8u) << "the wanderer holds its cell";
    std::vector<Vec3Int> visited;
    const float start = w.Now();
    // The limit of 10 s makes a student that never leaves fail the checks below instead of hanging
    // the test. Steps of 0.25 s are why the duration is compared with a tolerance of 0.3 s.
    while (w.Now() - start < 10 && !w.room->WanderingStudents().empty()) {
        w.Tick(0.25f);
        const Vec3Int here = s->Path()->CurrentCell().cellId;
        // A cell is added when it differs from the last one, so standing still adds nothing but a
        // return to an earlier cell counts. With 9 / 3 = 3 s a cell, the moves fall at 3 and 6 s
        // and the student leaves at 9 s.
        if (InArea(here) && (visited.empty() || visited.back() != here)) visited.push_back(here);
    }
    EXPECT_NEAR(w.Now() - start, 9, 0.3f);
    EXPECT_EQ(visited.size(), 3u) << "the first cell and two moves";
    EXPECT_EQ(s->State(), StudentState::InQueue);
    // By now the student may still be in the seat queue or may already have the seat. Adding the
    // two accepts either, but fails if it was lost or counted twice.
    const bool seated = w.room->StationState()->Seat(0)->State() == Game::Abstraction::Station::SeatState::Occupied;
    EXPECT_EQ(w.room->StationState()->StudentQueue()->TotalCount() + (seated ? 1 : 0), 1);
    EXPECT_EQ(w.room->WanderingCells().size(), 9u) << "every cell is free again";
}

TEST(WanderingStation, AStudentBeyondTheWanderersAllowedGivesUp) {
    PlainRoom w;
    w.Enter();
    // Each student gets a tick to go in before the next arrives. The entrance queue holds two, so
    // three at once would test the queue's limit and not that of the wanderers.
    w.Tick(0.1f);
    w.Enter();
    w.Tick(0.1f);
    auto* third = w.Enter();
    w.Tick(0.1f);
    EXPECT_EQ(w.room->WanderingStudents().size(), 2u);
    EXPECT_EQ(third->State(), StudentState::Leaving);
    EXPECT_EQ(third->SubState(), StudentSubState::GiveUp);
}

TEST(WanderingStation, AWandererSentElsewhereIsLetGoAndItsCellFreed) {
    PlainRoom w;
    auto* s = w.Enter();
    w.Tick(0.1f);
    ASSERT_EQ(w.room->WanderingStudents().size(), 1u);
    s->SetState(StudentState::Free);
    // The change of state alone doesn't release anything here; the room finds it on its next tick
    // and then gives the cell back.
    w.Tick(0.1f);
    EXPECT_TRUE(w.room->WanderingStudents().empty());
    EXPECT_EQ(w.room->WanderingCells().size(), 9u);
}

TEST(WanderingStation, TheEntranceQueueLosesPatienceWhenItsSettingsHaveIt) {
    PlainRoom w;
    // The patience is shorter than the tick, so it runs out in the very tick that would otherwise
    // have let the student in.
    auto* s = w.Enter(0.05f);
    w.Tick(0.1f);
    EXPECT_EQ(s->State(), StudentState::Leaving);
    EXPECT_EQ(s->SubStateMessage(), "lost patience");
    EXPECT_TRUE(w.room->WanderingStudents().empty());
}

// A saved wanderer, as the record holds it.
std::string Wanderer(Vec3Int cell, float remaining, float passed = 1) {
    // Builds one entry for the "wanderingStudents" array. The move interval of 3 is a third of the
    // room's 9 s, and the remaining time is a duration, so it holds in a new world whose clock
    // starts again.
    return R"({"cellPosition": {"x": )" + std::to_string(cell.x) + R"(, "y": )" + std::to_string(cell.y) +
           R"(, "z": 0}, "timeRemaining": )" + std::to_string(remaining) + R"(, "moveInterval": 3, "positionTimePassed": )" +
           std::to_string(passed) + R"(, "index": 0})";
}

TEST(WanderingStation, SaveAndRestoreBringTheWanderersBackOnTheirCells) {
    std::string record;
    Vec3Int cell;
    {
        // This world is gone before the next is built, so the record is all that passes between
        // them. The student starts in the first tick and wanders 1 s more, so about 8 of its 9 s
        // are left when it is saved.
        PlainRoom w;
        auto* s = w.Enter();
        w.Tick(0.5f);
        w.Tick(1);
        cell = s->Path()->CurrentCell().cellId;
        w.room->SaveState();
        record = w.save->records.at("Grooming Station_AD_EXTRA");
    }
    EXPECT_NE(record.find("\"cellPosition\""), std::string::npos) << record;
    PlainRoom w;
    w.save->records["Grooming Station_AD_EXTRA"] = record;
    w.room->RestoreState();
    // The cell is taken as soon as the record is read, before any student is back, so nobody else
    // can be sent there in between.
    EXPECT_EQ(FreeCount(*w.room, cell), 0) << "a restored wanderer holds its cell";
    auto* s = w.MakeStudent(cell);
    s->SetState(StudentState::InQueue);
    w.room->RestoreStudentToQueue(s);
    ASSERT_EQ(w.starts.size(), 1u);
    // The wandering starts within the restore call, without a tick. About 8 s were left and the
    // new clock has hardly run, so the end time lies above 7; a fresh start would have announced
    // 0.
    EXPECT_GT(w.starts[0].end, 7) << "its saved end time";
    ASSERT_EQ(w.room->WanderingStudents().size(), 1u);
    while (!w.room->WanderingStudents().empty() && w.Now() < 20) w.Tick(0.25f);
    EXPECT_EQ(s->State(), StudentState::InQueue);
    for (const auto& c : w.room->WanderingCells()) EXPECT_EQ(FreeCount(*w.room, c.cellId), 1) << "never twice";
    EXPECT_EQ(w.room->WanderingCells().size(), 9u);
}

TEST(WanderingStation, EachRestoredWandererStartsWithItsStudentAndTheUnmatchedAreDropped) {
    PlainRoom w;
    w.save->records["Grooming Station_AD_EXTRA"] =
        R"({"wanderingStudents": [)" + Wanderer({6, 6}, 5) + "," + Wanderer({7, 7}, 5) + "]}";
    w.room->RestoreState();
    EXPECT_EQ(w.room->PendingWanderingStudents().size(), 2u);
    // Both records hold their cells while they wait for their students: 9 - 2 = 7.
    EXPECT_EQ(w.room->WanderingCells().size(), 7u);
    // Only the second wanderer's student comes back; it is not held back by the first.
    auto* s = w.MakeStudent({7, 7});
    s->SetState(StudentState::InQueue);
    // The student belongs to the record whose cell it stands on, here the second in the list.
    w.room->RestoreStudentToQueue(s);
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_EQ(w.starts[0].student, s);
    EXPECT_EQ(w.room->WanderingStudents().size(), 1u);
    Engine::Core::LogCapture log;
    // This event closes the restore: a record still without a student is given up and its cell
    // freed, while the wanderer on (7, 7) keeps its own.
    w.game->GameInitialized().Raise();
    EXPECT_TRUE(w.room->PendingWanderingStudents().empty());
    EXPECT_EQ(FreeCount(*w.room, {6, 6}), 1) << "the dropped wanderer's cell is free again";
    EXPECT_EQ(FreeCount(*w.room, {7, 7}), 0);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "dropped")) << log.Dump();
    w.Tick(0.1f);
    EXPECT_EQ(w.room->WanderingStudents().size(), 1u);
}

TEST(WanderingStation, AMatchedWandererWaitsForItsStudentsPictureAndIsNotDropped) {
    PlainRoom w;
    w.save->records["Grooming Station_AD_EXTRA"] = R"({"wanderingStudents": [)" + Wanderer({7, 7}, 5) + "]}";
    w.room->RestoreState();
    // The second argument makes a student without a transform. It is matched to its record but
    // can't start, so the record stays pending, and the end of the restore must tell it from one
    // that has no student.
    auto* s = w.MakeStudent({7, 7}, false);
    s->SetState(StudentState::InQueue);
    w.room->RestoreStudentToQueue(s);
    EXPECT_TRUE(w.starts.empty()) << "no picture yet";
    Engine::Core::LogCapture log;
    w.game->GameInitialized().Raise();
    EXPECT_FALSE(log.Contains(Engine::Core::LogLevel::Warning, "dropped")) << log.Dump();
    EXPECT_EQ(w.room->PendingWanderingStudents().size(), 1u);
    w.room->SaveState();
    EXPECT_NE(w.save->records.at("Grooming Station_AD_EXTRA").find("\"cellPosition\""), std::string::npos)
        << "a save meanwhile keeps it";
    w.Tick(0.1f);
    EXPECT_TRUE(w.starts.empty());
    // The transform is what the wanderer was waiting for, and the next tick starts it. The waiting
    // took a few tenths of its 5 s, so an end time above 3 shows that the saved time was kept.
    s->SetTransform(&w.app.CurrentScene()->CreateObject("picture").GetTransform());
    w.Tick(0.1f);
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_EQ(w.starts[0].student, s);
    EXPECT_GT(w.starts[0].end, 3) << "its saved end time";
    EXPECT_EQ(w.room->WanderingStudents().size(), 1u);
    EXPECT_TRUE(w.room->PendingWanderingStudents().empty());
}

TEST(WanderingStation, RestoredStudentsFillTheEntranceQueueInRestoreOrderAndTheOneTooManyIsRoutedAgain) {
    PlainRoom w;
    // The entrance queue holds 2, on (4, 5) and (3, 5); each student stands on one of its cells.
    auto* a = w.MakeStudent({3, 5});
    auto* b = w.MakeStudent({4, 5});
    auto* c = w.MakeStudent({4, 5});
    for (auto* s : {a, b, c}) {
        s->SetState(StudentState::InQueue);
        s->SetRemainingTime(1000);  // saved with patience to spare
    }
    Engine::Core::LogCapture log;
    for (auto* s : {a, b, c}) w.room->RestoreStudentToQueue(s);
    auto& entrance = *w.room->EntranceQueue();
    EXPECT_EQ(entrance.TotalCount(), 2);
    EXPECT_EQ(entrance.Peek(0), a) << "in the order they were restored, not by their saved places";
    EXPECT_TRUE(a->DestinationQueue()->Count() == 0 && b->DestinationQueue()->Count() == 0) << "not sent walking";
    EXPECT_EQ(c->State(), StudentState::Free) << "routed again, not left standing in a queue without it";
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error,
                             "Trying to restore student to a full queue!, Grooming Station"))
        << log.Dump();
    // The first of them goes on into the room.
    w.Tick(0.1f);
    EXPECT_EQ(entrance.TotalCount(), 1);
    EXPECT_EQ(entrance.Peek(0), b);
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_EQ(w.starts[0].student, a);
}

TEST(WanderingStation, ASavedWandererOffTheMapIsLeftOutWithAWarning) {
    PlainRoom w;
    // The bad record comes first, so a restore that stopped at it would lose the good one on (8,
    // 8) as well.
    w.save->records["Grooming Station_AD_EXTRA"] =
        R"({"wanderingStudents": [)" + Wanderer({40, 40}, 5) + "," + Wanderer({8, 8}, 5) + "]}";
    Engine::Core::LogCapture log;
    EXPECT_NO_THROW(w.room->RestoreState());
    ASSERT_EQ(w.room->PendingWanderingStudents().size(), 1u);
    EXPECT_EQ(w.room->PendingWanderingStudents()[0].targetPosition.cellId, Vec3Int(8, 8, 0));
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "not on the map")) << log.Dump();
}

TEST(WanderingStation, ALockedRoomRestoresNoWanderers) {
    // The first argument differs from PlainRoom's and leaves the room locked. The record names a
    // cell of the area, so the lock is the one reason for it to be passed over.
    SideRoomWorld w(false, true);
    auto* room = w.Find<AdvancedGenerationStudentStation>("Grooming");
    room->Initialize(0, false);
    w.save->records["Grooming Station_AD_EXTRA"] = R"({"wanderingStudents": [)" + Wanderer({8, 8}, 5) + "]}";
    room->RestoreState();
    EXPECT_TRUE(room->PendingWanderingStudents().empty());
}

// The bonding yard: a path of five cells from (0, 5) to (4, 5), a wander time of 2 s.
struct Yard : SideRoomWorld {
    Yard() {
        yard = Find<BondingYard>("Yard");
        yard->Initialize(0, false);
    }
    // The entrance queue's settings have patience, but the yard never counts it down.
    IStudent* Enter() {
        auto* s = MakeStudent({-1, 3});
        // Far less than one tick of 0.1 s: if the yard did count patience, the student would be
        // gone in the first tick and the tests below would fail.
        s->SetRemainingTime(0.01f);
        yard->EnqueueStudent(s);
        return s;
    }
    void Tick(float delta) { SideRoomWorld::Tick(delta, {yard}); }
    BondingYard* yard = nullptr;
};

TEST(BondingYard, AStudentWalksTheWholePathEvenWhenItsTimeIsShorter) {
    Yard w;
    auto* s = w.Enter();
    // Starts with the cell outside the yard, so the loop can compare with the last entry from the
    // first tick on.
    std::vector<Vec3Int> visited{s->Path()->CurrentCell().cellId};
    float started = -1;
    const float start = w.Now();
    while (w.Now() - start < 10 && (started < 0 || !w.yard->WanderingStudents().empty())) {
        w.Tick(0.1f);
        if (started < 0 && !w.yard->WanderingStudents().empty()) started = w.Now();
        const Vec3Int here = s->Path()->CurrentCell().cellId;
        if (visited.back() != here) visited.push_back(here);
    }
    // Five cells at a second each make 5 s, counted from the first tick that shows a wanderer and
    // not from the arrival, as the walk to the path takes time too.
    EXPECT_NEAR(w.Now() - started, 5, 0.35f) << "one cell a second, though the wander time is 2 s";
    const std::vector<Vec3Int> path{{-1, 3, 0}, {0, 5, 0}, {1, 5, 0}, {2, 5, 0}, {3, 5, 0}, {4, 5, 0}};
    EXPECT_EQ(visited, path);
    EXPECT_EQ(w.yard->WanderingCells().size(), 5u) << "the path is never taken apart";
}

TEST(BondingYard, ASecondEntrantWaitsUntilTheFirstHasMovedOn) {
    Yard w;
    auto* first = w.Enter();
    auto* second = w.Enter();
    for (int i = 0; i < 3; ++i) w.Tick(0.1f);
    ASSERT_EQ(w.yard->WanderingStudents().size(), 1u);
    // The first path cell takes one student at a time, and this flag stays set until it has moved
    // on. The second therefore waits outside, though the yard has room for both.
    EXPECT_TRUE(w.yard->StudentEntering());
    EXPECT_NE(second->Path()->CurrentCell().cellId, Vec3Int(0, 5, 0));
    while (w.yard->WanderingStudents().size() < 2 && w.Now() < 5) w.Tick(0.1f);
    ASSERT_EQ(w.yard->WanderingStudents().size(), 2u);
    EXPECT_EQ(first->Path()->CurrentCell().cellId, Vec3Int(1, 5, 0));
}

TEST(BondingYard, RestoredWanderersGoOnAlongThePath) {
    Yard w;
    // The index is the cell's place on the path, 0 for (0, 5) and 3 for (3, 5). A student comes
    // back for the first record alone, so the second is dropped at the end of the restore, and the
    // path still keeps its five cells.
    w.save->records["Bonding Yard_AD_EXTRA"] =
        R"({"wanderingStudents": [{"cellPosition": {"x": 0, "y": 5, "z": 0}, "timeRemaining": 1, "moveInterval": 1,
             "positionTimePassed": 0, "index": 0}, {"cellPosition": {"x": 3, "y": 5, "z": 0}, "timeRemaining": 0,
             "moveInterval": 1, "positionTimePassed": 0.5, "index": 3}]})";
    w.yard->RestoreState();
    auto* onFirst = w.MakeStudent({0, 5});
    onFirst->SetState(StudentState::InQueue);
    w.yard->RestoreStudentToQueue(onFirst);
    EXPECT_TRUE(w.yard->StudentEntering()) << "the first path cell is held";
    w.game->GameInitialized().Raise();
    EXPECT_EQ(w.yard->WanderingStudents().size(), 1u);
    EXPECT_EQ(w.yard->WanderingCells().size(), 5u);
    while (w.yard->StudentEntering() && w.Now() < 3) w.Tick(0.1f);
    EXPECT_EQ(onFirst->Path()->CurrentCell().cellId, Vec3Int(1, 5, 0));
}

// The grooming station: the entrant puts its dog down on (5, 5) for 2 s before it wanders.
struct Grooming : SideRoomWorld {
    Grooming() {
        room = Find<GroomingStation>("Grooming");
        room->Initialize(0, false);
        // Keeps the position sent with each dog: zero when it is put down live, the saved place
        // after a restore.
        dog = room->StudentPutDog().Connect([this](IStudent* s, Engine::Core::Vec3 p) { dogs.push_back({s, p}); });
    }
    // As in the yard, the entrance queue's patience is never counted down.
    IStudent* Enter() {
        auto* s = MakeStudent({4, 5});
        s->SetRemainingTime(0.01f);
        room->EnqueueStudent(s);
        return s;
    }
    void Tick(float delta) { SideRoomWorld::Tick(delta, {room}); }
    GroomingStation* room = nullptr;
    std::vector<std::pair<IStudent*, Engine::Core::Vec3>> dogs;
    Engine::Core::Connection dog;
};

TEST(GroomingStation, TheEntrantPutsItsDogDownBeforeItWanders) {
    Grooming w;
    auto* s = w.Enter();
    // The first tick makes the student the entrant, and the second finds it on the dog cell and
    // puts the dog down. The 2 s are counted from there.
    w.Tick(0.1f);
    EXPECT_EQ(w.room->EnteringStudent(), s);
    w.Tick(0.1f);
    ASSERT_EQ(w.dogs.size(), 1u);
    EXPECT_EQ(w.dogs[0].second, Engine::Core::Vec3{}) << "live, the visual places the dog";
    EXPECT_EQ(s->Path()->CurrentCell().cellId, Vec3Int(5, 5, 0));
    const float down = w.Now();
    while (w.room->WanderingStudents().empty() && w.Now() - down < 5) w.Tick(0.1f);
    EXPECT_NEAR(w.Now() - down, 2, 0.15f);
    EXPECT_EQ(w.room->EnteringStudent(), nullptr);
}

TEST(GroomingStation, TheEntrantIsSavedWithTheCentreOfTheDogCellAndRestored) {
    std::string record;
    {
        Grooming w;
        w.Enter();
        w.Tick(0.1f);
        w.Tick(0.1f);
        // The dog is put down in the second tick and the save comes 0.5 s later, so 2 - 0.5 = 1.5
        // s are left. The restored room has to wait that long and not the full 2 s.
        w.Tick(0.5f);
        w.room->SaveState();
        record = w.save->records.at("Grooming Station_AD_EXTRA");
    }
    Grooming w;
    const auto centre = w.manager->MapCells().at({5, 5, 0}).cellCenter;
    w.save->records["Grooming Station_AD_EXTRA"] = record;
    w.room->RestoreState();
    auto* s = w.MakeStudent({5, 5});
    s->SetState(StudentState::InQueue);
    w.room->RestoreStudentToQueue(s);
    EXPECT_EQ(w.room->EnteringStudent(), s);
    ASSERT_EQ(w.dogs.size(), 1u);
    EXPECT_EQ(w.dogs[0].second, centre) << record;
    EXPECT_NEAR(w.room->TimeToMove() - w.Now(), 1.5f, 0.05f);
}

// A dog picture that only says where it stands.
struct StandingDogPicture final : Game::Abstraction::Student::IStudentDogVisual {
    // The one value the picture has. The setters do nothing, so the station can't move it and the
    // saved place must come from Position().
    Engine::Core::Vec3 at;
    void SetPosition(Engine::Core::Vec3, Engine::Core::Vec3, bool) override {}
    void ClearPosition() override {}
    void SetVisualActive(bool) override {}
    void SetParent(Engine::Core::Transform*) override {}
    void ClearParent() override {}
    void SetCustomLocalPosition(Engine::Core::Vec3) override {}
    void ClearLocalCustomPosition() override {}
    void PlayAnimation(int32_t) override {}
    void ResetAnimation() override {}
    Engine::Core::Vec3 Position() const override { return at; }
    Engine::Core::Vec3 LocalPosition() const override { return {}; }
    bool IsActive() const override { return true; }
};

TEST(GroomingStation, TheEntrantsDogIsSavedWhereItsPictureStands) {
    std::string record;
    // Declared outside the block so that it outlives the world whose student points to it; the
    // pointer is cleared again before that world goes.
    StandingDogPicture picture;
    picture.at = {3.5f, 1.25f, 0};
    {
        Grooming w;
        auto* s = static_cast<Game::Student::Student*>(w.Enter());
        s->StudentDog().SetVisual(&picture);
        w.Tick(0.1f);
        w.Tick(0.1f);
        w.room->SaveState();
        record = w.save->records.at("Grooming Station_AD_EXTRA");
        s->StudentDog().SetVisual(nullptr);
    }
    Grooming w;
    w.save->records["Grooming Station_AD_EXTRA"] = record;
    w.room->RestoreState();
    auto* s = w.MakeStudent({5, 5});
    s->SetState(StudentState::InQueue);
    w.room->RestoreStudentToQueue(s);
    ASSERT_EQ(w.dogs.size(), 1u);
    // An exact comparison works because 3.5 and 1.25 have exact binary forms and come through the
    // text of the record unchanged.
    EXPECT_EQ(w.dogs[0].second, picture.at) << record;
}

TEST(GroomingStation, ARecordWithoutAnEntrantMakesNoneAfterTheRestore) {
    Grooming w;
    w.room->SaveState();
    const auto record = w.save->records.at("Grooming Station_AD_EXTRA");
    w.room->RestoreState();
    // The student stands on (0, 0), the cell that a record filled with zeros would name, so an
    // absent entrant must not be read as one standing there.
    auto* s = w.MakeStudent({0, 0});
    s->SetState(StudentState::InQueue);
    w.room->RestoreStudentToQueue(s);
    EXPECT_EQ(w.room->EnteringStudent(), nullptr) << record;
}

}  // namespace
