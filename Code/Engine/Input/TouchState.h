#pragma once
// One finger on the screen as the input system last saw it.
#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine::Input {

// Began: it came down this frame; Moved: it moved this frame; Stationary: held still this
// frame; Ended / Canceled: it left this frame (still readable until the next frame); None: no
// finger in the slot.
enum class TouchPhase : int32_t { None, Began, Moved, Stationary, Ended, Canceled };

struct TouchState {
    int64_t touchId = 0;         // the finger, as the source names it
    Core::Vec2 position{};       // screen pixels from the bottom-left, y up
    Core::Vec2 delta{};          // moved since the last frame
    Core::Vec2 startPosition{};  // where it came down
    TouchPhase phase = TouchPhase::None;

    bool IsInProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
    bool operator==(const TouchState&) const = default;
};

}  // namespace Engine::Input
