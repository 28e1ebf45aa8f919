// The shell's scene fragments with the shipped data: both load into a scene with the shipped
// assets, the sound lists cover every sound the game names by value, and the game scene's
// fragment brings the main document, its screens and the splash up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core/Audio/SceneAudioManager.h"
#include "Game/Core.UI/CallToAction/CallToActionManager.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Engine/UI/Button.h"
#include "Game/Core.UI/Navigation/SideMenu.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/LazyStudentsSideMenuButton.h"
#include "Game/Core.UI/OverlayVfxMenu.h"
#include "Game/Core.UI/SplashScreen/SplashScreen.h"
#include "Game/Core.UI/UiManager.h"
#include "Game/RegisterTypes.h"
#include "Game/Support/ShippedAssets.h"

namespace {

// The shipped assets are loaded once for the suite, while each test gets an application of its
// own, so scenes and documents from one test never reach the next. The constructor points the UI
// runtime and the audio system at the shipped data before Load makes a scene that reads from it.
class ShippedShell : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets = GameTestSupport::LoadShippedAssets(); }
    static void TearDownTestSuite() { assets.reset(); }
    ShippedShell() {
        app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA);
        app.Global<Engine::Audio::AudioSystem>().SetDataRoot(ACADEMY_SOURCE_DATA);
    }
    // The fragment with a scene controller and the services its side buttons resolve.
    Engine::Core::Scene& Load(const std::string& part) {
        Engine::Assets::SceneLoader loader(*assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        // The raw literal is cut in two around the part's path, so for "Parts/UI.Game.json" the
        // last entry reads {"include": "Parts/UI.Game.json"}. The path goes in unescaped and must
        // hold no quotes or backslashes.
        const std::string text = R"({"name": "Test", "objects": [
            {"name": "SceneController", "components": [{"type": "SceneController"}]},
            {"name": "LazyStudents", "components": [{"type": "LazyStudentHelper"}]},
            {"name": "Mess", "components": [{"type": "PoopManager"}]},
            {"name": "Ads", "components": [{"type": "AdManager"}]},
            {"include": ")" + part +
                                 R"("}]})";
        // The scene comes from the text above; the path is only the name given along with it. The
        // loader is a local and goes on return, so the scene is handed to the application and the
        // returned reference must not outlive it.
        return app.AdoptScene(loader.LoadText(app, text, "Scenes/Test.json"));
    }
    static inline std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    Engine::Core::Application app;
};

}  // namespace

TEST_F(ShippedShell, TheStartUpFragmentHasTheAudioServiceAndTheSplash) {
    Engine::Core::Scene& scene = Load("Parts/UI.Startup.json");
    app.StepFrames(2);
    auto* audio = scene.FindFirst<Framework::Core::Audio::SceneAudioManager>();
    ASSERT_TRUE(audio);
    // Every value of the two enumerations has its sound.
    EXPECT_EQ(audio->uiSfx.size(), static_cast<size_t>(Framework::Abstraction::UiSfxEnum::BubblePop) + 1);
    // As above, the last enumerator's value plus one is the number of values, which holds while
    // the enumeration counts up from zero without gaps. An enumerator added behind the last one
    // has to be named here, or the check still asks for the old size.
    EXPECT_EQ(audio->generalSfx.size(), static_cast<size_t>(Framework::Abstraction::SfxEnum::CleanPoop) + 1);
    // Fatal checks, because the length checks below read the clip and its path through these
    // pointers.
    for (auto* s : audio->uiSfx) ASSERT_TRUE(s && s->clip);
    for (auto* s : audio->generalSfx) ASSERT_TRUE(s && s->clip);
    ASSERT_TRUE(audio->sceneDefaultMusic && audio->settings);
    auto& sound = app.Global<Engine::Audio::AudioSystem>();
    // A clip that is set says nothing about its sound data, so the audio system is asked for the
    // length of each one. The path in the message names the clip that came back empty.
    for (auto* s : audio->uiSfx) EXPECT_GT(sound.ClipLength(s->clip), 0) << s->clip->Path();
    EXPECT_GT(sound.ClipLength(audio->sceneDefaultMusic->clip), 1);

    auto* splash = scene.FindFirst<Game::Core::UI::SplashScreen::SplashScreen>();
    ASSERT_TRUE(splash);
    EXPECT_GE(splash->Strings().size(), 2u);
    EXPECT_TRUE(app.Global<Engine::UI::UiRuntime>().System().Find("Splash"));
}

TEST_F(ShippedShell, TheGameFragmentBringsUpTheMainDocumentAndItsScreens) {
    Engine::Core::Scene& scene = Load("Parts/UI.Game.json");
    // The document and the screens are already there after one frame, before the test calls
    // Initialize; the overlay's state is read only after that call.
    app.StepFrames(1);
    auto* ui = scene.FindFirst<Game::Core::UI::UiManager>();
    ASSERT_TRUE(ui);
    ASSERT_TRUE(ui->MainDocument());
    ASSERT_FALSE(ui->Screens().empty());
    ui->Initialize();
    auto* overlay = scene.FindFirst<Game::Core::UI::OverlayVfxMenu>();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->IsInitialized());
    EXPECT_FALSE(overlay->IsVisible()) << "no effects camera in this scene";
    EXPECT_EQ(ui->ActiveMenus(), 0);
    auto& docs = app.Global<Engine::UI::UiRuntime>().System().Documents();
    // A fatal check, as the next line reads the last document. The splash has to be last in the
    // list, since the order decides what is drawn on top.
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs.back()->Name(), "Splash") << "the splash draws over the menus";
}

// The shipped navigation: the home tab current, the store, monitoring and academy-upgrades
// slots disabled with their icons, the lazy students' button hidden while nobody idles, and
// the markers' manager with its canvas.
TEST_F(ShippedShell, TheGameFragmentsNavigationStartsOnHomeWithTheDisabledSlots) {
    using namespace Game::Core::UI::Navigation;
    Engine::Core::Scene& scene = Load("Parts/UI.Game.json");
    app.StepFrames(1);
    auto* ui = scene.FindFirst<Game::Core::UI::UiManager>();
    ui->Initialize();
    app.StepFrames(1);
    auto* bar = scene.FindFirst<BottomNavigation>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->Buttons().size(), 4u);
    EXPECT_TRUE(bar->IsHomeSelected());
    for (auto& tab : bar->Buttons()) {
        // The trace is made before the icon is checked, so it has to cope with a slot that has
        // none.
        SCOPED_TRACE(tab->Config().icon ? tab->Config().icon->Path() : "no icon");
        ASSERT_TRUE(tab->Config().icon && tab->Config().iconDisabled);
        // A configured icon is only a path until its file is found under the data root.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ACADEMY_SOURCE_DATA) / tab->Config().iconDisabled->Path()));
        // One comparison covers both sides: the home tab must be usable and the three others must
        // not. The picture below follows the same split, the plain icon for home and the disabled
        // one for the rest.
        EXPECT_EQ(tab->IsUsable(), tab->IsHome());
        EXPECT_EQ(tab->IconElement()->Resolved().backgroundImage,
                  tab->IsHome() ? tab->Config().icon : tab->Config().iconDisabled);
    }
    // A disabled slot takes the tap and does nothing with it.
    auto& system = app.Global<Engine::UI::UiRuntime>().System();
    // A true result means the UI took the tap, so it does not fall through to the world. The two
    // checks after it show that neither the current tab nor the count of open menus moved.
    EXPECT_TRUE(system.TapElement(*bar->Buttons()[0]->ButtonElement()));
    EXPECT_TRUE(bar->IsHomeSelected());
    EXPECT_EQ(ui->ActiveMenus(), 0);

    auto* side = scene.FindFirst<SideMenu>();
    ASSERT_TRUE(side);
    auto* lazy = side->Find<SideNavigationButtons::LazyStudentsSideMenuButton>();
    ASSERT_TRUE(lazy);
    EXPECT_FALSE(lazy->IsShown());

    auto* markers = scene.FindFirst<Game::Core::UI::CallToAction::CallToActionManager>();
    ASSERT_TRUE(markers);
    ASSERT_TRUE(markers->Canvas());
    EXPECT_TRUE(markers->Canvas()->Object().ActiveSelf());
}
