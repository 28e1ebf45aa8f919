/*
 * Ties the window host, the pointer router and the input source together around one shared screen
 * size, kept in last. Events enter through PollEvents or WaitForEvents, and the host passes them
 * to this session, the router and the input source in that order. The session comes first so that
 * a resize has updated last and the input source before the other two see the event.
 */
#include "Engine/Platform/WindowSession.h"

#include <SDL.h>

#include "Engine/Core/Application.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/SdlInputSource.h"
#include "Engine/Platform/PointerRouter.h"
#include "Engine/Platform/WindowHost.h"
#include "Engine/Render/SdlWindowBackend.h"

namespace Engine::Platform {

WindowSession::WindowSession(Core::Application& app, Render::SdlWindowBackend* window, std::function<Screen()> screen)
    : screen(std::move(screen)) {
    host = std::make_unique<WindowHost>(app, window);
    // The router gets functions rather than values, so it reads the size current at the time it
    // asks.
    router = std::make_unique<PointerRouter>(
        app, [this] { return last.pixels; }, [this] { return last.pixelsPerPoint; });
    input = std::make_unique<Input::SdlInputSource>(app.Global<Input::InputSystem>());
    // Needs the input source, which it tells the size, so it comes after that is made.
    UpdateScreen();
    // The UI first: it draws on top, and the world's clicks ask it whether a tap was its own.
    host->AddListener(this);
    host->AddListener(router.get());
    host->AddListener(input.get());
}

// The lambda keeps a reference to the backend, which must therefore outlive the session.
WindowSession::WindowSession(Core::Application& app, Render::SdlWindowBackend& window)
    : WindowSession(app, &window, [&window] {
          return Screen{{window.Width(), window.Height()}, window.PixelScale()};
      }) {}

WindowSession::~WindowSession() {
    host->RemoveListener(input.get());
    host->RemoveListener(router.get());
    host->RemoveListener(this);
}

void WindowSession::OnWindowEvent(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
        UpdateScreen();
}

void WindowSession::UpdateScreen() {
    last = screen();
    input->SetScreen(last.pixels.x, last.pixels.y, last.pixelsPerPoint);
}

int WindowSession::PollEvents() {
    return host->PollEvents();
}

int WindowSession::WaitForEvents(int timeoutMs) {
    SDL_Event e;
    // The wait takes the event off the queue, so it is handled here and counted as the 1 below;
    // PollEvents would not see it again.
    if (!SDL_WaitEventTimeout(&e, timeoutMs)) return 0;
    host->HandleEvent(e);
    return 1 + host->PollEvents();
}

}  // namespace Engine::Platform
