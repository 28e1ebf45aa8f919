// The bottom bar built from the shipped layouts, tapped where a player taps: its build order,
// the click table (menus opened and closed, the effects muted and unmuted), the three custom
// tabs' looks and the biscuit booth's two taps, a disabled slot, the fall-back to home, and the
// faults that stop the game with one message.
#include <gtest/gtest.h>

#include "Engine/Core/FatalError.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Framework/Core.UI/ScreenTestSupport.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Game/Core.UI/Navigation/BottomNavigationButtons/BiscuitBoothBottomNavigationButton.h"
#include "Game/Core.UI/Navigation/BottomNavigationButtons/MonitoringBottomNavigationButton.h"
#include "Game/Core.UI/Navigation/BottomNavigationButtons/StoreBottomNavigationButton.h"
#include "Game/Core.UI/UiManager.h"
#include "NavigationFakes.h"
#include "ShellFakes.h"
#include "Support/PlayerTap.h"

using namespace ShellTest;
using namespace NavigationTest;
using Game::Core::UI::Navigation::BottomNavigation;
using Game::Core::UI::Navigation::BottomNavigationButton;
using Game::Core::UI::Navigation::NavBarButtonConfig;

namespace {

// These three subclasses add nothing to LoggingScreen, but give each menu a type of its own. Tab
// configs refer to them by the same words as menuId, and the click table expects Name() to return
// those words.
class StoreMenu : public LoggingScreen {};
class MonitoringMenu : public LoggingScreen {};
class UpgradesMenu : public LoggingScreen {};

namespace Tabs = Game::Core::UI::Navigation::BottomNavigationButtons;

// Builds a tab config from one id: "StoreMenu" leads to tab_StoreMenu.svg and
// disabled_StoreMenu.svg. A non-empty logic names the class behind a custom tab; left empty, the
// tab is a plain one.
NavBarButtonConfig Tab(std::string menuId, std::string_view logic = {}) {
    NavBarButtonConfig c;
    // The parameter is moved from here, so the lines below must read c.menuId, not menuId.
    c.menuId = std::move(menuId);
    c.icon = Engine::Render::SpriteLibrary::Get("Art/UI/Navigation/tab_" +
                                                std::string(c.menuId.empty() ? "x" : c.menuId) + ".svg");
    c.iconDisabled = Engine::Render::SpriteLibrary::Get("Art/UI/Navigation/disabled_" + c.menuId + ".svg");
    // Derived from logic, so the flag and the class name cannot disagree.
    c.customImplementation = !logic.empty();
    c.logic = std::string(logic);
    return c;
}

// The constructor puts services, menus and configs in place but leaves the bar out. A test first
// adjusts the fakes, configs or buttonLayout, then calls Start or StartFails, and only after a
// successful start may it use At, TapTab or Selected.
class BottomBar : public ::testing::Test {
protected:
    // These values index configs, the bar's buttons and the result of Selected(), so their order
    // must match the list assigned to configs in the constructor.
    enum { StoreTab, HomeTab, MonitoringTab, BoothTab, SlotTab };

    BottomBar() {
        auto& services = ui.scene.CreateObject("Services");
        audio = &services.AddComponent<RecordingAudio>();
        camera = &services.AddComponent<FakeCamera>();
        store = &services.AddComponent<FakeStore>();
        types = &services.AddComponent<FakeStudentTypes>();
        upgrades = &services.AddComponent<FakeUpgrades>();
        booth = &services.AddComponent<FakeBooth>();
        shell = &ui.scene.CreateObject("UI");
        shell->AddComponent<Engine::UI::UiDocument>().SetPanelSettingsPath("Panels/Main.json");
        manager = &shell->AddComponent<UiManager>();
        storeMenu = &Menu<StoreMenu>();
        monitoringMenu = &Menu<MonitoringMenu>();
        upgradesMenu = &Menu<UpgradesMenu>();
        // Three custom tabs, a plain "Home" without a menu in the scene, and an entry with an
        // empty id that serves as the disabled slot.
        configs = {Tab("StoreMenu", Tabs::StoreBottomNavigationButton::ClassName), Tab("Home"),
                   Tab("MonitoringMenu", Tabs::MonitoringBottomNavigationButton::ClassName),
                   Tab("UpgradesMenu", Tabs::BiscuitBoothBottomNavigationButton::ClassName), Tab("")};
    }
    using UiManager = Game::Core::UI::UiManager;

    // Adds a screen of type T below the shell, with the same dialog layout for each. The object's
    // name comes from typeid, whose text depends on the compiler, so tests keep the returned
    // reference and don't look the object up by name.
    template <class T>
    T& Menu() {
        auto& s = ui.scene.CreateObject(std::string(typeid(T).name()), shell).AddComponent<T>();
        s.SetLayoutAsset(ui.Layout(DialogXml(), "Screens/Dialog.xml"));
        s.SetAutoHide(true);
        return s;
    }
    // Brings the bar up on an inactive object, so that its layouts and configs are set before
    // activation. The menu manager is initialised after the scene is built, and one frame then
    // runs before a test looks at the result.
    void Start() {
        auto& o = ui.Inactive("BottomNavigation", shell);
        bar = &o.AddComponent<BottomNavigation>();
        bar->SetLayout("Navigation/BottomBar.xml");
        bar->SetButtonLayouts(buttonLayout, "Navigation/NavSeparator.xml");
        bar->SetButtonConfigs(configs);
        o.SetActive(true);
        ui.Build();
        manager->Initialize();
        ui.Frames(1);
        // Drops whatever the start itself logged, so a test reads just the calls its own actions
        // cause.
        audio->calls.clear();
    }
    // The message of the fatal error the start raises, or "" without one.
    std::string StartFails() {
        // Only FatalError is turned into text; any other exception leaves this helper and fails
        // the test. After a fault the bar may be half built, so the callers compare the message
        // and touch nothing else.
        try {
            Start();
        } catch (const Engine::Core::FatalError& e) {
            return e.what();
        }
        return "";
    }
    // There is no range check and bar is null before Start, so call this after a start and with
    // one of the enum values.
    BottomNavigationButton& At(int i) { return *bar->Buttons()[static_cast<size_t>(i)]; }
    // A player's tap at the tab's place on the screen, through the window's input path.
    void TapTab(int i) {
        // A disabled tab must take the tap too: it ignores the click but does not let it through.
        // The ASSERT leaves just this helper, so the calling test continues after a failure.
        TestSupport::PlayerTap tap(ui.app);
        tap.AtElement(*At(i).ButtonElement());
        ASSERT_TRUE(tap.TakenByUi()) << "tab " << i << " took no tap";
    }
    // Gives one flag per button in tab order. Comparing the whole vector also catches a second tab
    // left selected, which Current() alone would not show.
    std::vector<bool> Selected() {
        std::vector<bool> out;
        for (auto& b : bar->Buttons()) out.push_back(b->IsSelected());
        return out;
    }

    UiScene ui;
    RecordingAudio* audio = nullptr;
    FakeCamera* camera = nullptr;
    FakeStore* store = nullptr;
    FakeStudentTypes* types = nullptr;
    FakeUpgrades* upgrades = nullptr;
    FakeBooth* booth = nullptr;
    Engine::Core::SceneObject* shell = nullptr;
    UiManager* manager = nullptr;
    StoreMenu* storeMenu = nullptr;
    MonitoringMenu* monitoringMenu = nullptr;
    UpgradesMenu* upgradesMenu = nullptr;
    // Handed to the bar in Start, so a test that wants other values changes them before that. The
    // icon checks also take their expected sprites from here.
    std::vector<NavBarButtonConfig> configs;
    std::string buttonLayout = "Navigation/NavButton.xml";
    BottomNavigation* bar = nullptr;
};

// The log entry for the toggle sound, built from the enum's number so that it still matches if the
// enum is renumbered.
const std::string Toggle = "ui:" + std::to_string(static_cast<int>(Framework::Abstraction::UiSfxEnum::Toggle));

}  // namespace

TEST_F(BottomBar, ReadsSeparatorTabSeparatorAndStartsOnHome) {
    Start();
    auto* navBar = bar->Root()->Q("nav_bar");
    ASSERT_TRUE(navBar);
    // Five tabs give 2 * 5 + 1 = 11 children: separators at the even places 0 to 10, tabs at the
    // odd places 1 to 9. It is an ASSERT because Children()[1] is read below.
    ASSERT_EQ(navBar->ChildCount(), 2 * configs.size() + 1);
    for (size_t i = 0; i < navBar->ChildCount(); ++i)
        EXPECT_EQ(navBar->Children()[i]->Name() == "separator", i % 2 == 0) << i;
    EXPECT_EQ(navBar->Children()[1]->Name(), "StoreBottomNavigationButton") << "a custom tab is named after its class";
    EXPECT_TRUE(bar->IsHomeSelected()) << "\"Home\" in capitals marks the home tab";
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(At(StoreTab).Menu(), storeMenu);
    EXPECT_EQ(At(HomeTab).Menu(), nullptr);
    EXPECT_EQ(At(SlotTab).Menu(), nullptr);
    EXPECT_EQ(manager->ActiveMenus(), 0);
}

// The click table: each row taps a tab and reads which menu is open, which tab is current and
// what reached the audio service.
TEST_F(BottomBar, TheClickTable) {
    // Set before Start, so the custom tabs are usable from the beginning without any event being
    // raised. Otherwise their taps would be ignored.
    store->initialized = true;
    types->unlocked = true;
    booth->unlocked = true;
    Start();
    struct Row {
        int tap;
        const char* openMenu;  // the visible menu after the tap, or ""
        int current;
        std::vector<std::string> audio;
    };
    // The rows form one sequence, each starting from the state the previous one left. The booth
    // rows show it: the same tap gives three results depending on what was current, so inserting
    // or moving a row changes what the later ones must expect.
    const std::vector<Row> rows{
        {StoreTab, "StoreMenu", StoreTab, {Toggle, "muteSfx:1,0"}},
        {StoreTab, "StoreMenu", StoreTab, {Toggle}},  // already current: selected again, nothing more
        {MonitoringTab, "MonitoringMenu", MonitoringTab, {Toggle, "muteSfx:1,0"}},
        {HomeTab, "", HomeTab, {Toggle, "muteSfx:0,0"}},
        {SlotTab, "", HomeTab, {}},                                     // a disabled slot ignores the tap
        {BoothTab, "", HomeTab, {Toggle}},                              // from home the first tap flies to the booth
        {BoothTab, "UpgradesMenu", BoothTab, {Toggle, "muteSfx:1,0"}},  // the second opens its menu
        {StoreTab, "StoreMenu", StoreTab, {Toggle, "muteSfx:1,0"}},
        {BoothTab, "UpgradesMenu", BoothTab, {Toggle, "muteSfx:1,0"}},  // from another tab: a plain tab
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        audio->calls.clear();
        TapTab(r.tap);
        SCOPED_TRACE("row " + std::to_string(i));
        std::string open;
        // Open menus are joined with "+", so two at once would read "StoreMenu+UpgradesMenu" and
        // fail with both names shown. The list's type is spelled out because the three pointers
        // have different types, from which none could be deduced.
        for (Framework::Core::UI::Documents::MenuComponent* m :
             std::initializer_list<Framework::Core::UI::Documents::MenuComponent*>{storeMenu, monitoringMenu,
                                                                                   upgradesMenu})
            if (m->IsVisible()) open += (open.empty() ? "" : "+") + m->Name();
        EXPECT_EQ(open, r.openMenu);
        EXPECT_EQ(bar->Current(), &At(r.current));
        EXPECT_EQ(audio->calls, r.audio);
        // At most one, not exactly one: the rows that end on home have no menu open.
        EXPECT_LE(manager->ActiveMenus(), 1);
    }
    // Rows 5 and 6, counted from 0, both tap the booth while home is current. Row 8 arrives from
    // the store tab and adds no call.
    EXPECT_EQ(booth->focusCalls, 2) << "only the taps from home ask the booth";
    EXPECT_TRUE(At(BoothTab).ButtonElement()->HasClass(std::string(BottomNavigationButton::SelectedClass)));
    EXPECT_TRUE(At(BoothTab).IconElement()->HasClass(std::string(BottomNavigationButton::IconSelectedClass)));
    EXPECT_FALSE(At(StoreTab).ButtonElement()->HasClass(std::string(BottomNavigationButton::SelectedClass)));
}

TEST_F(BottomBar, ClosingTheLastTabMenuFallsBackToHomeAsATapOnHomeWould) {
    store->initialized = true;
    types->unlocked = true;
    Start();
    // The store's menu is opened first, so that showing the monitoring menu has something to
    // replace.
    TapTab(StoreTab);
    // The monitoring menu opened by other means (a feature dialog) selects its tab too.
    monitoringMenu->ShowScreen("World");
    EXPECT_EQ(bar->Current(), &At(MonitoringTab));
    EXPECT_FALSE(storeMenu->IsVisible());
    audio->calls.clear();
    // The menu is hidden directly and no tab is tapped, which is why the expected log below has
    // the unmute but no toggle sound.
    monitoringMenu->HideScreen("CloseButton");
    EXPECT_TRUE(bar->IsHomeSelected());
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false, false})) << "every other tab deselected";
    EXPECT_EQ(audio->calls, std::vector<std::string>{"muteSfx:0,0"}) << "the effects unmuted, softly";
    EXPECT_EQ(manager->ActiveMenus(), 0);
}

TEST_F(BottomBar, CustomTabsFollowTheirServices) {
    // The services still have their initial state here. From now on each step changes a fake's
    // field first and raises the event second, because the tabs read the service when the event
    // arrives.
    Start();
    // Runs a frame before reading, since the resolved style has to catch up with a change of the
    // tab's look.
    auto icon = [&](int i) {
        ui.Frames(1);
        return At(i).IconElement()->Resolved().backgroundImage;
    };
    // Nothing is usable yet: the disabled icons, and taps are ignored.
    for (int i : {StoreTab, MonitoringTab, BoothTab, SlotTab}) {
        EXPECT_FALSE(At(i).IsUsable()) << i;
        EXPECT_EQ(icon(i), configs[static_cast<size_t>(i)].iconDisabled) << i;
    }
    EXPECT_EQ(icon(HomeTab), configs[HomeTab].icon);
    TapTab(StoreTab);
    EXPECT_FALSE(storeMenu->IsVisible());
    EXPECT_TRUE(audio->calls.empty());

    // The store: usable when its initialisation state changes; its badge follows the crates.
    store->initialized = true;
    store->initChanged.Raise();
    EXPECT_TRUE(At(StoreTab).IsUsable());
    EXPECT_EQ(icon(StoreTab), configs[StoreTab].icon);
    EXPECT_FALSE(At(StoreTab).NotificationShown());
    store->crates.hasFree = true;
    store->crates.deliver.Raise();
    EXPECT_TRUE(At(StoreTab).NotificationShown());
    store->crates.hasFree = false;
    store->crates.deliver.Raise();
    EXPECT_FALSE(At(StoreTab).NotificationShown());

    // Monitoring: a reward shows the badge only once usable; claiming reads the manager again.
    types->reward = true;
    types->unlockedEvent.Raise();
    EXPECT_FALSE(At(MonitoringTab).NotificationShown()) << "not usable yet";
    types->unlocked = true;
    types->unlockedEvent.Raise();
    EXPECT_TRUE(At(MonitoringTab).IsUsable());
    EXPECT_TRUE(At(MonitoringTab).NotificationShown());
    types->reward = false;
    types->rewardClaimed.Raise(nullptr, 2);
    EXPECT_FALSE(At(MonitoringTab).NotificationShown());
    // reward is still false at this point, so the badge comes from the event itself and not from
    // asking the manager again.
    types->rewardAvailable.Raise();
    EXPECT_TRUE(At(MonitoringTab).NotificationShown());

    // The booth: usable once unlocked; the badge while an upgrade can be bought.
    upgrades->canBuy = true;
    upgrades->canBuyEvent.Raise();
    EXPECT_TRUE(At(BoothTab).NotificationShown()) << "the event sets the badge as the manager says";
    booth->unlockedEvent.Raise();
    EXPECT_FALSE(At(BoothTab).NotificationShown()) << "a refresh hides it while the booth is locked";
    // canBuy has stayed true since above, so unlocking alone brings the badge back without another
    // canBuyEvent.
    booth->unlocked = true;
    booth->unlockedEvent.Raise();
    EXPECT_TRUE(At(BoothTab).IsUsable());
    EXPECT_TRUE(At(BoothTab).NotificationShown());

    // While the bar's events are cleared the tabs hear nothing.
    bar->ClearEvents();
    // With the events still connected, this change would make the store tab unusable; that it
    // stays usable shows the connection is gone.
    store->initialized = false;
    store->initChanged.Raise();
    EXPECT_TRUE(At(StoreTab).IsUsable());
}

TEST_F(BottomBar, AnUnregisteredClassStopsTheGameWithOneMessageNamingTheField) {
    // Index 2 is the monitoring tab, and the message must carry the same index.
    configs[2].logic = "Game::Core::UI::Navigation::BottomNavigationButtons::Nope";
    EXPECT_EQ(
        StartFails(),
        "BottomNavigation: buttonConfigs[2].logic: 'Game::Core::UI::Navigation::BottomNavigationButtons::Nope' is "
        "not a registered tab class");
}

TEST_F(BottomBar, ATabLayoutWithoutItsBadgeStopsTheGameWithOneMessageNamingTheFile) {
    // The button and its icon are present and just notification_icon is absent, so the message can
    // concern nothing else. The layout is registered under the path that buttonLayout names below.
    ui.Context().AddLayout(
        "Tests/NoBadge.xml",
        ui.Layout(R"(<Layout><Button name="navigation_button"><VisualElement name="icon"/></Button></Layout>)",
                  "Tests/NoBadge.xml"));
    buttonLayout = "Tests/NoBadge.xml";
    EXPECT_EQ(StartFails(), "UI/Tests/NoBadge.xml: notification_icon: Could not find notification icon");
}
