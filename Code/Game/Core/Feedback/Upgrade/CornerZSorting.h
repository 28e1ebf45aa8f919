#pragma once
// The depth values at the two ends of each side of an outline (x: the side's first segment,
// y: its last), so a strip that runs along a wall sorts in front of or behind it at each corner.
#include <array>

#include "Engine/Core/Math.h"

namespace Game::Core::Feedback::Upgrade {

struct CornerZSorting {
    Engine::Core::Vec2 topLeft, topRight, bottomLeft, bottomRight;

    template <class V>
    void Fields(V& v) {
        v("topLeft", topLeft)("topRight", topRight)("bottomLeft", bottomLeft)("bottomRight", bottomRight);
    }

    // 1 topRight, 2 bottomLeft, 3 bottomRight, any other index topLeft.
    Engine::Core::Vec2 GetZSorting(int index) const {
        switch (index) {
            case 1:
                return topRight;
            case 2:
                return bottomLeft;
            case 3:
                return bottomRight;
            default:
                return topLeft;
        }
    }
};

// One value per side of an outline: x, y, z, w.
using Vector4 = std::array<float, 4>;

// 1 gives y, 2 z, 3 w, any other index x.
inline float GetVector4Value(const Vector4& value, int index) {
    return index >= 1 && index <= 3 ? value[static_cast<size_t>(index)] : value[0];
}

}  // namespace Game::Core::Feedback::Upgrade
