#pragma once
// The count-up of a number shown in a text element, one step per frame of game time (so it
// halts at time scale 0): from the start value towards the end value over `duration` seconds,
// each step showing the value in the money format with "N2" (whole numbers below 100,000,
// suffixed ones above), and the exact end value at the end. The caller runs the routine on a
// component of its own.
#include <cstdint>

#include "Engine/Core/Routine.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Core::UI::Utils {

class UiDocumentUtils {
public:
    UiDocumentUtils() = delete;
    static Engine::Core::Routine LerpRoutine(Engine::UI::TextElement* label, uint64_t startValue, uint64_t endValue,
                                             float duration);
};

}  // namespace Game::Core::UI::Utils
