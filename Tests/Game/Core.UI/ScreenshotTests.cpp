// Pictures of the shell drawn by the software renderer with the committed font, compared with
// the committed references: the loading splash at 40 %, at the screenshot's size and at the
// smallest, the default and the largest window it must read at, and a sample screen built from
// the shared sheets. ACADEMY_UPDATE_SCREENSHOTS=1 writes the references anew.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/ScreenTestSupport.h"
#include "Game/Core.UI/SplashScreen/SplashScreen.h"
#include "ShellFakes.h"
#include "Support/ImageCompare.h"

using namespace ShellTest;

namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    explicit ScreenshotTest(int width = 720, int height = 1280) : backend(width, height) {
        app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        scene.BeginBuild();
        scene.CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
    }
    Engine::Render::Image Render() {
        presenter.Present(app);
        Engine::Render::Image image;
        EXPECT_TRUE(backend.ReadPixels(image));
        return image;
    }
    void ExpectLike(const Engine::Render::Image& image, const std::string& name) {
        const auto r = ImageCompare::CompareWithReference(image, name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }

    // The splash at 40 %, its hints and its progress as the start-up reports them.
    void BuildSplashAt40Percent() {
        auto& startup = scene.CreateObject("Startup").AddComponent<FakeStartup>();
        auto& o = scene.CreateObject("Splash");
        auto& doc = o.AddComponent<Engine::UI::UiDocument>();
        doc.SetPanelSettingsPath("Panels/Splash.json");
        doc.SetSourceAsset("Splash/Splash.xml");
        o.AddComponent<Game::Core::UI::SplashScreen::SplashScreen>().SetHintsFile("Splash/Hints.json");
        scene.EndBuild();
        for (int p : {10, 20, 30, 40}) startup.ProgressionChanged().Raise(p);
        app.StepFrames(1);
    }

    Engine::Render::SoftwareRenderBackend backend;
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Platform::FramePresenter presenter{backend, pictures};
    Engine::Core::Application app;
    Engine::Core::Scene& scene = app.CreateScene("shot");
};

}  // namespace

TEST_F(ScreenshotTest, TheLoadingSplashAt40Percent) {
    BuildSplashAt40Percent();
    ExpectLike(Render(), "Splash40");
}

struct WindowSize {
    int width, height;
};

class SplashAtWindowSize : public ScreenshotTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    SplashAtWindowSize() : ScreenshotTest(GetParam().width, GetParam().height) {}
};

// The title on one line with the subtitle below it, the progress bar and the hint inside the
// screen, from the smallest window to a phone's full screen.
TEST_P(SplashAtWindowSize, ReadsAtThisWindowSize) {
    BuildSplashAt40Percent();
    ExpectLike(Render(), "Splash40_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(SmallestDefaultLargest, SplashAtWindowSize,
                         ::testing::Values(WindowSize{300, 500}, WindowSize{450, 800}, WindowSize{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(ScreenshotTest, ASampleScreenOfTheMainDocument) {
    auto& o = scene.CreateObject("UI");
    auto& doc = o.AddComponent<Engine::UI::UiDocument>();
    doc.SetPanelSettingsPath("Panels/Main.json");
    auto& screen = scene.CreateObject("Sample", &o).AddComponent<LoggingScreen>();
    auto& context = app.Global<Engine::UI::UiRuntime>().Context();
    std::ifstream in(ACADEMY_TEST_FIXTURES "/screenshots/SampleScreen.xml");
    std::stringstream xml;
    xml << in.rdbuf();
    screen.SetLayoutAsset(Engine::UI::LayoutAsset::Parse(
        xml.str(), "SampleScreen.xml", [&](const std::string& p) { return context.LoadLayout(p); },
        [&](const std::string& p) { return context.LoadStyleSheet(p); }));
    screen.SetAutoHide(true);
    scene.EndBuild();
    screen.Initialize(doc.GetDocument());
    screen.ShowScreen("");
    app.StepFrames(1);
    const auto image = Render();
    ExpectLike(image, "SampleScreen");
    // The same frame drawn again gives the same pixels.
    EXPECT_EQ(Render().rgba, image.rgba);
}
