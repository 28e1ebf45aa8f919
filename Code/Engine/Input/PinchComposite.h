#pragma once
// A float from two fingers: how much closer they came this frame. In a frame in which both
// fingers moved, (their distance a frame ago) − (their distance now), where a finger's place a
// frame ago is its position less its delta; times NegativeValue when that is negative (the
// fingers spread), else PositiveValue. Not clamped or scaled; 0 unless both fingers are in
// the moved phase. Its magnitude is always 1, so an action bound to it counts as actuated
// while both fingers are on the screen.
#include <cstdint>

namespace Engine::Input {

class InputSystem;

class PinchComposite {
public:
    int32_t FirstTouch = 0;
    int32_t SecondTouch = 1;
    float NegativeValue = 1;
    float PositiveValue = 1;

    float ReadValue(const InputSystem& input) const;
    float EvaluateMagnitude() const { return 1; }
};

}  // namespace Engine::Input
