/*
 * Converts a stored vector to integer cells and to text, one component at a time.
 */
#include "Framework/Abstraction/SerializedVector3.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Framework::Abstraction {

namespace {

int32_t TruncateToInt(float v) {
    // Tested first because NaN fails both range comparisons and would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    // 2^31 is exactly representable as a float; INT32_MAX is not.
    constexpr float limit = 2147483648.0f;
    // Here 3e9 becomes 2147483647, while -2.7 passes both checks and becomes -2.
    if (v >= limit) return std::numeric_limits<int32_t>::max();
    if (v <= -limit) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

void AppendFloat(std::string& out, float v) {
    char buffer[32];
    // The 32 bytes hold the shortest form of any float, so the error code is not read. to_chars
    // writes no terminator, hence the append by pointer range.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
    out.append(buffer, result.ptr);
}

}  // namespace

Engine::Core::Vec3Int SerializedVector3::DeserializeAsInt() const {
    return {TruncateToInt(x), TruncateToInt(y), TruncateToInt(z)};
}

std::string SerializedVector3::ToString() const {
    std::string out = "(x:";
    AppendFloat(out, x);
    out += ",y:";
    AppendFloat(out, y);
    out += ",z:";
    AppendFloat(out, z);
    out += ')';
    return out;
}

}  // namespace Framework::Abstraction
