/*
 * Compares two fingers' distance now and a frame ago: at x 100 and 300 with deltas +10 and -10,
 * they were 220 apart and are 200 now, giving 20 times PositiveValue.
 */
#include "Engine/Input/PinchComposite.h"

#include "Engine/Input/InputSystem.h"

namespace Engine::Input {

float PinchComposite::ReadValue(const InputSystem& input) const {
    TouchState a, b;
    if (!input.TryGetTouch(FirstTouch, a) || !input.TryGetTouch(SecondTouch, b)) return 0;
    if (a.phase != TouchPhase::Moved || b.phase != TouchPhase::Moved) return 0;
    const float previous = ((a.position - a.delta) - (b.position - b.delta)).Length();
    const float current = (a.position - b.position).Length();
    const float change = previous - current;
    return change < 0 ? change * NegativeValue : change * PositiveValue;
}

}  // namespace Engine::Input
