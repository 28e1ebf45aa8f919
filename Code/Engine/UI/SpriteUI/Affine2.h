#pragma once
// A 2D affine map: (x, y) → (a·x + c·y + tx, b·x + d·y + ty). The sprite UI places every
// rectangle with one, so rotation, scale and the squash of a turned card compose through the
// hierarchy and invert for pointer hits.
#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine::UI::SpriteUI {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Identity() { return {}; }
    // Translate · rotate (degrees, counter-clockwise) · scale.
    static Affine2 TRS(Core::Vec2 t, float degrees, Core::Vec2 s) {
        const float r = degrees * Core::Deg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // This map after `o` (o is applied first).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Core::Vec2 Apply(Core::Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    // False when the map flattens everything onto a line (a card seen edge-on).
    bool Inverse(Affine2& out) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-8f) return false;
        out.a = d / det;
        out.b = -b / det;
        out.c = -c / det;
        out.d = a / det;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
};

// A rectangle by its bottom-left corner and size (y up).
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    Core::Vec2 Min() const { return {x, y}; }
    Core::Vec2 Max() const { return {x + width, y + height}; }
    bool Contains(Core::Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

}  // namespace Engine::UI::SpriteUI
