// The classroom's pictures on the stations' small academy: furniture by major level (the room's
// and its seats'), shown from the start without effects and, at a major level-up, with the
// unlock effect, the camera and the level-up sound; the booster's two looks and its gestures;
// the teacher placeholder and the teacher made from their templates; the lazy and hyped bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/ObjectTemplate.h"
#include "Engine/Render/Animator.h"
#include "Game/Station/Visuals/BoosterVisual.h"
#include "Game/Station/Visuals/ClassroomPropVisual.h"
#include "Game/Station/Visuals/ClassroomSeatVisual.h"
#include "Game/Station/Visuals/ClassroomVisual.h"
#include "Game/Station/Visuals/SeatProgressionVisual.h"
#include "Game/Station/Visuals/TeacherVisual.h"
#include "Game/Station/Visuals/TeacherVisualInactive.h"
#include "Engine/Core/Log.h"
#include "Engine/World/Grid.h"
#include "Game/Station/Visuals/ClassroomVisualChecks.h"
#include "Game/Support/FakeMapManager.h"
#include "Game/Support/FakeStudent.h"
#include "StationPictureFakes.h"
#include "StationTestSupport.h"

namespace {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Game::Station::Visuals::BoosterVisual;
using Game::Station::Visuals::ClassroomPropVisual;
using Game::Station::Visuals::ClassroomVisual;
using Game::Station::Visuals::SeatProgressionVisualPool;
using Game::Station::Visuals::TeacherVisual;
using Game::Station::Visuals::TeacherVisualInactive;
using StationTests::Json;

using StationTests::RecordingStationUi;
using StationTests::RecordingUnlockVfx;

// Returns a bool only so that it can initialise a member of Classroom. That puts the registration
// ahead of the member that builds the world, whose scene names the "ClassroomTestMap" type.
bool RegisterClassroomFakes() {
    StationTests::RegisterPictureFakes();
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<GameTestSupport::FakeMapManager>("ClassroomTestMap");
    return true;
}

// The booster gestures on "Idle2"; the teachers' looks walk and gesture as the shipped ones.
constexpr const char* PictureAssets = R"([
  {"type": "AnimatorController", "name": "BoosterClips", "defaultState": "Idle",
   "parameters": [{"name": "Idle2", "type": "Trigger"}],
   "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}, {"name": "Idle2", "clip": {"length": 0.8}}],
   "transitions": [{"from": "Idle2", "to": "Idle", "hasExitTime": true, "exitTime": 1},
                   {"to": "Idle2", "conditions": [{"parameter": "Idle2", "mode": "If"}]}]},
  {"type": "AnimatorController", "name": "TeacherLook", "defaultState": "Idle",
   "parameters": [{"name": "Direction", "type": "Float"}, {"name": "IsWalking", "type": "Bool"},
                  {"name": "Gesture", "type": "Trigger"}],
   "states": [{"name": "Idle", "clip": {"length": 1.6, "loop": true}}, {"name": "Walk", "clip": {"length": 0.8, "loop": true}},
              {"name": "Gesture", "clip": {"length": 0.9}}]},
  {"type": "ObjectTemplate", "name": "Template.Booster", "object": {"name": "Booster", "components": [
     {"type": "Animator", "controller": "BoosterClips"},
     {"type": "BoosterVisual", "idleTime": [2, 4], "activeVisuals": "./Active", "inactiveVisuals": "./Inactive",
      "animator": ".#Animator", "cameraOffset": [0, 1, 0], "vfxPositionOffset": [0, 0.5, 0]}],
     "children": [{"name": "Active"}, {"name": "Inactive"}]}},
  {"type": "ObjectTemplate", "name": "Template.Teacher", "object": {"name": "Teacher", "components": [
     {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "TeacherLook"},
     {"type": "TeacherVisual", "spriteRenderer": ".#SpriteRenderer", "animator": ".#Animator"}]}},
  {"type": "ObjectTemplate", "name": "Template.TeacherPlaceholder", "object": {"name": "Placeholder", "components": [
     {"type": "TeacherVisualInactive"}]}},
  {"type": "SoundClip", "name": "MajorLevelSound"}
])";

// The classroom's level table: `presets` blocks of 10 levels, free, without point gates.
Json ClassLevels(int presets) {
    // One entry makes one block of 10 levels, so a room with N presets is used up to major level
    // N: the default 4 presets take it to level 40, 12 presets past level 110. Zero costs let
    // LevelUpTo run without touching the bank.
    Json levels = Json::array();
    for (int i = 0; i < presets; ++i)
        levels.push_back({{"baseCost", 0}, {"baseCostStep", 0}, {"majorCost", 0}, {"upgradeName", "Block"}});
    return levels;
}

// Room props: Board at major level 1, none at 2, Shelf at 3. Each seat has a Desk at major
// level 1 and a Lamp at 4 (its list 3).
class Classroom {
public:
    // Builds the world from edited JSON, then looks up the parts the tests read. It does not call
    // Initialize: a test does that itself, after any last change to the data. `more` is an
    // optional extra edit, and an empty one is skipped.
    explicit Classroom(int presets = 4, bool booster = true, const StationTests::StationWorld::Edit& more = {})
        : world([&](Json& assets, Json& scene) {
              // The picture assets go in first, so the templates that the loop below names by
              // string are in the same asset list.
              for (auto& a : Json::parse(PictureAssets)) assets["assets"].push_back(a);
              for (auto& a : assets["assets"]) {
                  // Replaces the whole level table, so the number of major levels comes from
                  // `presets` alone.
                  if (a["name"] == "Class") a["classUpgrade"]["classLevels"] = ClassLevels(presets);
                  // With `booster` false no picture is set here, but the booster still gets its
                  // cell and can still be bought. Only its look is left out.
                  if (a["name"] == "Booster" && booster) a["visual"] = "Template.Booster";
                  if (a["name"] == "Booster") a["position"] = {7, 2};
                  if (a["name"] == "Teacher") {
                      a["visuals"] = "Template.Teacher";
                      a["visualsInactive"] = "Template.TeacherPlaceholder";
                  }
              }
              // The services sit on the scene's first object. The two recording fakes added to it
              // are the ones the constructor's body finds again as `ui` and `vfx`.
              auto& services = scene["objects"][0]["components"];
              for (const char* type : {"PoolManager", "StationTestStationUi", "StationTestUnlockVfx"})
                  services.push_back({{"type", type}});
              // The stand-in map hands out the grid on its own object.
              scene["objects"].push_back(Json::parse(R"({"name": "Map", "components": [{"type": "Grid"},
                {"type": "ClassroomTestMap"}]})"));
              // One pool for plain bars, one for hyped and one for lazy. The object is named
              // "Pool." plus the pool's name, which is the path Pool() looks up. All three copy
              // the same Bar, so a bar from any of them carries a LazySeatProgressionVisual too,
              // and it is the pool that tells the kinds apart.
              for (const char* pool :
                   {"seat_progression_visual", "seat_progression_visual_hype", "seat_progression_visual_lazy"})
                  scene["objects"].push_back({{"name", std::string("Pool.") + pool},
                                              {"components",
                                               {{{"type", "SeatProgressionVisualPool"},
                                                 {"poolName", pool},
                                                 {"templateObject", "Templates/Bar#SeatProgressionVisual"},
                                                 {"defaultCapacity", 2}}}}});
              // The prototypes sit under an inactive object, so they are not active in the scene
              // themselves. In the seat's progressions `index` counts from 0: index 0 is major
              // level 1 (Desk) and index 3 is major level 4 (Lamp).
              scene["objects"].push_back(Json::parse(R"({"name": "Templates", "active": false, "children": [
                {"name": "Bar", "components": [{"type": "SpriteRenderer", "material": {"_SegmentCount": 5}},
                  {"type": "SeatProgressionVisual"}, {"type": "LazySeatProgressionVisual"}]},
                {"name": "Seat", "components": [{"type": "ClassroomSeatVisual", "propProgressions": [
                    {"index": 0, "props": ["Templates/Seat/Desk#ClassroomPropVisual"]},
                    {"index": 3, "props": ["Templates/Seat/Lamp#ClassroomPropVisual"]}]}],
                 "children": [{"name": "Desk", "components": [{"type": "ClassroomPropVisual"}]},
                              {"name": "Lamp", "components": [{"type": "ClassroomPropVisual"}]}]}]})"));
              // Changes the matching object in place and adds nothing to the array being walked,
              // so the loop's references stay valid.
              for (auto& o : scene["objects"])
                  if (o["name"] == "Class") {
                      // In propProgression the place in the list gives the major level, so entry 0
                      // is major level 1. The empty second entry must stay: without it the Shelf
                      // would move from major level 3 to 2.
                      o["components"].push_back(Json::parse(R"({"type": "ClassroomVisual", "parent": "Class#StudentStation",
                        "visualsTransform": "Class/Visuals", "seatVisual": "Templates/Seat#ClassroomSeatVisual",
                        "teacherPositions": [[1, 1.25, 0], [1, 1.75, 0]], "upgradeSfx": {"soundToPlay": "MajorLevelSound"},
                        "propProgression": [{"props": ["Class/Visuals/Board#ClassroomPropVisual"]}, {"props": []},
                                            {"props": ["Class/Visuals/Shelf#ClassroomPropVisual"]}]})"));
                      // The children's positions are relative to this one, so the Board at (4, 4)
                      // stands at (24, 24) in the world and the Shelf at (6, 4) stands at (26,
                      // 24). The expected camera and effect positions in the tests follow from
                      // these sums.
                      o["position"] = {20, 20, 0};
                      // Both room props start inactive, so one that shows was switched on by the
                      // visual. Only the Board has an effect offset, which lets a test tell the
                      // effect's place from the prop's own.
                      o["children"] = Json::parse(R"([{"name": "Visuals", "children": [
                        {"name": "Board", "position": [4, 4, 0], "active": false,
                         "components": [{"type": "ClassroomPropVisual", "vfxPositionOffset": [0, 1, 0]}]},
                        {"name": "Shelf", "position": [6, 4, 0], "active": false,
                         "components": [{"type": "ClassroomPropVisual"}]}]}])");
                  }
              // Runs last, so a test's edit can find and override anything set above, the
              // ClassroomVisual component included.
              if (more) more(assets, scene);
          }) {
        // These pointers belong to the scene and are good only as long as `world` lives. They are
        // taken before Initialize, so what the visual makes at start has to be read through it
        // later.
        visual = world.scene->FindFirst<ClassroomVisual>();
        ui = world.scene->FindFirst<RecordingStationUi>();
        vfx = world.scene->FindFirst<RecordingUnlockVfx>();
        hypePool = Pool("seat_progression_visual_hype");
        lazyPool = Pool("seat_progression_visual_lazy");
        plainPool = Pool("seat_progression_visual");
        audio = world.scene->FindFirst<GameTestSupport::FakeAudioManager>();
        grid = world.scene->FindFirst<Engine::World::Grid>();
    }

    // Takes one of the three names made in the constructor. The lookup's result is used unchecked,
    // so a new kind of bar needs its pool object in the scene first.
    SeatProgressionVisualPool* Pool(const std::string& name) const {
        return world.scene->Find("Pool." + name)->GetComponent<SeatProgressionVisualPool>();
    }

    // Which props show: the room's Board and Shelf, then each seat's Desk and Lamp.
    std::vector<bool> Shown() const {
        // The order is fixed: two values for the room, then two for a seat. With two seats that
        // makes six, for example {true, false, true, false, true, false} for the Board and both
        // Desks.
        std::vector<bool> out{Prop("Class/Visuals/Board")->IsActive(), Prop("Class/Visuals/Shelf")->IsActive()};
        // Goes through the seats the visual made, not the prototype under Templates, and finds the
        // props by name inside each copy.
        for (auto* seat : visual->SeatVisuals())
            for (const char* name : {"Desk", "Lamp"})
                out.push_back(seat->Object().Find(name)->GetComponent<ClassroomPropVisual>()->IsActive());
        return out;
    }
    ClassroomPropVisual* Prop(const std::string& path) const {
        return world.scene->Find(path)->GetComponent<ClassroomPropVisual>();
    }

    // Pays nothing: every level is free.
    void LevelUpTo(int32_t level) {
        while (world.classroom->Level() < level) ASSERT_TRUE(world.classroom->TryLevelUp());
    }
    // A save of the classroom at a level, with or without booster and teacher, restored.
    void Restore(int32_t level, bool boosterBought, bool teacherHired) {
        // The booster and teacher keys are left out when not bought, rather than written as 0.
        // Both seats are saved as bought, unlike in a fresh room, where the second one is not.
        Json data = {{"seats", 2}, {"class_level", level}};
        if (boosterBought) data["booster"] = 1;
        if (teacherHired) data["teacher"] = 1;
        // The record has to be in place before RestoreState, which is given no data of its own.
        world.SetRecord("Class", {{"name", "Class"}, {"hash", 0}, {"data", data}});
        world.classroom->RestoreState();
    }
    // Hidden ones too, but not the templates' prototypes.
    template <class T>
    std::vector<T*> All() const {
        // `all` takes what the scene finds, inactive objects included, and `out` keeps what does
        // not hang under the template holder. Without that filter the prototype of a teacher would
        // count as a teacher in the room.
        std::vector<T*> all, out;
        world.scene->FindAll(all, true);
        for (auto* c : all) {
            // Climbs to the topmost parent, because a component may sit at any depth below the
            // holder.
            const auto* root = &c->Object();
            while (root->Parent()) root = root->Parent();
            if (root->Name() != Engine::Assets::ObjectTemplate::HolderName) out.push_back(c);
        }
        return out;
    }

    // Must stay declared before `world`: members are initialised in the order of their
    // declaration, and the fakes' type names have to be known when the world reads the scene.
    bool registered = RegisterClassroomFakes();
    StationTests::StationWorld world;
    ClassroomVisual* visual = nullptr;
    RecordingStationUi* ui = nullptr;
    RecordingUnlockVfx* vfx = nullptr;
    SeatProgressionVisualPool* hypePool = nullptr;
    SeatProgressionVisualPool* lazyPool = nullptr;
    SeatProgressionVisualPool* plainPool = nullptr;
    GameTestSupport::FakeAudioManager* audio = nullptr;
    Engine::World::Grid* grid = nullptr;
};

}  // namespace

// Climbs through the levels in one room and compares, at chosen stops, what shows and how many
// effects, camera moves and sounds there have been since the start.
TEST(ClassroomProps, ShowByMajorLevelFromTheStartAndWithEffectsAtEachMajorLevelUp) {
    Classroom room;
    room.world.Initialize();
    ASSERT_EQ(room.visual->SeatVisuals().size(), 2u);
    EXPECT_EQ(room.visual->ShownMajorLevel(), 0);
    // Board, Shelf, seat 0's Desk and Lamp, seat 1's.
    EXPECT_EQ(room.Shown(), (std::vector<bool>{false, false, false, false, false, false}));
    // Each seat's props joined the room's lists by their index.
    EXPECT_EQ(room.visual->Props()[0].size(), 3u);
    // List 0 holds the Board and two Desks, list 3 the two Lamps. The room's own progression has
    // only three entries, so list 3 is filled by the seats alone.
    EXPECT_EQ(room.visual->Props()[3].size(), 2u);

    // The counts are totals since the start, not per step, so a step that adds nothing repeats the
    // numbers of the one before it.
    struct Step {
        int32_t level;
        std::vector<bool> shown;
        size_t effects;        // unlock effects so far
        size_t focuses;        // camera moves so far
        size_t sounds;         // level-up sounds so far
        Vec3 lastFocus;
    };
    const Vec3 station{20, 20, 0};
    // Subtracted from the expected spot: for a prop or the room the camera aims one unit below its
    // position. For the Board that gives (24, 23, 0), for the Shelf (26, 23, 0) and for the room
    // (20, 19, 0).
    const Vec3 down{0, 1, 0};
    // The order matters, since the room only climbs. Effects grow by the Board and seat 0's Desk
    // at level 10, by the Shelf at 30 and by seat 0's Lamp at 40, which makes 2, 3 and 4. Camera
    // moves and sounds grow by one at a major level, even at 20, where no prop appears.
    const Step steps[] = {
        // A minor level changes nothing and plays nothing.
        {9, {false, false, false, false, false, false}, 0, 0, 0, {}},
        // Major level 1: the Board (its effect raised by its offset) and both Desks, the second
        // seat's without effect since that seat is not bought; the camera goes to the Board, the
        // list's first prop.
        {10, {true, false, true, false, true, false}, 2, 1, 1, Vec3{24, 24, 0} - down},
        // Major level 2 has no props: the camera goes to the room itself.
        {20, {true, false, true, false, true, false}, 2, 2, 2, station - down},
        {25, {true, false, true, false, true, false}, 2, 2, 2, station - down},
        {30, {true, true, true, false, true, false}, 3, 3, 3, Vec3{26, 24, 0} - down},
        {40, {true, true, true, true, true, true}, 4, 4, 4, {}},
    };
    for (const auto& s : steps) {
        // Goes up one level at a time, so the way from 10 to 20 passes the minor levels between
        // them, and an effect or a sound played there would show in the totals.
        room.LevelUpTo(s.level);
        EXPECT_EQ(room.Shown(), s.shown) << "level " << s.level;
        EXPECT_EQ(room.vfx->shown.size(), s.effects) << "level " << s.level;
        EXPECT_EQ(room.world.camera->focused.size(), s.focuses) << "level " << s.level;
        EXPECT_EQ(room.audio->clips.size(), s.sounds) << "level " << s.level;
        // There is nothing to compare before the first camera move. At level 40 the list holds
        // only Lamps, and their place in the room is not fixed by this test, so just the number of
        // moves is checked.
        if (s.focuses > 0 && s.level != 40) {
            EXPECT_EQ(room.world.camera->focused.back(), s.lastFocus) << "level " << s.level;
        }
    }
    // The Board's position (24, 24) plus its offset (0, 1, 0). Being first in the record, it also
    // shows that the room's prop gets its effect before the seat's.
    EXPECT_EQ(room.vfx->shown.front().first, (Vec3{24, 25, 0}));
    EXPECT_FLOAT_EQ(room.world.camera->focusZoom, 2.0f);
    EXPECT_FALSE(room.world.camera->focusCached);
}

TEST(ClassroomProps, PastTheTenthMajorLevelAllTenListsShowAndTheCameraGoesToTheRoom) {
    // Twelve presets leave room to climb beyond major level 10, the last one with a list of props.
    Classroom room(12);
    room.world.Initialize();
    room.LevelUpTo(100);
    ASSERT_EQ(room.world.classroom->MajorLevel(), 10);
    // Taken at major level 10, so the comparison below covers only the step from 10 to 11.
    const size_t effects = room.vfx->shown.size();
    room.LevelUpTo(110);
    EXPECT_EQ(room.visual->ShownMajorLevel(), 11);
    EXPECT_EQ(room.Shown(), (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_EQ(room.vfx->shown.size(), effects);  // nothing new appears
    // With no list for major level 11 the camera falls back to the room, at (20, 20) less one unit
    // in y, as it does for an empty list.
    EXPECT_EQ(room.world.camera->focused.back(), (Vec3{20, 19, 0}));
    // One sound for each major level-up from 1 to 11. The last one plays although no prop appears.
    EXPECT_EQ(room.audio->clips.size(), 11u);
}

// The same pictures as after a climb to level 25, but reached through a save: the state has to
// match and the fakes have to stay empty.
TEST(ClassroomProps, ARestoredClassroomShowsItsPropsAndBoosterWithoutEffectsOrCamera) {
    Classroom room;
    room.world.Initialize();
    // Taken before the restore and checked after it, so the test also shows that the standing
    // booster changes its look and is not replaced by another object.
    auto* booster = room.visual->Booster();
    ASSERT_NE(booster, nullptr);
    EXPECT_FALSE(booster->IsActive());
    room.Restore(25, true, false);
    // Level 25 lies in the third block of ten, so the major level is 2: the Board and Desks of
    // major level 1 show, the Shelf of 3 does not yet.
    EXPECT_EQ(room.visual->ShownMajorLevel(), 2);
    EXPECT_EQ(room.Shown(), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_TRUE(booster->IsActive());
    EXPECT_TRUE(room.world.scene->Find("Class/Visuals/Booster/Active")->ActiveSelf());
    EXPECT_FALSE(room.world.scene->Find("Class/Visuals/Booster/Inactive")->ActiveSelf());
    // The fakes record from the start, so these three checks cover Initialize as well as the
    // restore.
    EXPECT_TRUE(room.vfx->shown.empty());
    EXPECT_TRUE(room.world.camera->focused.empty());
    EXPECT_TRUE(room.audio->clips.empty());
    // The gestures start with the active look, however the booster came to be active, and not only
    // after a buy.
    EXPECT_TRUE(booster->IsGesturing());
}

TEST(ClassroomBooster, StandsAtItsCellsCornerAndABuyShowsItWithEffectAndCamera) {
    Classroom room;
    room.world.Initialize();
    auto* booster = room.visual->Booster();
    ASSERT_NE(booster, nullptr);
    // Asked from the room's own grid, so the expected place follows the grid's cell size and is
    // not written out as a number.
    const Vec3 corner = room.grid->CellToWorld({7, 2, 0});
    EXPECT_EQ(booster->GetTransform().Position(), corner);
    EXPECT_EQ(booster->Object().Parent(), room.world.scene->Find("Class/Visuals"));
    // Just one of the two looks is on at a time. The Inactive one stands in the room until the
    // booster is bought.
    EXPECT_FALSE(room.world.scene->Find("Class/Visuals/Booster/Active")->ActiveSelf());
    EXPECT_TRUE(room.world.scene->Find("Class/Visuals/Booster/Inactive")->ActiveSelf());
    EXPECT_FALSE(booster->IsGesturing());

    // The booster costs Gold here, and the bank has to hold enough before the buy or TryAddBooster
    // cannot succeed.
    room.world.bank->Set(room.world.assets->Find<Game::Core::Data::ResourceData>("Gold"), 1000);
    ASSERT_TRUE(room.world.classroom->TryAddBooster());
    EXPECT_TRUE(booster->IsActive());
    ASSERT_EQ(room.vfx->shown.size(), 1u);
    // The two offsets come from Template.Booster: the effect is raised by 0.5 and the camera by 1.
    // The booster's camera offset is added to its position, while the props' camera aims below
    // theirs.
    EXPECT_EQ(room.vfx->shown[0].first, corner + Vec3(0, 0.5f, 0));
    ASSERT_EQ(room.world.camera->focused.size(), 1u);
    EXPECT_EQ(room.world.camera->focused[0], corner + Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(room.world.camera->focusZoom, 2.0f);

    booster->OpenUI();
    ASSERT_EQ(room.ui->opened.size(), 1u);
    EXPECT_EQ(room.ui->opened[0], (std::pair<std::string, std::string>{"Class", "booster"}));
}

TEST(ClassroomBooster, GesturesEveryFewSecondsAndAgainAfterTheRoomIsHiddenAndShown) {
    Classroom room;
    room.world.Initialize();
    // A restore gives an active booster without a payment, and its routine is already running when
    // the counting begins.
    room.Restore(1, true, false);
    auto* booster = room.visual->Booster();
    // The animator reports a state by its hash, so the name is hashed once and compared as a
    // number. Entering Idle again between gestures is reported too and has to be filtered out.
    const auto gesture = Engine::Render::AnimatorHash(BoosterVisual::GestureId);
    std::vector<double> gestures;
    double now = 0;
    // The handler writes to `gestures` and reads `now`, both locals of this test, so it must not
    // be called after they are gone.
    auto entered = booster->AnimatorOf()->StateEntered().Connect([&](int32_t state) {
        if (state == gesture) gestures.push_back(now);
    });
    // Moves the world on in steps of 0.1 s, so run(30) makes 300 steps. `now` grows only after the
    // step, so a gesture is stamped with the time at which its step began.
    auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            room.world.Wait(0.1f);
            now += 0.1;
        }
    };
    run(30);
    // Waits of 2 to 4 s: between 7 and 15 gestures in 30 s, never two within 2 s.
    EXPECT_GE(gestures.size(), 7u);
    EXPECT_LE(gestures.size(), 15u);
    // The stamps are rounded to whole steps, so a true gap of 2.0 s can read as 1.9 s. The 0.11
    // allows for that one step and a little rounding of the sums.
    for (size_t i = 1; i < gestures.size(); ++i) EXPECT_GE(gestures[i] - gestures[i - 1], 2.0 - 0.11);

    // Hiding the room ends the routine; showing it again starts a new one.
    auto* container = room.world.scene->Find("Class/Visuals");
    // Hides the parent, not the booster itself: the routine has to end when the booster is no
    // longer active in the scene, whichever object was switched off.
    container->SetActive(false);
    EXPECT_FALSE(booster->IsGesturing());
    // Counted after the room is hidden, so any gesture in the next 10 s would show as a
    // difference.
    const size_t before = gestures.size();
    run(10);
    EXPECT_EQ(gestures.size(), before);
    container->SetActive(true);
    EXPECT_TRUE(booster->IsGesturing());
    run(10);
    // With waits of at most 4 s, 10 s hold at least two gestures, for example at 4 s and 8 s.
    EXPECT_GE(gestures.size(), before + 2);
}

TEST(ClassroomBooster, ATemplateWithoutABoosterPictureLeavesNone) {
    Classroom room(4, false);
    room.world.Initialize();
    EXPECT_EQ(room.visual->Booster(), nullptr);

    // One whose root has no BoosterVisual is dropped with a warning.
    Engine::Core::LogCapture log;
    // Made after the log capture begins, so a warning from its start is caught.
    Classroom wrong(4, false);
    // The picture must be set before Initialize, when the visual makes its booster.
    // Template.Teacher is a valid template, but its root carries a TeacherVisual instead of a
    // BoosterVisual.
    wrong.world.classroom->FullData()->StationBooster()->SetVisual(
        wrong.world.assets->Find<Engine::Assets::ObjectTemplate>("Template.Teacher"));
    wrong.world.Initialize();
    // Gives the dropped copy time to go. All() counts hidden objects too, so a copy that was
    // merely switched off would fail the check below.
    wrong.world.Wait(0.1f);
    EXPECT_EQ(wrong.visual->Booster(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "has no BoosterVisual")) << log.Dump();
    // No teacher is hired in this room, so a TeacherVisual found here could only come from the
    // copy made for the booster.
    EXPECT_TRUE(wrong.All<TeacherVisual>().empty());
    wrong.world.bank->Set(wrong.world.assets->Find<Game::Core::Data::ResourceData>("Gold"), 1000);
    // The picture is not needed for the purchase: the buy succeeds without one, and no unlock
    // effect plays.
    EXPECT_TRUE(wrong.world.classroom->TryAddBooster());
    EXPECT_TRUE(wrong.vfx->shown.empty());
}

TEST(ClassroomTeacher, APlaceholderUntilTheHireThenTheWalkingTeacherFromTheTemplates) {
    struct Case {
        const char* name;
        bool restored;
        bool locked;  // the room hidden until the restore shows it, after the hire
        size_t effects;
    };
    // The three ways to a teacher must end in the same picture. Only the hire in play brings an
    // unlock effect, so the expected counts are 1, 0 and 0.
    for (const Case& c : {Case{"hired in play", false, false, 1}, Case{"restored", true, false, 0},
                          Case{"restored into a locked room", true, true, 0}}) {
        Classroom room(4, true, [&](Json& assets, Json&) {
            for (auto& a : assets["assets"])
                if (a["name"] == "Class" && c.locked) a["unlockedByDefault"] = false;
        });
        room.world.Initialize();
        auto placeholders = room.All<TeacherVisualInactive>();
        // The placeholder stands at the first teacher position even in the locked room, because
        // All() also finds what is hidden.
        ASSERT_EQ(placeholders.size(), 1u) << c.name;
        EXPECT_EQ(placeholders[0]->GetTransform().Position(), (Vec3{1, 1.25f, 0})) << c.name;
        EXPECT_EQ(placeholders[0]->State(), room.world.classroom) << c.name;
        EXPECT_TRUE(room.All<TeacherVisual>().empty()) << c.name;

        if (c.restored) {
            room.Restore(1, false, true);
        } else {
            // The hire takes both currencies, so both are filled. It goes through
            // TryUpgradeTeacher, whose first success brings the teacher.
            room.world.bank->Set(room.world.assets->Find<Game::Core::Data::ResourceData>("Coins"), 1000);
            room.world.bank->Set(room.world.assets->Find<Game::Core::Data::ResourceData>("Fragments"), 1000);
            ASSERT_TRUE(room.world.classroom->TryUpgradeTeacher()) << c.name;
        }
        // Lets the swap finish before counting, as a placeholder on its way out would still be
        // found by All().
        room.world.Wait(0.1f);
        EXPECT_TRUE(room.All<TeacherVisualInactive>().empty()) << c.name;
        auto teachers = room.All<TeacherVisual>();
        ASSERT_EQ(teachers.size(), 1u) << c.name;
        // The picture must be tied to the classroom's own teacher, and it starts on the first of
        // its two positions.
        EXPECT_EQ(teachers[0]->Actor(), room.world.classroom->Teacher()) << c.name;
        EXPECT_EQ(teachers[0]->Positions(), (std::vector<Vec3>{{1, 1.25f, 0}, {1, 1.75f, 0}})) << c.name;
        EXPECT_EQ(teachers[0]->CurrentCell(), (Vec3{1, 1.25f, 0})) << c.name;
        EXPECT_EQ(teachers[0]->Object().Parent(), room.world.scene->Find("Class/Visuals")) << c.name;
        EXPECT_EQ(room.vfx->shown.size(), c.effects) << c.name;
    }
}

TEST(ClassroomSeats, LazyAndHypedStudentsGetTheirOwnBars) {
    Classroom room;
    room.world.Initialize();
    auto* seat = room.world.classroom->SeatInfo()[0];
    struct Case {
        const char* mark;
        SeatProgressionVisualPool* pool;
    };
    // The three students differ only in their number and, later, in their mark, so the mark alone
    // decides which pool is used.
    GameTestSupport::FakeStudent students[3] = {
        {1, Game::Abstraction::Student::StudentState::Processing},
        {2, Game::Abstraction::Student::StudentState::Processing},
        {3, Game::Abstraction::Student::StudentState::Processing}};
    // "queue full" stands for a mark that is neither lazy nor hyped: it has to fall through to the
    // plain bar.
    const Case cases[] = {{"lazy", room.lazyPool}, {"hyped", room.hypePool}, {"queue full", room.plainPool}};
    for (size_t i = 0; i < 3; ++i) {
        // The mark has to be set before the event is raised, since the bar is picked while
        // StudentStarted is handled.
        students[i].SetSubStateMessage(cases[i].mark);
        // Compared as a difference of one, so bars that a pool already had out would not disturb
        // the check.
        const auto before = cases[i].pool->ActiveVisuals().size();
        seat->StudentStarted().Raise(&students[i], 10.0f, 0.0f);
        EXPECT_EQ(cases[i].pool->ActiveVisuals().size(), before + 1) << cases[i].mark;
    }
    // The lazy bar knows its student, so a tap slaps that one.
    ASSERT_EQ(room.lazyPool->ActiveVisuals().size(), 1u);
    // The size check above makes begin() valid. A bar from any pool would have this component, so
    // the real proof is the student it holds.
    auto* lazy = (*room.lazyPool->ActiveVisuals().begin())
                     ->GetComponent<Game::Station::Visuals::LazySeatProgressionVisual>();
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->Student(), &students[0]);
    // Checked again at the end, so a later student who also took a bar from another pool would be
    // noticed.
    EXPECT_EQ(room.hypePool->ActiveVisuals().size(), 1u);
    EXPECT_EQ(room.plainPool->ActiveVisuals().size(), 1u);
}

TEST(ClassroomPictures, OnAStationThatIsNotAClassroomTheyLogAnErrorAndDrawNothing) {
    // Starts before the world is built, so the error is caught whether it is logged while loading
    // or at Initialize.
    Engine::Core::LogCapture log;
    StationTests::StationWorld exam([](Json& assets, Json& scene) {
        for (auto& a : Json::parse(PictureAssets)) assets["assets"].push_back(a);
        for (auto& o : scene["objects"])
            if (o["name"] == "Exam") {
                // Hangs a ClassroomVisual on the exam station. The parent reference does lead to a
                // station, so what is wrong is the kind of station and not a missing link.
                o["components"].push_back(Json::parse(R"({"type": "ClassroomVisual", "parent": "Exam#StudentStation",
                  "visualsTransform": "Exam/Visuals", "seatVisual": "Templates/Seat#ClassroomSeatVisual"})"));
                o["children"] = Json::parse(R"([{"name": "Visuals"}])");
            }
        scene["objects"].push_back(Json::parse(R"({"name": "Templates", "active": false, "children": [
          {"name": "Seat", "components": [{"type": "ClassroomSeatVisual"}]}]})"));
    });
    exam.Initialize();
    auto* visual = exam.scene->FindFirst<ClassroomVisual>();
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, ClassroomVisual::WrongState)) << log.Dump();
    // After the error the visual stays in the scene but makes no seats and holds no classroom, so
    // code that asks it for its state must expect null.
    EXPECT_TRUE(visual->SeatVisuals().empty());
    EXPECT_EQ(visual->ClassroomState(), nullptr);
}

TEST(ClassroomPictureChecks, NameEachMisplacedTeacherOrBoosterAndEachMajorLevelWithoutProps) {
    // The room: cells (0, 0) to (9, 9); seats at (5, 5) and (5, 7); the queue from (4, 0) along -x;
    // the teacher at the centres of cells (3, 1) and (4, 2); the booster at (7, 2).
    // Room props at major levels 1 and 3, seat props at 1 and 4.
    struct Case {
        // `presets` and `booster` go to the Classroom constructor. `edit` then changes the JSON of
        // the class asset, the booster asset and the ClassroomVisual component, and `violations`
        // lists parts of the expected messages.
        const char* name;
        int presets;
        bool booster;
        std::function<void(Json& classroom, Json& booster, Json& visual)> edit;
        std::vector<std::string> violations;
    };
    // The clean case has one preset, since a second major level would already lack props. With 11
    // presets and no room props, levels 1 and 4 are still covered by the seats, so 2, 3 and 5 to
    // 10 are named. Level 11 gets no line of its own, only the message about too many presets,
    // which makes nine in all.
    const Case cases[] = {
        {"clean", 1, true, [](Json&, Json&, Json&) {}, {}},
        {"a level without props", 2, true, [](Json&, Json&, Json&) {}, {"no props for major level 2"}},
        {"more presets than lists", 11, true, [](Json&, Json&, Json& v) { v["propProgression"] = Json::array(); },
         {"11 class presets, more than 10", "no props for major level 2", "no props for major level 3",
          "no props for major level 5", "no props for major level 6", "no props for major level 7",
          "no props for major level 8", "no props for major level 9", "no props for major level 10"}},
        // Cell (5, 5)'s centre is (0, 2.75).
        {"teacher on a seat", 1, true, [](Json&, Json&, Json& v) { v["teacherPositions"] = {{1, 1.25, 0}, {0, 2.75, 0}}; },
         {"teacher position 1 (cell 5, 5) is on seat[0]"}},
        {"no teacher position", 1, true, [](Json&, Json&, Json& v) { v["teacherPositions"] = Json::array(); },
         {"no teacher positions"}},
        {"booster outside the room", 1, true, [](Json&, Json& b, Json&) { b["position"] = {12, 2}; },
         {"the booster's cell (12, 2) is outside the room"}},
        {"booster in the queue", 1, true, [](Json&, Json& b, Json&) { b["position"] = {4, 0}; },
         {"the booster's cell (4, 0) is on the queue, place[0]"}},
        {"booster on the exit path", 1, true, [](Json& c, Json& b, Json&) {
             // Cell (7, 2) is where the booster stands in the clean case too, so it is the path
             // laid over it that causes the message.
             c["pathSettings"]["stationExitPath"] = {{7, 2}};
             b["position"] = {7, 2};
         },
         {"the booster's cell (7, 2) is on pathSettings.stationExitPath[0]"}},
        {"booster without a picture", 1, false, [](Json&, Json&, Json&) {}, {"the booster has no picture with a BoosterVisual"}},
    };
    for (const auto& c : cases) {
        Classroom room(c.presets, c.booster, [&](Json& assets, Json& scene) {
            // Pointers into the JSON arrays, valid because nothing is added to those arrays before
            // the edit uses them. The visual is found because this edit runs after the constructor
            // has added it.
            Json *classroom = nullptr, *booster = nullptr, *visual = nullptr;
            for (auto& a : assets["assets"]) {
                if (a["name"] == "Class") classroom = &a;
                if (a["name"] == "Booster") booster = &a;
            }
            for (auto& o : scene["objects"])
                if (o["name"] == "Class")
                    for (auto& comp : o["components"])
                        if (comp["type"] == "ClassroomVisual") visual = &comp;
            (*classroom)["startPosition"] = {0, 0};
            (*classroom)["width"] = 10;
            (*classroom)["height"] = 10;
            // Comes after the room's start and size are set, so a case changes a room whose cells
            // are already known.
            c.edit(*classroom, *booster, *visual);
        });
        // Initialize is not called in this test: the checks read the scene as it was loaded, so
        // misplaced pictures are found without running the game.
        const auto found = Game::Station::Visuals::CheckClassroomVisuals(*room.world.scene, room.grid);
        // The search below only proves that the expected messages are there. The equal count is
        // what rules out extra ones.
        EXPECT_EQ(found.size(), c.violations.size()) << c.name << "\n" << testing::PrintToString(found);
        for (const auto& v : c.violations) {
            bool seen = false;
            // Looks for the text anywhere in a message, so wording around the expected part does
            // not matter.
            for (const auto& f : found) seen = seen || f.find(v) != std::string::npos;
            EXPECT_TRUE(seen) << c.name << ": " << v << "\n" << testing::PrintToString(found);
        }
    }
}
