/*
 * Stores an element's own declarations in a flat list and marks the owner's style dirty when the
 * list changes. The typed setters fill the one part of a value that their property uses and hand
 * it to Set, which alone adds or replaces entries; the Clear methods remove them.
 */
#include "Engine/UI/InlineStyle.h"

#include <algorithm>

#include "Engine/UI/Element.h"

namespace Engine::UI {

void InlineStyle::Set(const StyleDeclaration& d) {
    for (auto& v : values) {
        // Custom properties share one id, so the name must match too; otherwise setting a second
        // custom property would overwrite the first.
        if (v.id == d.id && v.customName == d.customName) {
            // An equal value leaves before Changed, so code may set the same style every frame
            // without dirtying the element.
            if (v.value == d.value) return;
            v.value = d.value;
            Changed(d.id);
            return;
        }
    }
    values.push_back(d);
    Changed(d.id);
}

bool InlineStyle::SetText(std::string_view css, std::string& error) {
    std::vector<StyleDeclaration> parsed;
    if (!StyleProperty::ParseList(css, parsed, error)) return false;
    // Applied only once the whole text has parsed. If the list holds a property twice, the later
    // entry replaces the earlier.
    for (const auto& d : parsed) Set(d);
    return true;
}

// Given PropertyId::Custom this removes every custom property; ClearCustom removes a single one by
// name.
void InlineStyle::Clear(PropertyId id) {
    auto it = std::remove_if(values.begin(), values.end(), [&](const auto& v) { return v.id == id; });
    // Nothing matched, so the style is not marked dirty.
    if (it == values.end()) return;
    values.erase(it, values.end());
    Changed(id);
}

void InlineStyle::ClearCustom(std::string_view name) {
    auto it = std::remove_if(values.begin(), values.end(),
                             [&](const auto& v) { return v.id == PropertyId::Custom && v.customName == name; });
    if (it == values.end()) return;
    values.erase(it, values.end());
    Changed(PropertyId::Custom);
}

void InlineStyle::ClearAll() {
    if (values.empty()) return;
    values.clear();
    // Count stands here for no single property, since the whole list went.
    Changed(PropertyId::Count);
}

const StyleValue* InlineStyle::Get(PropertyId id) const {
    for (const auto& v : values)
        if (v.id == id) return &v.value;
    return nullptr;
}

void InlineStyle::SetKeyword(PropertyId id, int keyword) {
    // The parts left at their defaults matter: Set compares whole values, so equal keywords
    // compare equal.
    StyleDeclaration d{id, {}, {}};
    d.value.keyword = keyword;
    Set(d);
}

void InlineStyle::SetLength(PropertyId id, Length v) {
    StyleDeclaration d{id, {}, {}};
    d.value.length = v;
    Set(d);
}

void InlineStyle::SetNumber(PropertyId id, float v) {
    StyleDeclaration d{id, {}, {}};
    d.value.number = v;
    Set(d);
}

void InlineStyle::SetColorValue(PropertyId id, Core::Color c) {
    StyleDeclaration d{id, {}, {}};
    d.value.color = c;
    Set(d);
}

void InlineStyle::SetBorderColor(Core::Color c) {
    for (auto id : {PropertyId::BorderTopColor, PropertyId::BorderRightColor, PropertyId::BorderBottomColor,
                    PropertyId::BorderLeftColor})
        SetColorValue(id, c);
}

void InlineStyle::SetBackgroundImage(const Render::Sprite* sprite) {
    StyleDeclaration d{PropertyId::BackgroundImage, {}, {}};
    d.value.sprite = sprite;
    Set(d);
}

void InlineStyle::SetTranslate(Length x, Length y) {
    StyleDeclaration d{PropertyId::Translate, {}, {}};
    d.value.length = x;
    d.value.length2 = y;
    Set(d);
}

void InlineStyle::SetScale(Core::Vec2 s) {
    StyleDeclaration d{PropertyId::Scale, {}, {}};
    d.value.number = s.x;
    d.value.number2 = s.y;
    Set(d);
}

void InlineStyle::Changed(PropertyId) {
    // The id is not used: a change to any property marks the whole style.
    owner.MarkStyleDirty();
}

}  // namespace Engine::UI
