/*
 * Drains SDL's event queue, turns window and app events into application state, and hands the raw
 * events to the listeners. HandleEvent runs Translate first, so listeners find focus, background
 * and the backend's size already up to date. The listener list may change during a hand-out:
 * dispatching counts the hand-outs under way, and removed asks the last of them to clean up.
 */
#include "Engine/Platform/WindowHost.h"

#include <SDL.h>

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SdlWindowBackend.h"

namespace Engine::Platform {

WindowHost::WindowHost(Core::Application& app, Render::SdlWindowBackend* window) : app(app), window(window) {}

int WindowHost::PollEvents() {
    int n = 0;
    SDL_Event e;
    // Events queued by a handler while this loop runs are handled and counted in the same call.
    while (SDL_PollEvent(&e)) {
        HandleEvent(e);
        ++n;
    }
    return n;
}

void WindowHost::Translate(const SDL_Event& e) {
    const auto focus = [this](bool f) {
        if (app.HasFocus() != f) app.SetFocus(f);
    };
    const auto background = [this](bool b) {
        if (app.InBackground() != b) app.SetBackground(b);
    };
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    background(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    background(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    // The close button: the game has one window, so closing it is quitting
                    // (SDL's own quit event may follow, and changes nothing then).
                    app.Quit(0);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    if (window) window->OnResized();
                    break;
                default:
                    break;
            }
            break;
        // Both the "will" and the "did" event arrive for one change; the second finds the state
        // already set and does nothing.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background(false);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            app.Quit(0);
            break;
        case SDL_RENDER_DEVICE_RESET:
            Core::Log::Warning("The render device was reset; pictures are drawn again");
            break;
        default:
            break;
    }
}

void WindowHost::HandleEvent(const SDL_Event& e) {
    Translate(e);
    ++dispatching;
    // The count is fixed before the loop, so a listener added meanwhile first hears the next
    // event. Walking by index stays valid when an addition makes the vector reallocate.
    const size_t n = listeners.size();
    for (size_t i = 0; i < n; ++i)
        if (listeners[i]) listeners[i]->OnWindowEvent(e);
    // A listener may call HandleEvent itself. The inner call brings the count from 2 to 1 and
    // leaves the emptied slots; the outer one reaches 0 and erases them, when no loop holds an
    // index into the list.
    if (--dispatching == 0 && removed) {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), nullptr), listeners.end());
        removed = false;
    }
}

void WindowHost::AddListener(IWindowEventListener* listener) {
    // Null and repeated listeners are ignored, so one listener gets an event once. One removed and
    // added again during a hand-out goes to the end, as its old slot is null.
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void WindowHost::RemoveListener(IWindowEventListener* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it == listeners.end()) return;
    if (dispatching > 0) {
        *it = nullptr;  // the loop handing out an event is still walking the list
        removed = true;
    } else {
        listeners.erase(it);
    }
}

}  // namespace Engine::Platform
