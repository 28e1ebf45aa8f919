#pragma once
// Input from code, for tests and replays: each call queues one raw event, as the SDL source
// would from the window. Positions are screen pixels from the bottom-left, y up.
#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine::Input {

class InputSystem;

class ScriptedInputSource {
public:
    explicit ScriptedInputSource(InputSystem& input) : input(input) {}

    void MovePointer(Core::Vec2 position);
    void PressPointer(Core::Vec2 position);
    void ReleasePointer(Core::Vec2 position);
    void Scroll(float notches);
    void TouchDown(int64_t finger, Core::Vec2 position);
    void TouchMove(int64_t finger, Core::Vec2 position);
    void TouchUp(int64_t finger, Core::Vec2 position);
    void TouchCancel(int64_t finger, Core::Vec2 position);

private:
    InputSystem& input;
};

}  // namespace Engine::Input
