#include "Engine/UI/StyleResolver.h"

#include <algorithm>

#include "Engine/UI/Element.h"

namespace Engine::UI {

namespace {

bool SameLayout(const ComputedStyle& a, const ComputedStyle& b) {
    auto eq4 = [](const auto& x, const auto& y) {
        return x[0] == y[0] && x[1] == y[1] && x[2] == y[2] && x[3] == y[3];
    };
    return a.display == b.display && a.position == b.position && a.left == b.left && a.top == b.top &&
           a.right == b.right && a.bottom == b.bottom && a.width == b.width && a.height == b.height &&
           a.minWidth == b.minWidth && a.minHeight == b.minHeight && a.maxWidth == b.maxWidth &&
           a.maxHeight == b.maxHeight && eq4(a.margin, b.margin) && eq4(a.padding, b.padding) &&
           eq4(a.borderWidth, b.borderWidth) && a.flexDirection == b.flexDirection && a.flexWrap == b.flexWrap &&
           a.justifyContent == b.justifyContent && a.alignItems == b.alignItems && a.alignSelf == b.alignSelf &&
           a.alignContent == b.alignContent && a.flexGrow == b.flexGrow && a.flexShrink == b.flexShrink &&
           a.flexBasis == b.flexBasis && a.fontSize == b.fontSize && a.fontFamily == b.fontFamily &&
           a.fontWeight == b.fontWeight && a.whiteSpace == b.whiteSpace && a.textOutlineWidth == b.textOutlineWidth;
}

bool MatchCompound(const CompoundSelector& c, const Element& e, bool enabled) {
    if (!c.type.empty() && c.type != e.TypeName()) return false;
    if (!c.name.empty() && c.name != e.Name()) return false;
    for (const auto& cl : c.classes)
        if (!e.HasClass(cl)) return false;
    if (c.pseudo) {
        if ((c.pseudo & PseudoHover) && !e.IsHovered()) return false;
        if ((c.pseudo & PseudoActive) && !e.IsPressed()) return false;
        if ((c.pseudo & PseudoDisabled) && enabled) return false;
        if ((c.pseudo & PseudoEnabled) && !enabled) return false;
    }
    return true;
}

// Does parts[0..i] match, with parts[i] matching e?
bool MatchFrom(const std::vector<CompoundSelector>& parts, int i, const Element& e) {
    if (!MatchCompound(parts[i], e, e.EnabledInHierarchy())) return false;
    if (i == 0) return true;
    if (parts[i].childOfPrevious) return e.Parent() && MatchFrom(parts, i - 1, *e.Parent());
    for (const Element* a = e.Parent(); a; a = a->Parent())
        if (MatchFrom(parts, i - 1, *a)) return true;
    return false;
}

// The style an element starts from: the defaults with the parent's inherited values. The font
// family and the custom properties are assigned over what s held, so their texts keep their
// storage (a copy of a default style would free them, and the parent's copy allocate again).
void StartFrom(ComputedStyle& s, const ComputedStyle* parent) {
    static const ComputedStyle defaults;
    std::string family = std::move(s.fontFamily);
    auto custom = std::move(s.customProperties);
    s = defaults;
    s.fontFamily = std::move(family);
    s.customProperties = std::move(custom);
    if (parent) {
        s.InheritFrom(*parent);
    } else {
        s.fontFamily.clear();
        s.customProperties.clear();
    }
}

}  // namespace

bool StyleResolver::Matches(const StyleRule& rule, const Element& e) {
    return MatchFrom(rule.parts, static_cast<int>(rule.parts.size()) - 1, e);
}

void StyleResolver::Collect(const StyleSheet& sheet, uint32_t sheetIndex, const Element& e) {
    auto test = [&](const std::vector<uint32_t>* list) {
        if (!list) return;
        for (uint32_t i : *list) {
            const StyleRule& r = sheet.Rules()[i];
            const CompoundSelector& last = r.parts.back();
            // The cheap test of the rightmost part first, with the enabled state known here.
            if (!MatchCompound(last, e, currentEnabled)) continue;
            if (r.parts.size() > 1 && !Matches(r, e)) continue;
            matches.push_back({r.specificity, sheetIndex, r.order, &r});
        }
    };
    test(&sheet.Universal());
    if (!e.Name().empty()) test(sheet.ByName(e.Name()));
    test(sheet.ByType(e.TypeName()));
    for (const auto& c : e.Classes()) test(sheet.ByClass(c));
}

StyleResolver::Result StyleResolver::Resolve(Element& root,
                                             const std::vector<std::shared_ptr<const StyleSheet>>& documentSheets) {
    Result result;
    layoutChanged.clear();
    active.clear();
    for (const auto& s : documentSheets) active.push_back(s.get());
    Walk(root, nullptr, true, false, result);
    return result;
}

void StyleResolver::Walk(Element& e, const ComputedStyle* parent, bool parentEnabled, bool force, Result& result) {
    // Nothing here or below changed: its styles stand. (The flag is cleared before the walk
    // goes down, so an element marked while the walk is under way is caught in the next round.)
    if (!force && !e.styleDirty && !e.childStyleDirty) return;
    e.childStyleDirty = false;
    const size_t sheetsBefore = active.size();
    for (const auto& s : e.sheets) active.push_back(s.get());
    const bool enabled = parentEnabled && e.enabledSelf;
    const bool restyle = force || e.styleDirty;
    if (restyle) {
        // Built in one kept style whose texts and lists keep their storage, so a restyle (a
        // progress fill's width every frame) allocates nothing once they have grown. It is done
        // with before OnStyleResolved, which may resolve another document.
        thread_local ComputedStyle scratch;
        ComputedStyle& next = scratch;
        StartFrom(next, parent);
        matches.clear();
        currentEnabled = enabled;
        for (uint32_t i = 0; i < active.size(); ++i) Collect(*active[i], i, e);
        std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
            if (a.specificity != b.specificity) return a.specificity < b.specificity;
            if (a.sheet != b.sheet) return a.sheet < b.sheet;
            return a.order < b.order;
        });
        // A rule can match twice when a class list repeats a class; applying twice is harmless.
        for (const Match& m : matches)
            for (const auto& d : *m.rule->declarations) StyleProperty::Apply(next, d);
        for (const auto& d : e.inlineStyle.Declarations()) StyleProperty::Apply(next, d);
        if (!(next == e.computed)) {
            if (!SameLayout(next, e.computed)) {
                result.layout = true;
                layoutChanged.push_back(&e);
            } else
                result.paint = true;
            e.computed = next;
            e.repaintDirty = true;
            e.OnStyleResolved();
        }
        e.styleDirty = false;
    }
    // Inherited values flow down, so a restyled element restyles its subtree.
    for (auto& c : e.children) Walk(*c, &e.computed, enabled, restyle, result);
    active.resize(sheetsBefore);
}

}  // namespace Engine::UI
