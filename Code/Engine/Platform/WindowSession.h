#pragma once
// The window's side of the main loop: SDL's events go through the window host (focus,
// background, resize, quit) to its listeners, the UI's pointer router and the game's input
// source (pointer, wheel, touch and keys into the input system), so a drag pans, the wheel
// and a pinch zoom, and a tap reaches the UI or the world. Both listeners learn the drawable's
// size from `screen`, asked at the start and after every size change (the window backend's
// own; tests give theirs).
//
// In the background (minimised or hidden) the loop draws nothing and steps nothing:
// WaitForEvents sleeps in SDL's event wait until an event comes or the timeout passes, so
// the process uses next to no processor time, and the event that brings the window back
// (restored, shown) returns the application from the background as a phone's return does.
#include <functional>
#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Platform/IWindowEventListener.h"

namespace Engine::Core {
class Application;
}
namespace Engine::Input {
class SdlInputSource;
}
namespace Engine::Render {
class SdlWindowBackend;
}

namespace Engine::Platform {

class PointerRouter;
class WindowHost;

class WindowSession final : private IWindowEventListener {
public:
    struct Screen {
        Core::Vec2Int pixels{450, 800};
        float pixelsPerPoint = 1;  // drawable pixels per window point (high-DPI)
    };
    // window may be null (tests): size changes then have no backend to tell.
    WindowSession(Core::Application& app, Render::SdlWindowBackend* window, std::function<Screen()> screen);
    // The backend's drawable size and scale.
    WindowSession(Core::Application& app, Render::SdlWindowBackend& window);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Handles every pending event; how many there were.
    int PollEvents();
    // Waits at most timeoutMs for an event, then handles it and every other pending one; how
    // many there were (0 after a timeout).
    int WaitForEvents(int timeoutMs);

    WindowHost& Host() { return *host; }
    PointerRouter& Router() { return *router; }

private:
    // Reads the drawable's size: at the start, and after each size change (the host has told
    // the backend by then), so later events of the same poll land right.
    void OnWindowEvent(const SDL_Event& event) override;
    void UpdateScreen();

    std::function<Screen()> screen;
    Screen last{};
    std::unique_ptr<WindowHost> host;
    std::unique_ptr<PointerRouter> router;
    std::unique_ptr<Input::SdlInputSource> input;
};

}  // namespace Engine::Platform
