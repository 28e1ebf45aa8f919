/*
 * Defines the plain value types the engine computes with: float and integer vectors, colours,
 * column-major transforms and axis-aligned boxes. They own no resources and their operators work
 * component by component, except the matrix product. Equality on the float types is exact, with no
 * tolerance, so computed results that differ by rounding compare unequal. Hashes for the integer
 * vectors at the end let them serve as keys in unordered containers.
 */
#pragma once
// Small value types for positions, directions, colours and transforms.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine::Core {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Has no check for zero: dividing by 0 gives infinities or NaN, so test the divisor first or
    // use Normalize for directions.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    // Leaving out z gives 0, so flat positions can be written with two values.
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: the x axis crossed with the y axis gives +z, and swapping the arguments flips
    // the sign.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

struct Vec2Int {
    int32_t x = 0, y = 0;
    constexpr Vec2Int() = default;
    constexpr Vec2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    // Components are signed 32-bit integers, so sums and differences must stay in that range;
    // overflow is undefined behaviour.
    constexpr Vec2Int operator+(Vec2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2Int operator-(Vec2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vec2Int&) const = default;
};

// A grid cell id. Every cell of the map has z = 0; z is kept because tile layers use z = 1 too.
struct Vec3Int {
    int32_t x = 0, y = 0, z = 0;
    constexpr Vec3Int() = default;
    constexpr Vec3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3Int operator+(Vec3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3Int operator-(Vec3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vec3Int&) const = default;
    // Orders by x, then y, then z, so (1, 9, 0) comes before (2, 0, 0). This gives sorted
    // containers a strict, repeatable order.
    constexpr auto operator<=>(const Vec3Int&) const = default;
    std::string ToString() const;
};

struct Color {
    // Alpha defaults to 1, so a default colour is opaque black; Clear() is the fully transparent
    // one.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color a, Color b, float t);
};

// Column-major 4x4 matrix: m[column][row].
struct Matrix4x4 {
    // Each inner brace is a column, so the last one holds the translation. A default matrix is the
    // identity, which the builders rely on when they set only some cells.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vec3 t);
    static Matrix4x4 Scale(Vec3 s);
    static Matrix4x4 RotateZ(float degrees);
    static Matrix4x4 TRS(Vec3 t, float zDegrees, Vec3 s);
    // The result applies o first and then this matrix, so swapping the operands generally changes
    // the transform.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    // Leaves out the translation, so use it for directions and offsets, and MultiplyPoint for
    // positions.
    Vec3 MultiplyVector(Vec3 v) const;
    Vec3 GetTranslation() const { return {m[3][0], m[3][1], m[3][2]}; }
    // Check the result before using out, which is written only on success.
    bool Inverse(Matrix4x4& out) const;
    bool operator==(const Matrix4x4& o) const;
};

// Axis-aligned box given by centre and size.
struct Bounds {
    Vec3 center{};
    // The full extent, not half of it: centre (1, 1, 0) with size (2, 4, 0) spans (0, -1, 0) to
    // (2, 3, 0).
    Vec3 size{};
    Vec3 Min() const { return center - size * 0.5f; }
    Vec3 Max() const { return center + size * 0.5f; }
    bool Contains(Vec3 p) const;
};

// Normalises a vector; a vector of length 1e-5 or less becomes zero.
Vec3 Normalize(Vec3 v);
Vec2 Normalize(Vec2 v);

// Does not clamp t: Lerp(0, 10, 1.5) gives 15. Pass t through Clamp01 where overshoot is not
// wanted.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and is returned unchanged.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
inline constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;

}  // namespace Engine::Core

// Must use the same fields as operator==, so that equal cells hash alike; a field added to one
// belongs in the other.
template <>
struct std::hash<Engine::Core::Vec3Int> {
    size_t operator()(const Engine::Core::Vec3Int& v) const noexcept {
        // Going through uint32_t stops a negative coordinate from sign-extending into the upper
        // half: -1 enters as 0xFFFFFFFF.
        uint64_t h = static_cast<uint32_t>(v.x);
        h = h * 0x9E3779B185EBCA87ull ^ static_cast<uint32_t>(v.y);
        h = h * 0x9E3779B185EBCA87ull ^ static_cast<uint32_t>(v.z);
        // Folds the high bits into the low ones, which matter most to tables that pick a bucket
        // from the low bits. For (0, 0, 7) the shift adds nothing and the hash is 7.
        return static_cast<size_t>(h ^ (h >> 29));
    }
};
template <>
struct std::hash<Engine::Core::Vec2Int> {
    // Mixes as the Vec3Int hash does, one step shorter; multiplying before y is mixed in makes the
    // order of x and y count.
    size_t operator()(const Engine::Core::Vec2Int& v) const noexcept {
        uint64_t h = static_cast<uint32_t>(v.x);
        h = h * 0x9E3779B185EBCA87ull ^ static_cast<uint32_t>(v.y);
        return static_cast<size_t>(h ^ (h >> 29));
    }
};
