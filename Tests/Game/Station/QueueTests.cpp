// Station queues: where the places and the entrance lie for each orientation and direction,
// the per-seat queues' fronts, and which seat queue a newcomer joins.
#include <gtest/gtest.h>

#include "Game/Station/Queue/QueueSettings.h"
#include "Game/Station/StationTestSupport.h"

namespace {

using namespace StationTests;
using Engine::Core::Vec3Int;
using Game::Abstraction::Enums::Orientation;
using Game::Abstraction::Station::QueueType;
using Game::Station::Queue::QueueSettings;

TEST(QueueGeometry, PlacesRunFromTheFrontAndTheEntranceIsOneStepBehindTheBack) {
    struct Case {
        Orientation orientation;
        bool reverse;
        bool entranceIsLast;
        Vec3Int second;    // position 1 from a front at (10, 20)
        Vec3Int entrance;  // of a queue of 3
    };
    const Case cases[] = {
        {Orientation::Horizontal, false, false, {9, 20, 0}, {7, 20, 0}},
        {Orientation::Horizontal, true, false, {11, 20, 0}, {13, 20, 0}},
        {Orientation::Vertical, false, false, {10, 21, 0}, {10, 23, 0}},
        {Orientation::Vertical, true, false, {10, 19, 0}, {10, 17, 0}},
        {Orientation::Vertical, false, true, {10, 21, 0}, {10, 22, 0}},
    };
    for (const Case& c : cases) {
        QueueSettings q;
        q.Set(QueueType::Single, c.orientation, {10, 20, 0}, c.reverse, false);
        q.SetEntranceIsLast(c.entranceIsLast);
        const Vec3Int front{10, 20, 5};
        EXPECT_EQ(q.GetQueuePosition(front, 0), (Vec3Int{10, 20, 0}));  // z is always 0
        EXPECT_EQ(q.GetQueuePosition(front, 1), c.second);
        EXPECT_EQ(q.GetQueueEntrance(q.GetQueuePosition(front, 2)), c.entrance);
    }
    // Per-seat fronts lie offsetFromSeat from the seat, along the orientation; a custom
    // position puts seat 0's at queueStart.
    QueueSettings perSeat;
    perSeat.Set(QueueType::PerSeat, Orientation::Vertical, {1, 1, 0}, false, false);
    perSeat.SetPerSeat({0, 0, 0}, 3);
    EXPECT_EQ(perSeat.GetQueueStartPosition({5, 5, 2}, 1), (Vec3Int{5, 8, 0}));
    perSeat.Set(QueueType::PerSeat, Orientation::Horizontal, {1, 1, 0}, false, false);
    EXPECT_EQ(perSeat.GetQueueStartPosition({5, 5, 0}, 1), (Vec3Int{2, 5, 0}));
    perSeat.SetPerSeat({0, 0, 0}, 3, true);
    EXPECT_EQ(perSeat.GetQueueStartPosition({5, 5, 0}, 0), (Vec3Int{1, 1, 0}));
    EXPECT_EQ(perSeat.GetQueueStartPosition({5, 5, 0}, 1), (Vec3Int{2, 5, 0}));
}

TEST(PerSeatQueue, EachSeatHasItsQueueInFrontOfItAndArrivalsGoToTheStationsEntranceFirst) {
    StationWorld w;
    w.Initialize();
    auto* queue = w.lab->StudentQueue();
    // Seat 0 at (25, 5): its front two cells below, the queue growing down, its entrance below.
    EXPECT_EQ(queue->GetQueuePositions(0), (std::vector<Vec3Int>{{25, 3, 0}, {25, 2, 0}}));
    EXPECT_EQ(queue->GetPathToQueue(), (std::vector<Vec3Int>{{25, 1, 0}, {25, 3, 0}}));
    EXPECT_EQ(queue->GetQueueEntrancePosition(), (Vec3Int{27, 0, 0}));
    // Locked seats' cells are queue cells too; only one seat is open, so its queue answers for
    // every seat index.
    EXPECT_TRUE(queue->IsQueueCell({29, 2, 0}));
    EXPECT_EQ(queue->GetQueuePositions(2), queue->GetQueuePositions(0));
    EXPECT_EQ(queue->Capacity(), 2);
    auto& s = w.NewStudent(0);
    s.SetSubStateMessage("hyped");
    ASSERT_TRUE(queue->TryEnqueue(&s, true));
    EXPECT_EQ(StationWorld::Destinations(s), (std::vector<Vec3Int>{{25, 1, 0}, {25, 3, 0}}));
    EXPECT_EQ(s.SubStateMessage(), "hyped");  // a per-seat queue keeps the message
    EXPECT_EQ(queue->GetCount(7), 1);
}

// Two open seats whose lessons of `times` seconds have run 1 s, and queues of 3: newcomers C to
// G choose their seat queue by length and by how far each seat's lesson is.
std::vector<int32_t> Choices(float seat0, float seat1) {
    StationWorld w([seat0, seat1](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "LabRules") {
                a["maxQueueLength"] = 3;
                a["processingTime"] = Json::array({{{"time", seat0}}, {{"time", seat1}}, {{"time", 4}}});
            }
    });
    w.Initialize();
    EXPECT_TRUE(w.lab->TryUnlockSeat());
    auto& a = w.NewStudent(3);
    auto& b = w.NewStudent(3);
    auto* queue = w.lab->StudentQueue();
    for (auto* s : {&a, &b}) {
        EXPECT_TRUE(queue->TryEnqueue(s, true));
        StationWorld::Arrive(*s);
        w.Tick(0.01f);
        StationWorld::Arrive(*s);
    }
    w.Tick(1.0f);
    std::vector<int32_t> chosen;
    for (int i = 0; i < 5; ++i) {
        auto& s = w.NewStudent(3);
        EXPECT_TRUE(queue->TryEnqueue(&s, false));
        chosen.push_back(s.SeatIndex());
    }
    // A full queue is never chosen; with both full the newcomer is refused.
    auto& last = w.NewStudent(3);
    EXPECT_TRUE(queue->TryEnqueue(&last, false));
    EXPECT_EQ(last.SeatIndex(), 0);
    EXPECT_FALSE(queue->TryEnqueue(&w.NewStudent(3), false));
    return chosen;
}

TEST(PerSeatQueue, ANewcomerTakesALaterQueueOnATieAndAOneLongerQueueOnlyWhenItsSeatIsAsFarAlong) {
    // Seat 1 further along (1 s of 4 against 1 s of 8): one longer is no obstacle.
    EXPECT_EQ(Choices(8, 4), (std::vector<int32_t>{1, 1, 0, 1, 0}));
    // Seat 1 behind: it takes a newcomer only on a tie.
    EXPECT_EQ(Choices(4, 8), (std::vector<int32_t>{1, 0, 1, 0, 1}));
}

}  // namespace
