// The wandering rooms' pictures on the side-room square: a bar riding on every wanderer, the
// carpet at the entrance queue, and the grooming station's dog: put down (at the station's
// spot, or the picture's own when the station names none), walked off and hidden, shown
// groomed at whichever seat its student takes (drawn at any rank all along), and following its
// student again after, also when the student leaves the room without a seat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Game/Core/Constants.h"
#include "Game/Station/GroomingStation.h"
#include "Game/Station/RoomPictureFakes.h"
#include "Game/Station/SideRoomTestSupport.h"
#include "Game/Station/Visuals/AdvancedGenerationStationVisual.h"
#include "Game/Station/Visuals/GroomingStationVisual.h"

namespace {

using Engine::Core::Vec3;
using Game::Station::Visuals::AdvancedGenerationStationVisual;
using Game::Station::Visuals::GroomingStationVisual;
using Game::Station::Visuals::SeatProgressionVisual;
using Game::Station::Visuals::SeatProgressionVisualPool;
using RoomPictureTests::DogOwner;

const char* const Pool = R"(,
      {"name": "Pools", "components": [{"type": "PoolManager"}, {"type": "StudentFakeStudentManager"},
        {"type": "SeatProgressionVisualPool", "poolName": "seat_progression_visual",
         "templateObject": "Bar Template/Bar#SeatProgressionVisual", "defaultCapacity": 2}]},
      {"name": "Bar Template", "active": false, "children": [
        {"name": "Bar", "components": [{"type": "SpriteRenderer", "material": {"_SegmentCount": 5}},
          {"type": "SeatProgressionVisual"}]}]},
      {"name": "Carpet Template", "active": false, "children": [
        {"name": "Carpet", "components": [{"type": "SpriteRenderer"}, {"type": "QueueCarpet"}]}]})";

// The picture of the grooming room's object: the plain wandering room's or the grooming
// station's, with three prop-less tracks, a carpet and its positions.
std::string Picture(bool plain) {
    const std::string type = plain ? "AdvancedGenerationStationVisual" : "GroomingStationVisual";
    const std::string station = plain ? "AdvancedGenerationStudentStation" : "GroomingStation";
    return std::string(Pool) + R"(,
      {"name": "Grooming Picture", "components": [{"type": ")" + type + R"(", "parent": "Grooming#)" + station +
           R"(", "visualsTransform": "Grooming Picture/Visuals", "addQueueCarpet": true,
         "carpetTemplate": "Carpet Template/Carpet#QueueCarpet", "wanderingProgressionVisualOffset": [0, 1.5, 0])" +
           (plain ? std::string() : R"(, "putDogPosition": [1, 2, 0], "dogGonePosition": [3, 2, 0],
         "dogAppearPosition": [4, 4, 0])") +
           R"(}], "children": [{"name": "Visuals"}]})";
}

template <class Visual>
struct Room : SideRoomTests::SideRoomWorld {
    explicit Room(bool plain) : SideRoomWorld(true, plain, Picture(plain)) {
        auto* scene = app.CurrentScene();
        visual = scene->Find("Grooming Picture")->template GetComponent<Visual>();
        pool = scene->template FindFirst<SeatProgressionVisualPool>();
        room = Find<Game::Station::AdvancedGenerationStudentStation>("Grooming");
        app.StepFrames(1);
        room->Initialize(0, false);
    }
    // A student with its own picture object (and a dog picture unless told otherwise).
    DogOwner& Student(bool dogPictured = true) {
        auto& s = *owners.emplace_back(std::make_unique<DogOwner>(static_cast<int32_t>(owners.size()), dogPictured));
        s.transform = &app.CurrentScene()->CreateObject("Student").GetTransform();
        return s;
    }
    SeatProgressionVisual* BarOn(const DogOwner& s) {
        for (auto* bar : pool->ActiveVisuals())
            if (bar->Object().Parent() == &s.transform->Object()) return bar;
        return nullptr;
    }
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds; t += step) {
            app.SetTimeScale(1);
            app.Step(step);
        }
    }
    Engine::Core::Transform* Container() { return &app.CurrentScene()->Find("Grooming Picture/Visuals")->GetTransform(); }

    Visual* visual = nullptr;
    SeatProgressionVisualPool* pool = nullptr;
    Game::Station::AdvancedGenerationStudentStation* room = nullptr;
    std::vector<std::unique_ptr<DogOwner>> owners;
};

TEST(WanderingRoomVisual, EveryWandererCarriesABarThatRidesOnItAndFillsOverItsWanderTime) {
    Room<AdvancedGenerationStationVisual> w(true);
    auto& fresh = w.Student();
    auto& restored = w.Student();
    w.room->StudentStartedWandering().Raise(&fresh, 9, 0);
    w.room->StudentStartedWandering().Raise(&restored, 9, w.Now() + 3);
    for (auto* s : {&fresh, &restored}) {
        auto* bar = w.BarOn(*s);
        ASSERT_NE(bar, nullptr) << "a bar under the student's own picture";
        EXPECT_FLOAT_EQ(bar->GetTransform().LocalPosition().y, 1.5f);
        EXPECT_FLOAT_EQ(bar->GetTransform().LocalPosition().x, 0);
    }
    EXPECT_NEAR(w.BarOn(fresh)->Progression(), 0, 1e-3);
    EXPECT_NEAR(w.BarOn(restored)->Progression(), 6.0f / 9, 1e-3) << "a restored wanderer's bar starts part-filled";
    fresh.transform->SetPosition({5, 6, 0});
    EXPECT_FLOAT_EQ(w.BarOn(fresh)->GetTransform().Position().x, 5) << "it rides on the student";
    EXPECT_FLOAT_EQ(w.BarOn(fresh)->GetTransform().Position().y, 7.5f);
}

TEST(WanderingRoomVisual, TheCarpetLiesAtTheEntranceQueue) {
    Room<AdvancedGenerationStationVisual> w(true);
    ASSERT_NE(w.visual->Carpet(), nullptr);
    const auto entrance = w.manager->Grid()->GetCellCenterWorld({4, 5, 0});
    EXPECT_FLOAT_EQ(w.visual->Carpet()->GetTransform().Position().x, entrance.x);
    EXPECT_FLOAT_EQ(w.visual->Carpet()->GetTransform().Position().y, entrance.y);
}

using Grooming = Room<GroomingStationVisual>;

Game::Station::GroomingStation* Groomer(Grooming& w) { return static_cast<Game::Station::GroomingStation*>(w.room); }

TEST(GroomingStationVisual, TheDogIsPutDownWalksToItsGoneSpotAndVanishes) {
    struct Case {
        Vec3 reported, expectedStart;
    };
    // A live put-down reports zero and the picture's own spot is taken; a restored one brings its place.
    for (const Case c : {Case{{}, {1, 2, 0}}, {{2, 2, 0}, {2, 2, 0}}}) {
        Grooming w(false);
        auto& s = w.Student(false);
        Groomer(w)->StudentPutDog().Raise(&s, c.reported);
        w.Run(0.2f);
        s.Bind();
        w.Run(0.02f, 0.02f);
        EXPECT_EQ(s.picture.parent, w.Container()) << "under the room's pictures, once the dog picture exists";
        EXPECT_NEAR(s.picture.position.x, c.expectedStart.x, 0.02f);
        EXPECT_FLOAT_EQ(s.picture.position.y, 2);
        EXPECT_TRUE(s.picture.active);
        EXPECT_TRUE(s.picture.atAnyRank) << "the room's visitors are below the rank dogs are drawn from";
        const float distance = 3 - c.expectedStart.x;
        w.Run(distance / 0.5f - 0.2f);
        EXPECT_TRUE(s.picture.active) << "walking at half a unit a second";
        EXPECT_LT(s.picture.position.x, 3.f);
        w.Run(0.4f);
        EXPECT_FALSE(s.picture.active) << "gone at (3, 2)";
        EXPECT_GE(s.picture.position.x, 2.97f);
    }
}

TEST(GroomingStationVisual, AReleasedEntrantsWaitForItsDogEndsWithoutEffect) {
    Grooming w(false);
    auto& s = w.Student(false);
    Groomer(w)->StudentPutDog().Raise(&s, Vec3{});
    w.Run(0.1f);
    s.SetState(Game::Abstraction::Student::StudentState::Inactive);
    w.Run(0.1f);
    s.Bind();
    s.SetState(Game::Abstraction::Student::StudentState::Free);
    w.Run(1);
    EXPECT_EQ(s.picture.parent, nullptr);
    EXPECT_EQ(s.picture.placements, 0);
}

TEST(GroomingStationVisual, ARestoredWanderersDogIsAwayAndComesBackGroomedAtItsSeat) {
    Grooming w(false);
    auto& s = w.Student();
    w.room->StudentStartedWandering().Raise(&s, 9, w.Now() + 4);
    EXPECT_EQ(s.picture.parent, w.Container());
    EXPECT_FALSE(s.picture.active) << "away being groomed";
    ASSERT_NE(w.BarOn(s), nullptr);

    auto& fresh = w.Student();
    w.room->StudentStartedWandering().Raise(&fresh, 9, 0);
    EXPECT_TRUE(fresh.picture.active) << "a new wanderer's dog is already on its way";
    EXPECT_EQ(fresh.picture.parent, nullptr);

    auto* seat = w.room->StationState()->SeatInfo()[0];
    s.picture.position.z = -2;
    seat->StudentStarted().Raise(&s, 4, 0);
    EXPECT_TRUE(s.picture.active);
    EXPECT_TRUE(s.picture.atAnyRank);
    EXPECT_EQ(s.picture.position, (Vec3{4, 4, -2})) << "at the appear spot, its own z kept";
    EXPECT_EQ(s.picture.looking, Game::Core::Constants::DirectionSouth);
    EXPECT_EQ(w.pool->ActiveVisuals().size(), 3u) << "the seat step shows a bar too";
    seat->StudentFinished().Raise(&s);
    EXPECT_EQ(s.picture.parent, nullptr) << "back with its student";
    EXPECT_TRUE(s.picture.following);
    EXPECT_FALSE(s.picture.atAnyRank) << "drawn by its rank's rule again";
}

// A restored seat occupant's dog picture comes a few frames after its seat starts: the groomed
// dog shows at the seat's spot once it exists, unless the student left the seat before.
TEST(GroomingStationVisual, ARestoredOccupantsDogShowsAtItsSeatOnceItsPictureExists) {
    for (const bool leavesFirst : {false, true}) {
        Grooming w(false);
        auto& s = w.Student(false);
        auto* seat = w.room->StationState()->SeatInfo()[0];
        seat->StudentStarted().Raise(&s, 4, w.Now() + 2);
        w.Run(0.2f);
        if (leavesFirst) seat->StudentFinished().Raise(&s);
        s.Bind();
        w.Run(0.1f);
        if (leavesFirst) {
            EXPECT_EQ(s.picture.placements, 0);
            EXPECT_EQ(s.picture.parent, nullptr);
            EXPECT_FALSE(s.picture.atAnyRank);
            continue;
        }
        EXPECT_EQ(s.picture.parent, w.Container());
        EXPECT_EQ(s.picture.position, (Vec3{4, 4, 0}));
        EXPECT_TRUE(s.picture.active);
        EXPECT_TRUE(s.picture.atAnyRank);
        seat->StudentFinished().Raise(&s);
        EXPECT_EQ(s.picture.parent, nullptr);
        EXPECT_TRUE(s.picture.following);
    }
}

// A student the room sends away without a seat (its seat queue full, or too many wanderers)
// leaves with its dog: the dog comes back shown and following, whether it was already away (a
// restored wanderer) or still walking off (it must not walk on and vanish after). A student of
// another room finishing is no business of this one.
TEST(GroomingStationVisual, AStudentSentAwayWithoutASeatLeavesWithItsDog) {
    for (const bool walkingOff : {false, true}) {
        Grooming w(false);
        auto& s = w.Student();
        if (walkingOff) {
            Groomer(w)->StudentPutDog().Raise(&s, Vec3{});
            w.Run(0.5f);
            ASSERT_TRUE(s.picture.active);
        } else {
            w.room->StudentStartedWandering().Raise(&s, 9, w.Now() + 4);
            ASSERT_FALSE(s.picture.active);
        }
        ASSERT_EQ(s.picture.parent, w.Container());
        auto& stranger = w.Student();
        stranger.picture.active = false;
        w.room->StudentFinished().Raise(w.room, &stranger);
        EXPECT_FALSE(stranger.picture.active);

        w.room->StudentFinished().Raise(w.room, &s);
        const int placements = s.picture.placements;
        w.Run(8);
        EXPECT_TRUE(s.picture.active) << (walkingOff ? "walking off" : "away");
        EXPECT_EQ(s.picture.parent, nullptr);
        EXPECT_TRUE(s.picture.following);
        EXPECT_FALSE(s.picture.atAnyRank);
        EXPECT_EQ(s.picture.placements, placements) << "no longer walked by the room";
    }
}

TEST(GroomingStationVisual, AReleasedWanderersDogFollowsItsStudentAgain) {
    Grooming w(false);
    auto& away = w.Student();
    auto& other = w.Student();
    w.room->StudentStartedWandering().Raise(&away, 9, w.Now() + 4);
    ASSERT_EQ(away.picture.parent, w.Container());
    other.picture.parent = w.Container();  // not this room's doing: left alone
    auto* students = w.app.CurrentScene()->FindFirst<StudentTests::FakeStudentManager>();
    students->ReleaseStudent(&other);
    EXPECT_EQ(other.picture.parent, w.Container());
    students->ReleaseStudent(&away);
    EXPECT_EQ(away.picture.parent, nullptr);
    EXPECT_TRUE(away.picture.following);
}

}  // namespace
