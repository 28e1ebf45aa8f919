/*
 * Defines the nine alignments and pairs each with the name it has as text. Text::Draw gets the
 * column from the value modulo 3 and the row from the value divided by 3, so the order carries
 * meaning.
 */
#pragma once
// Where a text sits in its rectangle.
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Engine::UI::SpriteUI {

// Row by row from the top, left to right within a row: LowerCenter is 7, which is row 2, column 1.
enum class TextAlign : int32_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace Engine::UI::SpriteUI

ACADEMY_ENUM_NAMES(Engine::UI::SpriteUI::TextAlign, {Engine::UI::SpriteUI::TextAlign::UpperLeft, "UpperLeft"},
                   {Engine::UI::SpriteUI::TextAlign::UpperCenter, "UpperCenter"},
                   {Engine::UI::SpriteUI::TextAlign::UpperRight, "UpperRight"},
                   {Engine::UI::SpriteUI::TextAlign::MiddleLeft, "MiddleLeft"},
                   {Engine::UI::SpriteUI::TextAlign::MiddleCenter, "MiddleCenter"},
                   {Engine::UI::SpriteUI::TextAlign::MiddleRight, "MiddleRight"},
                   {Engine::UI::SpriteUI::TextAlign::LowerLeft, "LowerLeft"},
                   {Engine::UI::SpriteUI::TextAlign::LowerCenter, "LowerCenter"},
                   {Engine::UI::SpriteUI::TextAlign::LowerRight, "LowerRight"});
