#pragma once
// The style values of one element after the sheets, inheritance and inline values are applied.
// Lengths keep their unit; the layout resolves percentages against the parent.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine::Render {
class Sprite;
}

namespace Engine::UI {

enum class LengthUnit : uint8_t { Auto, Pixel, Percent, None };

struct Length {
    float value = 0;
    LengthUnit unit = LengthUnit::Auto;

    static constexpr Length Px(float v) { return {v, LengthUnit::Pixel}; }
    static constexpr Length Percent(float v) { return {v, LengthUnit::Percent}; }
    static constexpr Length Auto() { return {0, LengthUnit::Auto}; }
    static constexpr Length None() { return {0, LengthUnit::None}; }
    bool IsAuto() const { return unit == LengthUnit::Auto; }
    bool IsDefinite() const { return unit == LengthUnit::Pixel || unit == LengthUnit::Percent; }
    // Pixels, a share of `reference`, or NaN when auto/none or the reference is unknown.
    float Resolve(float reference) const {
        if (unit == LengthUnit::Pixel) return value;
        if (unit == LengthUnit::Percent && !std::isnan(reference)) return value * reference / 100.0f;
        return std::numeric_limits<float>::quiet_NaN();
    }
    bool operator==(const Length&) const = default;
};

enum class Display : uint8_t { Flex, None };
enum class Position : uint8_t { Relative, Absolute };
enum class FlexDirection : uint8_t { Column, ColumnReverse, Row, RowReverse };
enum class FlexWrap : uint8_t { NoWrap, Wrap };
enum class Justify : uint8_t { FlexStart, FlexEnd, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class Align : uint8_t { Auto, FlexStart, FlexEnd, Center, Stretch };
enum class PickingMode : uint8_t { Position, Ignore };
enum class WhiteSpace : uint8_t { Normal, NoWrap };
enum class TextAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };
enum class Overflow : uint8_t { Visible, Hidden };
enum class ScaleMode : uint8_t { StretchToFill, ScaleToFit, ScaleAndCrop };
enum class FontWeight : uint8_t { Normal, Bold };

// Sides in CSS order.
enum Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };
// Corners in CSS order.
enum Corner { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };

struct ComputedStyle {
    // Box and position.
    Display display = Display::Flex;
    Position position = Position::Relative;
    Length left, top, right, bottom;
    Length width, height;
    Length minWidth, minHeight;
    Length maxWidth = Length::None(), maxHeight = Length::None();
    Length margin[4] = {Length::Px(0), Length::Px(0), Length::Px(0), Length::Px(0)};
    Length padding[4] = {Length::Px(0), Length::Px(0), Length::Px(0), Length::Px(0)};
    float borderWidth[4] = {0, 0, 0, 0};
    Core::Color borderColor[4] = {Core::Color::Clear(), Core::Color::Clear(), Core::Color::Clear(),
                                  Core::Color::Clear()};
    Length borderRadius[4] = {Length::Px(0), Length::Px(0), Length::Px(0), Length::Px(0)};
    Overflow overflow = Overflow::Visible;

    // Flex.
    FlexDirection flexDirection = FlexDirection::Column;
    FlexWrap flexWrap = FlexWrap::NoWrap;
    Justify justifyContent = Justify::FlexStart;
    Align alignItems = Align::Stretch;
    Align alignSelf = Align::Auto;
    Align alignContent = Align::FlexStart;
    float flexGrow = 0;
    float flexShrink = 1;
    Length flexBasis;

    // Look.
    Core::Color backgroundColor = Core::Color::Clear();
    const Render::Sprite* backgroundImage = nullptr;
    Core::Color backgroundTint = Core::Color::White();
    ScaleMode backgroundScaleMode = ScaleMode::StretchToFill;
    float opacity = 1;
    Length translateX = Length::Px(0), translateY = Length::Px(0);
    Core::Vec2 scale{1, 1};
    float rotate = 0;  // degrees, clockwise on screen
    PickingMode pickingMode = PickingMode::Position;

    // Text (inherited).
    Core::Color color = Core::Color::Black();
    float fontSize = 16;
    std::string fontFamily;  // a font file below Data; empty: the context's default font
    FontWeight fontWeight = FontWeight::Normal;
    Core::Color textOutlineColor = Core::Color::Clear();
    float textOutlineWidth = 0;
    WhiteSpace whiteSpace = WhiteSpace::Normal;
    TextAlign textAlign = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    // Custom properties ("--name"), inherited; raw text of the value, sorted by name.
    std::vector<std::pair<std::string, std::string>> customProperties;

    bool operator==(const ComputedStyle&) const = default;

    const std::string* Custom(std::string_view name) const;
    void SetCustom(const std::string& name, const std::string& value);
    // Copies the inherited values of a parent.
    void InheritFrom(const ComputedStyle& parent);
};

}  // namespace Engine::UI
