#pragma once
// The flexbox layout of a document: direction, wrapping, justify-content, align-items and
// align-self, grow and shrink with min/max clamping, basis, margins and padding, percentages
// of the parent's content box, relative offsets and absolute positioning inside the parent's
// padding box. Margins of "auto" count as 0 and multi-line content packs from the start.
#include <cstdint>
#include <deque>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/ComputedStyle.h"

namespace Engine::UI {

class Element;

class FlexLayout {
public:
    // Lays out root and its subtree in a box of that size; sizes seen by one pass are cached.
    void Run(Element& root, float width, float height);
    // Lays out again what lies inside a layout boundary, in the box it has.
    void RunSubtree(Element& boundary);

private:
    struct Item {
        Element* e;
        float basis, hypo, target, cross;
        float mainMin, mainMax, crossMin, crossMax;
        float marginMainStart, marginMainEnd, marginCrossStart, marginCrossEnd;
        float crossDefinite;
        float mainPos, crossPos;
        Align align;
        bool frozen;
    };
    struct Line {
        size_t begin, end;
        float cross, offset;
    };

    Core::Vec2 Compute(Element& e, float fixedW, float fixedH, bool place);
    void ResolveFlexible(std::vector<Item>& items, const Line& line, float mainInner);
    void PlaceAbsolute(Element& child, float w, float h, const float border[4], const float padding[4]);
    static void Hide(Element& e);

    uint32_t pass = 0;
    int depth = 0;
    // One pool per depth; a deque keeps outer levels' references valid as deeper ones grow it.
    std::deque<std::vector<Item>> itemPools;
    std::deque<std::vector<Line>> linePools;
};

}  // namespace Engine::UI
