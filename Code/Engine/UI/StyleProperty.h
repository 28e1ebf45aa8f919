#pragma once
// Style properties by id, their parsed values, and the parsing of one "name: value" pair, shared
// by the style sheets and the inline styles. Shorthands (margin, padding, border-width,
// border-color, border-radius, flex) expand into their sides when parsed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/ComputedStyle.h"

namespace Engine::UI {

enum class PropertyId : uint8_t {
    Display,
    Position,
    Left,
    Top,
    Right,
    Bottom,
    Width,
    Height,
    MinWidth,
    MinHeight,
    MaxWidth,
    MaxHeight,
    MarginTop,
    MarginRight,
    MarginBottom,
    MarginLeft,
    PaddingTop,
    PaddingRight,
    PaddingBottom,
    PaddingLeft,
    BorderTopWidth,
    BorderRightWidth,
    BorderBottomWidth,
    BorderLeftWidth,
    BorderTopColor,
    BorderRightColor,
    BorderBottomColor,
    BorderLeftColor,
    BorderTopLeftRadius,
    BorderTopRightRadius,
    BorderBottomRightRadius,
    BorderBottomLeftRadius,
    Overflow,
    FlexDirection,
    FlexWrap,
    JustifyContent,
    AlignItems,
    AlignSelf,
    AlignContent,
    FlexGrow,
    FlexShrink,
    FlexBasis,
    BackgroundColor,
    BackgroundImage,
    BackgroundTint,
    BackgroundScaleMode,
    Opacity,
    Translate,
    Scale,
    Rotate,
    PickingMode,
    Color,
    FontSize,
    FontFamily,
    FontWeight,
    TextOutlineColor,
    TextOutlineWidth,
    WhiteSpace,
    TextAlign,
    VerticalAlign,
    Custom,
    Count
};

struct StyleValue {
    Length length, length2;  // lengths; translate uses both
    float number = 0, number2 = 0;
    Core::Color color;
    int keyword = 0;  // the enum value of keyword properties
    const Render::Sprite* sprite = nullptr;
    std::string text;  // font path, custom property text
    bool operator==(const StyleValue&) const = default;
};

struct StyleDeclaration {
    PropertyId id = PropertyId::Custom;
    std::string customName;  // "--name" for custom properties
    StyleValue value;
};

class StyleProperty {
public:
    // Parses one declaration; false with a message when the name or value is not understood.
    static bool Parse(std::string_view name, std::string_view value, std::vector<StyleDeclaration>& out,
                      std::string& error);
    // Parses "a: b; c: d" (an inline style attribute).
    static bool ParseList(std::string_view text, std::vector<StyleDeclaration>& out, std::string& error);
    static void Apply(ComputedStyle& style, const StyleDeclaration& declaration);
    static std::string_view Name(PropertyId id);

    // Value parsers, also used by custom elements reading custom properties.
    static bool ParseColor(std::string_view text, Core::Color& out);
    static bool ParseLength(std::string_view text, Length& out);
    static bool ParseNumber(std::string_view text, float& out);
};

}  // namespace Engine::UI
