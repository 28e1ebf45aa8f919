#pragma once
// How a canvas turns its reference resolution (rx, ry) into a scale for a screen of pw × ph
// pixels, with sx = pw / rx and sy = ph / ry (the same rule as the UI documents):
//   ConstantPixelSize      the canvas's own scaleFactor
//   MatchWidthOrHeight     sx + (sy − sx) × match: 0 follows the width, 1 the height
//   Expand                 max(sx, sy)
//   Shrink                 min(sx, sy)
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Engine::UI::SpriteUI {

enum class CanvasScaleMode : int32_t { ConstantPixelSize, MatchWidthOrHeight, Expand, Shrink };

}  // namespace Engine::UI::SpriteUI

ACADEMY_ENUM_NAMES(Engine::UI::SpriteUI::CanvasScaleMode,
                   {Engine::UI::SpriteUI::CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                   {Engine::UI::SpriteUI::CanvasScaleMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                   {Engine::UI::SpriteUI::CanvasScaleMode::Expand, "Expand"},
                   {Engine::UI::SpriteUI::CanvasScaleMode::Shrink, "Shrink"});
