// The station menus' manager and the handler on each station: the menu chosen by the kind of a
// station's state, the camera moves of locked and unlocked stations, stepping through the unlocked stations of a list, refilling an open
// menu in place, and the delayed open of an autoOpen station; and the data check of the
// stations' handlers and the menus' layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Station/StationTestSupport.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/UI/StationMenuChecks.h"
#include "Game/Station/UI/StationUiBase.h"
#include "Game/Station/UI/StationUiHandler.h"
#include "Game/Station/UI/StationsUiManager.h"

namespace {

using Engine::Core::Vec3;
using Game::Station::State::AdvancedGenerationStationState;
using Game::Station::State::ClassroomState;
using Game::Station::State::ExamStationState;
using Game::Station::State::GenerationStationState;
using Game::Station::State::ProcessingStationState;
using Game::Station::State::StudentStationStateBase;
using Game::Station::UI::StationsUiManager;
using Game::Station::UI::StationUiHandler;
using Json = nlohmann::json;
using Strings = std::vector<std::string>;

// A station state of no kind a menu serves.
class OddState final : public Game::Station::State::StudentStationStateBaseOf<Game::Station::Data::StudentStationData> {
public:
    // These overrides do the least that makes the class concrete: no upgrade is found, bought or
    // completed, and nothing is saved or restored. What matters is the type itself, which matches
    // none of the five states the test menus are built for.
    const Game::Station::Progression::ProcessingTimeUpgrade* GetProcessingTimeUpgrade(int32_t) const override {
        return nullptr;
    }
    bool TryUpgradeProcessingTime(int32_t) override { return false; }
    bool IsStationCompleted() const override { return false; }

protected:
    void RestoreProcessingTime(const Game::Station::SerializedStationState&) override {}
    void RestoreAdditionalState(const Game::Station::SerializedStationState&) override {}
    void SaveAdditionalState(Game::Station::SerializedStationState&) override {}
};

// A menu that writes what it is asked into a log shared by all test menus: "load:<station>",
// "show:<station>", "hide:<station>".
template <class T>
class TestMenu : public Game::Station::UI::StationUiBase<T> {
public:
    // Null until the Menus constructor hooks it up, which happens after the menus are built. Write
    // tests it at the moment of the event, so the subscriptions made earlier start logging once it
    // is set.
    Strings* log = nullptr;
    // Counts loads even while there is no log, and is not reset when a test clears the log.
    int loads = 0;

protected:
    // The name comes from the state passed in, so the line names the station being loaded whatever
    // the menu held before.
    void LoadExtraState(T& state) override {
        ++loads;
        Write("load:" + state.BaseData()->Name());
    }
    void InitializeExtra() override {
        // Loaded() is read when the event fires, not when the subscription is made, so "show" and
        // "hide" name the station the menu holds at that moment. A menu hidden to make room for
        // another kind thus still logs its own last station.
        this->ScreenStarted().Subscribe([this](const std::string&) { Write("show:" + Loaded()); });
        this->ScreenEnded().Subscribe([this](const std::string&) { Write("hide:" + Loaded()); });
    }
    void RegisterEventsInternal() override {}
    void ClearEventsInternal() override {}
    void Refresh() override {}
    void Write(const std::string& line) {
        if (log) log->push_back(line);
    }
    // A menu shown or hidden before any station was loaded logs "-" instead of dereferencing null.
    std::string Loaded() const { return this->stationState ? this->stationState->BaseData()->Name() : "-"; }
};

using TestClassroomMenu = TestMenu<ClassroomState>;
using TestProcessingMenu = TestMenu<ProcessingStationState>;
using TestExamMenu = TestMenu<ExamStationState>;
using TestGenerationMenu = TestMenu<GenerationStationState>;
using TestAdvancedMenu = TestMenu<AdvancedGenerationStationState>;

// Runs as the left side of a comma expression in the Menus constructor, so the type names are
// known before the world reads a scene that uses them. A test that builds several Menus runs it
// again with the same names.
bool RegisterMenuFakes() {
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<OddState>("MenuTestOddState");
    r.RegisterComponent<TestProcessingMenu>("MenuTestProcessingMenu");
    r.RegisterComponent<TestClassroomMenu>("MenuTestClassroomMenu");
    r.RegisterComponent<TestExamMenu>("MenuTestExamMenu");
    r.RegisterComponent<TestGenerationMenu>("MenuTestGenerationMenu");
    r.RegisterComponent<TestAdvancedMenu>("MenuTestAdvancedMenu");
    return true;
}

// The station world with one station of every kind, each with its handler: main rooms
// "Class" (at (2, 3)), "Annex" and "Hall" (two more classrooms) and "Exam"; side rooms "Lab", "Generation Room", "Grooming Station" and "Odd". Names in
// `locked` start locked; `autoOpen` names the station whose handler opens by itself.
Json Assets(Json assets, const Strings& locked) {
    auto& list = assets["assets"];
    // Held by value, because the push_back calls below can reallocate the array and would leave a
    // reference into it dangling.
    Json classroom;
    for (const auto& a : list)
        if (a["name"] == "Class") classroom = a;
    for (const char* name : {"Annex", "Hall"}) {
        Json copy = classroom;
        // The asset name and the station name are set together, as stations are looked up by the
        // latter and scene objects refer to the former. The identifier must change too, or the
        // copies would share the one of "Class".
        copy["name"] = copy["stationName"] = name;
        copy["identifier"] = std::string("id_") + name;
        copy["unlockedByDefault"] = true;
        list.push_back(copy);
    }
    // One set of rules shared by the three side rooms added below, which refer to it by its name.
    list.push_back(Json::parse(R"({"type": "StudentStationSettings", "name": "SideRules", "startSuccessRate": 100,
      "maxSeatCount": 1, "maxQueueLength": 2, "processingTime": [{"time": 4}]})"));
    list.push_back(Json::parse(R"({"type": "GenerationStationData", "name": "Generation Room",
      "identifier": "generation_room", "stationName": "Generation Room", "unlockedByDefault": true,
      "rewardAmount": 5, "rewardResource": "Gold", "stationSettings": "SideRules",
      "seatSettings": {"type": "Custom", "seatsPositions": [[40, 1]]}, "queueSettings": {"queueStart": [42, 1]},
      "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}]},
      "generationStationUpgrade": {"costResource": "Gold", "upgradePresets": []}})"));
    list.push_back(Json::parse(R"({"type": "AdvancedGenerationStationData", "name": "Grooming Station",
      "identifier": "grooming_station", "stationName": "Grooming Station", "unlockedByDefault": true,
      "rewardAmount": 5, "rewardResource": "Gold", "stationSettings": "SideRules",
      "seatSettings": {"type": "Custom", "seatsPositions": [[50, 9]]}, "queueSettings": {"queueStart": [50, 7]},
      "startPosition": [46, 8], "width": 3, "height": 3, "entranceQueueSettings": {"queueStart": [44, 5]},
      "entranceQueueLength": 2, "maxStudents": 2, "wanderProcessingTime": 9,
      "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}]},
      "generationStationUpgrade": {"costResource": "Gold", "upgradePresets": []}})"));
    // The data is that of an ordinary processing station. "Odd" is odd only through its scene
    // object, where AddStations gives it the MenuTestOddState component in place of a processing
    // state.
    list.push_back(Json::parse(R"({"type": "ProcessingStationData", "name": "Odd", "identifier": "odd",
      "stationName": "Odd", "unlockedByDefault": true, "rewardAmount": 0, "stationSettings": "SideRules",
      "seatSettings": {"type": "Custom", "seatsPositions": [[60, 5]]},
      "seatUnlock": {"costResource": "Gold", "levels": [{"cost": 0}]},
      "processingTimeUpgrades": [{"costResource": "Gold", "processingTimeUpgrade": -1, "levels": []}]})"));
    // Done last, so it overrides the unlocked defaults set above. The names compared are station
    // names, "Generation Room" and not "Generation". The contains() test keeps the non-const []
    // from adding a null "stationName" to assets without one, such as SideRules.
    for (auto& a : list)
        if (a.contains("stationName"))
            for (const auto& name : locked)
                if (a["stationName"] == name) a["unlockedByDefault"] = false;
    return assets;
}

void AddStations(Json& scene, const std::string& autoOpen) {
    auto& objects = scene["objects"];
    // Builds a station object with its state at index 0 and its StudentStation at index 1, the
    // order the loop below relies on. References are written as object name, "#", component type,
    // for example "Annex#ClassroomState".
    const auto station = [](const std::string& name, const std::string& state, const std::string& data) {
        return Json{{"name", name},
                    {"components",
                     Json::array({{{"type", state}, {"stationData", data}},
                                  {{"type", "StudentStation"}, {"state", name + "#" + state}}})}};
    };
    for (const char* name : {"Annex", "Hall"}) objects.push_back(station(name, "ClassroomState", name));
    // The object is "Generation" while its data and station name are "Generation Room". Handler(),
    // State() and Tap() take the object name, OpenStationUI the station name; "Grooming" differs
    // in the same way.
    objects.push_back(station("Generation", "GenerationStationState", "Generation Room"));
    objects.push_back(station("Grooming", "AdvancedGenerationStationState", "Grooming Station"));
    objects.push_back(station("Odd", "MenuTestOddState", "Odd"));
    for (auto& o : objects) {
        if (o["name"] == "Stations") {
            auto& manager = o["components"][0];
            // The order of these two lists is the order MoveNext steps in, so the cases of its
            // test depend on it. "Exam" sits at index 2, the value given to midExamIndex below;
            // moving it means changing both.
            manager["studentStations"] = {"Class#StudentStation", "Annex#StudentStation", "Exam#StudentStation",
                                          "Hall#StudentStation"};
            manager["sideRooms"] = {"Lab#StudentStation", "Generation#StudentStation", "Grooming#StudentStation",
                                    "Odd#StudentStation"};
            manager["midExamIndex"] = 2;
            continue;
        }
        // Checked before the [] below, which would otherwise add a null "components" to an object
        // without any.
        if (!o.contains("components")) continue;
        auto& components = o["components"];
        // An object counts as a station when its second component is a StudentStation. The size is
        // tested first, so index 1 exists when it is read.
        if (components.size() < 2 || components[1]["type"] != "StudentStation") continue;
        const std::string name = o["name"];
        // A position off the origin lets the camera tests tell the station's own place from an
        // offset one.
        if (name == "Class") o["position"] = {2, 3, 0};
        // On a station with two components the handler lands at index 2 and the click listener at
        // index 3; the handler check's test edits them by these indexes. The state reference is
        // copied from the StudentStation, so both point to the same state. An empty autoOpen
        // matches no object.
        components.push_back({{"type", "StationUiHandler"},
                              {"stationState", components[1]["state"]},
                              {"autoOpen", name == autoOpen},
                              {"focusOffset", 3}});
        components.push_back(
            {{"type", "GridClickListener"}, {"onClick", {{"target", name + "#StationUiHandler"}, {"method", "OpenUi"}}}});
    }
    // Added after the loop above, so the menus are not examined as stations. Each menu has its own
    // child object, which the manager below refers to by path, for example
    // "Menus/Exam#MenuTestExamMenu".
    objects.push_back(Json::parse(R"({"name": "Menus", "children": [
      {"name": "Processing", "components": [{"type": "MenuTestProcessingMenu", "autoHide": true}]},
      {"name": "Classroom", "components": [{"type": "MenuTestClassroomMenu", "autoHide": true}]},
      {"name": "Exam", "components": [{"type": "MenuTestExamMenu", "autoHide": true}]},
      {"name": "Generation", "components": [{"type": "MenuTestGenerationMenu", "autoHide": true}]},
      {"name": "Advanced", "components": [{"type": "MenuTestAdvancedMenu", "autoHide": true}]}]})"));
    objects.push_back(Json::parse(R"({"name": "StationMenus", "components": [{"type": "StationsUiManager",
      "processingStationUi": "Menus/Processing#MenuTestProcessingMenu",
      "classroomUi": "Menus/Classroom#MenuTestClassroomMenu", "examStationUi": "Menus/Exam#MenuTestExamMenu",
      "generationUi": "Menus/Generation#MenuTestGenerationMenu",
      "advancedGenerationUi": "Menus/Advanced#MenuTestAdvancedMenu"}]})"));
}

// The smallest layout the menus accept here: the layout check reports a missing "root". The panel
// covers 1200 to 1900 px from the top, the lower part of a screen 1920 high.
const char* MenuXml() {
    return R"(<Layout>
  <VisualElement name="root" style="position: absolute; left: 0; top: 0; width: 100%; height: 100%">
    <VisualElement name="panel" style="position: absolute; left: 0; top: 1200px; width: 100%; height: 700px"/>
  </VisualElement>
</Layout>)";
}

struct Menus {
    // Before the world: its UI runtime draws on these until it goes.
    Engine::Render::NullRenderBackend backend{1080, 1920};
    // Declared after the backend it refers to: members are built in this order and destroyed in
    // reverse, so the backend outlives the cache.
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    StationTests::StationWorld world;
    // The scene owns the manager and the menus; these pointers are filled in the constructor and
    // are good only as long as the world lives.
    StationsUiManager* manager = nullptr;
    TestProcessingMenu* processing = nullptr;
    TestClassroomMenu* classroom = nullptr;
    TestExamMenu* exam = nullptr;
    TestGenerationMenu* generation = nullptr;
    TestAdvancedMenu* advanced = nullptr;
    Strings log;

    using Edit = StationTests::StationWorld::Edit;

    // `edit` changes the documents after the stations and menus are added; without `build` the
    // menus are left for the test to build.
    explicit Menus(const Strings& locked = {}, const std::string& autoOpen = "", const Edit& edit = {},
                   bool build = true)
        : world((RegisterMenuFakes(), [&](Json& assets, Json& scene) {
              // The order matters: the assets first, then the stations and menus that refer to
              // them, then the test's own edit, which can therefore change handlers and listeners
              // by index. The default edit is empty and must not be called.
              assets = Assets(assets, locked);
              AddStations(scene, autoOpen);
              if (edit) edit(assets, scene);
          })) {
        auto& runtime = world.app.Global<Engine::UI::UiRuntime>();
        runtime.Configure(ACADEMY_SOURCE_DATA, &pictures);
        runtime.System().SetScreenSize(1080, 1920);
        auto& ui = world.scene->CreateObject("UI");
        // The object stays inactive while the document is added, so the panel settings path is
        // already set when the document becomes active.
        ui.SetActive(false);
        auto& document = ui.AddComponent<Engine::UI::UiDocument>();
        document.SetPanelSettingsPath("Panels/Main.json");
        ui.SetActive(true);
        auto* scene = world.scene;
        manager = scene->FindFirst<StationsUiManager>();
        // Lookup by type is enough, since each test menu is its own template instantiation and the
        // scene holds one of each.
        processing = scene->FindFirst<TestProcessingMenu>();
        classroom = scene->FindFirst<TestClassroomMenu>();
        exam = scene->FindFirst<TestExamMenu>();
        generation = scene->FindFirst<TestGenerationMenu>();
        advanced = scene->FindFirst<TestAdvancedMenu>();
        // One parsed layout serves all five menus; a test that needs another gives it to a single
        // menu afterwards.
        const auto layout = Layout(MenuXml());
        for (Framework::Core::UI::Documents::MenuComponent* m : All()) {
            m->SetLayout("Screens/Stations/TestMenu.xml");
            m->SetLayoutAsset(layout);
            // Skipped when `build` is false, so a test can swap in a layout that lacks elements
            // before anything is built from it.
            if (build) m->Initialize(document.GetDocument());
        }
        // The logs are connected before the world starts and emptied right after, so anything
        // written during the start is dropped and a test begins with an empty log.
        processing->log = &log;
        classroom->log = &log;
        exam->log = &log;
        generation->log = &log;
        advanced->log = &log;
        world.Initialize();
        log.clear();
    }

    // The path is the same whatever the xml, so messages about a layout name TestMenu.xml even for
    // one written inside a test. The two callbacks load the layouts and style sheets the xml may
    // refer to.
    std::shared_ptr<const Engine::UI::LayoutAsset> Layout(const std::string& xml) {
        auto& context = world.app.Global<Engine::UI::UiRuntime>().Context();
        return Engine::UI::LayoutAsset::Parse(
            xml, "Screens/Stations/TestMenu.xml", [&](const std::string& p) { return context.LoadLayout(p); },
            [&](const std::string& p) { return context.LoadStyleSheet(p); });
    }
    // This order gives the `menu` indexes of the first test their meaning, 0 for processing up to
    // 4 for advanced, and is also the order of Shown().
    std::vector<Framework::Core::UI::Documents::MenuComponent*> All() const {
        return {processing, classroom, exam, generation, advanced};
    }
    // The menus shown now.
    std::vector<Framework::Core::UI::Documents::MenuComponent*> Shown() const {
        std::vector<Framework::Core::UI::Documents::MenuComponent*> shown;
        for (auto* m : All())
            if (m->IsVisible()) shown.push_back(m);
        return shown;
    }
    // Takes the scene object's name and expects it to exist: the result of Find is used without a
    // null check.
    StationUiHandler* Handler(const std::string& object) const {
        return world.scene->Find(object)->GetComponent<StationUiHandler>();
    }
    // Asks for the base type, so it finds whichever kind of state the station has, OddState
    // included.
    StudentStationStateBase* State(const std::string& object) const {
        return world.scene->Find(object)->GetComponent<StudentStationStateBase>();
    }
    // A tap on the station: its handler, without OpenStationUI.
    void Tap(const std::string& object) { Handler(object)->OpenUi(); }
};

TEST(StationsUiManager, EachStationIsServedByTheMenuOfItsStateKind) {
    struct Case {
        const char* station;  // the station's name
        const char* object;   // its scene object
        int menu;             // index into All(), -1: none
    };
    const Case cases[] = {
        {"Lab", "Lab", 0},
        {"Class", "Class", 1},
        {"Exam", "Exam", 2},
        {"Generation Room", "Generation", 3},
        {"Grooming Station", "Grooming", 4},
        {"Odd", "Odd", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        // A fresh world for each case, so no menu is left open from the one before. It is built
        // before the capture starts, which keeps messages of the start out of the error count.
        Menus m;
        Engine::Core::LogCapture capture;
        m.manager->OpenStationUI(c.station, "");
        if (c.menu < 0) {
            EXPECT_TRUE(m.Shown().empty());
            EXPECT_EQ(m.manager->ActiveMenu(), nullptr);
            EXPECT_TRUE(capture.Contains(Engine::Core::LogLevel::Error, "Ui for station Odd is not supported currently."))
                << capture.Dump();
            continue;
        }
        // The cast is reached only for indexes of 0 and up, as -1 has left through the continue
        // above.
        auto* menu = m.All()[static_cast<size_t>(c.menu)];
        EXPECT_EQ(m.Shown(), (std::vector<Framework::Core::UI::Documents::MenuComponent*>{menu}));
        EXPECT_EQ(m.manager->ActiveMenu(), menu);
        EXPECT_EQ(m.manager->ActiveMenuState(), m.State(c.object));
        // The whole log is compared: the menu is filled before it is shown, and no other menu was
        // loaded on the way.
        EXPECT_EQ(m.log, (Strings{std::string("load:") + c.station, std::string("show:") + c.station}));
        EXPECT_EQ(capture.CountLevel(Engine::Core::LogLevel::Error), 0) << capture.Dump();
    }
}

// The station is requested once by name and once by a tap. Two messages show that both ways report
// it and that the second is not suppressed as a repeat.
TEST(StationsUiManager, TheNotSupportedStationLogsAtEachRequest) {
    Menus m;
    Engine::Core::LogCapture capture;
    m.manager->OpenStationUI("Odd", "");
    m.Tap("Odd");
    EXPECT_EQ(capture.Count("Ui for station Odd is not supported currently."), 2);
}

TEST(StationsUiManager, UnknownNamesAreIgnoredAndTheirArgumentIsNotKept) {
    Menus m;
    Engine::Core::LogCapture capture;
    m.manager->OpenStationUI("Nowhere", "booster");
    m.manager->OpenStationUI("", "teacher");
    EXPECT_TRUE(m.Shown().empty());
    EXPECT_TRUE(m.world.camera->focused.empty());
    // Not even a warning is expected, for an unknown name or for an empty one.
    EXPECT_EQ(capture.Lines().size(), 0u) << capture.Dump();
    m.Tap("Class");
    EXPECT_EQ(m.log, (Strings{"load:Class", "show:Class"}));
}

TEST(StationsUiManager, ALockedStationOnlyMovesTheCameraAndAnUnlockedOneSitsAboveTheMenu) {
    Menus m({"Class"});
    m.Tap("Class");
    EXPECT_TRUE(m.Shown().empty());
    ASSERT_EQ(m.world.camera->focused.size(), 1u);
    EXPECT_EQ(m.world.camera->focused[0], (Vec3{2, 3, 0})) << "the station itself";
    EXPECT_EQ(m.world.camera->focusZoom, 0);
    EXPECT_TRUE(m.world.camera->focusCached) << "the zoom left is remembered";

    // Unlocking a seat of a locked station unlocks the station itself; the assertion below
    // confirms it before the second tap relies on it.
    m.State("Class")->TryUnlockSeat();
    ASSERT_TRUE(m.State("Class")->IsUnlocked());
    m.Tap("Class");
    EXPECT_EQ(m.Shown().size(), 1u);
    ASSERT_EQ(m.world.camera->focused.size(), 2u);
    // The station is at (2, 3) and focusOffset is 3, so the camera goes to (2 + 0.5, 3 - 3) =
    // (2.5, 0).
    EXPECT_EQ(m.world.camera->focused[1], (Vec3{2.5f, 0, 0})) << "(0.5, -focusOffset) from the station";
    EXPECT_EQ(m.world.camera->focusZoom, 0);
    EXPECT_FALSE(m.world.camera->focusCached);
}

TEST(StationsUiManager, MoveNextStepsThroughTheUnlockedStationsOfTheSameList) {
    struct Case {
        const char* name;
        Strings locked;
        const char* from;  // the station opened first
        bool next;
        Strings opened;  // the stations opened by MoveNext, one call each
    };
    // Main: Class, Annex, Exam, Hall. Side: Lab, Generation Room, Grooming Station, Odd.
    const Case cases[] = {
        {"forward past a locked last station wraps to the first", {"Hall"}, "Exam", true, {"Class", "Annex"}},
        {"backward from the first wraps past the locked last", {"Hall"}, "Class", false, {"Exam", "Annex"}},
        {"locked stations between are skipped", {"Annex", "Exam"}, "Class", true, {"Hall", "Class"}},
        {"a single unlocked station reopens itself", {"Annex", "Exam", "Hall"}, "Class", true, {"Class", "Class"}},
        {"the side list stays the side list", {"Generation Room", "Odd"}, "Lab", true, {"Grooming Station", "Lab"}},
        {"the side list backward", {"Odd"}, "Lab", false, {"Grooming Station", "Generation Room"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Menus m(c.locked);
        m.manager->OpenStationUI(c.from, "");
        for (const auto& expected : c.opened) {
            // Taken anew before each step, so the check is for exactly one camera move per call,
            // also when a station reopens itself.
            const size_t focused = m.world.camera->focused.size();
            m.manager->MoveNext(c.next);
            // Stops the test here rather than letting the next line dereference null when no menu
            // is active.
            ASSERT_NE(m.manager->ActiveMenuState(), nullptr);
            EXPECT_EQ(m.manager->ActiveMenuState()->BaseData()->Name(), expected);
            EXPECT_EQ(m.world.camera->focused.size(), focused + 1) << "the camera follows every step";
        }
    }
}

TEST(StationsUiManager, MoveNextBeforeAnyOpenDoesNothing) {
    Menus m;
    // With no station opened yet there is no list and no place in it to step from, so both
    // directions must leave menus and camera alone.
    m.manager->MoveNext(true);
    m.manager->MoveNext(false);
    EXPECT_TRUE(m.Shown().empty());
    EXPECT_TRUE(m.world.camera->focused.empty());
}

TEST(StationsUiManager, TheSameKindIsRefilledInPlaceAndAnotherKindHidesTheFirstAndResetsTheZoom) {
    Menus m;
    // A reference to the camera's live record, so later checks see new entries without fetching it
    // again.
    auto& resets = m.world.camera->resetZooms;
    m.Tap("Class");
    m.log.clear();
    m.Tap("Annex");
    EXPECT_EQ(m.log, (Strings{"load:Annex"})) << "no hide, no second show";
    EXPECT_TRUE(m.classroom->IsVisible());
    EXPECT_EQ(m.classroom->StationState(), m.State("Annex"));
    EXPECT_TRUE(m.classroom->EventsRegistered()) << "its events registered again after the switch";
    EXPECT_TRUE(resets.empty()) << "the camera keeps its zoom";

    m.log.clear();
    m.Tap("Exam");
    // The old menu is hidden before the new one is loaded, and it still holds Annex, the station
    // it was last refilled with.
    EXPECT_EQ(m.log, (Strings{"hide:Annex", "load:Exam", "show:Exam"}));
    EXPECT_EQ(resets, (std::vector<bool>{true})) << "the hide returned the camera to its remembered zoom";
    EXPECT_EQ(m.Shown(), (std::vector<Framework::Core::UI::Documents::MenuComponent*>{m.exam}));
    // Computed from the handler's transform, since AddStations sets a position only for Class; -3
    // is the focusOffset given to the handlers.
    EXPECT_EQ(m.world.camera->focused.back(), (m.Handler("Exam")->GetTransform().Position() + Vec3{0.5f, -3, 0}));

    m.manager->CloseActiveUI();
    EXPECT_TRUE(m.Shown().empty());
    EXPECT_EQ(m.manager->ActiveMenu(), nullptr);
    EXPECT_EQ(resets.size(), 2u);
    m.manager->CloseActiveUI();
    EXPECT_EQ(resets.size(), 2u) << "nothing open, nothing closed";
}

TEST(StationsUiManager, AMenuClosedByItsOwnBackgroundStaysTheActiveOneAndShowsAgain) {
    Menus m;
    m.Tap("Class");
    // Hides the menu directly, without the manager, which therefore keeps it as its active menu.
    m.classroom->HideScreen("CloseButton");
    EXPECT_EQ(m.manager->ActiveMenu(), m.classroom);
    EXPECT_EQ(m.world.camera->resetZooms.size(), 1u) << "every hide of a station menu resets the zoom";
    m.log.clear();
    m.Tap("Class");
    // The menu's kind is unchanged, yet it is shown again and not just refilled, because it is no
    // longer visible.
    EXPECT_EQ(m.log, (Strings{"load:Class", "show:Class"}));
    m.log.clear();
    m.classroom->HideScreen("CloseButton");
    m.Tap("Lab");
    // The "hide:Class" line comes from the HideScreen call above, not from the switch to Lab. The
    // zoom count agrees: two direct hides give two resets, and the switch adds none.
    EXPECT_EQ(m.log, (Strings{"hide:Class", "load:Lab", "show:Lab"}))
        << "hiding the already hidden menu announces nothing more";
    EXPECT_EQ(m.world.camera->resetZooms.size(), 2u);
}

TEST(StationsUiManager, AnAutoOpenStationOpensItsMenuHalfASecondAfterItsStart) {
    Menus m({}, "Exam");
    EXPECT_TRUE(m.Shown().empty());
    while (m.world.app.GetTime().time < 0.45) m.world.Wait(0.05f);
    // The loop stops at the first time of 0.45 s or more, at most one 0.05 s step past it, so the
    // half second is not over. The next wait of 0.1 s takes it beyond.
    EXPECT_TRUE(m.Shown().empty()) << "not before 0.5 s";
    m.world.Wait(0.1f);
    EXPECT_EQ(m.Shown(), (std::vector<Framework::Core::UI::Documents::MenuComponent*>{m.exam}));
    m.world.Wait(1, 3);
    // Loads are counted because a second open of the same visible menu would show nothing new: it
    // would refill in place, with no hide or show.
    EXPECT_EQ(m.exam->loads, 1) << "once";
}

// The check's fixtures start from the world above, which passes it.
Json& Object(Json& scene, const std::string& name) {
    // Returns a reference into the scene, so edits through it change the document. It holds until
    // the objects array itself changes.
    for (auto& o : scene["objects"])
        if (o["name"] == name) return o;
    // A misspelt name ends the test with an error instead of leaving the fixture unedited.
    throw std::runtime_error("no object " + name);
}

TEST(StationMenuCheck, NamesStationsWithoutTheirHandlerOrClickAndNamesUsedTwice) {
    {
        // The unedited world must give no message, so those expected below come from the edits
        // alone. Its own scope destroys it before the second world is built.
        Menus m;
        EXPECT_EQ(Game::Station::UI::CheckStationHandlers(*m.world.manager), Strings{});
    }
    Menus m({}, "", [](Json& assets, Json& scene) {
        auto& exam = Object(scene, "Exam")["components"];
        // Both are removed, yet only the missing handler is reported for Exam: without one there
        // is no OpenUi for a click to call.
        exam.erase(exam.begin() + 2, exam.end());  // its handler and listener
        Object(scene, "Lab")["components"][2]["stationState"] = "Class#ClassroomState";
        // The click still calls OpenUi, but on the handler of Class, so a check of the method name
        // alone would miss it.
        Object(scene, "Hall")["components"][3]["onClick"]["target"] = "Class#StationUiHandler";
        Object(scene, "Odd")["components"][3]["onClick"] = nullptr;
        // Differs from "Class" only in case. The two are counted as one name, reported in lower
        // case as 'class'.
        for (auto& a : assets["assets"])
            if (a["name"] == "Annex") a["stationName"] = "CLASS";
    });
    // The comparison includes the order: stations of the main list, then those of the side list,
    // then the repeated names.
    EXPECT_EQ(Game::Station::UI::CheckStationHandlers(*m.world.manager),
              (Strings{"the station 'Exam' has no StationUiHandler",
                       "the station 'Hall' has no GridClickListener whose click calls its StationUiHandler's OpenUi",
                       "the StationUiHandler of 'Lab' is not over the station's own state",
                       "the station 'Odd' has no GridClickListener whose click calls its StationUiHandler's OpenUi",
                       "the station name 'class' is used by 2 stations"}));
}

TEST(StationMenuCheck, NamesTheElementAMenuLayoutLacks) {
    // The menus stay unbuilt: the check works on their layouts, and the one set below has no
    // "root" to build from.
    Menus m({}, "", {}, false);
    m.classroom->SetLayoutAsset(m.Layout(R"(<Layout><VisualElement name="panel"/></Layout>)"));
    auto& context = m.world.app.Global<Engine::UI::UiRuntime>().Context();
    // Only the classroom menu's layout was replaced; the other four keep the full one and add no
    // message. The path in the message is the one set on the menu, with "UI/" in front.
    EXPECT_EQ(Game::Station::UI::CheckStationMenuLayouts(*m.manager, context),
              (Strings{"UI/Screens/Stations/TestMenu.xml: the layout has no element \"root\" of the kind the screen "
                       "needs"}));
}

}  // namespace
