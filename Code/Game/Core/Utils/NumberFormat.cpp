#include "Game/Core/Utils/NumberFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Game::Core::Utils {

namespace {

struct Layout {
    bool group;
    int minDecimals;
    int maxDecimals;
};

Layout Parse(std::string_view format) {
    if (format == "N0") return {true, 0, 0};
    if (format == "N1") return {true, 1, 1};
    if (format == "N2") return {true, 2, 2};
    if (format == "0.#") return {false, 0, 1};
    if (format == "0.0") return {false, 1, 1};
    throw std::invalid_argument("unsupported number format \"" + std::string(format) + "\"");
}

// Joins sign, whole digits and decimals; drops decimals beyond the minimum that are zeros.
std::string Compose(bool negative, std::string_view whole, std::string_view decimals, const Layout& layout) {
    size_t decimalCount = decimals.size();
    while (decimalCount > static_cast<size_t>(layout.minDecimals) && decimals[decimalCount - 1] == '0') --decimalCount;
    decimals = decimals.substr(0, decimalCount);

    const bool zero = std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; }) &&
                      std::all_of(decimals.begin(), decimals.end(), [](char c) { return c == '0'; });
    std::string out;
    out.reserve(whole.size() + whole.size() / 3 + decimals.size() + 2);
    if (negative && !zero) out.push_back('-');
    for (size_t i = 0; i < whole.size(); ++i) {
        if (layout.group && i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    if (!decimals.empty()) {
        out.push_back('.');
        out.append(decimals);
    }
    return out;
}

// The number of binary digits after the point in the exact value of a finite, positive double,
// which is also the number of decimal digits of its exact expansion.
int FractionDigits(double a) {
    if (a == 0) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(a, &exponent);  // a = mantissa * 2^exponent, mantissa in [0.5, 1)
    const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    const int digits = 53 - exponent - std::countr_zero(bits);
    return digits > 0 ? digits : 0;
}

}  // namespace

void NumberFormat::Validate(std::string_view format) {
    Parse(format);
}

std::string NumberFormat::Format(double value, std::string_view format) {
    const Layout layout = Parse(format);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // Printed with every digit of its exact expansion (glibc prints exactly), so no rounding
    // happens before ours. The buffer holds the largest double (309 whole digits) with the
    // longest expansion (1074 decimals).
    const int precision = std::max(FractionDigits(magnitude), layout.maxDecimals + 1);
    std::array<char, 1400> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, magnitude);
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size())
        throw std::logic_error("number too long to format");

    const std::string_view printed(buffer.data(), static_cast<size_t>(length));
    const size_t point = printed.find('.');
    std::string digits(printed.substr(0, point));
    digits.append(printed.substr(point + 1, static_cast<size_t>(layout.maxDecimals)));
    // A first dropped digit of 5 or more rounds the magnitude up: above half, or exactly half
    // (a tie), which goes away from zero.
    if (printed[point + 1 + static_cast<size_t>(layout.maxDecimals)] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const size_t whole = digits.size() - static_cast<size_t>(layout.maxDecimals);
    return Compose(negative, std::string_view(digits).substr(0, whole), std::string_view(digits).substr(whole), layout);
}

std::string NumberFormat::Format(uint64_t value, std::string_view format) {
    const Layout layout = Parse(format);
    return Compose(false, std::to_string(value), std::string(static_cast<size_t>(layout.minDecimals), '0'), layout);
}

std::string NumberFormat::Format(int64_t value, std::string_view format) {
    const Layout layout = Parse(format);
    // The magnitude in unsigned arithmetic, so the lowest int64 has one too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return Compose(value < 0, std::to_string(magnitude), std::string(static_cast<size_t>(layout.minDecimals), '0'),
                   layout);
}

}  // namespace Game::Core::Utils
