#pragma once
// Rectangles and 2D affine transforms of the UI, in panel units (y down from the top) unless a
// name says screen pixels.
#include <algorithm>
#include <cmath>

#include "Engine/Core/Math.h"

namespace Engine::UI {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Core::Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Core::Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Rotate(float degrees) {
        const float r = degrees * Core::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        // y points down, so a positive angle turns clockwise on screen.
        return {cs, sn, -sn, cs, 0, 0};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Core::Vec2 Apply(Core::Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool IsTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    bool Invert(Affine& out) const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        const float id = 1.0f / det;
        out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
        return true;
    }
    // The axis-aligned box around the transformed rectangle.
    Rect Bounds(const Rect& r) const {
        const Core::Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.XMax(), r.y}), Apply({r.XMax(), r.YMax()}),
                                 Apply({r.x, r.YMax()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const auto& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace Engine::UI
