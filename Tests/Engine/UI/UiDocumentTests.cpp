// UI documents as scene components: made in the application's UI runtime with their panel
// settings file and layout, hidden while disabled, brought up to date after every frame, and
// gone with their component; broken panel files are named with their field.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"

using namespace Engine::UI;
using Engine::Core::Application;

namespace {

// Gives each test an application with a configured UI runtime and one scene. The order of the
// members matters: app is declared first, because scene and system are both initialised from it.
class UiDocumentTest : public ::testing::Test {
protected:
    UiDocumentTest() : system(Configured(app)) {}
    // Configures the runtime before asking it for its system. It is a static function because it
    // runs in the constructor's initialiser list, before the fixture is complete.
    static UiSystem& Configured(Application& a) {
        a.Global<UiRuntime>().Configure(ACADEMY_SOURCE_DATA);
        return a.Global<UiRuntime>().System();
    }
    // The object is inactive while the component receives its paths, since activation is what
    // reads the panel file. Adding the component to an active object would bring it up before the
    // paths are set. An empty layout leaves the document without one.
    UiDocument& Make(const std::string& name, const std::string& panel, const std::string& layout = {}) {
        auto& o = scene.CreateObject(name);
        o.SetActive(false);
        auto& d = o.AddComponent<UiDocument>();
        d.SetPanelSettingsPath(panel);
        d.SetSourceAsset(layout);
        o.SetActive(true);
        return d;
    }
    Application app;
    Engine::Core::Scene& scene = app.CreateScene("s");
    UiSystem& system;
};

}  // namespace

TEST_F(UiDocumentTest, ADocumentTakesItsPanelFileAndLayoutAndGoesWithItsComponent) {
    UiDocument& splash = Make("Splash", "Panels/Splash.json", "Splash/Splash.xml");
    UiDocument& main = Make("UI", "Panels/Main.json");
    Document& d = splash.GetDocument();
    EXPECT_EQ(d.Name(), "Splash");
    EXPECT_EQ(d.Settings().referenceWidth, 1080);
    // The order comes from the panel files, not from creation: the main document is made second,
    // yet the splash stays last in the list.
    EXPECT_GT(d.SortOrder(), main.GetDocument().SortOrder());
    EXPECT_EQ(system.Documents().back(), &d) << "drawn on top";
    EXPECT_EQ(d.StyleSheets().size(), 1u);
    EXPECT_EQ(main.GetDocument().StyleSheets().size(), 2u);
    ASSERT_TRUE(splash.RootVisualElement().Q("progress_bar"));

    // Brought up to date after each frame: the layout's container fills the screen.
    app.StepFrames(1);
    // The root itself is not part of the layout file; the layout's container is its first child.
    Element* container = d.Root().ChildAt(0);
    EXPECT_EQ(container->WorldBound().width, d.PanelSize().x);
    EXPECT_EQ(container->WorldBound().height, d.PanelSize().y);
    EXPECT_TRUE(system.ClickIsValid({500, 500}) == false) << "the splash covers the screen";

    splash.SetEnabled(false);
    app.StepFrames(1);
    // The main document is still there, so this also shows that it does not take the click at this
    // point.
    EXPECT_TRUE(system.ClickIsValid({500, 500})) << "a disabled document shows and takes nothing";
    // Enabled again, so that the removal below is tested on a live document.
    splash.SetEnabled(true);

    scene.Destroy(splash.Object());
    // A frame is run before the lookups, so they see the system after the destruction has been
    // dealt with. The one document left is the main one.
    app.StepFrames(1);
    EXPECT_EQ(system.Find("Splash"), nullptr);
    EXPECT_EQ(system.Documents().size(), 1u);
}

TEST_F(UiDocumentTest, BrokenPanelFilesAreRejectedNamingTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each row breaks one thing, from the outermost shape inwards: the JSON itself, the type of a
    // field, its range, an unknown field, then the entries inside textGradients. The message must
    // name the field, and for gradients the entry too.
    const Case cases[] = {
        {"[]", "expected an object"},
        {"{\"referenceResolution\": [1080]}", "referenceResolution: expected two numbers"},
        {"{\"referenceResolution\": [0, 1920]}", "both sizes must be above 0"},
        {"{\"screenMatchMode\": \"Stretch\"}", "screenMatchMode: expected MatchWidthOrHeight, Expand or Shrink"},
        {"{\"match\": \"half\"}", "match: expected a number"},
        {"{\"sortOrder\": 1.5}", "sortOrder: expected a whole number"},
        {"{\"themeStyleSheets\": [3]}", "themeStyleSheets: expected a list"},
        {"{\"theme\": []}", "theme: unknown field"},
        {"{\"textGradients\": []}", "textGradients: expected an object"},
        {"{\"textGradients\": {\"Sale Text\": [\"#FFFFFF\"]}}", "textGradients: Sale Text: expected a top and a bottom"},
        {"{\"textGradients\": {\"Sale Text\": [\"#FFFFFF\", \"golden\"]}}", "textGradients: Sale Text: not a colour"},
        {"{\"textGradients\": {\"\": [\"#FFFFFF\", \"#000000\"]}}", "textGradients: a gradient needs a name"},
        {"{", "not valid JSON"},
    };
    for (const Case& c : cases) {
        PanelSettingsFile out;
        std::string error;
        EXPECT_FALSE(UiDocument::ReadPanelSettings(c.text, "UI/Panels/X.json", out, error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the file's name.
        EXPECT_EQ(error.rfind("UI/Panels/X.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    PanelSettingsFile good;
    std::string error;
    ASSERT_TRUE(UiDocument::ReadPanelSettings(
        R"({"referenceResolution": [720, 1280], "screenMatchMode": "Expand", "match": 1, "sortOrder": -3})", "x", good,
        error));
    // The two numbers are width and height in that order, so 1280 is the height.
    EXPECT_EQ(good.settings.referenceHeight, 1280);
    EXPECT_EQ(good.settings.matchMode, ScreenMatchMode::Expand);
    // Negative sort orders are valid; only fractions such as 1.5 are refused above.
    EXPECT_EQ(good.settings.sortOrder, -3);

    ASSERT_TRUE(UiDocument::ReadPanelSettings(
        R"({"textGradients": {"Sale Text": ["#FFFFFF", "#FF0000"], "Dusk": ["#000000", "#0000FF"]}})", "x", good, error));
    // The count is checked first, because the loop below would pass without checking anything if
    // no gradient had been read.
    ASSERT_EQ(good.textGradients.size(), 2u);
    // Entries are told apart by name, so the test does not depend on the order in which they are
    // kept.
    for (const auto& [name, gradient] : good.textGradients) {
        if (name == "Sale Text") {
            EXPECT_EQ(gradient.top, (Engine::Core::Color{1, 1, 1, 1}));
            EXPECT_EQ(gradient.bottom, (Engine::Core::Color{1, 0, 0, 1}));
        } else {
            EXPECT_EQ(name, "Dusk");
        }
    }
}

TEST_F(UiDocumentTest, AMissingFileOrAMissingRuntimeStopsTheGameWithAMessage) {
    auto& o = scene.CreateObject("Broken");
    o.SetActive(false);
    // Setting the path while the object is inactive raises nothing yet; the error belongs to the
    // activation inside the try block.
    o.AddComponent<UiDocument>().SetPanelSettingsPath("Panels/Nowhere.json");
    try {
        o.SetActive(true);
        FAIL() << "no error";
    } catch (const Engine::Core::FatalError& e) {
        // The message must give the path from the data folder, with the "UI/" that the path set on
        // the component does not have.
        EXPECT_NE(std::string(e.what()).find("UI/Panels/Nowhere.json"), std::string::npos) << e.what();
    }

    // A second application whose UI runtime was never configured. Here adding the component
    // already throws, before any path is set.
    Application bare;
    auto& lone = bare.CreateScene("s").CreateObject("Doc");
    EXPECT_THROW(lone.AddComponent<UiDocument>(), Engine::Core::FatalError);
}
