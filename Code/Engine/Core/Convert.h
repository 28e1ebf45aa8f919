#pragma once
// Float-to-integer conversion that never has undefined behaviour: NaN becomes 0 and values
// beyond the target's range become its ends. Use it wherever a value is truncated into an integer.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Engine::Core {

template <std::integral To, std::floating_point From>
constexpr To SaturatingCast(From value) {
    if (std::isnan(value)) return 0;
    // Compare in long double so the range ends of 64-bit types are exact.
    const long double v = std::trunc(static_cast<long double>(value));
    constexpr long double lo = static_cast<long double>(std::numeric_limits<To>::min());
    constexpr long double hi = static_cast<long double>(std::numeric_limits<To>::max());
    if (v <= lo) return std::numeric_limits<To>::min();
    if (v >= hi) return std::numeric_limits<To>::max();
    return static_cast<To>(v);
}

// Unsigned sums and products that stop at the type's largest value instead of wrapping.
template <std::unsigned_integral T>
constexpr T SaturatingAdd(T a, T b) {
    return a > std::numeric_limits<T>::max() - b ? std::numeric_limits<T>::max() : static_cast<T>(a + b);
}
template <std::unsigned_integral T>
constexpr T SaturatingMultiply(T a, T b) {
    return a != 0 && b > std::numeric_limits<T>::max() / a ? std::numeric_limits<T>::max() : static_cast<T>(a * b);
}

// Truncation that keeps the two's-complement wrap of a negative value: it is truncated as the
// signed integer of the same width (saturating there) and reinterpreted, so adding it to an
// unsigned value lowers that value, wrapping below 0. Positive values saturate as above. This is
// the one deliberate wrap (negative multiply products of unsigned stats); everything else saturates.
template <std::unsigned_integral To, std::floating_point From>
constexpr To WrappingTruncate(From value) {
    if (!(value < 0)) return SaturatingCast<To>(value);
    return static_cast<To>(SaturatingCast<std::make_signed_t<To>>(value));
}

}  // namespace Engine::Core
