// The classroom's teacher and its placeholder, in the stations' small academy on a seeded random
// source: the teacher stands 8 s between walks and gestures at about half of its stops (its own
// position drawn included), aims every walk from where it stands, keeps still with fewer than
// two positions; the placeholder goes at the hire, with the unlock effect and the camera unless
// it is the restore, and hears the hire once. Taps open the classroom's teacher tab.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Station/Visuals/TeacherVisual.h"
#include "Game/Station/Visuals/TeacherVisualInactive.h"
#include "StationPictureFakes.h"
#include "StationTestSupport.h"

namespace {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Game::Station::Visuals::TeacherVisual;
using Game::Station::Visuals::TeacherVisualInactive;

using StationTests::RecordingStationUi;
using StationTests::RecordingUnlockVfx;

// The teacher's animator: idle, walk and a gesture of 0.9 s that any state enters on the
// trigger, as the shipped looks have them (without their pictures).
constexpr const char* TeacherClips = R"({"type": "AnimatorController", "name": "TeacherClips",
  "defaultState": "Idle",
  "parameters": [{"name": "Direction", "type": "Float"}, {"name": "IsWalking", "type": "Bool"},
                 {"name": "Gesture", "type": "Trigger"}],
  "states": [{"name": "Idle", "clip": {"length": 1.6, "loop": true}},
             {"name": "Walk", "clip": {"length": 0.8, "loop": true}},
             {"name": "Gesture", "clip": {"length": 0.9}}],
  "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking", "mode": "If"}]},
                  {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "IfNot"}]},
                  {"from": "Gesture", "to": "Idle", "hasExitTime": true, "exitTime": 1},
                  {"to": "Gesture", "conditions": [{"parameter": "Gesture", "mode": "If"}]}]})";

// A room for one test: the small academy with a teacher and a placeholder added before its scene
// is built. The constructor then looks the components up, so the pointers are borrowed from
// `world` and last no longer than the room. `placeholder` ends sooner, once a hire or restore has
// destroyed its object.
class TeacherRoom {
public:
    // The seed fixes the teacher's random draws, so a test sees the same stops on each run.
    explicit TeacherRoom(uint64_t seed = 7)
        : world(
              [](StationTests::Json& assets, StationTests::Json& scene) {
                  // The Animator below names its controller "TeacherClips", so the asset has to be
                  // among the world's assets.
                  assets["assets"].push_back(StationTests::Json::parse(TeacherClips));
                  auto& services = scene["objects"][0]["components"];
                  services.push_back({{"type", "StationTestStationUi"}});
                  services.push_back({{"type", "StationTestUnlockVfx"}});
                  // The teacher starts at (9, 9, 0), which no test gives as a position, so finding
                  // it there later shows that nothing has moved it.
                  scene["objects"].push_back(StationTests::Json::parse(R"({"name": "Teacher", "position": [9, 9, 0],
                    "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "controller": "TeacherClips"},
                      {"type": "TeacherVisual", "spriteRenderer": "Teacher#SpriteRenderer",
                       "animator": "Teacher#Animator"}]})"));
                  // The offsets add to the position (3, 4, 0): the camera should look at (3, 3, 0)
                  // and the effect should appear at (3, 4.5, 0). The hire test expects these sums,
                  // so change them together.
                  scene["objects"].push_back(StationTests::Json::parse(R"({"name": "Placeholder", "position": [3, 4, 0],
                    "components": [{"type": "TeacherVisualInactive", "cameraOffset": [0, -1, 0],
                      "vfxPositionOffset": [0, 0.5, 0], "vfxSize": [2, 3]}]})"));
              },
              std::make_unique<Engine::Core::Random>(seed)) {
        ui = world.scene->FindFirst<RecordingStationUi>();
        vfx = world.scene->FindFirst<RecordingUnlockVfx>();
        visual = world.scene->FindFirst<TeacherVisual>();
        placeholder = world.scene->FindFirst<TeacherVisualInactive>();
        animator = visual->AnimatorOf();
    }

    static void Register() {
        StationTests::RegisterPictureFakes();
    }

    Vec3 At() const { return visual->GetTransform().Position(); }

    StationTests::StationWorld world;
    RecordingStationUi* ui = nullptr;
    RecordingUnlockVfx* vfx = nullptr;
    TeacherVisual* visual = nullptr;
    TeacherVisualInactive* placeholder = nullptr;
    Engine::Render::Animator* animator = nullptr;
    Game::Station::Progression::Teacher::Teacher teacher{nullptr, 3};
};

class TeacherVisuals : public ::testing::Test {
protected:
    // Runs once before the suite's first test, because the scenes name the fake components by type
    // and need them registered before the first room is built.
    static void SetUpTestSuite() { TeacherRoom::Register(); }
};

// The straight-line length between two points. Tests compare it with exactly 0 where the teacher
// should have been placed rather than walked, and with a tolerance after a walk.
float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Simulates the teacher frame by frame and works out its stops from outside, through two readings:
// a rise of the move counter means a new position was drawn, and `ReachedTarget` tells standing
// from walking.
TEST_F(TeacherVisuals, StandsEightSecondsBetweenWalksAndGesturesAtAboutHalfItsStops) {
    TeacherRoom room;
    const std::vector<Vec3> positions{{0, 0, 0}, {3, 0, 0}, {0, 2, 0}};
    room.visual->SetActor(&room.teacher);
    room.visual->Initialize(positions, room.world.classroom->BaseData());
    EXPECT_EQ(Distance(room.At(), positions[0]), 0);
    EXPECT_TRUE(room.visual->ReachedTarget());

    // Each stop (a walk's end, or a draw of the position it stands on) and what follows it.
    struct Stop {
        double time;
        // True when the draw gave the position it already stood on, false when a walk ended here.
        bool stayed;
        bool gestured = false;
    };
    std::vector<Stop> stops;
    std::vector<double> draws;
    int walking = 0;
    double now = 0;
    const auto gesture = Engine::Render::AnimatorHash(TeacherVisual::Gesture);
    // Credits a gesture to the latest stop recorded. One entered before the first stop is dropped,
    // since `back()` needs a vector that isn't empty.
    auto entered = room.animator->StateEntered().Connect([&](int32_t state) {
        if (state == gesture && !stops.empty()) stops.back().gestured = true;
    });
    constexpr float Frame = 0.05f;
    bool wasStanding = true;
    // Read before the loop, so that only draws made during the simulated time count as a rise.
    float counter = room.visual->MoveCounter();
    for (int i = 0; i < 16000; ++i) {  // 800 s
        room.world.Wait(Frame);
        now += Frame;
        const bool standing = room.visual->ReachedTarget();
        const bool drew = room.visual->MoveCounter() > counter;
        counter = room.visual->MoveCounter();
        if (drew) draws.push_back(now);
        // A draw that leaves the teacher standing chose its own position. No walk follows, so this
        // is the only sign of such a stop.
        if (drew && standing) stops.push_back({now, true});
        if (!wasStanding && standing) stops.push_back({now, false});
        // Counts frames spent walking, not walks; the test only needs to know that some walking
        // took place.
        if (!standing) ++walking;
        wasStanding = standing;
        EXPECT_EQ(room.animator->GetBool("IsWalking"), !standing);
    }
    // With draws at least 8 s apart, 800 s hold about 100 at most. Asking for 50 leaves room for
    // the walks in between and ensures that the loop below has gaps to check.
    ASSERT_GE(draws.size(), 50u);
    // Times are sums of 0.05f steps, so the small tolerance absorbs rounding. A walk between two
    // draws only lengthens the gap, hence a lower bound alone.
    for (size_t i = 1; i < draws.size(); ++i) EXPECT_GE(draws[i] - draws[i - 1], 8.0 - 1e-3) << "draw " << i;
    EXPECT_GT(walking, 0);

    int gestures = 0, stayedAndGestured = 0, walkedAndGestured = 0;
    for (const auto& s : stops) {
        gestures += s.gestured;
        stayedAndGestured += s.gestured && s.stayed;
        walkedAndGestured += s.gestured && !s.stayed;
    }
    // Both kinds of stop must have gestured at least once. The overall share alone could look
    // right even if gestures came only after walks.
    EXPECT_GT(stayedAndGestured, 0);
    EXPECT_GT(walkedAndGestured, 0);
    // With no stops this would be 0/0, which is not a number, and both bounds below would fail
    // rather than pass.
    const double share = static_cast<double>(gestures) / static_cast<double>(stops.size());
    // The band is wide because the gestures are random: of 100 stops, 31 to 69 with a gesture
    // would pass.
    EXPECT_GT(share, 0.3);
    EXPECT_LT(share, 0.7);
}

TEST_F(TeacherVisuals, AimsEachWalkFromWhereItStandsSoTheOvershootNeverAddsUp) {
    TeacherRoom room(11);
    // Three positions off one line: a walk aimed from the last target, not from where the
    // picture stands, would carry the sideways part of every overshoot into the next walk.
    const std::vector<Vec3> positions{{0, 0, 0}, {4, 0.3f, 0}, {0.5f, 3, 0}};
    room.visual->SetActor(&room.teacher);
    room.visual->Initialize(positions, room.world.classroom->BaseData());
    constexpr float Frame = 0.07f;  // no walk here is a whole number of frames
    int walks = 0;
    bool wasStanding = true;
    Vec3 heading{};
    for (int i = 0; i < 12000; ++i) {
        room.world.Wait(Frame);
        const bool standing = room.visual->ReachedTarget();
        // Kept from the last frame still walking, so that the arrival is compared with the
        // direction of the walk that has just ended.
        if (!standing) heading = room.visual->MovementVector();
        if (!wasStanding && standing) {
            ++walks;
            // Past the target by at most a frame's step, straight along the walk.
            const Vec3 off = room.At() - room.visual->CurrentCell();
            // The bound uses the frame time as a distance, which holds for a walk of one unit per
            // second: at most 0.07 units past the target, plus rounding.
            EXPECT_LE(Distance(room.At(), room.visual->CurrentCell()), Frame + 1e-4f) << "walk " << walks;
            // The cross product is zero when the overshoot is parallel to the walk. Heading (1, 0)
            // with an overshoot of (0.05, 0) gives 0, while (0.05, 0.01) gives -0.01 and fails.
            EXPECT_NEAR(off.x * heading.y - off.y * heading.x, 0, 1e-4f) << "walk " << walks;
        }
        wasStanding = standing;
    }
    // The checks above run only on arrivals, so too few walks in these 840 s would leave them
    // proving little.
    EXPECT_GE(walks, 40);
}

TEST_F(TeacherVisuals, WithFewerThanTwoPositionsItNeitherTurnsNorWalks) {
    struct Case {
        const char* name;
        std::vector<Vec3> positions;
        // Whether the actor is set before or after `Initialize`; the teacher must stay unbound
        // either way.
        bool actorFirst;
        Vec3 stands;
    };
    // A single position still places the teacher there. With none, it keeps the scene's own (9, 9,
    // 0).
    const Case cases[] = {{"one position, the actor given first", {{2, 1, 0}}, true, {2, 1, 0}},
                          {"one position, the actor given after", {{2, 1, 0}}, false, {2, 1, 0}},
                          {"no position", {}, true, {9, 9, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeacherRoom room;
        if (c.actorFirst) room.visual->SetActor(&room.teacher);
        room.visual->Initialize(c.positions, room.world.classroom->BaseData());
        if (!c.actorFirst) room.visual->SetActor(&room.teacher);
        // Read after the setup, so the comparison below catches only a turn made while time
        // passes.
        const bool flipped = room.visual->Sprite()->FlipX();
        // Long enough for six stands of 8 s, so a teacher that did draw positions would have had
        // its chances.
        room.world.Wait(0.25f, 200);  // 50 s
        EXPECT_FALSE(room.visual->IsBound());
        EXPECT_EQ(Distance(room.At(), c.stands), 0);
        EXPECT_EQ(room.visual->Sprite()->FlipX(), flipped);
        EXPECT_EQ(room.animator->GetFloat("Direction"), 0);
        EXPECT_FALSE(room.animator->CurrentState().IsName("Walk"));
    }
}

TEST_F(TeacherVisuals, TapsOnTheTeacherAndThePlaceholderOpenTheClassroomsTeacherTab) {
    TeacherRoom room;
    room.visual->SetActor(&room.teacher);
    room.visual->Initialize({{0, 0, 0}, {1, 0, 0}}, room.world.classroom->BaseData());
    room.placeholder->Initialize(room.world.classroom);
    room.visual->OpenUI();
    room.placeholder->OpenUI();
    const std::pair<std::string, std::string> teacherTab{"Class", "teacher"};
    // Comparing the whole list also catches a missing or a second opening, and a tap that opens
    // another tab.
    EXPECT_EQ(room.ui->opened, (std::vector{teacherTab, teacherTab}));
}

TEST_F(TeacherVisuals, AHireRemovesThePlaceholderWithTheUnlockEffectAndTheCameraOnIt) {
    TeacherRoom room;
    room.placeholder->Initialize(room.world.classroom);
    // False marks a fresh hire; the restore test raises the same event with true.
    room.world.classroom->TeacherUnlocked().Raise(false);
    // Until its destruction at the frame's end the placeholder no longer listens.
    room.world.classroom->TeacherUnlocked().Raise(false);
    // One frame has to pass, since the object is still in the scene until the frame's end.
    room.world.Wait(0.02f);
    EXPECT_EQ(room.world.scene->Find("Placeholder"), nullptr);
    // Asserted rather than expected, because the next lines read the first entry. A count of one
    // also shows that the second raise had no effect.
    ASSERT_EQ(room.vfx->shown.size(), 1u);
    EXPECT_EQ(Distance(room.vfx->shown[0].first, {3, 4.5f, 0}), 0);
    EXPECT_EQ(room.vfx->shown[0].second.x, 2);
    EXPECT_EQ(room.vfx->shown[0].second.y, 3);
    ASSERT_EQ(room.world.camera->focused.size(), 1u);
    EXPECT_EQ(Distance(room.world.camera->focused[0], {3, 3, 0}), 0);
    EXPECT_EQ(room.world.camera->focusZoom, TeacherVisualInactive::FocusZoom);
    EXPECT_FALSE(room.world.camera->focusCached);
    room.world.classroom->TeacherUnlocked().Raise(false);  // nothing is left to hear it
    EXPECT_EQ(room.vfx->shown.size(), 1u);
}

TEST_F(TeacherVisuals, ARestoredTeacherRemovesThePlaceholderWithoutEffectOrCamera) {
    TeacherRoom room;
    room.placeholder->Initialize(room.world.classroom);
    // True marks a restore: the placeholder must still go, but quietly.
    room.world.classroom->TeacherUnlocked().Raise(true);
    room.world.Wait(0.02f);
    EXPECT_EQ(room.world.scene->Find("Placeholder"), nullptr);
    EXPECT_TRUE(room.vfx->shown.empty());
    EXPECT_TRUE(room.world.camera->focused.empty());
}

}  // namespace
