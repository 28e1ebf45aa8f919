/*
 * Holds one element's style overrides behind typed setters. The inline setters pair a PropertyId
 * with an enum cast to int, a length, a number or a colour and pass it to a private helper; the
 * helpers and the setters defined elsewhere end in Set. Get, Has and Declarations read the same
 * list back.
 */
#pragma once
// The style values set on one element from code (or by its layout's style attribute). They
// override every sheet rule; clearing one lets the sheets decide again.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/StyleProperty.h"

namespace Engine::UI {

// A forward declaration is enough, as only a reference is held here.
class Element;

class InlineStyle {
public:
    // The owner is kept by reference and must outlive this object.
    explicit InlineStyle(Element& owner) : owner(owner) {}
    // A copy would still refer to the first element and mark that one dirty, so copying is
    // disabled.
    InlineStyle(const InlineStyle&) = delete;
    InlineStyle& operator=(const InlineStyle&) = delete;

    // Adds the declaration, or replaces the value of the entry with the same id and custom name.
    void Set(const StyleDeclaration& declaration);
    // "name: value; ..."; false with a message (and nothing changed) when it does not parse.
    bool SetText(std::string_view css, std::string& error);
    void Clear(PropertyId id);
    void ClearCustom(std::string_view name);
    void ClearAll();
    // Null when the property is not set here. The pointer leads into the list, so do not keep it
    // across a Set or Clear.
    const StyleValue* Get(PropertyId id) const;
    bool Has(PropertyId id) const { return Get(id) != nullptr; }
    // In the order first set; replacing a value keeps its place.
    const std::vector<StyleDeclaration>& Declarations() const { return values; }

    void SetDisplay(Display v) { SetKeyword(PropertyId::Display, static_cast<int>(v)); }
    void SetPosition(Position v) { SetKeyword(PropertyId::Position, static_cast<int>(v)); }
    void SetOverflow(Overflow v) { SetKeyword(PropertyId::Overflow, static_cast<int>(v)); }
    void SetFlexDirection(FlexDirection v) { SetKeyword(PropertyId::FlexDirection, static_cast<int>(v)); }
    void SetPickingMode(PickingMode v) { SetKeyword(PropertyId::PickingMode, static_cast<int>(v)); }
    void SetWhiteSpace(WhiteSpace v) { SetKeyword(PropertyId::WhiteSpace, static_cast<int>(v)); }
    void SetLeft(Length v) { SetLength(PropertyId::Left, v); }
    void SetTop(Length v) { SetLength(PropertyId::Top, v); }
    void SetRight(Length v) { SetLength(PropertyId::Right, v); }
    void SetBottom(Length v) { SetLength(PropertyId::Bottom, v); }
    void SetWidth(Length v) { SetLength(PropertyId::Width, v); }
    void SetHeight(Length v) { SetLength(PropertyId::Height, v); }
    void SetMinWidth(Length v) { SetLength(PropertyId::MinWidth, v); }
    void SetMinHeight(Length v) { SetLength(PropertyId::MinHeight, v); }
    void SetMaxWidth(Length v) { SetLength(PropertyId::MaxWidth, v); }
    void SetMaxHeight(Length v) { SetLength(PropertyId::MaxHeight, v); }
    void SetFlexBasis(Length v) { SetLength(PropertyId::FlexBasis, v); }
    void SetFlexGrow(float v) { SetNumber(PropertyId::FlexGrow, v); }
    void SetFlexShrink(float v) { SetNumber(PropertyId::FlexShrink, v); }
    // Clamped to 0..1 before it is stored: 1.4 becomes 1 and -0.2 becomes 0. Two different values
    // above 1 therefore count as no change.
    void SetOpacity(float v) { SetNumber(PropertyId::Opacity, v < 0 ? 0 : (v > 1 ? 1 : v)); }
    void SetFontSize(float px) { SetNumber(PropertyId::FontSize, px); }
    void SetTextOutlineWidth(float px) { SetNumber(PropertyId::TextOutlineWidth, px); }
    void SetRotate(float degrees) { SetNumber(PropertyId::Rotate, degrees); }
    void SetColor(Core::Color c) { SetColorValue(PropertyId::Color, c); }
    void SetBackgroundColor(Core::Color c) { SetColorValue(PropertyId::BackgroundColor, c); }
    void SetBackgroundTint(Core::Color c) { SetColorValue(PropertyId::BackgroundTint, c); }
    void SetTextOutlineColor(Core::Color c) { SetColorValue(PropertyId::TextOutlineColor, c); }
    void SetBorderColor(Core::Color c);
    void SetBackgroundImage(const Render::Sprite* sprite);
    void SetTranslate(Length x, Length y);
    void SetScale(Core::Vec2 s);

private:
    // Each helper writes only its own part of the value, so the id passed must be a property that
    // is read from that part.
    void SetKeyword(PropertyId id, int keyword);
    void SetLength(PropertyId id, Length v);
    void SetNumber(PropertyId id, float v);
    void SetColorValue(PropertyId id, Core::Color c);
    void Changed(PropertyId id);

    Element& owner;
    // At most one entry for each pair of id and custom name; Set keeps this by searching before it
    // appends.
    std::vector<StyleDeclaration> values;
};

}  // namespace Engine::UI
