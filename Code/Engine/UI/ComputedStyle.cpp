/*
 * Keeps custom properties sorted by name, so reading and writing both use a binary search, and
 * copies a parent's inheritable values.
 */
#include "Engine/UI/ComputedStyle.h"

#include <algorithm>

namespace Engine::UI {

// The pointer leads into the vector, so a later SetCustom or InheritFrom may invalidate it.
const std::string* ComputedStyle::Custom(std::string_view name) const {
    auto it = std::lower_bound(customProperties.begin(), customProperties.end(), name,
                               [](const auto& p, std::string_view n) { return p.first < n; });
    return it != customProperties.end() && it->first == name ? &it->second : nullptr;
}

// Inserting at the lower bound keeps the order Custom relies on, and overwriting keeps names
// unique.
void ComputedStyle::SetCustom(const std::string& name, const std::string& value) {
    auto it = std::lower_bound(customProperties.begin(), customProperties.end(), name,
                               [](const auto& p, const std::string& n) { return p.first < n; });
    if (it != customProperties.end() && it->first == name)
        it->second = value;
    else
        customProperties.insert(it, {name, value});
}

// Replaces the whole custom list, so an element's own properties must be set afterwards.
void ComputedStyle::InheritFrom(const ComputedStyle& p) {
    color = p.color;
    fontSize = p.fontSize;
    fontFamily = p.fontFamily;
    fontWeight = p.fontWeight;
    textOutlineColor = p.textOutlineColor;
    textOutlineWidth = p.textOutlineWidth;
    whiteSpace = p.whiteSpace;
    textAlign = p.textAlign;
    verticalAlign = p.verticalAlign;
    customProperties = p.customProperties;
}

}  // namespace Engine::UI
