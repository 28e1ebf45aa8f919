#pragma once
// The kinds and phases of input actions.
//
//   Button       started and performed when pressed, canceled when released
//   Value        started and performed when its value leaves rest, performed on every later
//                change, canceled when it comes back to rest
//   PassThrough  performed on every change, never started or canceled
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Engine::Input {

enum class InputActionType : int32_t { Button, Value, PassThrough };

// What an action's value is: Button and Axis are floats (a button reads 1 while pressed).
enum class InputValueType : int32_t { Button, Axis, Vector2, Touch };

// Waiting: enabled and at rest; Started and Performed: in progress; Canceled is only ever seen
// by the canceled callbacks (the action is Waiting again right after).
enum class InputActionPhase : int32_t { Disabled, Waiting, Started, Performed, Canceled };

const char* PhaseName(InputActionPhase phase);

}  // namespace Engine::Input

ACADEMY_ENUM_NAMES(Engine::Input::InputActionType, {Engine::Input::InputActionType::Button, "Button"},
                   {Engine::Input::InputActionType::Value, "Value"},
                   {Engine::Input::InputActionType::PassThrough, "PassThrough"});
ACADEMY_ENUM_NAMES(Engine::Input::InputValueType, {Engine::Input::InputValueType::Button, "Button"},
                   {Engine::Input::InputValueType::Axis, "Axis"}, {Engine::Input::InputValueType::Vector2, "Vector2"},
                   {Engine::Input::InputValueType::Touch, "Touch"});
