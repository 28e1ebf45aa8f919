#pragma once
// Connects the SDL window to the application. Each frame, before Application::Step, the main
// loop calls PollEvents; every event then goes through HandleEvent:
//   focus lost / gained                    → Application::SetFocus(false / true)
//   minimised, hidden (and the phone's "entering background")
//                                          → Application::SetBackground(true)
//   restored, shown (and "entered foreground")
//                                          → Application::SetBackground(false)
//   size changed                           → the window backend reads its drawable size again
//   quit, the window's close button        → Application::Quit(0)
// Focus and background calls are made only when the state changes (SDL reports some twice).
// Then every listener gets the raw event. Listeners may come and go while events are handed out.
#include <vector>

#include "Engine/Platform/IWindowEventListener.h"

namespace Engine::Core {
class Application;
}
namespace Engine::Render {
class SdlWindowBackend;
}

namespace Engine::Platform {

class WindowHost {
public:
    explicit WindowHost(Core::Application& app, Render::SdlWindowBackend* window = nullptr);

    // Handles every pending event; returns how many there were.
    int PollEvents();
    void HandleEvent(const SDL_Event& event);

    void AddListener(IWindowEventListener* listener);
    void RemoveListener(IWindowEventListener* listener);

private:
    void Translate(const SDL_Event& event);

    Core::Application& app;
    Render::SdlWindowBackend* window;
    std::vector<IWindowEventListener*> listeners;
    int dispatching = 0;
    bool removed = false;
};

}  // namespace Engine::Platform
