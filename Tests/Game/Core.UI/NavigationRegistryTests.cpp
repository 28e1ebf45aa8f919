// The registry of the navigation's classes tells the truth the data check relies on: each class
// is made with exactly the contracts and the workspace its entry names (a service it resolves
// but does not name would pass the check and stop the game), on its shipped layout, and it
// takes its short name from its full one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "Engine/Core/FatalError.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Game/Core.UI/Navigation/NavigationRegistry.h"
#include "Game/Support/FakeUiManager.h"
#include "SideMenuFixture.h"

using namespace NavigationTest;
using namespace Game::Core::UI::Navigation;

namespace {

using Adder = std::function<void(Engine::Core::SceneObject&)>;

// Wraps the adding of one component type in a plain function, so that one map can hold many types.
// Nothing is made until the adder is called with an object, which lets the tables below list types
// that a given entry does not use.
template <class T>
Adder Add() {
    return [](Engine::Core::SceneObject& o) { o.AddComponent<T>(); };
}

// One stand-in for every contract a navigation class may name.
const std::map<std::string_view, Adder>& Services() {
    // Built on the first call and shared by both tests. The keys are string views, which own no
    // text, so the names behind them must live as long as this map.
    static const std::map<std::string_view, Adder> all{
        {A::IStoreManager::TypeName, Add<FakeStore>()},
        {A::Student::IStudentTypeManager::TypeName, Add<FakeStudentTypes>()},
        {A::IAcademyUpgradeManager::TypeName, Add<FakeUpgrades>()},
        {A::IBiscuitBooth::TypeName, Add<FakeBooth>()},
        {A::ICupHut::TypeName, Add<FakeCupHut>()},
        {A::IDoggyBank::TypeName, Add<FakeDoggyBank>()},
        {A::ITimeLimitedEventsManager::TypeName, Add<FakeEvents>()},
        {A::IGoldFrenzy::TypeName, Add<FakeGoldFrenzy>()},
        {A::ILazyStudentHelper::TypeName, Add<FakeLazyHelper>()},
        {A::Missions::IMissionManager::TypeName, Add<FakeMissions>()},
        {A::IUiCallToActionManager::TypeName, Add<RecordingCallToAction>()},
        {A::IUiManager::TypeName, Add<GameTestSupport::FakeUiManager>()},
        {A::IPoopManager::TypeName, Add<FakePoop>()},
        {A::IRuruzuGiftManager::TypeName, Add<FakeGift>()},
        {A::IAdManager::TypeName, Add<FakeAds>()},
    };
    return all;
}

// Keyed by the short names that the entries carry in their workspace field, unlike the contracts,
// which are keyed by the interface's TypeName.
const std::map<std::string_view, Adder>& Workspaces() {
    static const std::map<std::string_view, Adder> all{
        {"DoggyBankMenu", Add<DoggyBankMenu>()},       {"TimeLimitedEventsDialog", Add<TimeLimitedEventsDialog>()},
        {"GoldFrenzyMenu", Add<GoldFrenzyMenu>()},     {"MissionsMenu", Add<MissionsMenu>()},
        {"RuruzuGiftDialog", Add<RuruzuGiftDialog>()}, {"VipPassMenu", Add<VipPassMenu>()},
    };
    return all;
}

// A scene holding exactly what the entry names, and a document to build into.
template <class Class>
struct OnlyWhatItNames {
    // Must outlive the document pointer below, which points into this scene. A new scene for each
    // entry keeps the services of one class from hiding a gap in the next.
    ShellTest::UiScene ui;
    Engine::UI::UiDocument* document = nullptr;
    explicit OnlyWhatItNames(const Class& cls) {
        auto& services = ui.scene.CreateObject("Services");
        for (auto contract : cls.contracts) Services().at(contract)(services);
        // An empty workspace means that the class needs none, and then no such object is made.
        if (!cls.workspace.empty()) Workspaces().at(cls.workspace)(ui.scene.CreateObject("Workspace"));
        document = &ui.MainDocument();
    }
};

}  // namespace

TEST(NavigationRegistry, EachSideButtonIsMadeWithExactlyWhatItsEntryNames) {
    // The count also keeps the loop from passing over an empty registry without checking anything.
    // A new entry has to raise it.
    ASSERT_EQ(NavigationRegistry::SideButtons().size(), 9u);
    for (const SideButtonClass& cls : NavigationRegistry::SideButtons()) {
        SCOPED_TRACE(std::string(cls.name));
        // A search backwards from position 0 can match only at the start, so the result is 0 for a
        // name with this prefix and npos otherwise.
        EXPECT_EQ(cls.name.rfind("Game::Core::UI::Navigation::SideNavigationButtons::", 0), 0u);
        // Compares addresses, not contents: the lookup has to return the registry's own entry, so
        // the loop must bind by reference.
        EXPECT_EQ(NavigationRegistry::FindSideButton(cls.name), &cls);
        OnlyWhatItNames<SideButtonClass> world(cls);
        // Starts inactive so that the layout and the items are in place before the menu is
        // switched on.
        auto& o = world.ui.Inactive("SideMenu");
        auto& menu = o.AddComponent<SideMenu>();
        menu.SetLayout("Navigation/SideMenu.xml");
        menu.SetItems({{std::string(cls.layout), std::string(cls.name), false}}, {});
        o.SetActive(true);
        world.ui.Build();
        // The scene holds no service beyond those named, so a button that asks for another one is
        // meant to fail here.
        EXPECT_NO_THROW(menu.Initialize(world.document->GetDocument()));
        // Stops the test before the next line indexes an empty list.
        ASSERT_EQ(menu.SideButtons().size(), 1u);
        // The root element is named after its layout file without folder or extension: a layout
        // "Navigation/Foo.xml" would have to give a root named "Foo".
        EXPECT_EQ(menu.SideButtons()[0]->Root()->Name(), std::filesystem::path(cls.layout).stem().string());
    }
}

TEST(NavigationRegistry, EachCustomTabIsMadeWithExactlyWhatItsEntryNames) {
    ASSERT_EQ(NavigationRegistry::Tabs().size(), 3u);
    for (const TabClass& cls : NavigationRegistry::Tabs()) {
        SCOPED_TRACE(std::string(cls.name));
        EXPECT_EQ(NavigationRegistry::FindTab(cls.name), &cls);
        OnlyWhatItNames<TabClass> world(cls);
        auto& o = world.ui.Inactive("BottomNavigation");
        auto& bar = o.AddComponent<BottomNavigation>();
        bar.SetLayout("Navigation/BottomBar.xml");
        bar.SetButtonLayouts("Navigation/NavButton.xml", "Navigation/NavSeparator.xml");
        // A plain home tab comes first, so the custom tab under test is the second button, at
        // index 1 below.
        NavBarButtonConfig home, tab;
        home.menuId = "home";
        tab.menuId = "Menu";
        tab.customImplementation = true;
        // The logic field takes the full name, the same one FindTab accepts.
        tab.logic = std::string(cls.name);
        bar.SetButtonConfigs({home, tab});
        o.SetActive(true);
        world.ui.Build();
        EXPECT_NO_THROW(bar.Initialize(world.document->GetDocument()));
        ASSERT_EQ(bar.Buttons().size(), 2u);
        EXPECT_EQ(bar.Buttons()[1]->Root()->Name(), cls.ShortName());
    }
    EXPECT_EQ(NavigationRegistry::FindTab("StoreBottomNavigationButton"), nullptr) << "only full names";
}
