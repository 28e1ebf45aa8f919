/*
 * Implements the matrix, colour, bounds and normalising functions. Matrices start as the identity
 * and get only the cells they need; they act on column vectors, so in a product the right-hand
 * matrix applies first.
 */
#include "Engine/Core/Math.h"

#include <fmt/format.h>

namespace Engine::Core {

std::string Vec3Int::ToString() const { return fmt::format("({}, {}, {})", x, y, z); }

// Clamps t, unlike the free Lerp, so the result never leaves the range between the two colours;
// alpha is blended as well.
Color Color::Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Matrix4x4 Matrix4x4::Translate(Vec3 t) {
    Matrix4x4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vec3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Turns the x axis towards the y axis: 90 degrees takes (1, 0, 0) to about (0, 1, 0).
Matrix4x4 Matrix4x4::RotateZ(float degrees) {
    Matrix4x4 r;
    const float c = std::cos(degrees * Deg2Rad), s = std::sin(degrees * Deg2Rad);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

// Scales, then rotates, then translates. With t = (5, 0, 0), 90 degrees and scale 2, the point (1,
// 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
Matrix4x4 Matrix4x4::TRS(Vec3 t, float zDegrees, Vec3 s) { return Translate(t) * RotateZ(zDegrees) * Scale(s); }

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
            r.m[c][row] = sum;
        }
    return r;
}

// Treats the point as having w = 1, so translation applies; the bottom row is ignored and there is
// no perspective divide.
Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (m[c][r] != o.m[c][r]) return false;
    return true;
}

// Returns false for a singular matrix and leaves out untouched. Since the work is done on a copy,
// out may be this same matrix.
bool Matrix4x4::Inverse(Matrix4x4& out) const {
    // Gauss-Jordan on a row-major copy.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[c][r];
            // The right half starts as the identity and ends as the inverse once the left half has
            // been reduced to the identity.
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // The largest remaining entry is the pivot, so a tiny one means no usable row is left, as
        // with a scale of 0 on one axis.
        if (std::fabs(a[pivot][col]) < 1e-12) return false;
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        const double inv = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const double f = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[c][r] = static_cast<float>(a[r][c + 4]);
    return true;
}

// Points on the faces count as inside; a negative size on an axis contains nothing.
bool Bounds::Contains(Vec3 p) const {
    const Vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vec3 Normalize(Vec3 v) {
    const float len = v.Length();
    return len > 1e-5f ? v / len : Vec3{};
}

Vec2 Normalize(Vec2 v) {
    const float len = v.Length();
    return len > 1e-5f ? v / len : Vec2{};
}

}  // namespace Engine::Core
