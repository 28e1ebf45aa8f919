// The test support's player tap: a document button, a sprite-UI button and a world point, each
// tapped at its place on the screen through the window's input path.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Support/PlayerTap.h"

using namespace Engine;

namespace {

// Members are built in the order they are declared, before the constructor's body runs: pictures
// needs the backend, and the UI runtime in app is given a pointer to pictures. Destroyed in
// reverse, the app goes before both.
class PlayerTapTest : public ::testing::Test {
protected:
    PlayerTapTest() {
        app.Global<UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        auto& ui = app.Global<UI::UiRuntime>().System();
        ui.SetScreenSize(900, 1600);
        UI::PanelSettings panel;
        panel.referenceWidth = 450;
        panel.referenceHeight = 800;  // two pixels per panel unit
        auto& doc = ui.CreateDocument("main", panel);
        button = doc.Root().Emplace<UI::Button>("Tap me");
        std::string error;
        // The button spans panel 300..400 x 600..650, which is pixels 600..800 x 1200..1300.
        button->Style().SetText("position: absolute; left: 300px; top: 600px; width: 100px; height: 50px", error);
        button->Clicked().Subscribe([this] { ++documentClicks; });
    }

    Render::NullRenderBackend backend{900, 1600};
    Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Core::Application app;
    // A reference into app, so app has to be declared above it.
    Core::Scene& scene = app.CreateScene("s");
    UI::Button* button = nullptr;
    int documentClicks = 0;
};

}  // namespace

TEST_F(PlayerTapTest, ADocumentElementIsTappedAtItsCentre) {
    TestSupport::PlayerTap tap(app);
    EXPECT_EQ(tap.Screen(), (Core::Vec2Int{900, 1600}));
    const Core::Vec2 centre = tap.CentreOf(*button);
    EXPECT_FLOAT_EQ(centre.x, 700);  // panel 350 x 625, two pixels a unit
    EXPECT_FLOAT_EQ(centre.y, 1250);
    tap.AtElement(*button);
    EXPECT_EQ(documentClicks, 1);
    EXPECT_TRUE(tap.TakenByUi());
    // Pixel (10, 10) lies outside the button. The count stays at 1 and TakenByUi turns false, so
    // it speaks of the latest tap alone.
    tap.AtPixel({10, 10});
    EXPECT_EQ(documentClicks, 1);
    EXPECT_FALSE(tap.TakenByUi());
}

TEST_F(PlayerTapTest, ASpriteUiObjectIsTappedAtTheCentreOfItsRectangle) {
    auto& canvasObject = scene.CreateObject("canvas");
    auto& canvas = canvasObject.AddComponent<UI::SpriteUI::Canvas>();
    canvas.SetReferenceResolution({450, 800});
    // Width (900 / 450) and height (1600 / 800) both give a scale of 2, so it does not matter
    // which one is matched.
    canvas.SetScaleMode(UI::SpriteUI::CanvasScaleMode::MatchWidthOrHeight);
    auto& object = scene.CreateObject("button", &canvasObject);
    auto& rect = object.AddComponent<UI::RectTransform>();
    // With both anchors at one point the rectangle does not stretch, and the size delta is its
    // size. It spans canvas 100..140 x 50..70, measured upwards from the bottom.
    rect.SetAnchors({0, 0}, {0, 0});  // bottom-left corner of the canvas
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({100, 50});
    rect.SetSizeDelta({40, 20});
    object.AddComponent<UI::SpriteUI::Image>();
    int clicks = 0;
    object.AddComponent<UI::SpriteUI::Button>().Clicked().Subscribe([&] { ++clicks; });

    TestSupport::PlayerTap tap(app);
    const Core::Vec2 centre = tap.CentreOf(object);
    EXPECT_FLOAT_EQ(centre.x, 240);         // canvas 120 x 60, two pixels a unit
    EXPECT_FLOAT_EQ(centre.y, 1600 - 120);  // from the top
    tap.AtSpriteObject(object);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tap.TakenByUi());
}

TEST_F(PlayerTapTest, AWorldPointReachesTheGamesInputWhereTheCameraShowsIt) {
    auto& cameraObject = scene.CreateObject("camera");
    cameraObject.GetTransform().SetPosition({10, 20, -10});
    auto& camera = cameraObject.AddComponent<Render::Camera>();
    camera.SetOrthographicSize(8);
    // No frame is presented in this test, so the camera is given its size by hand. Orthographic
    // size 8 is half the height: 16 units over 1600 pixels.
    camera.SetPixelSize(900, 1600);  // 100 pixels a unit

    TestSupport::PlayerTap tap(app);
    tap.AtWorld(camera, {11, 22, 0});
    EXPECT_FALSE(tap.TakenByUi());
    auto& input = app.Global<Input::InputSystem>();
    input.BeginFrame(1);  // nothing in this scene reads the input: apply what the tap queued
    EXPECT_EQ(input.PointerTransitions().size(), 2u) << "a press and a release";
    EXPECT_FLOAT_EQ(input.PointerPosition().x, 550);
    // The point lies 1 unit right of the camera and 2 above it: x = 450 + 100 and y = 800 + 200.
    // This y counts from the bottom of the screen, unlike the one CentreOf returns.
    EXPECT_FLOAT_EQ(input.PointerPosition().y, 1000);
    // Both transitions were applied in the same frame, and the release came last.
    EXPECT_FALSE(input.PointerPressed());
}
