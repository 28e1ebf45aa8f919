#pragma once
// Receives every SDL event the window host polls, unchanged, after the host has acted on it:
// mouse buttons and motion, the wheel, touches and pinches, keys and text, window events. The
// pointer input and the UI attach here and pick what they need.
union SDL_Event;

namespace Engine::Platform {

class IWindowEventListener {
public:
    virtual ~IWindowEventListener() = default;
    virtual void OnWindowEvent(const SDL_Event& event) = 0;
};

}  // namespace Engine::Platform
