/*
 * Interpolates between two amounts frame by frame and writes each step into the label, which may
 * be null.
 */
#include "Game/Core.UI/Utils/UiDocumentUtils.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/UI/TextElement.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Core::UI::Utils {

using Game::Core::Utils::StringUtils;

Engine::Core::Routine UiDocumentUtils::LerpRoutine(Engine::UI::TextElement* label, uint64_t startValue,
                                                   uint64_t endValue, float duration) {
    // In single precision, as a float difference, so counting down works as well as up.
    const float start = static_cast<float>(startValue);
    const float end = static_cast<float>(endValue);
    float value = start;
    float t = 0;
    if (label) label->SetText({});
    while (std::fabs(end - value) > 0.05f && t < 1) {
        const float dt = Engine::Core::Application::Current().GetTime().deltaTime;
        // A duration of 0 or less reaches the end in the first step. From 100 to 200 over 2
        // seconds, a first frame of 0.5 s gives t = 0.25 and shows 125.
        t += duration > 0 ? dt / duration : 1.0f;
        value = start + (end - start) * std::min(t, 1.0f);
        if (label) label->SetText(StringUtils::FormatCurrency(value, "N2"));
        co_await Engine::Core::NextFrame{};
    }
    // Written from the integer, since a float cannot hold every whole number above 16,777,216.
    if (label) label->SetText(StringUtils::FormatCurrency(endValue, "N2"));
}

}  // namespace Game::Core::UI::Utils
