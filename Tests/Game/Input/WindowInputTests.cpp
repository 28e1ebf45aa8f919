// The window's input end to end: SDL events pushed onto SDL's own queue (under the dummy video
// driver, so no display is needed) go through the window session the academy's window uses,
// into the shipped interaction scene: a drag pans the camera, the wheel, the zoom keys and a
// pinch zoom it, a tap clicks what lies under it in the world, and a tap on a UI button
// reaches the button.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Assets/SceneLoader.h"
#include "Engine/Platform/WindowSession.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Game/RegisterTypes.h"
#include "Game/Support/ShippedAssets.h"
#include "Support/SdlEvents.h"

namespace {

using namespace InteractionTests;

// Pointer events at window points from the top-left, pushed onto SDL's queue.
void Mouse(Uint32 type, int x, int y) {
    SdlEvents::Push(type == SDL_MOUSEMOTION ? SdlEvents::Motion(x, y) : SdlEvents::Button(type, x, y));
}
void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SdlEvents::Push(SdlEvents::Finger(type, id, x, y));
}

class WindowInput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterInteractionFakes();
        assets = GameTestSupport::LoadShippedAssets().release();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    static void TearDownTestSuite() {
        if (videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        delete assets;
        assets = nullptr;
    }
    static std::filesystem::path Data() { return ACADEMY_SOURCE_DATA; }

    void SetUp() override {
        ASSERT_TRUE(videoReady) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        app.Global<Engine::UI::UiRuntime>().Configure(Data());
        Engine::Assets::SceneLoader loader(*assets, Data() / "Scenes");
        app.AdoptScene(loader.LoadText(app, InteractionGameScene, "Scenes/Game.json"));
        auto* services = app.CurrentScene()->FindFirst<Framework::Core::BaseComponent<>>();
        camera = services->Resolve<Game::Abstraction::ICamera>();
        ASSERT_NE(camera, nullptr);
        app.StepFrames(1);
        dynamic_cast<Game::Core::Camera::CameraController*>(camera)->RestoreState();
        services->Resolve<Game::Abstraction::IClickableManager>()->SetActive(true);
        main = camera->MainCamera();
        size = {main->PixelWidth(), main->PixelHeight()};
        session = std::make_unique<Engine::Platform::WindowSession>(app, nullptr, [this] {
            return Engine::Platform::WindowSession::Screen{size, 1};
        });
        Frame();
    }
    void TearDown() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // One frame of the window's loop: the events, then the step.
    void Frame() {
        session->PollEvents();
        app.StepFrames(1);
    }
    float Zoom() const { return main->OrthographicSize(); }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    static inline bool videoReady = false;
    Engine::Core::Application app;
    Game::Abstraction::ICamera* camera = nullptr;
    Engine::Render::Camera* main = nullptr;
    Engine::Core::Vec2Int size;
    std::unique_ptr<Engine::Platform::WindowSession> session;
};

}  // namespace

TEST_F(WindowInput, AMouseDragPansTheCamera) {
    const Vec3 before = camera->CameraPosition();
    const int x = size.x / 2, y = size.y / 2;
    Mouse(SDL_MOUSEMOTION, x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Frame();
    // Longer than the hold that makes a press a drag; the map follows the pointer left.
    for (int i = 1; i <= 40; ++i) {
        Mouse(SDL_MOUSEMOTION, x - 3 * i, y);
        Frame();
    }
    Mouse(SDL_MOUSEBUTTONUP, x - 120, y);
    for (int i = 0; i < 120; ++i) Frame();
    const Vec3 after = camera->CameraPosition();
    EXPECT_GT(after.x, before.x + 0.1f) << "the camera did not follow the drag";
}

TEST_F(WindowInput, TheWheelTheZoomKeysAndAPinchZoom) {
    const float widest = Zoom();
    SdlEvents::Push(SdlEvents::Wheel(2));
    for (int i = 0; i < 60; ++i) Frame();
    const float wheeled = Zoom();
    EXPECT_LT(wheeled, widest - 1e-3f);

    SdlEvents::Push(SdlEvents::Key(SDLK_MINUS));
    for (int i = 0; i < 60; ++i) Frame();
    const float keyed = Zoom();
    EXPECT_GT(keyed, wheeled + 1e-3f);

    // Two fingers spread apart over a few frames.
    Finger(SDL_FINGERDOWN, 7, 0.4f, 0.5f);
    Finger(SDL_FINGERDOWN, 8, 0.6f, 0.5f);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Finger(SDL_FINGERMOTION, 7, 0.4f - 0.02f * static_cast<float>(i), 0.5f);
        Finger(SDL_FINGERMOTION, 8, 0.6f + 0.02f * static_cast<float>(i), 0.5f);
        Frame();
    }
    Finger(SDL_FINGERUP, 7, 0.2f, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.8f, 0.5f);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_LT(Zoom(), keyed - 1e-3f) << "the pinch did not zoom in";
}

TEST_F(WindowInput, ATapClicksTheWorldAndAButtonHearsItsOwnTap) {
    // A sign right under the middle of the screen.
    auto& listener = PlaceSignUnderTheScreensMiddle(app, *main);
    int worldClicks = 0;
    listener.OnClick().Subscribe([&] { ++worldClicks; });
    Frame();

    Mouse(SDL_MOUSEBUTTONDOWN, size.x / 2, size.y / 2);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, size.x / 2, size.y / 2);
    Frame();
    Frame();
    EXPECT_EQ(worldClicks, 1);

    // A button in the top-left corner of a document filling the screen.
    auto& ui = app.Global<Engine::UI::UiRuntime>().System();
    ui.SetScreenSize(size.x, size.y);
    Engine::UI::PanelSettings panel;
    panel.referenceWidth = static_cast<float>(size.x);
    panel.referenceHeight = static_cast<float>(size.y);
    auto& document = ui.CreateDocument("window_input", panel);
    auto* button = document.Root().Emplace<Engine::UI::Button>("Tap me");
    std::string error;
    ASSERT_TRUE(button->Style().SetText("position: absolute; left: 10px; top: 10px; width: 80px; height: 40px", error))
        << error;
    document.Update();
    int uiClicks = 0;
    button->Clicked().Subscribe([&] { ++uiClicks; });
    Mouse(SDL_MOUSEBUTTONDOWN, 30, 20);
    Mouse(SDL_MOUSEBUTTONUP, 30, 20);
    Frame();
    EXPECT_EQ(uiClicks, 1);
}
