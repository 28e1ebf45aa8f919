#pragma once
// One raw pointer, wheel or touch happening, in screen pixels from the bottom-left (y up).
// Sources (SDL, scripted) queue these; the input system applies them at the start of a frame.
#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine::Input {

struct InputEvent {
    enum class Kind : uint8_t {
        PointerMove,
        PointerDown,
        PointerUp,
        Scroll,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel
    };

    Kind kind = Kind::PointerMove;
    Core::Vec2 position{};
    float scroll = 0;    // wheel notches, positive away from the player
    int64_t finger = 0;  // touches only

    static InputEvent Pointer(Kind kind, Core::Vec2 position) { return {kind, position, 0, 0}; }
    static InputEvent Wheel(float notches) { return {Kind::Scroll, {}, notches, 0}; }
    static InputEvent Touch(Kind kind, int64_t finger, Core::Vec2 position) { return {kind, position, 0, finger}; }
};

}  // namespace Engine::Input
