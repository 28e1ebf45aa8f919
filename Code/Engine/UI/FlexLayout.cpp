/*
 * Computes the boxes of an element tree with a flexbox algorithm, reading styles that must already
 * be resolved. The recursive Compute either measures, returning the size an element would take, or
 * places, writing the boxes of its children and descending into them. Run starts at a root of
 * given size, while RunSubtree lays out again the inside of an element whose own box stays put.
 * Measurements are cached in the elements for one pass, and the working lists come from pools
 * indexed by recursion depth.
 */
#include "Engine/UI/FlexLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/UI/Element.h"

namespace Engine::UI {

namespace {

// Stands for a size that is not known or not set: a free axis, an auto width, a missing maximum.
// NaN compares unequal to itself, so test it with Defined.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
bool Defined(float v) {
    return !std::isnan(v);
}
float Or0(float v) {
    return std::isnan(v) ? 0.0f : v;
}
// Max caps first, then min wins, as in CSS.
float Clamp(float v, float mn, float mx) {
    // With v = 50, mn = 80 and mx = 60 the result is 80. A NaN bound is skipped.
    if (Defined(mx)) v = std::min(v, mx);
    if (Defined(mn)) v = std::max(v, mn);
    return v;
}
// Two NaNs count as equal, so a cached measurement with a free axis can be found again.
bool Same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

}  // namespace

void FlexLayout::Hide(Element& e) {
    // Stopping here relies on the subtree of a hidden element having been hidden along with it.
    if (!e.displayed) return;
    e.displayed = false;
    for (auto& c : e.children) Hide(*c);
}

void FlexLayout::Run(Element& root, float width, float height) {
    // A new pass number outdates the cached measurements of every element at once, without
    // visiting them.
    ++pass;
    // 0 is the pass of an entry that was never filled, so the counter skips it when it wraps
    // around.
    if (pass == 0) pass = 1;
    depth = 0;
    if (root.computed.display == Display::None) {
        Hide(root);
        return;
    }
    root.layout = {0, 0, width, height};
    root.displayed = true;
    Compute(root, width, height, true);
}

void FlexLayout::RunSubtree(Element& boundary) {
    ++pass;
    if (pass == 0) pass = 1;
    depth = 0;
    Compute(boundary, boundary.layout.width, boundary.layout.height, true);
    // Compute clears the flag when placing, so it is set again for the next partial layout.
    boundary.layoutBoundary = true;
}

// Shares out the free main-axis space of one line, in rounds, until no limit is violated. For two
// items of basis 100 with grow 1 and 3 in 300 units, the 100 left over give 125 and 175. If the
// second has a maximum of 150, it freezes there in the first round, and the next round gives the
// first item the remaining 50, so it also ends at 150.
void FlexLayout::ResolveFlexible(std::vector<Item>& items, const Line& line, float mainInner) {
    float hypoOuter = 0;
    for (size_t i = line.begin; i < line.end; ++i)
        hypoOuter += items[i].hypo + items[i].marginMainStart + items[i].marginMainEnd;
    const float initialFree = mainInner - hypoOuter;
    // Growing or shrinking is decided once, from the clamped sizes, and holds for all rounds.
    const bool growing = initialFree > 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        Item& it = items[i];
        const auto& s = it.e->computed;
        it.target = it.hypo;
        // Frozen from the start at their clamped size are items with no factor for this direction,
        // and items whose limit already works against it: capped by a maximum while growing, or
        // raised by a minimum while shrinking.
        it.frozen = (growing ? s.flexGrow <= 0 : s.flexShrink <= 0) || (growing && it.basis > it.hypo) ||
                    (!growing && it.basis < it.hypo) || initialFree == 0;
    }
    // A round that does not end the loop freezes at least one item, so the item count bounds the
    // rounds.
    for (size_t round = 0; round <= line.end - line.begin; ++round) {
        float used = 0, sumGrow = 0, sumScaled = 0;
        bool anyOpen = false;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& it = items[i];
            // Open items count with their basis, not the last round's target, because each round
            // shares the space afresh.
            used += (it.frozen ? it.target : it.basis) + it.marginMainStart + it.marginMainEnd;
            if (it.frozen) continue;
            anyOpen = true;
            sumGrow += it.e->computed.flexGrow;
            sumScaled += it.e->computed.flexShrink * it.basis;
        }
        if (!anyOpen) break;
        float remaining = mainInner - used;
        // Grow factors that sum to less than 1 take only that part of the space: a lone item with
        // grow 0.5 and 100 free gets 50.
        if (growing && sumGrow < 1) remaining = std::min(remaining, initialFree * sumGrow);
        float violation = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            Item& it = items[i];
            if (it.frozen) continue;
            float t = it.basis;
            if (growing && sumGrow > 0) t += remaining * it.e->computed.flexGrow / sumGrow;
            // Shrinking is weighted by basis, so large items give up more. Bases of 300 and 100
            // with shrink 1 in 300 units lose 75 and 25.
            if (!growing && sumScaled > 0) t += remaining * it.e->computed.flexShrink * it.basis / sumScaled;
            const float clamped = Clamp(std::max(t, 0.0f), it.mainMin, it.mainMax);
            violation += clamped - t;
            it.target = clamped;
            it.cross = t;  // the unclamped size, for the freeze step below
        }
        for (size_t i = line.begin; i < line.end; ++i) {
            Item& it = items[i];
            if (it.frozen) continue;
            const float unclamped = it.cross;
            // A positive sum means that minimums added more than maximums removed, so the raised
            // items freeze and the others make up for them next round. A negative sum freezes the
            // capped ones.
            if (violation == 0 || (violation > 0 && it.target > unclamped) || (violation < 0 && it.target < unclamped))
                it.frozen = true;
        }
        if (violation == 0) break;
    }
}

// Takes and returns sizes that include border and padding; a NaN argument leaves that axis to the
// content. Placing must be given both sizes.
Core::Vec2 FlexLayout::Compute(Element& e, float fixedW, float fixedH, bool place) {
    if (!place) {
        // Only measuring may return early from the cache, since placing has to write the boxes
        // below.
        for (const auto& m : e.measure)
            if (m.pass == pass && Same(m.w, fixedW) && Same(m.h, fixedH)) return m.size;
    }
    // The caller sets this after the call returns; setting it before would be undone here.
    if (place) e.layoutBoundary = false;
    const ComputedStyle& s = e.computed;
    float border[4], padding[4];
    for (int i = 0; i < 4; ++i) {
        border[i] = s.borderWidth[i];
        // Padding on all four sides resolves against the element's own width, and counts as 0 when
        // that gives NaN.
        padding[i] = Or0(s.padding[i].Resolve(fixedW));
    }
    const float padH = border[Left] + border[Right] + padding[Left] + padding[Right];
    const float padV = border[Top] + border[Bottom] + padding[Top] + padding[Bottom];
    const float innerW = Defined(fixedW) ? std::max(0.0f, fixedW - padH) : NaN;
    const float innerH = Defined(fixedH) ? std::max(0.0f, fixedH - padV) : NaN;
    const bool row = s.flexDirection == FlexDirection::Row || s.flexDirection == FlexDirection::RowReverse;
    const bool reverse =
        s.flexDirection == FlexDirection::RowReverse || s.flexDirection == FlexDirection::ColumnReverse;
    const float mainInner = row ? innerW : innerH;
    const float crossInner = row ? innerH : innerW;

    if (static_cast<int>(itemPools.size()) <= depth) {
        itemPools.resize(depth + 1);
        linePools.resize(depth + 1);
    }
    std::vector<Item>& items = itemPools[depth];
    std::vector<Line>& lines = linePools[depth];
    items.clear();
    lines.clear();
    // Raised before any recursion, so children work in the next pool and leave this level's lists
    // alone. Both returns below must lower it again.
    ++depth;

    for (auto& childPtr : e.children) {
        Element& child = *childPtr;
        const ComputedStyle& cs = child.computed;
        if (cs.display == Display::None) {
            // Measuring must leave the displayed state untouched.
            if (place) Hide(child);
            continue;
        }
        // Absolute children take no part in the flow or in the content size; they are placed at
        // the end.
        if (cs.position == Position::Absolute) continue;
        Item it{};
        it.e = &child;
        float cw = cs.width.Resolve(innerW), ch = cs.height.Resolve(innerH);
        const float minW = Or0(cs.minWidth.Resolve(innerW)), maxW = cs.maxWidth.Resolve(innerW);
        const float minH = Or0(cs.minHeight.Resolve(innerH)), maxH = cs.maxHeight.Resolve(innerH);
        if (Defined(cw)) cw = Clamp(cw, minW, maxW);
        if (Defined(ch)) ch = Clamp(ch, minH, maxH);
        float m[4];
        for (int i = 0; i < 4; ++i) m[i] = Or0(cs.margin[i].Resolve(innerW));
        it.marginMainStart = row ? m[Left] : m[Top];
        it.marginMainEnd = row ? m[Right] : m[Bottom];
        it.marginCrossStart = row ? m[Top] : m[Left];
        it.marginCrossEnd = row ? m[Bottom] : m[Right];
        it.mainMin = row ? minW : minH;
        it.mainMax = row ? maxW : maxH;
        it.crossMin = row ? minH : minW;
        it.crossMax = row ? maxH : maxW;
        it.crossDefinite = row ? ch : cw;
        // The item's own alignment wins over the container's, and Auto in both means Stretch.
        it.align = cs.alignSelf == Align::Auto ? s.alignItems : cs.alignSelf;
        if (it.align == Align::Auto) it.align = Align::Stretch;

        // The basis comes from flex-basis, else from the width or height on the main axis, else
        // from measuring the content.
        float basis = cs.flexBasis.Resolve(mainInner);
        if (!Defined(basis)) basis = row ? cw : ch;
        if (!Defined(basis)) {
            float crossForMeasure = it.crossDefinite;
            // A stretched item is measured at the cross size it will get, because its content's
            // length may depend on it. In a column 200 wide, an item with side margins of 10 is
            // measured at width 180.
            if (!Defined(crossForMeasure) && it.align == Align::Stretch && Defined(crossInner))
                crossForMeasure = Clamp(std::max(0.0f, crossInner - it.marginCrossStart - it.marginCrossEnd),
                                        it.crossMin, it.crossMax);
            const Core::Vec2 sz =
                row ? Compute(child, NaN, crossForMeasure, false) : Compute(child, crossForMeasure, NaN, false);
            basis = row ? sz.x : sz.y;
        }
        it.basis = std::max(0.0f, basis);
        it.hypo = Clamp(it.basis, it.mainMin, it.mainMax);
        items.push_back(it);
    }

    // Lines.
    if (s.flexWrap == FlexWrap::Wrap && Defined(mainInner)) {
        size_t begin = 0;
        float sum = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const float outer = items[i].hypo + items[i].marginMainStart + items[i].marginMainEnd;
            // An item wider than the container still gets a line of its own, as i > begin prevents
            // an empty line before it. The small tolerance keeps rounding errors from wrapping
            // items that fit exactly. Three items of 120 in 300 units make lines of two and one.
            if (i > begin && sum + outer > mainInner + 0.001f) {
                lines.push_back({begin, i, 0, 0});
                begin = i;
                sum = 0;
            }
            sum += outer;
        }
        lines.push_back({begin, items.size(), 0, 0});
    } else {
        lines.push_back({0, items.size(), 0, 0});
    }

    float mainContent = 0, crossContent = 0;
    for (Line& line : lines) {
        if (Defined(mainInner)) {
            ResolveFlexible(items, line, mainInner);
        } else {
            for (size_t i = line.begin; i < line.end; ++i) items[i].target = items[i].hypo;
        }
        float lineMain = 0, lineCross = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            Item& it = items[i];
            lineMain += it.target + it.marginMainStart + it.marginMainEnd;
            if (Defined(it.crossDefinite)) {
                it.cross = it.crossDefinite;
            } else if (it.align == Align::Stretch && Defined(crossInner) && lines.size() == 1) {
                it.cross = Clamp(std::max(0.0f, crossInner - it.marginCrossStart - it.marginCrossEnd), it.crossMin,
                                 it.crossMax);
            } else {
                // The main size is settled by now, so the content is measured against it to find
                // the cross size.
                const Core::Vec2 sz =
                    row ? Compute(*it.e, it.target, NaN, false) : Compute(*it.e, NaN, it.target, false);
                it.cross = Clamp(row ? sz.y : sz.x, it.crossMin, it.crossMax);
            }
            lineCross = std::max(lineCross, it.cross + it.marginCrossStart + it.marginCrossEnd);
        }
        // A single line fills the container's known cross size, which gives the alignment below
        // its room.
        if (lines.size() == 1 && Defined(crossInner)) lineCross = crossInner;
        line.cross = lineCross;
        line.offset = crossContent;
        crossContent += lineCross;
        mainContent = std::max(mainContent, lineMain);
        // Stretching needs the line's final cross size, hence a second loop. Auto heights of 20
        // and 50 in a row of free height both become 50.
        for (size_t i = line.begin; i < line.end; ++i) {
            Item& it = items[i];
            if (it.align == Align::Stretch && !Defined(it.crossDefinite))
                it.cross = Clamp(std::max(0.0f, lineCross - it.marginCrossStart - it.marginCrossEnd), it.crossMin,
                                 it.crossMax);
        }
    }

    float w = Defined(fixedW) ? fixedW : (row ? mainContent : crossContent) + padH;
    float h = Defined(fixedH) ? fixedH : (row ? crossContent : mainContent) + padV;
    if (e.HasIntrinsicSize() && (!Defined(fixedW) || !Defined(fixedH))) {
        const Core::Vec2 m = e.MeasureIntrinsic(innerW, innerH);
        // The larger of the children's extent and the element's own content wins, so both fit.
        if (!Defined(fixedW)) w = std::max(w, m.x + padH);
        if (!Defined(fixedH)) h = std::max(h, m.y + padV);
    }

    if (!place) {
        --depth;
        auto& slot = e.measure[e.nextMeasure];
        // The four entries are reused in turn, as one pass may measure an element under several
        // constraints.
        e.nextMeasure = static_cast<uint8_t>((e.nextMeasure + 1) % 4);
        slot = {fixedW, fixedH, {w, h}, pass};
        return {w, h};
    }

    // Placement: the parent always passes the final size here.
    const float finalMain = row ? w - padH : h - padV;
    for (const Line& line : lines) {
        float used = 0;
        const size_t n = line.end - line.begin;
        for (size_t i = line.begin; i < line.end; ++i)
            used += items[i].target + items[i].marginMainStart + items[i].marginMainEnd;
        // Negative when the items overflow. FlexEnd and Center then start before the content box,
        // and SpaceBetween packs from the start. With 90 free and three items, SpaceBetween leaves
        // gaps of 45, SpaceAround gaps of 30 with 15 at the ends, and SpaceEvenly 22.5 everywhere.
        const float free = finalMain - used;
        float start = 0, gap = 0;
        switch (s.justifyContent) {
            case Justify::FlexStart:
                break;
            case Justify::FlexEnd:
                start = free;
                break;
            case Justify::Center:
                start = free * 0.5f;
                break;
            case Justify::SpaceBetween:
                gap = free > 0 && n > 1 ? free / static_cast<float>(n - 1) : 0;
                break;
            case Justify::SpaceAround:
                if (free > 0 && n > 0) {
                    gap = free / static_cast<float>(n);
                    start = gap * 0.5f;
                } else {
                    start = free * 0.5f;
                }
                break;
            case Justify::SpaceEvenly:
                if (free > 0) {
                    gap = free / static_cast<float>(n + 1);
                    start = gap;
                } else {
                    start = free * 0.5f;
                }
                break;
        }
        float pos = start;
        for (size_t i = line.begin; i < line.end; ++i) {
            Item& it = items[i];
            it.mainPos = pos + it.marginMainStart;
            // Reversed directions mirror the position: in 300 units, an item of 100 at 0 moves to
            // 200.
            if (reverse) it.mainPos = finalMain - it.mainPos - it.target;
            pos += it.target + it.marginMainStart + it.marginMainEnd + gap;
            // The spare cross space of the line; FlexStart and Stretch items ignore it and sit at
            // their margin.
            const float room = line.cross - it.cross - it.marginCrossStart - it.marginCrossEnd;
            float c = it.marginCrossStart;
            if (it.align == Align::FlexEnd) c += room;
            if (it.align == Align::Center) c += room * 0.5f;
            it.crossPos = line.offset + c;
        }
    }
    const float originX = border[Left] + padding[Left], originY = border[Top] + padding[Top];
    const float finalInnerW = w - padH, finalInnerH = h - padV;
    // Items live in a pool reused by deeper levels, so copy what placement needs first.
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        // The depth was raised above, so this level's own list is at depth - 1.
        const Item it = itemPools[depth - 1][i];
        Element& child = *it.e;
        const ComputedStyle& cs = child.computed;
        float x = originX + (row ? it.mainPos : it.crossPos);
        float y = originY + (row ? it.crossPos : it.mainPos);
        const float cw = row ? it.target : it.cross, ch = row ? it.cross : it.target;
        // Offsets shift an item in the flow from its computed place without moving its siblings.
        // Left wins over right, and top over bottom.
        if (const float l = cs.left.Resolve(finalInnerW); Defined(l))
            x += l;
        else if (const float r = cs.right.Resolve(finalInnerW); Defined(r))
            x -= r;
        if (const float t = cs.top.Resolve(finalInnerH); Defined(t))
            y += t;
        else if (const float b = cs.bottom.Resolve(finalInnerH); Defined(b))
            y -= b;
        child.layout = {x, y, cw, ch};
        child.displayed = true;
        Compute(child, cw, ch, true);
        // An item with a width and a height of its own keeps its box whatever lies inside it:
        // its basis and cross size come from its style, and its siblings' boxes never read its
        // content (no size here is taken from a content minimum). A change inside it moves
        // nothing outside.
        child.layoutBoundary = Defined(cs.width.Resolve(innerW)) && Defined(cs.height.Resolve(innerH));
    }
    // Absolute children come last because they are positioned against the final size of this
    // element.
    for (auto& childPtr : e.children) {
        Element& child = *childPtr;
        if (child.computed.display == Display::None || child.computed.position != Position::Absolute) continue;
        PlaceAbsolute(child, w, h, border, padding);
    }
    --depth;
    return {w, h};
}

// Offsets and percentages refer to the parent's box inside its border, padding included. In a
// parent 200 wide with borders of 2, a child with left and right of 10 and no width or margins
// becomes 176 wide at x = 12.
void FlexLayout::PlaceAbsolute(Element& child, float w, float h, const float border[4], const float padding[4]) {
    const ComputedStyle& cs = child.computed;
    const float cbW = std::max(0.0f, w - border[Left] - border[Right]);
    const float cbH = std::max(0.0f, h - border[Top] - border[Bottom]);
    const float l = cs.left.Resolve(cbW), r = cs.right.Resolve(cbW);
    const float t = cs.top.Resolve(cbH), b = cs.bottom.Resolve(cbH);
    float m[4];
    for (int i = 0; i < 4; ++i) m[i] = Or0(cs.margin[i].Resolve(cbW));
    float aw = cs.width.Resolve(cbW), ah = cs.height.Resolve(cbH);
    if (!Defined(aw) && Defined(l) && Defined(r)) aw = std::max(0.0f, cbW - l - r - m[Left] - m[Right]);
    if (!Defined(ah) && Defined(t) && Defined(b)) ah = std::max(0.0f, cbH - t - b - m[Top] - m[Bottom]);
    const float minW = Or0(cs.minWidth.Resolve(cbW)), maxW = cs.maxWidth.Resolve(cbW);
    const float minH = Or0(cs.minHeight.Resolve(cbH)), maxH = cs.maxHeight.Resolve(cbH);
    if (Defined(aw)) aw = Clamp(aw, minW, maxW);
    if (Defined(ah)) ah = Clamp(ah, minH, maxH);
    // Taken before measuring: a size that comes from the content would change with it, so such a
    // child cannot be a layout boundary.
    const bool ownSize = Defined(aw) && Defined(ah);
    if (!ownSize) {
        const Core::Vec2 sz = Compute(child, aw, ah, false);
        if (!Defined(aw)) aw = Clamp(sz.x, minW, maxW);
        if (!Defined(ah)) ah = Clamp(sz.y, minH, maxH);
    }
    // Left wins over right; with neither, the child sits at the start of the parent's content box,
    // inside the padding.
    const float x = Defined(l)   ? border[Left] + l + m[Left]
                    : Defined(r) ? border[Left] + cbW - r - m[Right] - aw
                                 : border[Left] + padding[Left] + m[Left];
    const float y = Defined(t)   ? border[Top] + t + m[Top]
                    : Defined(b) ? border[Top] + cbH - b - m[Bottom] - ah
                                 : border[Top] + padding[Top] + m[Top];
    child.layout = {x, y, aw, ah};
    child.displayed = true;
    Compute(child, aw, ah, true);
    child.layoutBoundary = ownSize;
}

}  // namespace Engine::UI
