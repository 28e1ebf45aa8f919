/*
 * Turns a screen size in pixels into one scale factor: each axis is compared with its reference
 * length, and the match mode decides how the two ratios combine.
 */
#include "Engine/UI/PanelSettings.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Math.h"

namespace Engine::UI {

float PanelSettings::Scale(float pw, float ph) const {
    const float sx = referenceWidth > 0 ? pw / referenceWidth : 1.0f;
    const float sy = referenceHeight > 0 ? ph / referenceHeight : 1.0f;
    switch (matchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // Ratios 2 and 1 with match 0.5 give 1.5.
            return sx + (sy - sx) * Core::Clamp01(match);
        case ScreenMatchMode::Expand:
            return std::max(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::min(sx, sy);
    }
    throw std::out_of_range("unknown screen match mode");
}

}  // namespace Engine::UI
