#pragma once
// The pointer, the wheel and the touch screen of one application
// (Application::Global<InputSystem>()). Sources queue raw events at any time; BeginFrame, once
// per frame (the scene's PlayerInput calls it), clears what belongs to the previous frame and
// applies the queued events in order. Actions then read what happened in this frame: the
// positions, the deltas summed over the frame, and the presses and releases in their order, so
// a tap that comes down and lifts within one frame is still a press and a release.
//
// The pointer is the mouse, or the primary touch: the finger that came down while no other was
// on the screen, until it lifts (a second finger never moves the pointer).
// Touches take the lowest free slot when they come down and keep it until the frame after they
// lift; slots 0 and 1 are the first and second finger of a pinch.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/TouchState.h"

namespace Engine::Input {

class InputSystem {
public:
    static constexpr int MaxTouches = 10;
    // Events beyond this between two frames are dropped (nothing reads input while no scene
    // with a PlayerInput runs, and the queue must not grow without end meanwhile).
    static constexpr size_t MaxQueuedEvents = 4096;

    // The system of Application::Current().
    static InputSystem& Current();

    void Queue(const InputEvent& event);
    size_t QueuedEvents() const { return queue.size(); }

    // Starts frame `frame`: later calls with the same number do nothing, so several readers
    // may call it.
    void BeginFrame(uint64_t frame);
    // Neither this frame nor the last began with events: everything reads as it did on the
    // last frame, and nothing of it belongs to a frame (no delta, scroll, press, release or
    // touch change), so reading it again finds nothing new.
    bool Still() const { return still; }
    // Counts the frames that were not still: equal counts on two still frames mean the same input.
    uint64_t Changes() const { return changes; }

    Core::Vec2 PointerPosition() const { return pointer.position; }
    // Moved this frame.
    Core::Vec2 PointerDelta() const { return pointer.delta; }
    // Moved this frame while pressed (a drag's share of the movement).
    Core::Vec2 PointerPressedDelta() const { return pointer.pressedDelta; }
    bool PointerPositionChanged() const { return pointer.moved; }
    bool PointerPressed() const { return pointer.pressed; }
    enum class Press : uint8_t { Down, Up };
    // The pointer's presses and releases of this frame, in order.
    std::span<const Press> PointerTransitions() const { return pointer.transitions; }
    // Wheel notches of this frame.
    float Scroll() const { return scroll; }
    bool ScrollChanged() const { return scrolled; }

    // The finger in slot `index`; throws InputError when there is none.
    const TouchState& GetTouch(int index) const;
    bool TryGetTouch(int index, TouchState& out) const;
    // What touch slot `index` went through this frame, in order: Began, Moved, Ended, Canceled
    // (a run of moves counts once).
    std::span<const TouchPhase> TouchTransitions(int index) const;
    int ActiveTouchCount() const;

private:
    struct Pointer {
        Core::Vec2 position{};
        Core::Vec2 delta{};
        Core::Vec2 pressedDelta{};
        bool pressed = false;
        bool moved = false;
        std::vector<Press> transitions;
    };
    struct Slot {
        TouchState state;
        std::vector<TouchPhase> transitions;
    };

    void Apply(const InputEvent& e);
    void MovePointer(Core::Vec2 position);
    void SetPointerPressed(bool pressed);
    int FindSlot(int64_t finger) const;
    void TouchDown(int64_t finger, Core::Vec2 position);
    void TouchMove(int slot, Core::Vec2 position);
    void TouchLeave(int slot, Core::Vec2 position, TouchPhase phase);
    static void Note(Slot& slot, TouchPhase phase);

    std::vector<InputEvent> queue;
    std::vector<InputEvent> applying;
    bool droppedWarned = false;
    uint64_t lastFrame = 0;
    bool anyFrame = false;
    bool still = false;
    bool appliedLast = false;  // the last frame that began applied events
    uint64_t changes = 0;
    Pointer pointer;
    float scroll = 0;
    bool scrolled = false;
    std::array<Slot, MaxTouches> slots;
    int primary = -1;  // the slot driving the pointer
};

}  // namespace Engine::Input
