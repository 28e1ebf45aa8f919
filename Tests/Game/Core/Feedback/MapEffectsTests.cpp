// The shipped effects fragment (upgrade outlines, station and seat unlocks, the prop unlock
// burst, the clean-mess popup and the resource vacuum's templates) inside a scene of fakes:
// sparkle counts, wall segments and their corner depths, the prop's smoke, the silent unlock,
// the bursts sized by level, the popups of cleaned mess, pool reuse and release timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Abstraction/IPoolManager.h"
#include "Framework/Core/PoolManager.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"
#include "Game/Core/Feedback/Upgrade/EffectChecks.h"
#include "Game/Core/Feedback/Upgrade/PropVfxFeedback.h"
#include "Game/Core/Feedback/Upgrade/StationUpgradeVfxFeedback.h"
#include "Game/Core/Feedback/Upgrade/UnlockRoomVfxPool.h"
#include "Game/Core/Feedback/Upgrade/UnlockSeatVfxPool.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxPool.h"
#include "Game/Feedback/CleanPoopFeedbackPool.h"
#include "Game/Feedback/UnlockPropVfxFeedbackManager.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeCamera.h"
#include "Game/Support/FakeClassroom.h"
#include "Game/Support/FakeMapManager.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Support/FakeUiManager.h"
#include "Game/Support/ShippedAssets.h"

using namespace Game::Core::Feedback::Upgrade;
using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Engine::Render::ParticleSystem;
using Game::Feedback::CleanPoopFeedback;
using Game::Feedback::CleanPoopFeedbackPool;
using Game::Feedback::UnlockPropVfxFeedbackManager;
using Game::Feedback::UnlockPropVfxHandler;
using GameTestSupport::FakeClassroom;

namespace {

// Stands in for the visual beside a PropVfxFeedback. Raising changed with a level is how a test
// makes the prop level up, so no real prop or save state is needed.
class FakePropVisual : public Engine::Core::Component, public Game::Abstraction::IPropVisual {
public:
    // Nothing is exposed to the scene data, which is why the FxProp entries in the scene texts
    // carry a type and no values.
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<int32_t> changed;
    Engine::Core::Event<int32_t>& OnVisualChanged() override { return changed; }
};

// Only cleaned drives anything here: a test raises it with a world position and the popup pool
// answers. The other events are never raised, and the queries return fixed values that describe an
// academy without mess.
class FakePoopManager : public Framework::Core::BaseComponent<Game::Abstraction::IPoopManager>,
                        public Game::Abstraction::IPoopManager {
public:
    Engine::Core::Event<> countChanged, robotChanged, robotUnlocked;
    Engine::Core::Event<Vec3> cleaned;
    Engine::Core::Event<>& PoopCountChanged() override { return countChanged; }
    Engine::Core::Event<Vec3>& PoopCleaned() override { return cleaned; }
    Engine::Core::Event<>& VodizadezarStateChanged() override { return robotChanged; }
    Engine::Core::Event<>& VodizadezarStationUnlocked() override { return robotUnlocked; }
    bool ValidatePosition(Engine::Core::Vec3Int) override { return true; }
    void Focus() override {}
    void SpawnPoop(const Game::Abstraction::MapCell&, float, Game::Abstraction::PoopType, bool) override {}
    int32_t PoopCount() const override { return 0; }
    bool HaveVodizadezar() const override { return false; }
    bool IsVodizadezarStationUnlocked() const override { return false; }
    uint32_t PoopsCreated() const override { return 0; }
    uint32_t PoopsCleaned() const override { return 0; }
};

// A seat that is a plain object and not a component, so the fixture can own it by value. Its fixed
// position is what the seat effect is measured against; the remaining members return constants.
class FakeSeat : public Game::Abstraction::Station::IStudentSeatInfo {
public:
    explicit FakeSeat(Vec3 at) : at(at) {}
    Engine::Core::Event<Game::Abstraction::Student::IStudent*, float, float> started;
    Engine::Core::Event<Game::Abstraction::Student::IStudent*> finished;
    Engine::Core::Event<Game::Abstraction::Student::IStudent*, float, float>& StudentStarted() override {
        return started;
    }
    Engine::Core::Event<Game::Abstraction::Student::IStudent*>& StudentFinished() override { return finished; }
    Game::Abstraction::Station::SeatState State() const override { return {}; }
    bool Enabled() const override { return true; }
    Engine::Core::Vec3Int GridPosition() const override { return {}; }
    Vec3 WorldPosition() const override { return at; }
    float Progress() const override { return 0; }
    bool IsSuccess() const override { return true; }
    bool IsPaused() const override { return false; }
    void SetIsPaused(bool) override {}

private:
    Vec3 at;
};

// Gives the fake station a settable place, so that the position of an unlock effect can be
// compared with a known value.
class PlacedStation : public GameTestSupport::FakeStationWithState {
public:
    Vec3 at;
    Vec3 WorldPosition() const override { return at; }
};

// The names given here must match the type names in the scene texts below. It runs from the
// suite's set-up and again from the test without pools, which does not use the fixture, so
// registering the same name twice has to be acceptable.
void RegisterFakes() {
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<GameTestSupport::FakeAudioManager>("FxAudio");
    r.RegisterComponent<GameTestSupport::FakeCamera>("FxCamera");
    r.RegisterComponent<GameTestSupport::FakeUiManager>("FxUi");
    r.RegisterComponent<GameTestSupport::FakeMapManager>("FxMap");
    r.RegisterComponent<GameTestSupport::FakeStationManager>("FxStations");
    r.RegisterComponent<FakePoopManager>("FxPoop");
    r.RegisterComponent<FakePropVisual>("FxProp");
    r.RegisterComponent<FakeClassroom>("FxClassroom");
}

// The numbers here feed the expected values below. The prop at (2, 3) with offset (0, 0.5) puts
// its outline at (2, 3.5), and its smoke offset of 0.2 puts the smoke at (2, 3.2). Its width and
// height of 4 by 5 give 10 sparkles. The four zSorting values differ so that a mixed-up side would
// show.
constexpr const char* EffectsScene = R"({"name": "Game", "objects": [
  {"name": "Services", "components": [{"type": "SceneController"}, {"type": "PoolManager"},
    {"type": "FxAudio"}, {"type": "FxCamera"}, {"type": "FxUi"}, {"type": "FxMap"}, {"type": "Grid", "cellSize": [1, 0.5, 1]},
    {"type": "FxStations"}, {"type": "FxPoop"}]},
  {"include": "Parts/Effects.Game.json"},
  {"name": "Prop", "position": [2, 3, 0], "components": [{"type": "FxProp"},
    {"type": "PropVfxFeedback", "width": 4, "height": 5, "offset": [0, 0.5], "zSorting": [0.1, 0.2, 0.3, 0.4],
     "vfxPositionOffset": [0, 0.2, 0], "vfxSize": [1.3, 1.3]}]},
  {"name": "Smoke Prop", "components": [{"type": "FxProp"}, {"type": "PropVfxFeedback", "smokeVfxOnly": true}]},
  {"name": "Classroom", "components": [{"type": "FxClassroom"},
    {"type": "StationUpgradeVfxFeedback", "startPosition": [4, 6, 0], "width": 3, "height": 2,
     "cornerZSorting": {"topLeft": [0.5, -0.5], "topRight": [0.25, -0.25]}}]}
]})";

class MapEffects : public ::testing::Test {
protected:
    // Loads the shipped assets once for the whole suite and shares them through a static pointer.
    // The fakes are registered here too, since each fixture's constructor loads a scene that names
    // them.
    static void SetUpTestSuite() {
        assets = GameTestSupport::LoadShippedAssets().release();
        RegisterFakes();
    }
    // release() in the set-up gave up the unique_ptr's ownership, so the database is deleted by
    // hand once the last test of the suite has run.
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    // Builds a new scene for each test and keeps plain pointers into it; the scene owns those
    // objects, so a pointer is good only until a test destroys its object. The station lists are
    // filled after loading but before any frame. Tests that raise station events run one frame
    // first, after which the listeners are known to be connected.
    MapEffects() {
        Engine::Assets::SceneLoader loader(*assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        app.AdoptScene(loader.LoadText(app, EffectsScene, "Scenes/Game.json"));
        scene = app.CurrentScene();
        audio = scene->FindFirst<GameTestSupport::FakeAudioManager>();
        stations = scene->FindFirst<GameTestSupport::FakeStationManager>();
        poop = scene->FindFirst<FakePoopManager>();
        upgrades = scene->FindFirst<UpgradeVfxPool>();
        rooms = scene->FindFirst<UnlockRoomVfxPool>();
        seats = scene->FindFirst<UnlockSeatVfxPool>();
        props = scene->FindFirst<UnlockPropVfxFeedbackManager>();
        popups = scene->FindFirst<CleanPoopFeedbackPool>();
        prop = scene->Find("Prop")->GetComponent<FakePropVisual>();
        smokeProp = scene->Find("Smoke Prop")->GetComponent<FakePropVisual>();
        classroom = scene->Find("Classroom")->GetComponent<FakeClassroom>();
        main.at = {5, 6, 0};
        // The order matters: the seat event carries a count, so a count of 2 means the second
        // entry, seat2 at (2, 1).
        main.state.seats = {&seat1, &seat2};
        side.at = {-3, 1, 0};
        // A success rate of 0 marks the station whose unlock must stay silent; main keeps the
        // fake's own settings and is expected to sound.
        side.state.settings.successRate = 0;
        stations->mainStations = {&main};
        stations->sideStations = {&side};
    }
    void Frames(int n) { app.StepFrames(n); }

    // Counts the effects in use. An effect that went back to its pool stays in the scene but is
    // inactive, so filtering on the active state tells the two apart. The order of the result is
    // not relied on by the tests that expect several.
    template <class T>
    std::vector<T*> Shown() const {
        std::vector<T*> all, shown;
        scene->FindAll(all);
        for (T* t : all)
            if (t->Object().ActiveInHierarchy()) shown.push_back(t);
        return shown;
    }
    // The strip pieces of an outline's side that are showing, nearest the side's start first.
    static std::vector<UpgradeSpriteVfx*> Pieces(UpgradeVfx& side) {
        // The search through the children also finds the side's own stretched strip, which is left
        // out by comparing pointers. Sorting by local x makes front() and back() the two ends of
        // the wall, whatever order the pool handed the pieces out in.
        std::vector<UpgradeSpriteVfx*> all, shown;
        side.Object().GetComponentsInChildren(all);
        for (UpgradeSpriteVfx* p : all)
            if (p != side.OwnSprite()) shown.push_back(p);
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) {
            return a->GetTransform().LocalPosition().x < b->GetTransform().LocalPosition().x;
        });
        return shown;
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    Engine::Core::Application app;
    Engine::Core::Scene* scene = nullptr;
    GameTestSupport::FakeAudioManager* audio = nullptr;
    GameTestSupport::FakeStationManager* stations = nullptr;
    FakePoopManager* poop = nullptr;
    UpgradeVfxPool* upgrades = nullptr;
    UnlockRoomVfxPool* rooms = nullptr;
    UnlockSeatVfxPool* seats = nullptr;
    UnlockPropVfxFeedbackManager* props = nullptr;
    CleanPoopFeedbackPool* popups = nullptr;
    FakePropVisual* prop = nullptr;
    FakePropVisual* smokeProp = nullptr;
    FakeClassroom* classroom = nullptr;
    FakeSeat seat1{{1, 1, 0}}, seat2{{2, 1, 0}};
    PlacedStation main, side;
};

}  // namespace

// Looks up four pools, the clean-mess popup's included, by name and element type together. No
// frame has run yet, so the pools must be registered by the time the scene has been adopted.
TEST_F(MapEffects, TheThreePoolsRegisterUnderTheirNames) {
    auto* pools = scene->FindFirst<Framework::Core::PoolManager>();
    ASSERT_NE(pools, nullptr);
    Engine::Core::IObjectPool<UpgradeVfxHandler*>* a = nullptr;
    Engine::Core::IObjectPool<UnlockRoomVfxHandler*>* b = nullptr;
    Engine::Core::IObjectPool<UnlockSeatVfxHandler*>* c = nullptr;
    Engine::Core::IObjectPool<CleanPoopFeedback*>* d = nullptr;
    EXPECT_TRUE(pools->TryGetPool<UpgradeVfxHandler>("upgrade_vfx", a));
    EXPECT_TRUE(pools->TryGetPool<UnlockRoomVfxHandler>("unlock_room_vfx", b));
    EXPECT_TRUE(pools->TryGetPool<UnlockSeatVfxHandler>("unlock_seat_vfx", c));
    EXPECT_TRUE(pools->TryGetPool<CleanPoopFeedback>("clean_poop_feedback", d));
}

TEST_F(MapEffects, SparklesAreHalfTheOutlinesAreaBetweenSixAndSixty) {
    struct Case {
        Vec2 scale;
        int count;
    };
    // Half of 2 x 2 is 2, raised to the minimum of 6; half of 20 x 10 is 100, cut to 60; 4 x 5
    // gives 10 unchanged; 3.5 x 5 gives 8.75, which is truncated to 8 and not rounded to 9.
    for (const Case& c : {Case{{2, 2}, 6}, Case{{20, 10}, 60}, Case{{4, 5}, 10}, Case{{3.5f, 5}, 8}})
        EXPECT_EQ(UpgradeVfxHandler::SparkleCount(c.scale), c.count) << c.scale.x << " x " << c.scale.y;
    // On the shipped outline: the burst emits exactly that many, over a radius of the shorter side.
    Frames(1);
    // The prop is 4 wide and 5 high in the scene text, hence 10 sparkles and a radius of 4.
    prop->changed.Raise(2);
    auto shown = Shown<UpgradeVfxHandler>();
    ASSERT_EQ(shown.size(), 1u);
    ParticleSystem* sparkles = shown[0]->Sparkles();
    EXPECT_EQ(sparkles->GetBurst(0).minCount, 10);
    EXPECT_EQ(sparkles->GetBurst(0).maxCount, 10);
    EXPECT_FLOAT_EQ(sparkles->Radius(), 4);
    // The burst is only set up when the outline is shown; the particles exist after the particle
    // system has been stepped.
    Frames(1);
    EXPECT_EQ(sparkles->ParticleCount(), 10);
}

TEST_F(MapEffects, APropLevelShowsItsOutlineOffTheWallAndTheSmokeOnlyAtLevelOne) {
    Frames(1);
    prop->changed.Raise(1);
    // The event is handled at once, so the outline is already active without another frame.
    auto outlines = Shown<UpgradeVfxHandler>();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0]->GetTransform().Position(), (Vec3{2, 3.5f, 0}));
    // Off the wall each side stretches its own strip; no pooled pieces.
    for (UpgradeVfx* side : outlines[0]->Sides()) {
        EXPECT_TRUE(side->OwnSprite()->Object().ActiveSelf());
        EXPECT_TRUE(Pieces(*side).empty());
    }
    // The zSorting goes to each side's depth: side i gets component i.
    EXPECT_FLOAT_EQ(outlines[0]->Sides()[2]->OwnSprite()->GetComponent<Engine::Render::SortingGroup>()->DepthOffset(),
                    0.3f);
    auto smoke = Shown<UnlockPropVfxHandler>();
    ASSERT_EQ(smoke.size(), 1u);
    EXPECT_EQ(smoke[0]->GetTransform().Position(), (Vec3{2, 3.2f, 0}));

    Frames(120);  // both back in their pools
    // Level 2 is the counterpart of level 1 above: the outline appears again but no smoke does.
    // The wait before it matters, as smoke left from level 1 would be counted too.
    prop->changed.Raise(2);
    EXPECT_EQ(Shown<UpgradeVfxHandler>().size(), 1u);
    EXPECT_TRUE(Shown<UnlockPropVfxHandler>().empty());
}

// The level event must still reach a prop whose object is inactive. Nothing may play then, so the
// level is remembered as a mark and the smoke is shown when the object becomes active.
TEST_F(MapEffects, ASmokeOnlyPropThatLevelsUpHiddenSmokesWhenShownAgain) {
    Frames(1);
    smokeProp->Object().SetActive(false);
    smokeProp->changed.Raise(1);
    EXPECT_TRUE(Shown<UnlockPropVfxHandler>().empty());
    EXPECT_TRUE(Shown<UpgradeVfxHandler>().empty());
    smokeProp->Object().SetActive(true);
    EXPECT_EQ(Shown<UnlockPropVfxHandler>().size(), 1u);
    // Two seconds let the first smoke go back to its pool, so that anything seen after the second
    // hide and show could only be a new one.
    Frames(120);
    smokeProp->Object().SetActive(false);
    smokeProp->Object().SetActive(true);
    EXPECT_TRUE(Shown<UnlockPropVfxHandler>().empty()) << "the mark is cleared";
}

// Follows one level event through the outline, its four sides and the pooled pieces of each side.
// The count, place and depth of the pieces all come from the room's size and corner values in the
// scene text.
TEST_F(MapEffects, AClassroomLevelLaysOneWallPiecePerCellWithTheCornerDepthsAtTheEnds) {
    Frames(1);
    classroom->levelChanged.Raise(2, false);
    auto outlines = Shown<UpgradeVfxHandler>();
    ASSERT_EQ(outlines.size(), 1u);
    // Room (3 x 2 cells from (4, 6)): the outline sits on cell (4 + 1, 6 - 1) and measures
    // (3.73, 2.708); a horizontal side is as long as the height, a vertical one the width.
    auto* grid = scene->FindFirst<Engine::World::Grid>();
    EXPECT_EQ(outlines[0]->GetTransform().Position(), grid->CellToWorld({5, 5, 0}));
    const auto& sides = outlines[0]->Sides();
    ASSERT_EQ(sides.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // A side is drawn either by its own stretched strip or by pooled pieces. With pieces laid,
        // the strip has to be off or the wall would be drawn twice.
        EXPECT_FALSE(sides[static_cast<size_t>(i)]->OwnSprite()->Object().ActiveSelf());
        const auto pieces = Pieces(*sides[static_cast<size_t>(i)]);
        // Side 0 is horizontal (2.708: three pieces), side 1 vertical (3.73: four).
        ASSERT_EQ(pieces.size(), i % 2 == 0 ? 3u : 4u) << "side " << i;
    }
    // The horizontal side of length 2.708: pieces at -1, 0 and +1 steps from its middle along
    // (0.5, 0.25); the first takes the corner's x depth, the last its y depth, those between 0.
    const auto pieces = Pieces(*sides[0]);
    // The scene's cells are 1 wide and 0.5 high, so one cell along the wall is half of each: (0.5,
    // 0.25). For k = 0 that gives (-0.5, -0.25), for k = 1 the middle, and for k = 2 (0.5, 0.25).
    for (int k = 0; k < 3; ++k) {
        const Vec3 p = pieces[static_cast<size_t>(k)]->GetTransform().LocalPosition();
        EXPECT_NEAR(p.x, 0.5f * static_cast<float>(k - 1), 1e-5f);
        EXPECT_NEAR(p.y, 0.25f * static_cast<float>(k - 1), 1e-5f);
    }
    // The depth sits in the SortingGroup beside the sprite and not in the piece's z position, so
    // that is where it is read.
    const auto depth = [](UpgradeSpriteVfx* p) {
        return p->GetComponent<Engine::Render::SortingGroup>()->DepthOffset();
    };
    // The scene gives topLeft as [0.5, -0.5]: x for the first piece, y for the last. The middle
    // piece has no corner and must be reset to 0, as a pooled piece may have served as an end
    // before.
    EXPECT_FLOAT_EQ(depth(pieces[0]), 0.5f);
    EXPECT_FLOAT_EQ(depth(pieces[1]), 0);
    EXPECT_FLOAT_EQ(depth(pieces[2]), -0.5f);
    // Side 1 uses the top-right corner's depths.
    const auto right = Pieces(*sides[1]);
    EXPECT_FLOAT_EQ(depth(right.front()), 0.25f);
    EXPECT_FLOAT_EQ(depth(right.back()), -0.25f);
}

// Plays the same outline twice and compares what exists afterwards. The first showing may create
// objects; the second has to manage with those, or each level-up would leave more of them in the
// scene.
TEST_F(MapEffects, WallPiecesReturnWhenTheirFadeEndsAndAWarmOutlineMakesNoNewOnes) {
    Frames(1);
    classroom->levelChanged.Raise(2, false);
    Frames(90);
    EXPECT_TRUE(Shown<UpgradeVfxHandler>().empty());
    const int outlinesMade = upgrades->CountAll();
    std::vector<UpgradeSpriteVfx*> before;
    // The second argument brings in the inactive pieces as well. By now the pieces are back in
    // their pool, so a search for active ones alone would find nothing to compare.
    scene->FindAll(before, true);
    classroom->levelChanged.Raise(3, false);
    Frames(90);
    std::vector<UpgradeSpriteVfx*> after;
    scene->FindAll(after, true);
    EXPECT_EQ(upgrades->CountAll(), outlinesMade);
    EXPECT_EQ(after.size(), before.size());
}

// The outline's lifetime must run on game time and not on a count of frames.
TEST_F(MapEffects, AnOutlineStaysWhileTheGameStandsStillAndGoesAfterItsDuration) {
    Frames(1);
    classroom->levelChanged.Raise(2, false);
    app.SetTimeScale(0);
    // Five seconds of frames at a time scale of 0 add no game time, so the whole duration is still
    // to come afterwards.
    Frames(300);
    EXPECT_EQ(Shown<UpgradeVfxHandler>().size(), 1u);
    app.SetTimeScale(1);
    // At 60 frames a second, 55 frames are about 0.92 s and the 10 that follow make about 1.08 s,
    // so the pair of checks holds the duration to roughly one second.
    Frames(55);
    EXPECT_EQ(Shown<UpgradeVfxHandler>().size(), 1u);
    Frames(10);
    EXPECT_TRUE(Shown<UpgradeVfxHandler>().empty());
}

TEST_F(MapEffects, StationUnlocksPlayTheSoundOnlyForTeachingStationsAndSeatsShowAtTheSeat) {
    Frames(1);
    main.state.stationUnlocked.Raise(&main.state);
    ASSERT_EQ(audio->clips.size(), 1u);
    // The expected clip is read from the pool component, so the test follows the shipped data when
    // another sound is chosen.
    EXPECT_EQ(audio->clips[0], rooms->UnlockSfx());
    auto shown = Shown<UnlockRoomVfxHandler>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetTransform().Position(), main.at);
    // A side room with a success rate of 0 unlocks in silence.
    side.state.stationUnlocked.Raise(&side.state);
    // The clip count stays at 1 while the effect count goes to 2, because the main station's
    // effect is still showing. Only the sound depends on the success rate.
    EXPECT_EQ(audio->clips.size(), 1u);
    EXPECT_EQ(Shown<UnlockRoomVfxHandler>().size(), 2u);

    // The second seat unlocked: its effect half a cell up and right of it; counts outside the
    // station's seats show nothing.
    main.state.seatUnlocked.Raise(2);
    auto seatEffects = Shown<UnlockSeatVfxHandler>();
    // The event gives a count that starts at 1, so 2 means seats[1], which stands at (2, 1). Half
    // a cell added both ways makes (2.5, 1.5).
    ASSERT_EQ(seatEffects.size(), 1u);
    EXPECT_EQ(seatEffects[0]->GetTransform().Position(), (Vec3{2.5f, 1.5f, 0}));
    // With two seats the valid counts are 1 and 2. Zero and 3 lie just outside and must be dropped
    // without indexing the seat list.
    main.state.seatUnlocked.Raise(0);
    main.state.seatUnlocked.Raise(3);
    EXPECT_EQ(Shown<UnlockSeatVfxHandler>().size(), 1u);
    Frames(80);
    EXPECT_TRUE(Shown<UnlockSeatVfxHandler>().empty());
    EXPECT_TRUE(Shown<UnlockRoomVfxHandler>().empty());
}

TEST_F(MapEffects, UnlockListenersEndWithTheirPools) {
    Frames(1);
    // These counts prove that the listeners were there to begin with; without them the zeros below
    // would also hold for a pool that never connected.
    EXPECT_EQ(main.state.stationUnlocked.Count(), 1u);
    EXPECT_EQ(main.state.seatUnlocked.Count(), 1u);
    EXPECT_EQ(classroom->levelChanged.Count(), 1u);
    EXPECT_EQ(prop->changed.Count(), 1u);
    // The effects go, and the feedback components beside the classroom and the prop; what they
    // listened to stays, so its events can still be read.
    scene->Destroy(*scene->Find("Effects"));
    scene->Destroy(*scene->Find("Classroom")->GetComponent<Game::Core::Feedback::Upgrade::StationUpgradeVfxFeedback>());
    scene->Destroy(*scene->Find("Prop")->GetComponent<Game::Core::Feedback::Upgrade::PropVfxFeedback>());
    // Lets the destruction take full effect before the events are counted.
    Frames(1);
    EXPECT_EQ(main.state.stationUnlocked.Count(), 0u);
    EXPECT_EQ(side.state.stationUnlocked.Count(), 0u);
    EXPECT_EQ(main.state.seatUnlocked.Count(), 0u);
    EXPECT_EQ(classroom->levelChanged.Count(), 0u);
    EXPECT_EQ(prop->changed.Count(), 0u);
    EXPECT_EQ(poop->cleaned.Count(), 0u);
}

// Shows the same pooled burst at several sizes. Each showing has to be worked out from the
// authored values, since the object still carries the numbers of its previous use.
TEST_F(MapEffects, ThePropBurstIsSizedByWhatWasUnlockedAndComesFromItsPool) {
    Frames(1);
    // The authored effect: its first burst's count and its shape's scale.
    UnlockPropVfxHandler* first = nullptr;
    {
        props->Show({1, 1, 0}, {1, 1});
        first = Shown<UnlockPropVfxHandler>().at(0);
    }
    // Both authored values are copied here because later calls of Show overwrite them on this same
    // particle system. A size of (1, 1) leaves them unscaled, which makes this first showing a
    // fair place to read them.
    const int authored = first->Particle()->GetBurst(0).maxCount;
    const Vec3 authoredScale = first->Particle()->ShapeScale();
    EXPECT_EQ(first->Particle()->GetBurst(0).minCount, authored);
    // The burst must be back in the pool before the loop starts, otherwise the next Show would
    // need a second object and the reuse check would fail.
    Frames(70);
    struct Case {
        Vec2 size;
        float scale;
        int count;
    };
    // The count is scaled by the size and truncated: an authored 15, say, would become 19 at 1.3.
    // At 0.05 the expected 0 holds as long as the authored count is below 20, and it shows that a
    // tiny size has no minimum of one particle.
    for (const Case& c : {Case{{1, 1}, 1, authored}, Case{{1.3f, 1.3f}, 1.3f, static_cast<int>(1.3f * authored)},
                          Case{{0.05f, 0.05f}, 0.05f, 0}}) {
        props->Show({2, 3, 0}, c.size);
        auto shown = Shown<UnlockPropVfxHandler>();
        ASSERT_EQ(shown.size(), 1u);
        ParticleSystem* p = shown[0]->Particle();
        EXPECT_EQ(shown[0], first) << "reused from the pool";
        EXPECT_EQ(p->GetBurst(0).minCount, c.count);
        EXPECT_EQ(p->GetBurst(0).maxCount, c.count);
        // The factor applies to the authored scale. If it were applied to the current one, the 1.3
        // of the second case would still be in the result of the third.
        EXPECT_NEAR(p->ShapeScale().x, authoredScale.x * c.scale, 1e-5f);
        EXPECT_NEAR(p->ShapeScale().y, authoredScale.y * c.scale, 1e-5f);
        EXPECT_EQ(shown[0]->GetTransform().Position(), (Vec3{2, 3, 0}));
        Frames(1);
        EXPECT_EQ(p->ParticleCount(), c.count);
        Frames(70);
    }
    // Four showings so far, one after the other, and a single object has served them all.
    EXPECT_EQ(props->Pool()->CountAll(), 1);
    // Standing still, it is not returned.
    props->Show({0, 0, 0}, {1, 1});
    app.SetTimeScale(0);
    Frames(200);
    EXPECT_EQ(Shown<UnlockPropVfxHandler>().size(), 1u);
}

// The two events come in the same frame, so the pool must hand out two separate popups and not
// move one.
TEST_F(MapEffects, EachCleanedMessPopsOneIconThatRisesFadesAndReturns) {
    Frames(1);
    poop->cleaned.Raise(Vec3{1, 2, 0});
    poop->cleaned.Raise(Vec3{4, 2, 0});
    auto shown = Shown<CleanPoopFeedback>();
    ASSERT_EQ(shown.size(), 2u);
    std::vector<float> xs;
    for (auto* p : shown) xs.push_back(p->GetTransform().Position().x);
    // Sorted because the scene search gives no promised order; the check is about which places got
    // a popup.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{1, 4}));
    Frames(60);  // 1 s: scaled in, held and rising
    // The popups start at y = 2, so being above 2.5 after a second means that they have risen by
    // more than half a unit.
    for (auto* p : Shown<CleanPoopFeedback>()) EXPECT_GT(p->GetTransform().Position().y, 2.5f);
    Frames(30);  // past 1.4 s: both back
    EXPECT_TRUE(Shown<CleanPoopFeedback>().empty());
    // The two popups made earlier are now idle. Two more events need exactly two, so the total
    // must not grow.
    const int made = popups->CountAll();
    poop->cleaned.Raise(Vec3{0, 0, 0});
    poop->cleaned.Raise(Vec3{0, 0, 0});
    EXPECT_EQ(popups->CountAll(), made) << "warm pool";
}

// An empty list means that the scene passes. Two effects are then removed, one held as a named
// pool and one found by its component type, because the check words its message differently for
// each.
TEST_F(MapEffects, TheDataCheckWantsEachEffectOnceAndNamesWhatIsMissing) {
    EXPECT_TRUE(CheckMapEffects(*scene).empty());
    scene->Destroy(*scene->Find("Effects/Upgrade Effects"));
    scene->Destroy(*scene->Find("Effects/Resources Vacuum"));
    Frames(1);
    const auto found = CheckMapEffects(*scene);
    // Exactly two findings: the effects that remain must not be reported along with the missing
    // ones.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "the game scene holds 0 pool \"upgrade_vfx\" (one wanted)");
    EXPECT_EQ(found[1], "the game scene holds 0 ResourcesVacuumFeedback (one wanted)");
}

TEST(MapEffectsWithoutPools, AMissingPoolIsReportedOnceAndItsEffectsAreSkipped) {
    auto assets = GameTestSupport::LoadShippedAssets();
    RegisterFakes();
    // Capturing starts before the scene is loaded, so a report made during loading is counted as
    // well.
    Engine::Core::LogCapture log;
    Engine::Core::Application app;
    Engine::Assets::SceneLoader loader(*assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
    app.AdoptScene(loader.LoadText(app, R"({"name": "Game", "objects": [
      {"name": "Services", "components": [{"type": "SceneController"}, {"type": "PoolManager"}]},
      {"name": "Prop", "components": [{"type": "FxProp"}, {"type": "PropVfxFeedback"}]},
      {"name": "Classroom", "components": [{"type": "FxClassroom"},
        {"type": "StationUpgradeVfxFeedback", "startPosition": [0, 4, 0], "width": 4, "height": 4}]}]})",
                                   "Scenes/Game.json"));
    app.StepFrames(1);
    auto* scene = app.CurrentScene();
    auto* prop = scene->Find("Prop")->GetComponent<FakePropVisual>();
    auto* classroom = scene->Find("Classroom")->GetComponent<FakeClassroom>();
    // Three levels on two feedback components make six requests for the missing pool, while the
    // message may appear only twice: once for each component that looked for it.
    for (int level = 1; level <= 3; ++level) {
        prop->changed.Raise(level);
        classroom->levelChanged.Raise(level, false);
        app.StepFrames(1);
    }
    EXPECT_EQ(log.Count("found no pool \"upgrade_vfx\""), 2) << log.Dump();
    std::vector<UpgradeVfxHandler*> outlines;
    // Inactive objects are included, so this shows that no outline was created at all, not merely
    // that none is showing.
    scene->FindAll(outlines, true);
    EXPECT_TRUE(outlines.empty());
}
