/*
 * Collects raw events in a queue and applies them once per frame to the pointer, the wheel and a
 * fixed set of touch slots. BeginFrame clears the per-frame deltas and transitions first, then
 * applies the queued events in order. Readers thus see the final state of the frame along with the
 * transitions that led to it. The first finger down also drives the pointer, so pointer bindings
 * work with touch.
 */
#include "Engine/Input/InputSystem.h"

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputError.h"

namespace Engine::Input {

InputSystem& InputSystem::Current() {
    return Core::Application::Current().Global<InputSystem>();
}

void InputSystem::Queue(const InputEvent& event) {
    // A full queue refuses new events and keeps the old ones; the warning is given once until a
    // frame empties the queue.
    if (queue.size() >= MaxQueuedEvents) {
        if (!droppedWarned) Core::Log::Warning("Input events are piling up unread; dropping the newest");
        droppedWarned = true;
        return;
    }
    queue.push_back(event);
}

void InputSystem::BeginFrame(uint64_t frame) {
    // A second call with the same frame number must not clear what the first one applied.
    if (anyFrame && frame == lastFrame) return;
    anyFrame = true;
    lastFrame = frame;
    // Clearing is idempotent: with no events now or at the last frame, clearing what the last
    // frame cleared leaves it as it is.
    const bool applies = !queue.empty();
    // The frame after the last event is not still, because it has to clear that event's deltas.
    // With events in frame 10 only, frame 11 clears and frame 12 is the first still one.
    still = !applies && !appliedLast;
    appliedLast = applies;
    if (still) return;
    ++changes;

    pointer.delta = {};
    pointer.pressedDelta = {};
    pointer.moved = false;
    pointer.transitions.clear();
    scroll = 0;
    scrolled = false;
    for (Slot& s : slots) {
        s.transitions.clear();
        // A lifted finger keeps its slot for the frame in which it lifted, so readers can see the
        // end; here the slot becomes free.
        if (s.state.phase == TouchPhase::Ended || s.state.phase == TouchPhase::Canceled) {
            s.state = {};
        } else if (s.state.IsInProgress()) {
            s.state.phase = TouchPhase::Stationary;
            s.state.delta = {};
        }
    }

    // Events queued while these are applied (a listener reacting to input) wait for the next frame.
    applying.swap(queue);
    queue.clear();
    droppedWarned = false;
    for (const InputEvent& e : applying) Apply(e);
    applying.clear();
}

void InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::PointerMove:
            MovePointer(e.position);
            break;
        case K::PointerDown:
            // Moved before the press is set, so the jump to the press point does not count as
            // movement while pressed. On release the same order does count the last step.
            MovePointer(e.position);
            SetPointerPressed(true);
            break;
        case K::PointerUp:
            MovePointer(e.position);
            SetPointerPressed(false);
            break;
        case K::Scroll:
            scroll += e.scroll;
            scrolled = true;
            break;
        case K::TouchDown: {
            const int s = FindSlot(e.finger);
            if (s >= 0)
                TouchMove(s, e.position);  // a repeated down of a finger already on the screen
            else
                TouchDown(e.finger, e.position);
            break;
        }
        case K::TouchMove:
            if (const int s = FindSlot(e.finger); s >= 0) TouchMove(s, e.position);
            break;
        case K::TouchUp:
        case K::TouchCancel:
            // A finger without a slot, such as one that came down when all were taken, is ignored.
            if (const int s = FindSlot(e.finger); s >= 0)
                TouchLeave(s, e.position, e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled);
            break;
    }
}

void InputSystem::MovePointer(Core::Vec2 position) {
    const Core::Vec2 step = position - pointer.position;
    if (step.x == 0 && step.y == 0) return;
    pointer.position = position;
    pointer.delta += step;
    if (pointer.pressed) pointer.pressedDelta += step;
    pointer.moved = true;
}

void InputSystem::SetPointerPressed(bool pressed) {
    // Repeated downs or ups are dropped, so the recorded transitions alternate.
    if (pointer.pressed == pressed) return;
    pointer.pressed = pressed;
    pointer.transitions.push_back(pressed ? Press::Down : Press::Up);
}

// Considers only fingers in progress, so an id that comes back after its finger lifted is treated
// as a new touch.
int InputSystem::FindSlot(int64_t finger) const {
    for (int i = 0; i < MaxTouches; ++i)
        if (slots[i].state.IsInProgress() && slots[i].state.touchId == finger) return i;
    return -1;
}

void InputSystem::Note(Slot& slot, TouchPhase phase) {
    // Successive moves collapse into one entry: Began, Moved, Moved, Ended is kept as Began,
    // Moved, Ended.
    if (phase == TouchPhase::Moved && !slot.transitions.empty() && slot.transitions.back() == TouchPhase::Moved) return;
    slot.transitions.push_back(phase);
}

void InputSystem::TouchDown(int64_t finger, Core::Vec2 position) {
    for (int i = 0; i < MaxTouches; ++i) {
        Slot& s = slots[i];
        if (s.state.phase != TouchPhase::None) continue;
        // Counted before the slot is filled, or the new finger would count itself and none would
        // be first.
        const bool first = ActiveTouchCount() == 0;
        s.state = {finger, position, {}, position, TouchPhase::Began};
        Note(s, TouchPhase::Began);
        // Only a finger that lands on an otherwise empty screen takes the pointer. If it lifts
        // while a second one stays, the pointer is released and the second does not inherit it.
        if (first && primary < 0) {
            primary = i;
            MovePointer(position);
            SetPointerPressed(true);
        }
        return;
    }
    // More fingers than slots: the extra ones are not seen.
}

void InputSystem::TouchMove(int slot, Core::Vec2 position) {
    Slot& s = slots[slot];
    const Core::Vec2 step = position - s.state.position;
    if (step.x == 0 && step.y == 0) return;
    s.state.position = position;
    s.state.delta += step;
    // A finger that lands and moves in one frame keeps the phase Began; the move still shows in
    // its delta and transitions.
    if (s.state.phase != TouchPhase::Began) s.state.phase = TouchPhase::Moved;
    Note(s, TouchPhase::Moved);
    if (slot == primary) MovePointer(position);
}

void InputSystem::TouchLeave(int slot, Core::Vec2 position, TouchPhase phase) {
    // Applies the last step first, while the finger still holds the pointer, so that the step
    // counts as pressed movement before the release.
    TouchMove(slot, position);
    Slot& s = slots[slot];
    s.state.phase = phase;
    Note(s, phase);
    if (slot == primary) {
        primary = -1;
        SetPointerPressed(false);
    }
}

// A finger that lifted this frame can still be read; its phase tells that it has ended.
const TouchState& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= MaxTouches || slots[index].state.phase == TouchPhase::None)
        throw InputError("There is no touch " + std::to_string(index) + " on the screen");
    return slots[index].state;
}

bool InputSystem::TryGetTouch(int index, TouchState& out) const {
    if (index < 0 || index >= MaxTouches || slots[index].state.phase == TouchPhase::None) return false;
    out = slots[index].state;
    return true;
}

// The span looks into the slot's own list, so use it within the frame: BeginFrame clears that
// list.
std::span<const TouchPhase> InputSystem::TouchTransitions(int index) const {
    if (index < 0 || index >= MaxTouches) return {};
    return slots[index].transitions;
}

int InputSystem::ActiveTouchCount() const {
    int n = 0;
    for (const Slot& s : slots)
        if (s.state.IsInProgress()) ++n;
    return n;
}

}  // namespace Engine::Input
