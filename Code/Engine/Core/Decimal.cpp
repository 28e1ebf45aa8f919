/*
 * Does decimal fixed-point arithmetic on a 128-bit count of units, where kOne units make 1.
 * Multiplication, division and Round share one helper that rounds ties to even, while FormatN2
 * rounds ties away from zero. Text is parsed and printed digit by digit, without passing through
 * floating point.
 */
#include "Engine/Core/Decimal.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine::Core {

namespace {
using i128 = Int128;
constexpr i128 kOne = [] {
    i128 r = 1;
    for (int i = 0; i < Decimal::Scale; ++i) r *= 10;
    return r;
}();

// num / den rounded half to even (den > 0 or < 0).
i128 DivRoundEven(i128 num, i128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Division truncates toward zero, so a round-up moves q away from zero, by the sign of num. A
    // tie moves only an odd q: 5 / 2 stays 2, 7 / 2 becomes 4 and -7 / 2 becomes -4.
    i128 q = num / den;
    i128 r = num % den;
    if (r < 0) r = -r;
    const i128 twice = r * 2;
    if (twice > den || (twice == den && (q % 2 != 0))) q += num < 0 ? -1 : 1;
    return q;
}

// Expects a value that is not negative, so callers pass magnitudes and write the sign themselves.
std::string ToDigits(i128 v) {
    if (v == 0) return "0";
    std::string s;
    while (v > 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return s;
}
}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view t) {
    if (t.empty()) return std::nullopt;
    bool neg = false;
    size_t i = 0;
    if (t[0] == '-' || t[0] == '+') {
        neg = t[0] == '-';
        i = 1;
    }
    i128 whole = 0, frac = 0;
    int fracDigits = 0;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digits = true;
        if (point) {
            // Digits beyond Scale are refused rather than rounded, even when they are zeros.
            if (++fracDigits > Scale) return std::nullopt;
            frac = frac * 10 + (c - '0');
        } else {
            whole = whole * 10 + (c - '0');
            // Checked after each digit, so a long input is refused before the 128-bit value can
            // overflow.
            if (whole > static_cast<i128>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        }
    }
    // Refuses a lone sign or point, while "5." and ".5" both pass.
    if (!digits) return std::nullopt;
    for (int k = fracDigits; k < Scale; ++k) frac *= 10;
    const i128 u = whole * kOne + frac;
    return FromUnits(neg ? -u : u);
}

Decimal Decimal::FromDouble(double v) {
    if (!std::isfinite(v)) return Decimal();
    // Keeps six decimals, with ties away from zero, then scales the millionths up to units.
    return FromUnits(static_cast<i128>(std::llround(v * 1e6)) * (kOne / 1'000'000));
}

// The product of two unit counts carries the factor kOne twice, so one is divided out; division
// multiplies by it first for the same reason.
Decimal Decimal::operator*(Decimal o) const { return FromUnits(DivRoundEven(units * o.units, kOne)); }

Decimal Decimal::operator/(Decimal o) const {
    if (o.units == 0) throw std::domain_error("division by zero");
    return FromUnits(DivRoundEven(units * kOne, o.units));
}

Decimal Decimal::Round(int decimals) const {
    if (decimals >= Scale) return *this;
    if (decimals < 0) decimals = 0;
    const i128 step = Pow10(Scale - decimals);
    // Rounds to a whole number of steps and scales back: with two decimals 2.345 is 234.5 steps, a
    // tie that goes to the even 234, giving 2.34.
    return FromUnits(DivRoundEven(units, step) * step);
}

int64_t Decimal::ToInt64() const {
    // Drops the fraction toward zero, so -1.9 gives -1.
    const i128 w = units / kOne;
    if (w > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (w < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(w);
}

double Decimal::ToDouble() const {
    return static_cast<double>(units / kOne) + static_cast<double>(units % kOne) / static_cast<double>(kOne);
}

std::string Decimal::ToString() const {
    const bool neg = units < 0;
    const i128 a = neg ? -units : units;
    std::string out = (neg ? "-" : "") + ToDigits(a / kOne);
    i128 frac = a % kOne;
    if (frac) {
        std::string f = ToDigits(frac);
        // Restores the leading zeros that ToDigits drops; without them 1.05 would print as 1.5.
        f.insert(0, static_cast<size_t>(Scale) - f.size(), '0');
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += "." + f;
    }
    return out;
}

std::string Decimal::FormatN2() const {
    const bool neg = units < 0;
    i128 a = neg ? -units : units;
    const i128 step = Pow10(Scale - 2);
    // Halves away from zero, as the player-facing formats do.
    i128 cents = a / step;
    // Works on the magnitude, so 2.345 gives 2.35 and -2.345 gives -2.35.
    if ((a % step) * 2 >= step) ++cents;
    std::string whole = ToDigits(cents / 100);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 becomes
        // 1,234,567.
        if (i && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    const int c = static_cast<int>(cents % 100);
    // The sign depends on the rounded cents, so -0.004 prints as 0.00 without a minus.
    std::string out = (neg && cents ? "-" : "") + grouped + "." + static_cast<char>('0' + c / 10) +
                      static_cast<char>('0' + c % 10);
    return out;
}

}  // namespace Engine::Core
