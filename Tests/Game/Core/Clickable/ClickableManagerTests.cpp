// World clicks: which tap reaches which clickable, a frame after the release, and which taps
// click nothing; the listeners' hit tests.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/AcademyEvaluation/StationFakes.h"
#include "Game/Core/Clickable/CellClickListener.h"
#include "Game/Core/Clickable/ClickableManager.h"
#include "Game/Core/Clickable/GridClickListener.h"
#include "Game/Core/Clickable/MultiSpriteClickListener.h"
#include "Game/Core/Clickable/SpriteClickListener.h"
#include "Game/Input/InteractionTestSupport.h"

namespace {

using namespace InteractionTests;
using Framework::Abstraction::UiSfxEnum;
using namespace Game::Core::Clickable;

// A 2 x 2 picture of a desk centred on (0, 1) standing on a 5 x 5 cell floor area (cells x 0..4,
// y 0..4), a second picture of a chair under the desk, and a bin off to the side.
struct ClickWorld {
    // Everything is created and subscribed before services.Finish(), and the manager is switched
    // on only after it. The desk is created before the chair: both match OnTheDesk, and the cases
    // below expect the desk to win for as long as it is enabled.
    ClickWorld() {
        input = &services.Add<FakeInputManager>("Services");
        ui = &services.Add<FakeUiManager>("Services");
        audio = &services.Add<FakeAudioManager>("Services");
        services.AddMap();
        manager = &services.Add<ClickableManager>("World Clicks");
        desk = &Sprite("Desk", {0, 1, 0}, 2);
        chair = &Sprite("Chair", {0, 1, 0}, 1);
        floor = &services.Add<GridClickListener>("Floor");
        // The area runs down in y and up in x from its start cell: from (0, 4), five cells reach y
        // 0 and five reach x 4.
        floor->SetManualArea({0, 4, 0}, 5, 5);
        auto& bin = services.scene.CreateObject("Bin");
        bin.GetTransform().SetPosition({-4, 0, 0});
        binRenderer = &bin.AddComponent<Engine::Render::SpriteRenderer>();
        auto& multi = services.Add<MultiSpriteClickListener>("Bin Lid");
        // The null entry comes first, so a tap on the bin also shows that an empty slot is passed
        // over and the next renderer is still tested.
        multi.SetSpriteRenderers({nullptr, binRenderer});
        // Each listener writes its own name into the one list, which then shows who was clicked
        // and in what order. The callbacks hold this, so a ClickWorld must stay where it was
        // built.
        for (ClickListener* l : std::initializer_list<ClickListener*>{desk, chair, floor, &multi})
            l->OnClick().Subscribe([this, l] { clicked.push_back(l->Name()); });
        services.Finish();
        manager->SetActive(true);
    }
    // The scale acts as the picture's size in world units: size 2 at (0, 1) covers x -1..1 and y
    // 0..2.
    SpriteClickListener& Sprite(const std::string& name, Vec3 at, float size) {
        auto& o = services.scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetLocalScale({size, size, 1});
        auto& renderer = o.AddComponent<Engine::Render::SpriteRenderer>();
        auto& listener = o.AddComponent<SpriteClickListener>();
        listener.SetSpriteRenderer(&renderer);
        return listener;
    }
    // Press, then release, then the frame after.
    void Tap(Vec3 at, const std::function<void()>& beforeRelease = {}) {
        input->world = at;
        input->clickStarted.Raise();
        // Calling an empty std::function throws, so the default argument has to be tested first.
        if (beforeRelease) beforeRelease();
        input->clickRelease.Raise();
        // The release alone delivers nothing; without this frame the clicked list would still be
        // empty.
        services.Frames(1);
    }

    // The pointers below refer to objects made through this scene. They are set in the constructor
    // and never deleted here.
    ServiceScene services;
    FakeInputManager* input = nullptr;
    FakeUiManager* ui = nullptr;
    FakeAudioManager* audio = nullptr;
    ClickableManager* manager = nullptr;
    SpriteClickListener* desk = nullptr;
    SpriteClickListener* chair = nullptr;
    GridClickListener* floor = nullptr;
    Engine::Render::SpriteRenderer* binRenderer = nullptr;
    std::vector<std::string> clicked;
};

// Three clickables lie under this point: the desk, the chair, whose upper right corner (0.5, 1.5)
// it touches exactly, and floor cell (3, 2). Bounds include their edges, so the chair counts;
// moving the point outwards would break the cases that expect the chair.
const Vec3 OnTheDesk{0.5f, 1.5f, 0};
// The centre of cell (4, 0) on the academy's grid at the origin.
const Vec3 OnTheFloorBesideIt{2, 1.25f, 0};
// The bin's picture reaches 0.5 from (-4, 0), while the floor's leftmost corner is at x -2.5, so
// nothing else can match here.
const Vec3 OnTheBin{-4, 0.2f, 0};
const Vec3 Nowhere{-20, -20, 0};

}  // namespace

// Runs each gesture as a press, an optional change and a release, then compares the names that
// were clicked. The last part splits the tap by hand to reach the gap between the release and the
// next frame.
TEST(WorldClicks, EachGestureClicksAtMostTheRightClickable) {
    using Strings = std::vector<std::string>;
    struct Case {
        const char* what;
        Vec3 at;
        std::function<void(ClickWorld&)> beforePress;
        // Runs between the press and the release, so a case can show whether a condition is judged
        // at the press or later.
        std::function<void(ClickWorld&)> beforeRelease;
        Strings clicked;
    };
    const auto none = [](ClickWorld&) {};
    // The open menu and the active flag are judged at the press, and changing them before the
    // release alters nothing. A drag or a UI click that comes after the press still cancels. Where
    // kinds overlap, a sprite wins over the grid area, and one tap reaches one listener at most.
    const Case cases[] = {
        {"a sprite over a grid area clicks the sprite only", OnTheDesk, none, none, {"Desk"}},
        {"the grid area beside the sprite", OnTheFloorBesideIt, none, none, {"Floor"}},
        {"any picture of a multi-picture listener", OnTheBin, none, none, {"Bin Lid"}},
        {"nothing under the finger", Nowhere, none, none, {}},
        {"a press while a menu is open, though it closes before the release",
         OnTheDesk,
         [](ClickWorld& w) { w.ui->activeMenus = 1; },
         [](ClickWorld& w) { w.ui->activeMenus = 0; },
         {}},
        {"a UI click in the same tap, heard before the release",
         OnTheDesk,
         none,
         [](ClickWorld& w) { w.ui->uiClick.Raise(); },
         {}},
        {"a drag", OnTheDesk, none, [](ClickWorld& w) { w.input->isDrag = true; }, {}},
        {"an inactive manager, even if activated before the release",
         OnTheDesk,
         [](ClickWorld& w) { w.manager->SetActive(false); },
         [](ClickWorld& w) { w.manager->SetActive(true); },
         {}},
        {"a press while active holds though the manager goes inactive",
         OnTheDesk,
         none,
         [](ClickWorld& w) { w.manager->SetActive(false); },
         {"Desk"}},
        {"a disabled first listener: the next matching one of its kind",
         OnTheDesk,
         [](ClickWorld& w) { w.desk->SetEnabled(false); },
         none,
         {"Chair"}},
        {"a disabled grid listener lets nothing through",
         OnTheFloorBesideIt,
         [](ClickWorld& w) { w.floor->SetEnabled(false); },
         none,
         {}},
    };
    // A fresh world for each case keeps flags, disabled listeners and recorded clicks from leaking
    // into the next one.
    for (const Case& c : cases) {
        ClickWorld w;
        c.beforePress(w);
        w.Tap(c.at, [&] { c.beforeRelease(w); });
        EXPECT_EQ(w.clicked, c.clicked) << c.what;
        // One sound belongs to each click, so a cancelled or missed tap must also stay silent.
        EXPECT_EQ(w.audio->uiSounds.size(), c.clicked.size()) << c.what;
    }

    // A UI click that arrives after the release, within the frame's wait, stops the click too.
    ClickWorld w;
    w.input->world = OnTheDesk;
    w.input->clickStarted.Raise();
    w.input->clickRelease.Raise();
    EXPECT_TRUE(w.clicked.empty());  // nothing before the next frame
    w.ui->uiClick.Raise();
    // One frame more than a tap needs, so a click that was merely delayed would show up as well.
    w.services.Frames(2);
    EXPECT_TRUE(w.clicked.empty());
    w.Tap(OnTheDesk);  // the next press decides afresh
    EXPECT_EQ(w.clicked, (std::vector<std::string>{"Desk"}));
}

// The chair and the floor also lie under this point, so a list holding only the desk proves that
// the failure does not pass the click on to them.
TEST(WorldClicks, AFailingCallbackIsLoggedStillPlaysTheClickAndTriesNoOtherClickable) {
    ClickWorld w;
    // Subscribed after the recording callback of ClickWorld, which therefore runs first and still
    // notes the click before this one throws.
    w.desk->OnClick().Subscribe([] { throw std::runtime_error("the desk is broken"); });
    Engine::Core::LogCapture log;
    w.Tap(OnTheDesk);
    EXPECT_EQ(w.clicked, (std::vector<std::string>{"Desk"}));  // the callback before it ran
    EXPECT_EQ(w.audio->uiSounds, (std::vector<UiSfxEnum>{UiSfxEnum::Click}));
    // The logged text carries both the listener's name and the exception's own message.
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error,
                             "Error while handling a click for Desk. Message: the desk is broken, Stacktrace:"));
}

// The three settings here would each stop an ordinary tap. InvokeClick skips those checks and the
// wait for a frame, so the result is read straight after the call, but it still needs a listener
// under the position.
TEST(WorldClicks, InvokeClickClicksAtOnceWhateverTheRulesAndTheActiveFlag) {
    ClickWorld w;
    w.manager->SetActive(false);
    w.ui->activeMenus = 2;
    w.input->isDrag = true;
    w.manager->InvokeClick(OnTheFloorBesideIt);
    EXPECT_EQ(w.clicked, (std::vector<std::string>{"Floor"}));
    // With no match the count stays at the one click made before.
    w.manager->InvokeClick(Nowhere);
    EXPECT_EQ(w.clicked.size(), 1u);
}

TEST(WorldClicks, ListenersLeaveTheManagerWhenDestroyed) {
    ClickWorld w;
    // The world has four listeners, but only three are held under this type. The desk is one of
    // them, as its removal lowers the count to two.
    ASSERT_EQ(w.manager->Clickables(Game::Abstraction::ClickableType::SceneObject).size(), 3u);
    w.services.scene.Destroy(w.desk->Object());
    w.services.Frames(1);
    EXPECT_EQ(w.manager->Clickables(Game::Abstraction::ClickableType::SceneObject).size(), 2u);
    // The desk's place in the order is gone, so the same point now falls to the chair.
    w.Tap(OnTheDesk);
    EXPECT_EQ(w.clicked, (std::vector<std::string>{"Chair"}));
}

// Cells are diamonds 1 wide and 0.5 high, so from a centre the side corners are 0.5 away and the
// upper and lower ones 0.25. That is why 0.45 sideways stays inside while 0.26 upwards crosses
// into the next cell.
TEST(ClickListeners, CellsAreMatchedByTheCellUnderThePosition) {
    ServiceScene services;
    const Engine::World::Grid& grid = *services.AddMap().Grid();
    services.Add<ClickableManager>("World Clicks");
    auto& cell = services.Add<CellClickListener>("Mess");
    cell.SetCell({3, -2});
    services.Finish();
    const Vec3 centre = grid.GetCellCenterWorld({3, -2});
    EXPECT_TRUE(cell.IsMatch(centre));
    EXPECT_TRUE(cell.IsMatch(centre + Vec3{0.45f, 0, 0}));   // near the right corner of the diamond
    EXPECT_FALSE(cell.IsMatch(centre + Vec3{0, 0.26f, 0}));  // past the upper corner, in cell (4, -1)
    EXPECT_TRUE(cell.IsMatch(centre + Vec3{0, 0, 7}));       // the depth of the position does not count
    // The same point that failed above matches once the listener is moved, so the cell is not
    // fixed at setup.
    cell.SetCell({4, -1});
    EXPECT_TRUE(cell.IsMatch(centre + Vec3{0, 0.26f, 0}));
    // The hit test itself answers false for a disabled listener, whatever the position.
    cell.SetEnabled(false);
    EXPECT_FALSE(cell.IsMatch(centre + Vec3{0, 0.26f, 0}));
}

TEST(ClickListeners, WithoutAMapGridNoCellMatches) {
    ServiceScene services;
    // This map is added bare instead of through AddMap, so the listeners find no grid to turn a
    // position into a cell.
    services.Add<FakeMapManager>("Map");
    services.Add<ClickableManager>("World Clicks");
    auto& cell = services.Add<CellClickListener>("Mess");
    auto& area = services.Add<GridClickListener>("Area");
    // The area includes cell (0, 0), whose centre would be (0, 0.25) on the usual grid. The failed
    // match below therefore comes from the missing grid and not from a wrong position.
    area.SetManualArea({0, 0, 0}, 2, 2);
    services.Finish();
    EXPECT_FALSE(cell.IsMatch({0, 0.25f, 0}));
    EXPECT_FALSE(area.IsMatch({0, 0.25f, 0}));
}

TEST(ClickListeners, AGridAreaComesFromTheStationOnItsObjectOrStaysEmpty) {
    ServiceScene services;
    const Engine::World::Grid& grid = *services.AddMap().Grid();
    services.Add<ClickableManager>("World Clicks");
    auto& lone = services.Add<GridClickListener>("Lone Area");
    auto& station = services.Add<StationFakes::FakeStation>("Classroom");
    // It shares its name with the station so that both sit on one object; the lone area has no
    // station to take cells from.
    auto& area = services.Add<GridClickListener>("Classroom");
    services.Finish();
    StationFakes::FakeStationState state;
    state.data.start = {10, 5};
    state.data.dimensions = {3, 2};  // 3 cells along -y, 2 along +x

    EXPECT_TRUE(lone.Points().empty());
    EXPECT_FALSE(lone.IsMatch(grid.GetCellCenterWorld({0, 0})));
    // The station gets its state after the listener was created: the area follows it then.
    EXPECT_FALSE(area.IsMatch(grid.GetCellCenterWorld({10, 5})));
    station.state = &state;
    // Start (10, 5) with dimensions (3, 2) gives x 10..11 and y 3..5. Hence (11, 3) is the
    // opposite corner, (12, 5) is one step too far, and there are 3 * 2 = 6 points.
    EXPECT_TRUE(area.IsMatch(grid.GetCellCenterWorld({10, 5})));
    EXPECT_TRUE(area.IsMatch(grid.GetCellCenterWorld({11, 3})));
    EXPECT_FALSE(area.IsMatch(grid.GetCellCenterWorld({12, 5})));
    EXPECT_EQ(area.Points().size(), 6u);

    // Despite its name, GetPoints replaces the stored points: the six station cells give way to
    // the single cell (0, 0).
    area.GetPoints(1, 1, {0, 0});
    EXPECT_EQ(area.Points(), (std::vector<Vec3Int>{{0, 0}}));
}

TEST(ClickListeners, APictureMatchesItsBoundsAndIgnoringZMatchesStrictlyAroundItsPosition) {
    ServiceScene services;
    services.Add<ClickableManager>("World Clicks");
    auto& o = services.scene.CreateObject("Sign");
    o.GetTransform().SetPosition({2, 3, 5});
    o.GetTransform().SetLocalScale({4, 2, 1});
    auto& renderer = o.AddComponent<Engine::Render::SpriteRenderer>();
    renderer.SetPivot({0, 0});  // the picture runs from its position up and to the right
    auto& sign = o.AddComponent<SpriteClickListener>();
    sign.SetSpriteRenderer(&renderer);
    services.Finish();

    struct Case {
        Vec3 at;
        bool match, matchIgnoringZ;
    };
    const Case cases[] = {
        {{3, 3.5f, 0}, true, true},   // inside both
        {{6, 5, -9}, true, false},    // the bounds' far corner, edges included; the z is the sprite's own
        {{1, 3.5f, 0}, false, true},  // left of the picture, but within half its width of its position
        {{0, 3, 0}, false, false},    // exactly half the width away: not strictly within
        {{5.5f, 2.5f, 0}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign.IsMatch(c.at), c.match) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(sign.IsMatchIgnoreZ(c.at), c.matchIgnoringZ) << c.at.x << ", " << c.at.y;
    }
    // A listener with no renderer and no object must answer false instead of reaching for a
    // picture.
    SpriteClickListener empty;
    EXPECT_FALSE(empty.IsMatch({0, 0, 0}));
}
