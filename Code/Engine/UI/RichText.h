#pragma once
// The rich-text tags of labels: <color=#RRGGBB[AA]> or <color=name> … </color>,
// <gradient="Name"> (or <gradient=Name>) … </gradient>, <sprite name="Name"> (or
// <sprite="Name">), <b> … </b> and <size=N> (pixels, or N% of the element's size) … </size>.
// Tags nest; anything that is not a known tag is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine::UI {

struct RichRun {
    std::string text;    // empty for a sprite
    std::string sprite;  // the registered name of an inline picture
    bool hasColor = false;
    Core::Color color;
    std::string gradient;
    bool bold = false;
    float size = 0;  // pixels; 0: the element's size
    bool operator==(const RichRun&) const = default;
};

class RichText {
public:
    // baseSize resolves percentage sizes.
    static void Parse(std::string_view text, std::vector<RichRun>& out, float baseSize = 16);
    // The text without its tags (sprites dropped).
    static std::string PlainText(std::string_view text);
};

}  // namespace Engine::UI
