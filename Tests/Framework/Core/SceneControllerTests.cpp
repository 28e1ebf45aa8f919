// Service lookup, workspaces and navigation.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/SceneController.h"

using namespace Framework;
using namespace Engine::Core;

namespace {

class IThing {
public:
    // The name that a failed Require puts into its error message.
    static constexpr std::string_view TypeName = "IThing";
    virtual ~IThing() = default;
    virtual int Value() const = 0;
};

// Both the provider and the contract, so Resolve hands out the component itself as IThing.
class Thing : public Core::BaseComponent<IThing>, public IThing {
public:
    int value = 1;
    int Value() const override { return value; }
};

// A provider that is found but has nothing to give, which Resolve treats differently from finding
// no provider.
class EmptyProvider : public Core::BaseComponent<IThing> {
public:
    IThing* GetModel() override { return nullptr; }
};

// Provides no contract and only asks for others. Its class name is the one expected in the log
// when no controller exists.
class User : public Core::BaseComponent<> {};

// Stands in for a real screen and writes each SetActive call into a journal shared by all screens,
// so a test can check the order in which they were shown and hidden.
class Screen : public Engine::Core::Component, public Abstraction::IWorkSpace {
public:
    std::string name;
    std::vector<std::string>* log = nullptr;
    bool visible = false;
    Event<const std::string&> started, ended, ui;
    Event<const std::string&>& ScreenStarted() override { return started; }
    Event<const std::string&>& ScreenEnded() override { return ended; }
    Event<const std::string&>& UiEvent() override { return ui; }
    void SetActive(bool active, const std::string& source) override {
        visible = active;
        // Showing store from source nav writes "+store@nav"; hiding it with an empty source writes
        // "-store".
        if (log) log->push_back((active ? "+" : "-") + name + (source.empty() ? "" : "@" + source));
    }
    const std::string& Name() const override { return name; }
    bool IsVisible() const override { return visible; }
};

// Sets the home destination the way the scene file would.
struct HomeSetter {
    std::string value;
    // Takes the place of the loader in Fields: it ignores the field name and writes the value into
    // each string it is given. It accepts only std::string, so a visited field of another type
    // would not compile.
    HomeSetter& operator()(const char*, std::string& m) {
        m = value;
        return *this;
    }
};

struct Controllers : ::testing::Test {
    Application app;
    Engine::Core::Scene& scene = app.CreateScene("s");
    std::vector<std::string> journal;

    // Opens the build and leaves it open, so a test adds its objects and then calls EndBuild. The
    // home destination is set before the controller is created.
    Core::SceneController& Controller(std::string home = "") {
        scene.BeginBuild();
        auto& c = scene.CreateObject("controller").AddComponent<Core::SceneController>();
        SetHome(c, std::move(home));
        return c;
    }
    static void SetHome(Core::SceneController& c, std::string home) {
        HomeSetter set{std::move(home)};
        c.Fields(set);
    }
    Screen& AddScreen(const std::string& name) {
        auto& s = scene.CreateObject(name).AddComponent<Screen>();
        s.name = name;
        s.log = &journal;
        return s;
    }
};

}  // namespace

TEST_F(Controllers, ResolveCachesAHitAndAnEmptyModelButNotAMiss) {
    Controller();
    auto& user = scene.CreateObject("user").AddComponent<User>();
    scene.EndBuild();
    // This miss comes before any Thing exists. If it were cached, the lookup two lines on would
    // still give null.
    EXPECT_EQ(user.Resolve<IThing>(), nullptr);  // a miss is not cached
    auto& thing = scene.CreateObject("thing").AddComponent<Thing>();
    EXPECT_EQ(user.Resolve<IThing>(), &thing);
    // A second live provider, which a fresh search would find once the first is gone. Getting the
    // first address again therefore proves the cache answered. The address is only compared, not
    // read.
    scene.CreateObject("other").AddComponent<Thing>().value = 2;
    scene.Destroy(thing.Object());
    app.Step(0.01);
    EXPECT_EQ(user.Resolve<IThing>(), &thing) << "the first hit stays cached for the scene";
}

TEST_F(Controllers, AProviderHandingOutNothingIsCachedAsNothing) {
    Controller();
    auto& user = scene.CreateObject("user").AddComponent<User>();
    scene.CreateObject("empty").AddComponent<EmptyProvider>();
    scene.EndBuild();
    EXPECT_EQ(user.Resolve<IThing>(), nullptr);
    scene.CreateObject("thing").AddComponent<Thing>();
    // The null found above was stored as the answer, so the Thing added since is not seen. This
    // differs from a miss, which is searched for again.
    EXPECT_EQ(user.Resolve<IThing>(), nullptr);
}

TEST_F(Controllers, ResolveSkipsInactiveProviders) {
    Controller();
    auto& user = scene.CreateObject("user").AddComponent<User>();
    auto& off = scene.CreateObject("off").AddComponent<Thing>();
    // Made before the enabled one, so a search that took the first provider without looking at its
    // state would return this one.
    off.SetEnabled(false);
    auto& on = scene.CreateObject("on").AddComponent<Thing>();
    scene.EndBuild();
    EXPECT_EQ(user.Resolve<IThing>(), &on);
}

// Controller() is not called, so no build is open and there is no controller to find. Resolve
// gives null and logs; it does not throw.
TEST_F(Controllers, MissingControllerIsLoggedWithTheCallersType) {
    LogCapture capture;
    auto& user = scene.CreateObject("user").AddComponent<User>();
    EXPECT_EQ(user.Resolve<IThing>(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "SceneController Does Not Exist In Scene - User"));
}

TEST_F(Controllers, RequireNamesTheMissingContract) {
    Controller();
    auto& user = scene.CreateObject("user").AddComponent<User>();
    scene.EndBuild();
    // Caught by hand, since the text of the error matters as well as its type. FAIL covers the
    // case where nothing is thrown.
    try {
        user.Require<IThing>();
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("IThing"), std::string::npos);
    }
}

TEST_F(Controllers, NavigationStacks) {
    auto& c = Controller("home");
    AddScreen("home");
    AddScreen("store");
    AddScreen("store");  // a duplicate name is never reachable
    AddScreen("settings");
    scene.EndBuild();
    app.Step(0.01);  // the controller's first run shows the home destination
    EXPECT_EQ(journal, (std::vector<std::string>{"+home"}));
    journal.clear();

    c.Navigate("store", "nav");
    c.Navigate("store", "nav");      // to the current top: nothing
    c.Navigate("nowhere", "nav");    // unknown: nothing
    c.Navigate("", "nav");
    // Four calls leave two entries: going to the current top, to an unknown name or to an empty
    // one changes neither the screens nor the stack. The new screen is shown before the old one is
    // hidden.
    EXPECT_EQ(journal, (std::vector<std::string>{"+store@nav", "-home@nav"}));
    EXPECT_EQ(c.DestinationStack(), (std::vector<std::string>{"home", "store"}));
    journal.clear();

    // The last argument replaces the top of the stack, so home, store becomes home, settings and
    // going up leads to home, not back to store.
    c.Navigate("settings", "", true);
    EXPECT_EQ(c.DestinationStack(), (std::vector<std::string>{"home", "settings"}));
    c.NavigateUp("up");
    EXPECT_EQ(c.DestinationStack(), (std::vector<std::string>{"home"}));
    c.NavigateUp("up");  // with a home destination the last entry stays
    EXPECT_EQ(c.DestinationStack(), (std::vector<std::string>{"home"}));
    // Going up works the other way round from Navigate: the screen left is hidden first, then the
    // one below is shown. The second NavigateUp adds nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"+settings", "-store", "-settings@up", "+home@up"}));
}

TEST_F(Controllers, NavigateUpWithoutHomePopsTheLastEntry) {
    auto& c = Controller();
    AddScreen("a");
    scene.EndBuild();
    c.Navigate("a", "");
    c.NavigateUp("");
    // With no home destination nothing protects the last entry: the stack goes from one to empty,
    // and the screen is hidden with none shown in its place.
    EXPECT_TRUE(c.DestinationStack().empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"+a", "-a"}));
}

TEST_F(Controllers, CommandsLoadingOverlayAndSceneChange) {
    LogCapture capture;
    auto& c = Controller();
    // The controller finds its overlay by this name.
    auto& overlay = AddScreen("loading_overlay");
    scene.EndBuild();
    // An unknown command gives a warning and is otherwise ignored.
    c.ExecuteCommand("dance");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Command dance Was Not Found."));
    c.ShowLoading(true);
    EXPECT_TRUE(overlay.visible);
    EXPECT_TRUE(c.IsLoading());
    int before = 0;
    // The subscriber counts calls, so an event raised twice would fail as well as one not raised
    // at all.
    c.BeforeSceneChange().Subscribe([&] { ++before; });
    c.ChangeScene("Game");  // nothing provides a scene changer: only the event
    EXPECT_EQ(before, 1);
}

TEST_F(Controllers, NoLoadingOverlayStillRecordsTheFlag) {
    LogCapture capture;
    auto& c = Controller();
    scene.EndBuild();
    c.ShowLoading(true);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No Loading Overlay Was Found"));
    // The flag is kept by the controller and not read from the overlay, so it changes even when
    // there is no screen to show.
    EXPECT_TRUE(c.IsLoading());
}

TEST_F(Controllers, DestroyedControllerClearsTheInstanceOnlyIfItIsTheInstance) {
    auto& first = Controller();
    scene.EndBuild();
    EXPECT_EQ(Core::SceneController::Instance(), &first);
    // Added after EndBuild, so it is created at once and takes over as the instance while the
    // first still exists.
    auto& second = scene.CreateObject("second").AddComponent<Core::SceneController>();
    EXPECT_EQ(Core::SceneController::Instance(), &second);
    // The older controller goes last to notice it has been replaced: it must compare itself with
    // the instance before clearing it, or every later lookup would lose the live one.
    scene.Destroy(first.Object());
    app.Step(0.01);
    EXPECT_EQ(Core::SceneController::Instance(), &second);
    scene.Destroy(second.Object());
    app.Step(0.01);
    EXPECT_EQ(Core::SceneController::Instance(), nullptr);
}

// A component that finds no current controller searches the scene and makes the controller
// found the instance, for every component after it; a destroyed one that was never created
// lets go of it.
TEST_F(Controllers, TheControllerFoundBySearchBecomesTheInstance) {
    auto& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);  // its controller is never created, so it never sets the instance
    auto& controller = scene.CreateObject("controller", &hidden).AddComponent<Core::SceneController>();
    auto& thing = scene.CreateObject("thing").AddComponent<Thing>();
    auto& user = scene.CreateObject("user").AddComponent<User>();
    scene.EndBuild();
    // A precondition: the instance is static, so this also confirms that nothing was left over
    // from an earlier test.
    ASSERT_EQ(Core::SceneController::Instance(), nullptr);
    // Resolve does the search. It finds the controller although its parent is inactive, and then
    // uses it to look up the Thing.
    EXPECT_EQ(user.Resolve<IThing>(), &thing);
    EXPECT_EQ(Core::SceneController::Instance(), &controller);
    // Destroying the parent takes the controller with it. As it was never created, letting go of
    // the instance cannot depend on creation having run.
    scene.Destroy(hidden);
    app.Step(0.01);
    EXPECT_EQ(Core::SceneController::Instance(), nullptr);
}
