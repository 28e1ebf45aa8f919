#pragma once
// Sorts the sprites of its object and everything below it as one unit: among the rest of the
// world they take the group's sorting layer, order and its object's depth; among themselves
// they keep their own order and depth. So a strip of several sprites can sit in front of a wall
// as a whole even where its single pieces would reach behind it.
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine::Render {

class SortingGroup : public Core::Component {
public:
    SortingGroup() : serial(++made) {}

    template <class V>
    void Fields(V& v) {
        v("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("depthOffset", depthOffset);
    }

    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int l) { sortingLayer = l; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int o) { sortingOrder = o; }
    // Moves the group's sort place along the sort axis, as a sprite's depth offset does.
    float DepthOffset() const { return depthOffset; }
    void SetDepthOffset(float d) { depthOffset = d; }
    // Keeps two groups at the same place apart, in the order they were made.
    uint64_t Serial() const { return serial; }

private:
    static inline uint64_t made = 0;
    uint64_t serial;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depthOffset = 0;
};

}  // namespace Engine::Render
