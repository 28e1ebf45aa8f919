// The window's pointer events reaching the UI: mouse presses, touches and the wheel to the UI
// documents (in drawable pixels), the sprite UI first, SDL's mouse events made up from touches
// ignored; and one frame drawn through the frame presenter.
#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Platform/PointerRouter.h"
#include "Engine/Platform/WindowHost.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Support/SdlEvents.h"

using namespace Engine;

namespace {

// A motion event has no button, hence the two builders. The default which of 0 stands for an
// ordinary mouse; SDL_TOUCH_MOUSEID marks events that SDL made from touches.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    return type == SDL_MOUSEMOTION ? SdlEvents::Motion(x, y, which)
                                   : SdlEvents::Button(type, x, y, SDL_BUTTON_LEFT, which);
}

// SDL gives touch positions as fractions of the window from 0 to 1, not in points or pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
    return SdlEvents::Finger(type, id, x, y);
}

class PointerRouterTest : public ::testing::Test {
protected:
    PointerRouterTest() {
        ui.SetScreenSize(900, 1600);
        UI::PanelSettings panel;
        panel.referenceWidth = 450;
        panel.referenceHeight = 800;  // two pixels per panel unit
        doc = &ui.CreateDocument("main", panel);
        button = doc->Root().Emplace<UI::Button>("Tap me");
        std::string error;
        button->Style().SetText("position: absolute; left: 100px; top: 100px; width: 100px; height: 50px", error);
        button->Clicked().Subscribe([this] { ++clicks; });
        // Lays out the new style right away, since the event tests draw no frame that would do it
        // before the first press.
        doc->Update();
        host.AddListener(&router);
    }

    // Runs while the members are being initialised, to supply ui. It uses app and pictures, so
    // both must stay declared above that reference.
    UI::UiSystem& Configured() {
        app.Global<UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        return app.Global<UI::UiRuntime>().System();
    }

    Render::NullRenderBackend backend{900, 1600};
    Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Core::Application app;
    UI::UiSystem& ui = Configured();
    Platform::WindowHost host{app};
    float pixelScale = 2;  // a high-DPI window: 450 x 800 points, 900 x 1600 pixels
    // The scale is read through the lambda at the time of the call. Mouse positions in points need
    // it to become pixels; touches are fractions of the pixel size.
    Platform::PointerRouter router{app, [] { return Core::Vec2Int{900, 1600}; }, [this] { return pixelScale; }};
    UI::Document* doc = nullptr;
    UI::Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(PointerRouterTest, AMouseClickInWindowPointsPressesTheButtonUnderIt) {
    // The button spans panel 100..200 x 100..150: pixels 200..400 x 200..300: points 100..200 x 100..150.
    host.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 150, 120));
    EXPECT_TRUE(button->IsPressed());
    host.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 150, 120));
    EXPECT_EQ(clicks, 1);
    // Still true after the release: it tells of the last press, not of whether a button is down
    // now.
    EXPECT_TRUE(router.LastPressTaken());

    // Point (20, 20) is pixel (40, 40) and panel (20, 20), outside the button.
    host.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
    host.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 20, 20));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(router.LastPressTaken()) << "a press on nothing belongs to the world";

    host.HandleEvent(Mouse(SDL_MOUSEMOTION, 150, 120));
    EXPECT_TRUE(button->IsHovered());
}

TEST_F(PointerRouterTest, TouchesDriveTheUiAndTheMouseEventsMadeFromThemAreIgnored) {
    // A finger at (0.33, 0.156) of the screen: pixel (297, 250), inside the button.
    host.HandleEvent(Finger(SDL_FINGERDOWN, 0.33f, 0.156f, 7));
    // Point (148, 125) is pixel (296, 250), the same spot as the finger. If this pair were not
    // ignored, its release would count as a click while finger 7 is still down.
    host.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 148, 125, SDL_TOUCH_MOUSEID));
    host.HandleEvent(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 8));  // a second finger does not steal the press
    host.HandleEvent(Finger(SDL_FINGERUP, 0.9f, 0.9f, 8));
    host.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 148, 125, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(clicks, 0);
    // Only the finger that began the press can complete the click.
    host.HandleEvent(Finger(SDL_FINGERUP, 0.33f, 0.156f, 7));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, TheWheelScrollsWhatLiesUnderThePointer) {
    auto* list = doc->Root().Emplace<UI::ScrollView>();
    std::string error;
    list->Style().SetText("position: absolute; left: 0; top: 0; width: 450px; height: 400px", error);
    // Twenty rows of 100 px make 2000 px in a view of 400 px, so there is something to scroll.
    for (int i = 0; i < 20; ++i) {
        auto* row = list->Emplace<UI::Element>();
        row->Style().SetText("height: 100px", error);
    }
    doc->Update();
    // The wheel event below sets no position, so this motion is what places the pointer over the
    // list, at panel (100, 100).
    host.HandleEvent(Mouse(SDL_MOUSEMOTION, 100, 100));
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // In SDL a negative y means the wheel turned towards the user, which moves the list down and
    // its value up from 0.
    e.wheel.y = -1;
    host.HandleEvent(e);
    doc->Update();
    EXPECT_GT(list->VerticalValue(), 0);
}

TEST_F(PointerRouterTest, AFrameDrawsTheWorldThenTheDocumentsThroughTheMainCamera) {
    auto& scene = app.CreateScene("s");
    auto& camera = scene.CreateObject("Camera").AddComponent<Render::Camera>();
    camera.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    Platform::FramePresenter presenter(backend, pictures);
    presenter.Present(app);
    EXPECT_EQ(presenter.LastCamera(), &camera);
    // The test never sets the camera's pixel size, so these values come from presenting the frame.
    EXPECT_EQ(camera.PixelWidth(), 900);
    EXPECT_EQ(camera.PixelHeight(), 1600);
    const auto& lists = backend.FrameLists();
    // Fatal, because the next line reads lists[1]. World and sprite UI each have a list even
    // though the scene holds nothing but a camera.
    ASSERT_EQ(lists.size(), 3u) << "world, the document, the sprite UI";
    EXPECT_GT(lists[1].TriangleCount(), 0u);
}
