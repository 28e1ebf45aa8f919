// The navigation drawn by the software renderer with the committed font, compared with the
// committed reference: every side button showing with its looks (a full doggy bank, an event
// about to start, a running gold frenzy, lazy students, dog mess, a completed mission, the
// seasonal gift, the ad-free pass) and the bottom bar with the home tab selected and a badge on
// the store tab, and the call-to-action hand pointing at the missions button.
// ACADEMY_UPDATE_SCREENSHOTS=1 writes the reference anew.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core/SceneController.h"
#include "Game/Core.UI/CallToAction/CallToActionManager.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Game/Core.UI/Navigation/BottomNavigationButtons/StoreBottomNavigationButton.h"
#include "Game/RegisterTypes.h"
#include "SideMenuFixture.h"
#include "Support/ImageCompare.h"

using namespace NavigationTest;

TEST(NavigationScreenshot, EverySideButtonShowingAndATabBadge) {
    Game::RegisterTypes();  // the markers are copies of their template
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
    bar.SetButtonConfigs(
        {tab("StoreMenu", "tab_store",
             Game::Core::UI::Navigation::BottomNavigationButtons::StoreBottomNavigationButton::ClassName),
         tab("home", "tab_home"), tab("", "tab_monitoring"), tab("", "tab_upgrades")});
    barObject.SetActive(true);

    // A main camera: the markers are placed through it.
    auto& cameraObject = scene.CreateObject("Main Camera");
    w.camera->main = &cameraObject.AddComponent<Engine::Render::Camera>();
    w.camera->main->SetPixelSize(720, 1280);

    // The markers as the shipped scene has them.
    auto& markers = scene.CreateObject("CallToAction");
    markers.SetActive(false);
    auto& canvasObject = scene.CreateObject("Canvas", &markers);
    canvasObject.AddComponent<Engine::UI::RectTransform>();
    auto& canvas = canvasObject.AddComponent<Engine::UI::SpriteUI::Canvas>();
    canvas.SetScaleMode(Engine::UI::SpriteUI::CanvasScaleMode::MatchWidthOrHeight);
    canvas.SetReferenceResolution({1080, 1920});
    canvas.SetMatch(0.5f);
    auto& hand = scene.CreateObject("Hand", &markers);
    hand.SetActive(false);
    auto& handRect = hand.AddComponent<Engine::UI::RectTransform>();
    handRect.SetPivot({0.23f, 0.9f});
    handRect.SetSizeDelta({120, 120});
    auto& picture = hand.AddComponent<Engine::UI::SpriteUI::Image>();
    picture.SetSprite(Engine::Render::SpriteLibrary::Get("Art/UI/Navigation/hand.svg"));
    auto& item = hand.AddComponent<Game::Core::UI::CallToAction::CallToActionItem>();
    auto& cta = markers.AddComponent<Game::Core::UI::CallToAction::CallToActionManager>();
    cta.SetReferences(&canvas, &item);
    markers.SetActive(true);

    scene.EndBuild();
    w.manager->Initialize();
    app.StepFrames(2);
    Game::Abstraction::CallToActionSettings point;
    point.targetElement = w.Button<Side::MissionsSideMenuButton>().Container();
    point.positionOffset = {0.02f, 0.01f};
    point.flipX = true;
    cta.Show(point);
    app.StepFrames(1);

    presenter.Present(app);
    Engine::Render::Image image;
    ASSERT_TRUE(backend.ReadPixels(image));
    const auto r = ImageCompare::CompareWithFile(image, ACADEMY_TEST_FIXTURES "/screenshots/NavigationAllButtons.png",
                                                 "NavigationAllButtons.actual.png");
    EXPECT_TRUE(r.match) << r.message;
}
