#pragma once
// A player's tap in a test, taking the path a tap on the window takes: a left-button press and
// release handed to a window session without a window, whose pointer router gives them to the
// sprite UI or the UI documents at once and whose input source queues them for the game's input
// (the "click" action, the world clicks and their veto). So a test proves a button reacts to a
// tap at its place on the screen, not merely to a call of its handler, and a tap on an empty part
// of the screen reaches the world.
//
// The screen is the UI documents' screen (UiSystem's size) unless one is given; the sprite-UI
// canvas of a tapped object is told that size first. Positions are screen pixels from the
// top-left (the window's), rounded to whole pixels as a mouse gives them.
//
// A tap presses, steps one frame, releases and steps `framesAfter` frames (2 by default: the
// world's click lands the frame after the frame that sees the release).
#include <SDL.h>

#include <cmath>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/PointerRouter.h"
#include "Engine/Platform/WindowHost.h"
#include "Engine/Platform/WindowSession.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/Element.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"

namespace TestSupport {

class PlayerTap {
public:
    explicit PlayerTap(Engine::Core::Application& app) : PlayerTap(app, UiScreen(app)) {}
    PlayerTap(Engine::Core::Application& app, Engine::Core::Vec2Int screen)
        : app(app),
          screen(screen),
          session(std::make_unique<Engine::Platform::WindowSession>(app, nullptr, [this] {
              return Engine::Platform::WindowSession::Screen{this->screen, 1.0f};
          })) {}

    Engine::Core::Vec2Int Screen() const { return screen; }
    // Whether the UI (sprite UI or a document) took the last tap's press.
    bool TakenByUi() const { return session->Router().LastPressTaken(); }

    // At a screen point, pixels from the top-left.
    void AtPixel(Engine::Core::Vec2 topLeft, int framesAfter = 2) {
        const int x = static_cast<int>(std::lround(topLeft.x));
        const int y = static_cast<int>(std::lround(topLeft.y));
        Send(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        app.StepFrames(1);
        Send(MouseButton(SDL_MOUSEBUTTONUP, x, y));
        if (framesAfter > 0) app.StepFrames(framesAfter);
    }

    // At the centre of a document element, as laid out now (its document is updated first).
    void AtElement(const Engine::UI::Element& element, int framesAfter = 2) { AtPixel(CentreOf(element), framesAfter); }

    // At the centre of a sprite-UI object's rectangle.
    void AtSpriteObject(const Engine::Core::SceneObject& object, int framesAfter = 2) {
        AtPixel(CentreOf(object), framesAfter);
    }

    // At the screen point a camera shows a world point at (the camera's pixel size is the screen's).
    void AtWorld(const Engine::Render::Camera& camera, Engine::Core::Vec3 world, int framesAfter = 2) {
        AtPixel(CentreOf(camera, world), framesAfter);
    }

    Engine::Core::Vec2 CentreOf(const Engine::UI::Element& element) const {
        Engine::UI::Document* d = element.GetDocument();
        if (!d) return {-1, -1};
        d->Update();
        return d->PanelToScreen(element.WorldBound().Center());
    }
    Engine::Core::Vec2 CentreOf(const Engine::Core::SceneObject& object) const {
        auto* rect = object.GetComponent<Engine::UI::RectTransform>();
        if (!rect) return {-1, -1};
        Engine::UI::SpriteUI::Canvas* canvas = rect->GetCanvas();
        if (!canvas) return {-1, -1};
        canvas->SetScreenSize(screen.x, screen.y);
        Engine::Core::Vec2 corners[4];
        rect->GetCanvasCorners(corners);
        const Engine::Core::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        const Engine::Core::Vec2 bottomLeft = canvas->CanvasToScreen(centre);
        return {bottomLeft.x, static_cast<float>(screen.y) - bottomLeft.y};
    }
    Engine::Core::Vec2 CentreOf(const Engine::Render::Camera& camera, Engine::Core::Vec3 world) const {
        const Engine::Core::Vec3 p = camera.WorldToScreenPoint(world);
        return {p.x, static_cast<float>(screen.y) - p.y};
    }

private:
    static Engine::Core::Vec2Int UiScreen(Engine::Core::Application& app) {
        auto& ui = app.Global<Engine::UI::UiRuntime>();
        if (!ui.IsConfigured()) return {1080, 1920};
        return {ui.System().ScreenWidth(), ui.System().ScreenHeight()};
    }
    static SDL_Event MouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    void Send(const SDL_Event& e) { session->Host().HandleEvent(e); }

    Engine::Core::Application& app;
    Engine::Core::Vec2Int screen;
    std::unique_ptr<Engine::Platform::WindowSession> session;
};

}  // namespace TestSupport
