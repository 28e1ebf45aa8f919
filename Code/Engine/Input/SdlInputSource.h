#pragma once
// Pointer, wheel and touch input from the SDL window: attach it to the window host as a
// listener. SDL's mouse positions are window points from the top-left and its touch
// positions 0..1 of the window; both become screen pixels from the bottom-left (y up), the
// camera's screen space, with the drawable size set here. The left mouse button is the
// pointer's press; one wheel notch is 1 (a binding scales it). Touches come as fingers; the
// mouse events SDL makes up from touches, and the touches it makes up from the mouse, are
// dropped, since the input system already lets the first finger drive the pointer. SDL's
// multi-finger gesture events are ignored: a pinch is read from the two touches themselves.
// Keys: + (or =) and - are a wheel notch away from and towards the player, the desktop's zoom
// for a player without a wheel.
#include "Engine/Platform/IWindowEventListener.h"

namespace Engine::Input {

class InputSystem;

class SdlInputSource final : public Platform::IWindowEventListener {
public:
    explicit SdlInputSource(InputSystem& input) : input(input) {}

    // The drawable's size in pixels and how many pixels make a window point (high-DPI).
    void SetScreen(int pixelWidth, int pixelHeight, float pixelsPerPoint = 1);

    void OnWindowEvent(const SDL_Event& event) override;

private:
    InputSystem& input;
    float width = 450;
    float height = 800;
    float scale = 1;
};

}  // namespace Engine::Input
