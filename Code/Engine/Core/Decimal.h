#pragma once
// An exact base-10 number for store prices: a 128-bit integer count of 10^-12 units. Sums,
// differences and comparisons are exact; products and quotients round half to even at the
// twelfth decimal, and Round rounds half to even at any number of decimals.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Core {

__extension__ typedef __int128 Int128;

class Decimal {
public:
    static constexpr int Scale = 12;

    constexpr Decimal() = default;
    constexpr Decimal(int64_t whole) : units(static_cast<Int128>(whole) * Pow10(Scale)) {}  // NOLINT
    static Decimal FromUnits(Int128 u) {
        Decimal d;
        d.units = u;
        return d;
    }
    // Parses "12", "-0.99", "4.990"; nothing for anything else (or more than 12 decimals).
    static std::optional<Decimal> Parse(std::string_view text);
    static Decimal FromDouble(double v);

    Decimal operator+(Decimal o) const { return FromUnits(units + o.units); }
    Decimal operator-(Decimal o) const { return FromUnits(units - o.units); }
    Decimal operator-() const { return FromUnits(-units); }
    Decimal operator*(Decimal o) const;
    // Division by zero throws std::domain_error.
    Decimal operator/(Decimal o) const;
    auto operator<=>(const Decimal&) const = default;

    // Rounds to the given number of decimals, halves to even.
    Decimal Round(int decimals = 0) const;
    int64_t ToInt64() const;  // truncates toward zero, saturating
    double ToDouble() const;
    bool IsZero() const { return units == 0; }

    // Plain text with the decimals it needs ("4.99", "10").
    std::string ToString() const;
    // "N2": ',' groups thousands, '.' and two decimals, halves away from zero.
    std::string FormatN2() const;

private:
    static constexpr Int128 Pow10(int n) {
        Int128 r = 1;
        for (int i = 0; i < n; ++i) r *= 10;
        return r;
    }
    Int128 units = 0;
};

}  // namespace Engine::Core
