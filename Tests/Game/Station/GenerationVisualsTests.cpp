// The generation room's picture on a small room: props follow their track's level (an absent
// look at 0, three looks from 1 on), a purchase shows them with feedback, plays the first
// level's sound and focuses the camera, and the seat props appear with the seats they sit on,
// carrying props of another track and shifting the seated dog.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Framework/Core/Audio/SoundClip.h"
#include "Game/Station/RoomPictureFakes.h"
#include "Game/Station/SideRoomTestSupport.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/Visuals/FeedingStationSeatVisual.h"
#include "Game/Station/Visuals/GenerationVisualChecks.h"
#include "Game/Station/Visuals/GenerationStationVisual.h"
#include "Game/Student/Student.h"
#include "Engine/Core/Log.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeCamera.h"

namespace {

using Engine::Core::Vec3;
using Game::Station::State::GenerationStationState;
using Game::Station::Visuals::GenerationStationPropVisual;
using Game::Station::Visuals::GenerationStationSeatPropVisual;
using Game::Station::Visuals::GenerationStationVisual;

// Runs ahead of the world's construction, because the scene text below creates the camera and the
// audio manager by the names registered here. A change to either name must be made in RoomObjects
// too.
bool RegisterGenerationFakes() {
    SideRoomTests::RegisterSideRoomFakes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<GameTestSupport::FakeCamera>("GenerationPicturesCamera");
    r.RegisterComponent<GameTestSupport::FakeAudioManager>("GenerationPicturesAudio");
    return true;
}

// Four seats bought one by one for nothing; tracks "Bowls" (3 levels, shown by the seat props),
// "Toys" (4 levels, one prop in the room), "Lamps" (2 levels, carried by the seat props) and
// "Sign" (1 level, no prop anywhere).
const char* const RoomAssets = R"({"assets": [
  {"type": "GameplayData", "name": "Tuning", "maxStudentAmount": 5, "studentSpawnInterval": 6},
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "SoundClip", "name": "Sound.Upgrade"},
  {"type": "StudentStationSettings", "name": "Side", "startSuccessRate": 100, "maxSeatCount": 4,
   "maxQueueLength": 3, "processingTime": [{"time": 4}]},
  {"type": "GenerationStationData", "name": "Room.Gen", "identifier": "gen", "stationName": "Gen",
   "stationSettings": "Side", "seatSettings": {"type": "Custom", "seatsPositions": [[1, 1], [2, 1], [3, 1], [4, 1]]},
   "queueSettings": {"queueStart": [3, 4]},
   "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}, {"cost": 0}, {"cost": 0}, {"cost": 0}]},
   "generationStationUpgrade": {"costResource": "Gold", "upgradePresets": [
     {"upgradeName": "Bowls", "levels": [{"upgradeCost": 0, "upgradeAmount": 1}, {"upgradeCost": 0, "upgradeAmount": 1},
                                         {"upgradeCost": 0, "upgradeAmount": 1}]},
     {"upgradeName": "Toys", "levels": [{"upgradeCost": 0, "upgradeAmount": 1}, {"upgradeCost": 0, "upgradeAmount": 1},
                                        {"upgradeCost": 0, "upgradeAmount": 1}, {"upgradeCost": 0, "upgradeAmount": 1}]},
     {"upgradeName": "Lamps", "levels": [{"upgradeCost": 0, "upgradeAmount": 1}, {"upgradeCost": 0, "upgradeAmount": 1}]},
     {"upgradeName": "Sign", "levels": [{"upgradeCost": 0, "upgradeAmount": 1}]}]}}
]})";

// Three looks named <name><look>.svg, each with one object <path>/L<look>.
std::string Looks(const std::string& path, const std::string& name, bool several) {
    // For the bowl the first entry has the visual bowl1.svg, the shadow bowlShadow1.svg and the
    // object Templates/Seat/Bowl/L1. With several set, the toy's first look has the visuals
    // toy1.svg and toy1b.svg but still one shadow. The tests rebuild the toy's names from the look
    // number, so both sides must change together.
    std::string s = "[";
    for (int look = 1; look <= 3; ++look) {
        const std::string sprite = "\"" + name + std::to_string(look) + ".svg\"";
        s += std::string(look > 1 ? ", " : "") + "{" +
             (several ? "\"visuals\": [" + sprite + ", \"" + name + std::to_string(look) + "b.svg\"]"
                      : "\"visual\": " + sprite) +
             ", \"shadow\": \"" + name + "Shadow" + std::to_string(look) + ".svg\", \"objects\": [\"" + path + "/L" +
             std::to_string(look) + "\"]}";
    }
    return s + "]";
}

// The children that the looks switch on, and the absent one. They come without surrounding
// brackets so that the toy can append its renderers to the same list. The names must match the L1
// to L3 paths written by Looks and the Empty paths in alternateObjects.
std::string LookObjects() {
    return R"({"name": "L1"}, {"name": "L2"}, {"name": "L3"}, {"name": "Empty"})";
}

// The seat template: a plain seat picture whose bowl stand carries a lamp (track 2), or a
// feeding seat whose stand carries bowls of two foods (tracks 1 and 2, two slots each,
// hidden until a student sits).
std::string SeatTemplate(bool feeding) {
    const std::string bowl = "Templates/Seat/Bowl";
    const std::string lamp = "Templates/Seat/Lamp";
    const std::string seatType = feeding ? "FeedingStationSeatVisual" : "StudentSeatVisual";
    // The index is the track's place in upgradePresets, counted from 0: 1 is Toys and 2 is Lamps.
    // In the feeding room these two tracks act as the first and second food.
    const std::string carried =
        feeding ? R"([{"index": 1, "propVisuals": ["Templates/Seat/A0#GenerationStationPropVisual", "Templates/Seat/A1#GenerationStationPropVisual"]},
                     {"index": 2, "propVisuals": ["Templates/Seat/B0#GenerationStationPropVisual", "Templates/Seat/B1#GenerationStationPropVisual"]}])"
                : R"([{"index": 2, "propVisuals": [")" + lamp + R"(#GenerationStationPropVisual"]}])";
    // The four food objects go after Bowl and Lamp, so they are children 2 to 5 of the seat, in
    // the order A0, A1, B0, B1. The feeding test finds them by that place, so a new child ahead of
    // them would shift its indices.
    std::string extra;
    if (feeding)
        for (const char* food : {"A0", "A1", "B0", "B1"})
            extra += std::string(R"(, {"name": ")") + food +
                     R"(", "active": false, "components": [{"type": "GenerationStationPropVisual"}]})";
    // dogPositionOffset is the x shift of 0.5 that a seated dog has without any help from the
    // bowl. dogOffsetByPropLevel adds to it by look and has entries for looks 0 and 1 only.
    return R"({"name": "Seat", "components": [{"type": ")" + seatType +
           R"(", "takeDog": true, "dogPositionOffset": [0.5, 0, 0])" +
           (feeding ? R"(, "propVisual": "Templates/Seat/Bowl#GenerationStationSeatPropVisual")" : "") + R"(}],
         "children": [
          {"name": "Bowl", "components": [{"type": "SpriteRenderer"}, {"type": "SpriteRenderer"},
            {"type": "GenerationStationSeatPropVisual", "seatVisual": "Templates/Seat#)" + seatType + R"(",
             "levelVisualConfigs": )" +
           Looks(bowl, "bowl", false) + R"(, "alternateObjects": [")" + bowl + R"(/Empty"],
             "visualReference": {"visual": ")" + bowl + R"(#SpriteRenderer"},
             "dogOffsetByPropLevel": [[0.25, 0, 0], [0.5, 0, 0]], "propVisualConfigs": )" + carried + R"(}],
           "children": [)" + LookObjects() + R"(]},
          {"name": "Lamp", "components": [{"type": "SpriteRenderer"},
            {"type": "GenerationStationPropVisual", "levelVisualConfigs": )" +
           Looks(lamp, "lamp", false) + R"(, "alternateObjects": [")" + lamp + R"(/Empty"],
             "visualReference": {"visual": ")" + lamp + R"(#SpriteRenderer"}}],
           "children": [)" + LookObjects() + R"(]})" + extra + "]}";
}

// The room picture's propVisuals has one entry per track, and only entry 1 holds a prop, the toy.
// The seat template sits under an inactive parent and is the source of the seat copies. With
// feeding set, a second station, Plain, shares the same data but has a StudentStationVisual, so
// its feeding seats stand under a picture of another kind.
std::string RoomObjects(bool feeding) {
    const std::string toy = "Gen/Visuals/Toy";
    return R"({"name": "Stand-ins", "components": [
        {"type": "StudentFakeGameManager"}, {"type": "StudentFakeSaveGame"}, {"type": "StudentFakeStationManager"},
        {"type": "SideRoomBank"}, {"type": "PoolManager"}, {"type": "GenerationPicturesCamera"},
        {"type": "GenerationPicturesAudio"}]},
      {"name": "Templates", "active": false, "children": [)" + SeatTemplate(feeding) + R"(]},
      {"name": "Gen", "components": [
        {"type": "GenerationStationState", "stationData": "Room.Gen"},
        {"type": "StudentStation", "state": "Gen#GenerationStationState"},
        {"type": "GenerationStationVisual", "parent": "Gen#StudentStation", "visualsTransform": "Gen/Visuals",
         "seatVisual": "Templates/Seat#)" + std::string(feeding ? "FeedingStationSeatVisual" : "StudentSeatVisual") +
           R"(", "upgradeSfx": "asset:Sound.Upgrade",
         "propVisuals": [{"props": []}, {"props": [")" +
           toy + R"(#GenerationStationPropVisual"]}, {"props": []}, {"props": []}]}],
       "children": [{"name": "Visuals", "children": [
         {"name": "Toy", "position": [2, 3, 0], "children": [)" + LookObjects() + R"(,
            {"name": "A", "components": [{"type": "SpriteRenderer"}]},
            {"name": "B", "components": [{"type": "SpriteRenderer"}]},
            {"name": "Shadow", "components": [{"type": "SpriteRenderer"}]}],
          "components": [{"type": "GenerationStationPropVisual", "multipleVisuals": true,
            "levelVisualConfigs": )" +
           Looks(toy, "toy", true) + R"(, "alternateObjects": [")" + toy + R"(/Empty"],
            "visualReference": {"visuals": [")" + toy + R"(/A#SpriteRenderer", ")" + toy + R"(/B#SpriteRenderer"],
                                "shadow": ")" + toy + R"(/Shadow#SpriteRenderer"}}]}]}]})" +
           (feeding ? R"(,
      {"name": "Plain", "components": [
        {"type": "GenerationStationState", "stationData": "Room.Gen"},
        {"type": "StudentStation", "state": "Plain#GenerationStationState"},
        {"type": "StudentStationVisual", "parent": "Plain#StudentStation", "visualsTransform": "Plain/Visuals",
         "seatVisual": "Templates/Seat#FeedingStationSeatVisual"}], "children": [{"name": "Visuals"}]})"
                    : "");
}

// Builds the scene, looks up the parts the tests use and starts Gen, which leaves the room without
// seats, Bowls at level 1 and the other tracks at 0. The pointers belong to the scene and last as
// long as the room. Plain, present in the feeding room, is not started here; the test that needs
// it does so.
struct Room : MapTests::World {
    explicit Room(bool feeding = false)
        : World((RegisterGenerationFakes(), SideRoomTests::Square()), -2, 12, RoomObjects(feeding), RoomAssets) {
        auto* scene = app.CurrentScene();
        camera = scene->FindFirst<GameTestSupport::FakeCamera>();
        audio = scene->FindFirst<GameTestSupport::FakeAudioManager>();
        save = scene->FindFirst<StudentTests::FakeSaveGame>();
        state = scene->Find("Gen")->GetComponent<GenerationStationState>();
        station = scene->Find("Gen")->GetComponent<Game::Station::StudentStationBase>();
        visual = scene->Find("Gen")->GetComponent<GenerationStationVisual>();
        toy = scene->Find("Gen/Visuals/Toy")->GetComponent<GenerationStationPropVisual>();
        SideRoomTests::InitializeMap(*this);
        station->Initialize(0, false);
    }
    // Searches direct children only and gives null when none has the name. Look uses the result
    // unchecked, so it may be asked only about props with Empty and L1 to L3, not about the food
    // objects, which have no children.
    Engine::Core::SceneObject* Child(GenerationStationPropVisual* prop, const std::string& name) {
        for (const auto& c : prop->Object().Children())
            if (c->Name() == name) return c.get();
        return nullptr;
    }
    // The look a prop shows: -1 for the absent one, else the look whose object is shown.
    int Look(GenerationStationPropVisual* prop) {
        // Empty is asked first, so a prop showing both Empty and a look reads as absent. The -2 at
        // the end means that nothing is shown; it matches no expected value, so such a prop fails
        // its test.
        if (Child(prop, "Empty")->ActiveSelf()) return -1;
        for (int look = 0; look < 3; ++look)
            if (Child(prop, "L" + std::to_string(look + 1))->ActiveSelf()) return look;
        return -2;
    }
    Engine::Render::SpriteRenderer* Renderer(const std::string& path) {
        return app.CurrentScene()->Find(path)->GetComponent<Engine::Render::SpriteRenderer>();
    }
    static std::string SpriteOf(Engine::Render::SpriteRenderer* r) {
        return r->GetSprite() ? r->GetSprite()->Path() : "";
    }
    // Uses find, so asking leaves the map unchanged and a track without carried props gives an
    // empty list. The list is a copy: ask again after a seat is unlocked, because that seat's
    // props are added later.
    std::vector<GenerationStationPropVisual*> Carried(int32_t track) const {
        const auto it = visual->OtherProps().find(track);
        return it == visual->OtherProps().end() ? std::vector<GenerationStationPropVisual*>{} : it->second;
    }

    GameTestSupport::FakeCamera* camera = nullptr;
    GameTestSupport::FakeAudioManager* audio = nullptr;
    StudentTests::FakeSaveGame* save = nullptr;
    GenerationStationState* state = nullptr;
    Game::Station::StudentStationBase* station = nullptr;
    GenerationStationVisual* visual = nullptr;
    GenerationStationPropVisual* toy = nullptr;
};

TEST(GenerationPropVisual, EachLevelShowsItsLookOnTheRenderersAndLevelZeroTheAbsentObjects) {
    Room room;
    struct Case {
        int level, look;
    };
    // Level n shows look n - 1, held at look 2 from level 3 on, so 7 gives look 2. Levels of 0 and
    // below show the absent objects. The order matters too: -2 follows 7 and so has to switch
    // everything off again.
    for (const Case c : {Case{0, -1}, {1, 0}, {2, 1}, {3, 2}, {7, 2}, {-2, -1}}) {
        room.toy->SetLevel(c.level, false);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(room.toy->SelectedIndex(), c.look);
        EXPECT_EQ(room.Look(room.toy), c.look) << "exactly one look's objects, or the absent ones";
        for (int other = 0; other < 3; ++other) {
            if (other != c.look) {
                EXPECT_FALSE(room.Child(room.toy, "L" + std::to_string(other + 1))->ActiveSelf());
            }
        }
        auto* a = room.Renderer("Gen/Visuals/Toy/A");
        auto* b = room.Renderer("Gen/Visuals/Toy/B");
        auto* shadow = room.Renderer("Gen/Visuals/Toy/Shadow");
        EXPECT_EQ(a->Enabled(), c.look >= 0);
        EXPECT_EQ(b->Enabled(), c.look >= 0);
        EXPECT_EQ(shadow->Enabled(), c.look >= 0);
        if (c.look < 0) continue;
        const auto n = std::to_string(c.look + 1);
        EXPECT_EQ(Room::SpriteOf(a), "toy" + n + ".svg");
        EXPECT_EQ(Room::SpriteOf(b), "toy" + n + "b.svg");
        EXPECT_EQ(Room::SpriteOf(shadow), "toyShadow" + n + ".svg") << "one shadow renderer beside several visuals";
    }
}

TEST(GenerationStationVisual, APurchaseShowsTheTrackWithFeedbackAndTheFirstLevelPlaysTheSound) {
    Room room;
    EXPECT_EQ(room.Look(room.toy), -1) << "Toys starts unbought";
    std::vector<int32_t> raised;
    auto c = room.toy->OnVisualChanged().Connect([&](int32_t level) { raised.push_back(level); });
    EXPECT_TRUE(raised.empty()) << "the initial levels show without feedback";

    ASSERT_TRUE(room.state->TryLevelUp(1));
    EXPECT_EQ(room.Look(room.toy), 0);
    ASSERT_EQ(room.audio->clips.size(), 1u);
    EXPECT_EQ(room.audio->clips[0], room.assets->Find<Framework::Core::Audio::SoundClip>("Sound.Upgrade"));
    ASSERT_EQ(room.camera->focused.size(), 1u);
    // The camera aims one unit below the prop, so a toy at y 3 is focused at y 2.
    const Vec3 at = room.toy->GetTransform().Position();
    EXPECT_FLOAT_EQ(room.camera->focused[0].x, at.x);
    EXPECT_FLOAT_EQ(room.camera->focused[0].y, at.y - 1);
    EXPECT_FLOAT_EQ(room.camera->focusZoom, 2);
    EXPECT_FALSE(room.camera->focusCached);

    ASSERT_TRUE(room.state->TryLevelUp(1));
    ASSERT_TRUE(room.state->TryLevelUp(1));
    EXPECT_EQ(room.Look(room.toy), 2);
    EXPECT_EQ(raised, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(room.audio->clips.size(), 1u) << "later levels are silent";
    EXPECT_EQ(room.camera->focused.size(), 3u) << "but refocus the camera";
}

TEST(GenerationStationVisual, ATrackWithoutAnyPropPlaysItsSoundAndMovesNoCamera) {
    Room room;
    // This is the first level of Sign, which is enough for the sound. No prop shows the track, so
    // there is no position to send the camera to.
    ASSERT_TRUE(room.state->TryLevelUp(3));
    EXPECT_EQ(room.audio->clips.size(), 1u);
    EXPECT_TRUE(room.camera->focused.empty());
}

TEST(GenerationStationVisual, SeatPropsAppearWithTheirSeatsAtTheTracksLevelsCarriedPropsIncluded) {
    Room room;
    EXPECT_EQ(room.visual->SeatPropsIndex(), 0);
    EXPECT_TRUE(room.visual->SeatProps().empty()) << "the room is locked";
    ASSERT_TRUE(room.state->TryLevelUp(2));  // a lamp level before any seat: nothing to show yet
    ASSERT_TRUE(room.state->TryUnlockSeat());
    ASSERT_EQ(room.visual->SeatProps().size(), 1u);
    auto* bowl = room.visual->SeatProps()[0];
    // Child 0 of Visuals is the toy, so child 1 is the first seat copy, and child 0 of that is its
    // Bowl.
    EXPECT_EQ(&bowl->Object(), room.app.CurrentScene()->Find("Gen/Visuals")->Children()[1]->Children()[0].get())
        << "the copy on the first seat picture, not the template";
    EXPECT_EQ(room.Look(bowl), 0) << "Bowls starts at level 1";
    // The lamp level was bought before the seat existed. A new seat's props take the track's
    // present level, so the earlier purchase shows now.
    ASSERT_EQ(room.Carried(2).size(), 1u);
    EXPECT_EQ(room.Look(room.Carried(2)[0]), 0) << "the lamp at Lamps' level 1";

    // Bowls goes to level 2 with one seat present, and a second seat follows. The first prop is
    // updated by the purchase, the second takes the level when its seat appears, and both must
    // show look 1.
    ASSERT_TRUE(room.state->TryLevelUp(0));
    ASSERT_TRUE(room.state->TryUnlockSeat());
    ASSERT_EQ(room.visual->SeatProps().size(), 2u);
    for (auto* prop : room.visual->SeatProps()) EXPECT_EQ(room.Look(prop), 1);
    const Vec3 first = room.visual->SeatProps()[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(room.camera->focused.back().x, first.x) << "Bowls' purchase focuses on the first seat prop";
    EXPECT_FLOAT_EQ(room.camera->focused.back().y, first.y - 1);

    ASSERT_TRUE(room.state->TryLevelUp(2));
    for (auto* lamp : room.Carried(2)) EXPECT_EQ(room.Look(lamp), 1);
    EXPECT_EQ(room.Carried(2).size(), 2u);
}

TEST(GenerationStationVisual, ARestoredRoomWithFourSeatsCollectsEverySeatPropAtItsStateChange) {
    std::string record;
    {
        // This room only writes a record and is gone before the next one is built. Bowls ends at
        // level 1 + 2 = 3, which is look 2, and Lamps at level 1, which is look 0.
        Room before;
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(before.state->TryUnlockSeat());
        ASSERT_TRUE(before.state->TryLevelUp(0));
        ASSERT_TRUE(before.state->TryLevelUp(0));
        ASSERT_TRUE(before.state->TryLevelUp(2));
        before.state->SaveState();
        record = before.save->records.at("Gen");
    }
    Room room;
    room.save->records["Gen"] = record;
    room.state->RestoreState();
    ASSERT_EQ(room.visual->SeatProps().size(), 4u);
    ASSERT_EQ(room.Carried(2).size(), 4u);
    for (auto* bowl : room.visual->SeatProps()) EXPECT_EQ(room.Look(bowl), 2);
    for (auto* lamp : room.Carried(2)) EXPECT_EQ(room.Look(lamp), 0);
    EXPECT_TRUE(room.camera->focused.empty()) << "a restore shows without feedback";
    // A further state change on a room already collected must not add the same seats' props again,
    // which would give eight.
    room.state->StateChanged().Raise();
    EXPECT_EQ(room.visual->SeatProps().size(), 4u) << "collected once";
}

TEST(GenerationSeatPropVisual, ShiftsTheSeatedDogByItsLooksOffsetAndLeavesItAtLevelZero) {
    Room room;
    ASSERT_TRUE(room.state->TryUnlockSeat());
    auto* seatPicture = room.visual->SeatVisuals()[0];
    auto* bowl = dynamic_cast<GenerationStationSeatPropVisual*>(room.visual->SeatProps()[0]);
    ASSERT_NE(bowl, nullptr);
    // The template's bowl names the template's picture. In the copy the reference has to lead to
    // the copied picture, since that is the one whose dog is shifted.
    EXPECT_EQ(bowl->SeatVisual(), seatPicture);
    auto* seat = seatPicture->SeatInfo();
    // Where the dog sits without a shift from the bowl: the seat's position plus the template's
    // dogPositionOffset of 0.5. At level 1 it then sits 0.5 + 0.25 = 0.75 from the seat.
    const float parkedX = seat->WorldPosition().x + 0.5f;

    struct Case {
        int level;
        float shift;
    };
    // Look 0 shifts by 0.25, look 1 by 0.5; look 2 has no entry and the absent look none.
    for (const Case c : {Case{1, 0.25f}, {2, 0.5f}, {3, 0}, {0, 0}}) {
        SCOPED_TRACE(c.level);
        // A fresh student for each case, so no position is carried over from the one before. The
        // seat is handed its address, so the lesson is finished before the student goes out of
        // scope.
        RoomPictureTests::DogOwner student;
        bowl->SetLevel(c.level, false);
        seat->StudentStarted().Raise(&student, 4, 0);
        EXPECT_NEAR(student.picture.position.x, parkedX + c.shift, 1e-5);
        EXPECT_FLOAT_EQ(student.picture.position.y, seat->WorldPosition().y);
        seat->StudentFinished().Raise(&student);
    }

    RoomPictureTests::DogOwner seated;
    bowl->SetLevel(0, false);
    seat->StudentStarted().Raise(&seated, 4, 0);
    // The dog was seated at level 0, without a shift, and no seat event follows. Only the level
    // change can move it, and the shift is still measured from parkedX.
    bowl->SetLevel(1, true);
    EXPECT_NEAR(seated.picture.position.x, parkedX + 0.25f, 1e-5) << "a level change moves the seated dog";
}

// A student standing on a cell of the square (its path's current cell).
std::unique_ptr<Game::Student::Student> StudentOn(Room& room, Engine::Core::Vec3Int cell) {
    // The position and the path use the same cell, which must be one of the map's cells. The
    // caller owns the student and has to keep it alive while seat events are raised with its raw
    // pointer.
    auto s = std::make_unique<Game::Student::Student>(7, nullptr);
    const auto& c = room.manager->MapCells().at(cell);
    s->SetPosition(c.cellCenter);
    s->Path()->LoadState(c, c, {}, {}, 0, true);
    return s;
}

TEST(FeedingStationSeatVisual, NoBowlBeforeTheFirstFoodThenTheFirstFoodAndWithBothACoinFlipPerStudent) {
    Room room(true);
    ASSERT_TRUE(room.state->TryUnlockSeat());
    auto* seatPicture = dynamic_cast<Game::Station::Visuals::FeedingStationSeatVisual*>(room.visual->SeatVisuals()[0]);
    ASSERT_NE(seatPicture, nullptr);
    auto* seat = seatPicture->SeatInfo();
    auto* scene = room.app.CurrentScene();
    // Finds a food of the first seat by its place among the children: 2 for Bowl and Lamp, 2 per
    // letter and 1 per digit. B1 gives 2 + 2 + 1 = 5. The name check that follows catches a change
    // in the template's order.
    const auto food = [&](const std::string& name) {
        return scene->Find("Gen/Visuals")->Children()[1]->Children()[2 + (name[0] - 'A') * 2 + (name[1] - '0')].get();
    };
    ASSERT_EQ(food("B1")->Name(), "B1");
    // The cell under the student picks the slot: the seat's own cell uses slot 1, and the cell one
    // up in y uses slot 0.
    auto onSeat = StudentOn(room, seat->GridPosition());
    auto beside = StudentOn(room, seat->GridPosition() + Engine::Core::Vec3Int{0, 1, 0});

    seat->StudentStarted().Raise(onSeat.get(), 4, 0);
    EXPECT_EQ(seatPicture->Food()[1], nullptr) << "the first food is unbought";
    for (const char* name : {"A0", "A1", "B0", "B1"}) {
        EXPECT_FALSE(food(name)->ActiveSelf()) << name;
    }
    seat->StudentFinished().Raise(onSeat.get());

    ASSERT_TRUE(room.state->TryLevelUp(1));
    seat->StudentStarted().Raise(onSeat.get(), 4, 0);
    EXPECT_EQ(seatPicture->Food()[1], food("A1")) << "the main seat's slot, the first food";
    EXPECT_TRUE(food("A1")->ActiveSelf());
    seat->StudentFinished().Raise(onSeat.get());
    EXPECT_FALSE(food("A1")->ActiveSelf());
    EXPECT_EQ(seatPicture->Food()[1], nullptr);
    seat->StudentStarted().Raise(beside.get(), 4, 0);
    EXPECT_EQ(seatPicture->Food()[0], food("A0")) << "the group's other seat";
    seat->StudentFinished().Raise(beside.get());

    ASSERT_TRUE(room.state->TryLevelUp(2));
    int second = 0;
    const int students = 40;
    for (int i = 0; i < students; ++i) {
        seat->StudentStarted().Raise(onSeat.get(), 4, 0);
        // Kept in a local because the slot is cleared when the student finishes, and the same bowl
        // is then checked to be hidden.
        const auto* bowl = seatPicture->Food()[1];
        ASSERT_TRUE(bowl == food("A1") || bowl == food("B1"));
        EXPECT_TRUE(bowl->ActiveSelf());
        second += bowl == food("B1") ? 1 : 0;
        seat->StudentFinished().Raise(onSeat.get());
        EXPECT_FALSE(bowl->ActiveSelf());
    }
    // A fair flip gives 20 of 40 on average, with a standard deviation of about 3.2. The accepted
    // range of 9 to 31 is wide enough that chance rarely fails it and narrow enough to catch a
    // lopsided pick.
    EXPECT_GT(second, 8);
    EXPECT_LT(second, students - 8);
}

TEST(FeedingStationSeatVisual, UnderAnotherPictureItLogsAnErrorAndPutsOutNoBowl) {
    // Declared ahead of the room so that it listens from the room's construction on. The feeding
    // seats of Gen, which are under the right kind of picture, add nothing to the count.
    Engine::Core::LogCapture log;
    Room room(true);
    auto* plain = room.app.CurrentScene()->Find("Plain")->GetComponent<Game::Station::StudentStationBase>();
    plain->Initialize(1, false);
    EXPECT_EQ(log.Count("is not under a generation room's picture"), 4) << "one line per feeding seat";
    auto* picture = room.app.CurrentScene()->Find("Plain")->GetComponent<Game::Station::Visuals::StudentStationVisual>();
    auto* seat = picture->SeatVisuals()[0]->SeatInfo();
    auto student = StudentOn(room, seat->GridPosition());
    seat->StudentStarted().Raise(student.get(), 4, 0);
    seat->StudentFinished().Raise(student.get());
    // The foods are the children with names of two characters, A0 to B1. Bowl and Lamp are longer
    // and are passed over.
    for (const auto& child : picture->SeatVisuals()[0]->Object().Children())
        if (child->Name().size() == 2) {
            EXPECT_FALSE(child->ActiveSelf()) << child->Name();
        }
}

TEST(GenerationVisualChecks, NameATrackShownWithFeedbackWithoutAnyPropAndPassFeedingSeatsWithTwoFoods) {
    for (bool feeding : {false, true}) {
        Room room(feeding);
        // The feeding room also holds Plain, which has the same tracks under another kind of
        // picture and must yield no finding. The whole list is compared, so an extra finding fails
        // as well.
        const auto found = Game::Station::Visuals::CheckGenerationVisuals(*room.app.CurrentScene(), {});
        EXPECT_EQ(found, (std::vector<std::string>{"track 3 of 'Gen' is shown with feedback but has no prop"}))
            << "tracks 0 (seat props), 1 (its own) and 2 (carried) have props; feeding " << feeding;
    }
}

}  // namespace
