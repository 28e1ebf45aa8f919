/*
 * Wraps each call's arguments in an InputEvent and hands it to the system's queue, where it waits
 * for the next BeginFrame. Calls take effect in the order made, and a press and release made
 * between two frames land in the same one.
 */
#include "Engine/Input/ScriptedInputSource.h"

#include "Engine/Input/InputSystem.h"

namespace Engine::Input {

using K = InputEvent::Kind;

void ScriptedInputSource::MovePointer(Core::Vec2 p) {
    input.Queue(InputEvent::Pointer(K::PointerMove, p));
}
void ScriptedInputSource::PressPointer(Core::Vec2 p) {
    input.Queue(InputEvent::Pointer(K::PointerDown, p));
}
void ScriptedInputSource::ReleasePointer(Core::Vec2 p) {
    input.Queue(InputEvent::Pointer(K::PointerUp, p));
}
void ScriptedInputSource::Scroll(float notches) {
    input.Queue(InputEvent::Wheel(notches));
}
// Later calls for this touch must pass the same finger number.
void ScriptedInputSource::TouchDown(int64_t finger, Core::Vec2 p) {
    input.Queue(InputEvent::Touch(K::TouchDown, finger, p));
}
void ScriptedInputSource::TouchMove(int64_t finger, Core::Vec2 p) {
    input.Queue(InputEvent::Touch(K::TouchMove, finger, p));
}
void ScriptedInputSource::TouchUp(int64_t finger, Core::Vec2 p) {
    input.Queue(InputEvent::Touch(K::TouchUp, finger, p));
}
void ScriptedInputSource::TouchCancel(int64_t finger, Core::Vec2 p) {
    input.Queue(InputEvent::Touch(K::TouchCancel, finger, p));
}

}  // namespace Engine::Input
