#pragma once
// How a document's panel units map to screen pixels. With reference resolution (rx, ry) and a
// screen of (pw, ph) pixels, sx = pw / rx and sy = ph / ry; the scale is
//   match width or height: sx + (sy - sx) * clamp01(match)   (linear)
//   expand: max(sx, sy)      shrink: min(sx, sy)
#include <cstdint>

namespace Engine::UI {

enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

struct PanelSettings {
    float referenceWidth = 1080;
    float referenceHeight = 1920;
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0;
    int sortOrder = 0;  // higher draws later, on top, and is asked first for input

    // Throws std::out_of_range for a mode outside the three.
    float Scale(float pixelWidth, float pixelHeight) const;
};

}  // namespace Engine::UI
