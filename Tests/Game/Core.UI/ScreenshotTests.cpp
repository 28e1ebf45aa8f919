// Pictures of the shell drawn by the software renderer with the committed font, compared with
// the committed references: the loading splash at 40 % and a sample screen built from the
// shared sheets. ACADEMY_UPDATE_SCREENSHOTS=1 writes the references anew.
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
    ScreenshotTest() {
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
        const auto r = ImageCompare::CompareWithFile(image, ACADEMY_TEST_FIXTURES "/screenshots/" + name + ".png",
                                                     name + ".actual.png");
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }

    Engine::Render::SoftwareRenderBackend backend{720, 1280};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Platform::FramePresenter presenter{backend, pictures};
    Engine::Core::Application app;
    Engine::Core::Scene& scene = app.CreateScene("shot");
};

}  // namespace

TEST_F(ScreenshotTest, TheLoadingSplashAt40Percent) {
    auto& startup = scene.CreateObject("Startup").AddComponent<FakeStartup>();
    auto& o = scene.CreateObject("Splash");
    auto& doc = o.AddComponent<Engine::UI::UiDocument>();
    doc.SetPanelSettingsPath("Panels/Splash.json");
    doc.SetSourceAsset("Splash/Splash.xml");
    o.AddComponent<Game::Core::UI::SplashScreen::SplashScreen>().SetHintsFile("Splash/Hints.json");
    scene.EndBuild();
    for (int p : {10, 20, 30, 40}) startup.ProgressionChanged().Raise(p);
    app.StepFrames(1);
    ExpectLike(Render(), "Splash40");
}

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
