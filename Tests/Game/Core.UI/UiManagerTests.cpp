// The UI shell: the one-time initialisation of the screens, the count of open menus with the
// camera lock and MenuCountStateChanged, the effects overlay, clicks on the main document, and
// opening a screen from a scene object.
#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Framework/Core.UI/ScreenTestSupport.h"
#include "Game/Core.UI/OverlayVfxMenu.h"
#include "Game/Core.UI/UiManager.h"
#include "Game/Core.UI/UiScreenHandler.h"
#include "ShellFakes.h"

using namespace ShellTest;
using Game::Core::UI::OverlayVfxMenu;
using Game::Core::UI::UiManager;
using Game::Core::UI::UiScreenHandler;

namespace {

// Checks how the shell's manager counts open menus and passes the result on. The fixture builds a
// scene with cameras, a main document, four logging screens, the overlay and a world object. Start
// then builds that scene, subscribes to the manager and initialises it. After that, showing or
// hiding a screen changes the active count, and moves away from or back to 0 reach both the fake
// camera's control log and the recorded changes. Whatever initialisation must find in place, such
// as a switched-off camera or a handler's screen name, is set before Start.
class StoreMenu : public LoggingScreen {};
class MissionsMenu : public LoggingScreen {};
class TopBar : public LoggingScreen {};
class DebugMenu : public LoggingScreen {};

class UiManagerTest : public ::testing::Test {
protected:
    // Only assembles the scene. Nothing is initialised until a test calls Start, which leaves room
    // to alter objects first.
    UiManagerTest() {
        auto& camObject = ui.scene.CreateObject("Camera");
        camera = &camObject.AddComponent<FakeCamera>();
        // The effects camera lives on an object of its own, so a test can deactivate it while the
        // main camera stays on.
        vfxObject = &ui.scene.CreateObject("VfxCamera");
        camera->vfx = &vfxObject->AddComponent<Engine::Render::Camera>();

        auto& shell = ui.scene.CreateObject("UI");
        shell.AddComponent<Engine::UI::UiDocument>().SetPanelSettingsPath("Panels/Main.json");
        manager = &shell.AddComponent<UiManager>();
        store = &Screen<StoreMenu>(shell, true);
        missions = &Screen<MissionsMenu>(shell, true);
        // The one Screen made without auto-hide: it is already visible once set-up ends, and that
        // is the case the never-below-zero test needs.
        bar = &Screen<TopBar>(shell, false);
        debug = &Screen<DebugMenu>(shell, true);
        debug->SetDebugMode(true);
        // The overlay is a child of the shell too, which makes it the fifth screen the manager
        // lists.
        overlay = &ui.scene.CreateObject("OverlayVfxMenu", &shell).AddComponent<OverlayVfxMenu>();
        // Created without the shell as parent: the handler stands in the world and has to reach
        // its screen by name.
        handler = &ui.scene.CreateObject("StoreStand").AddComponent<UiScreenHandler>();
    }
    template <class T>
    T& Screen(Engine::Core::SceneObject& parent, bool hidden) {
        // The number is taken from the children the parent already has, so successive screens get
        // different object names.
        auto& s = ui.scene.CreateObject("Screen" + std::to_string(parent.ChildCount()), &parent).AddComponent<T>();
        s.SetLayoutAsset(ui.Layout(DialogXml(), "Screens/Dialog.xml"));
        s.SetAutoHide(hidden);
        s.Watch();
        return s;
    }
    // Call once, after the scene edits. The subscription comes before Initialize, so a change
    // announced during initialisation would be recorded too; the overlay test relies on that when
    // it expects no changes.
    void Start() {
        ui.Build();
        // The argument is true when no menu is left open and false when the first one opens.
        manager->MenuCountStateChanged().Subscribe([this](bool none) { changes.push_back(none); });
        manager->Initialize();
    }

    UiScene ui;
    FakeCamera* camera = nullptr;
    Engine::Core::SceneObject* vfxObject = nullptr;
    UiManager* manager = nullptr;
    StoreMenu* store = nullptr;
    MissionsMenu* missions = nullptr;
    TopBar* bar = nullptr;
    DebugMenu* debug = nullptr;
    OverlayVfxMenu* overlay = nullptr;
    UiScreenHandler* handler = nullptr;
    std::vector<bool> changes;  // MenuCountStateChanged arguments
};

}  // namespace

// The count runs 0, 1, 2, 1, 0 over the first two screens. The camera and the event hear the first
// and last step, not the two in between.
TEST_F(UiManagerTest, TheCameraLocksWhenTheFirstMenuOpensAndFreesEachTimeTheLastCloses) {
    Start();
    EXPECT_EQ(manager->ActiveMenus(), 0);
    store->ShowScreen("SideNav");
    EXPECT_EQ(camera->enableControl, std::vector<bool>{false});
    EXPECT_EQ(changes, std::vector<bool>{false});
    missions->ShowScreen("SideNav");
    store->HideScreen("CloseButton");
    EXPECT_EQ(manager->ActiveMenus(), 1);
    EXPECT_EQ(changes, std::vector<bool>{false}) << "only rising from 0 and arriving at 0 are announced";
    missions->HideScreen("CloseButton");
    EXPECT_EQ(manager->ActiveMenus(), 0);
    EXPECT_EQ(camera->enableControl, (std::vector<bool>{false, true}));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    // Screens that are not MenuComponents count through their ids, each once.
    manager->RegisterOpenScreen("TutorialManager");
    // The same id again adds nothing, so a single ClearOpenScreen is enough to release it later.
    manager->RegisterOpenScreen("TutorialManager");
    EXPECT_EQ(manager->ActiveMenus(), 1);
    manager->ClearOpenScreen("CupHutUI");  // never registered: nothing
    EXPECT_EQ(manager->ActiveMenus(), 1);
    // Screens and registered ids share one count: this makes 2, and clearing the id leaves the
    // store's 1. The next true is therefore announced by hiding the store, not by clearing the id.
    store->ShowScreen("");
    manager->ClearOpenScreen("TutorialManager");
    EXPECT_EQ(manager->ActiveMenus(), 1);
    store->HideScreen("");
    EXPECT_EQ(manager->ActiveMenus(), 0);
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false, true}));
}

TEST_F(UiManagerTest, InitializeRunsOnceAndLeavesDebugScreensOut) {
    Start();
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->Screens().size(), 5u) << "every screen under the manager";
    for (auto* s : std::initializer_list<LoggingScreen*>{store, missions, bar}) EXPECT_TRUE(s->IsInitialized());
    EXPECT_FALSE(debug->IsInitialized());
    // Four children from five screens: the debug screen is listed by the manager but adds no
    // elements to the document.
    const size_t built = manager->MainDocument()->Root().ChildCount();
    EXPECT_EQ(built, 4u);

    // A second call must add neither elements nor subscriptions. With the handlers attached twice,
    // the single show below would count as 2.
    manager->Initialize();
    EXPECT_EQ(manager->MainDocument()->Root().ChildCount(), built);
    store->ShowScreen("");
    EXPECT_EQ(manager->ActiveMenus(), 1) << "handlers were not subscribed twice";
    // The debug screen was left out of initialisation, so showing it does not reach the count,
    // which stays at the store's 1.
    debug->ShowScreen("");
    EXPECT_EQ(manager->ActiveMenus(), 1);
}

TEST_F(UiManagerTest, AScreenShownByItsSetUpCountsFromItsFirstChangeAndNeverBelowZero) {
    Start();
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(manager->ActiveMenus(), 0) << "shown by its own set-up: not counted";
    store->ShowScreen("");
    // The bar was never added, so hiding it must not subtract. A plain decrement would give 0
    // here, with the store still open, and -1 once the store closes.
    bar->HideScreen("CloseButton");
    EXPECT_EQ(manager->ActiveMenus(), 1) << "closing it takes nothing off the menus that are open";
    store->HideScreen("");
    EXPECT_EQ(manager->ActiveMenus(), 0);
    // Emptied so that the expectations below hold just the bar's own opening and closing.
    camera->enableControl.clear();
    changes.clear();
    // Opened again it is a menu like any other: the camera locks and world taps stop.
    bar->ShowScreen("SideNav");
    EXPECT_EQ(manager->ActiveMenus(), 1);
    EXPECT_EQ(camera->enableControl, std::vector<bool>{false});
    bar->HideScreen("CloseButton");
    bar->HideScreen("CloseButton");  // hidden already: no transition
    EXPECT_EQ(manager->ActiveMenus(), 0);
    EXPECT_EQ(camera->enableControl, (std::vector<bool>{false, true}));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(UiManagerTest, TheEffectsOverlayHidesWithoutItsCameraAndIsNotCounted) {
    // Has to come before Start, because the overlay's visibility is checked straight after set-up
    // with no frame in between.
    vfxObject->SetActive(false);
    Start();
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_EQ(manager->ActiveMenus(), 0);
    // The overlay's hiding must not look like a menu closing, so not even a true is announced.
    EXPECT_TRUE(changes.empty());
}

TEST_F(UiManagerTest, TheEffectsOverlayStaysWithItsCamera) {
    Start();
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_EQ(manager->ActiveMenus(), 0);
}

TEST_F(UiManagerTest, ClicksOnTheMainDocumentAreHeardAndTheRestBelongsToTheWorld) {
    Start();
    int clicks = 0;
    manager->UiClick().Subscribe([&] { ++clicks; });
    store->ShowScreen("");
    // With picking off, the dims no longer take taps, which leaves the area around the other
    // elements free for the world. The bar is visible from set-up, so its dim needs the same
    // treatment.
    store->Root()->Q("dim")->SetPickingMode(Engine::UI::PickingMode::Ignore);
    bar->Root()->Q("dim")->SetPickingMode(Engine::UI::PickingMode::Ignore);
    ui.Frames(1);
    Engine::UI::Element* close = store->Root()->Q("close_button");
    ASSERT_TRUE(ui.System().TapElement(*close));
    EXPECT_EQ(clicks, 1);
    // False means that no element took the tap, and UiClick must then stay silent: the counter
    // keeps its 1.
    EXPECT_FALSE(ui.System().Tap({20, 20}));
    EXPECT_EQ(clicks, 1);

    // The shell tells the world's input where a press is free: positions come from the bottom.
    missions->ShowScreen("");
    missions->Root()->Q("dim")->SetPickingMode(Engine::UI::PickingMode::Ignore);
    ui.Frames(1);
    Engine::UI::Element* other = missions->Root()->Q("close_button");
    const auto c = other->WorldBound().Center();
    // Element bounds count y from the top and ClickIsValid counts it from the bottom, hence 1920 -
    // y on a panel 1920 high. The button lies at this point, so the press is not free.
    EXPECT_FALSE(manager->ClickIsValid({c.x, 1920 - c.y}));
    // 300 units below the button lies nothing; 300 units below it counted from the bottom
    // is the window.
    EXPECT_TRUE(manager->ClickIsValid({c.x, 1920 - (c.y + 300)}));
    EXPECT_FALSE(manager->ClickIsValid({c.x, c.y + 300}));
    // 1900 from the bottom is 20 from the top, the same corner the tap at (20, 20) found empty.
    EXPECT_TRUE(manager->ClickIsValid({20, 1900}));
}

TEST_F(UiManagerTest, AScreenHandlerOpensAndClosesItsScreenFromTheWorld) {
    handler->SetScreenName("StoreMenu");
    auto& lost = ui.scene.CreateObject("Lost").AddComponent<UiScreenHandler>();
    lost.SetScreenName("NoSuchMenu");
    Start();
    handler->OpenMenu();
    EXPECT_TRUE(store->IsVisible());
    handler->CloseMenu();
    EXPECT_FALSE(store->IsVisible());
    // The entries up to "refresh:hidden" come from set-up, where auto-hide leaves no "ended"
    // entry. Opening adds "started:World" and closing adds "clear" and "ended:World", so World is
    // the source name the handler passes on.
    EXPECT_EQ(store->log, (std::vector<std::string>{"elements", "buttons", "extra", "initialized", "register",
                                                    "refresh:hidden", "started:World", "clear", "ended:World"}));
    // No screen bears that name, so the work space stays null. The two calls below pass simply by
    // doing nothing with it.
    EXPECT_EQ(lost.WorkSpace(), nullptr);
    lost.OpenMenu();  // inert
    lost.CloseMenu();
}
