// The navigation drawn by the software renderer with the committed font, compared with the
// committed reference: every side button showing with its looks (a full doggy bank, an event
// about to start, a running gold frenzy, lazy students, dog mess, a completed mission, the
// seasonal gift, the ad-free pass) and the bottom bar with the home tab selected and a badge on
// the store tab. ACADEMY_UPDATE_SCREENSHOTS=1 writes the reference anew.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core/SceneController.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Game/Core.UI/Navigation/BottomNavigationButtons/StoreBottomNavigationButton.h"
#include "SideMenuFixture.h"
#include "Support/ImageCompare.h"

using namespace NavigationTest;

TEST(NavigationScreenshot, EverySideButtonShowingAndATabBadge) {
    Engine::Render::SoftwareRenderBackend backend(720, 1280);
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Platform::FramePresenter presenter{backend, pictures};
    Engine::Core::Application app;
    app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
    auto& scene = app.CreateScene("shot");
    scene.BeginBuild();
    scene.CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();

    SideMenuWorld w;
    w.BuildServices(scene, app.Global<Engine::UI::UiRuntime>().Context());
    auto& store = scene.CreateObject("Store").AddComponent<FakeStore>();
    store.initialized = true;
    store.crates.hasFree = true;
    w.cupHut->available = true;
    w.doggyBank->stored = w.doggyBank->capacity;
    w.events->state = Game::Abstraction::TimeLimitedEventState::NotStarted;
    w.events->startRemaining = Engine::Core::TimeSpan(0, 1, 5);
    w.goldFrenzy->started = true;
    w.goldFrenzy->remaining = 754;
    w.lazy->count = 3;
    w.poop->count = 7;
    w.missions->mission.index = 1;
    w.missions->mission.completed = true;
    w.gift->available = true;
    w.BuildMenu(scene);

    auto& barObject = scene.CreateObject("BottomNavigation", w.shell);
    barObject.SetActive(false);
    auto& bar = barObject.AddComponent<Game::Core::UI::Navigation::BottomNavigation>();
    bar.SetLayout("Navigation/BottomBar.xml");
    bar.SetButtonLayouts("Navigation/NavButton.xml", "Navigation/NavSeparator.xml");
    auto tab = [](std::string id, std::string icon, std::string_view logic = {}) {
        Game::Core::UI::Navigation::NavBarButtonConfig c;
        c.menuId = std::move(id);
        c.icon = Engine::Render::SpriteLibrary::Get("Art/UI/Navigation/" + icon + ".svg");
        c.iconDisabled = Engine::Render::SpriteLibrary::Get("Art/UI/Navigation/" + icon + "_disabled.svg");
        c.customImplementation = !logic.empty();
        c.logic = std::string(logic);
        return c;
    };
    bar.SetButtonConfigs({tab("StoreMenu", "tab_store",
                              Game::Core::UI::Navigation::BottomNavigationButtons::StoreBottomNavigationButton::ClassName),
                          tab("home", "tab_home"), tab("", "tab_monitoring"), tab("", "tab_upgrades")});
    barObject.SetActive(true);
    scene.EndBuild();
    w.manager->Initialize();
    app.StepFrames(2);

    presenter.Present(app);
    Engine::Render::Image image;
    ASSERT_TRUE(backend.ReadPixels(image));
    const auto r = ImageCompare::CompareWithFile(image, ACADEMY_TEST_FIXTURES "/screenshots/NavigationAllButtons.png",
                                                 "NavigationAllButtons.actual.png");
    EXPECT_TRUE(r.match) << r.message;
}
