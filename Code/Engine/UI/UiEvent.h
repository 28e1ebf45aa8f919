#pragma once
// Events delivered to elements. Pointer and click events travel from the root down to the
// target (trickle-down), then from the target back up (bubble); enter, leave and geometry
// events are delivered to their target only.
#include <cstdint>
#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/UI/Geometry.h"

namespace Engine::UI {

class Element;

enum class EventType : uint8_t {
    PointerDown,
    PointerUp,
    PointerMove,
    PointerEnter,
    PointerLeave,
    Click,
    Submit,
    Wheel,
    GeometryChanged,
    Count
};

// Where a callback listens: on the way down, or at the target and on the way up.
enum class Phase : uint8_t { TrickleDown, Bubble };

enum class EventPhase : uint8_t { None, TrickleDown, AtTarget, BubbleUp };

struct UiEvent {
    EventType type = EventType::Click;
    Element* target = nullptr;
    Element* currentTarget = nullptr;
    EventPhase phase = EventPhase::None;
    Core::Vec2 position;       // panel units
    Core::Vec2 localPosition;  // in the current target's own box
    int pointerId = 0;
    int button = 0;
    float wheelDelta = 0;    // Wheel: positive scrolls content up (towards its end)
    bool synthetic = false;  // sent from code (SendClick), not by a pointer
    Rect oldRect, newRect;   // GeometryChanged

    void StopPropagation() { stopped = true; }
    void StopImmediatePropagation() { stopped = stoppedNow = true; }
    bool IsPropagationStopped() const { return stopped; }
    bool IsImmediatePropagationStopped() const { return stoppedNow; }

private:
    bool stopped = false, stoppedNow = false;
};

using EventCallback = std::function<void(UiEvent&)>;
using CallbackId = uint32_t;

}  // namespace Engine::UI
