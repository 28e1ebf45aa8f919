/*
 * Builds the money, store price and countdown texts. Each FormatCurrency overload checks the
 * format, prints amounts below 100,000 whole, and otherwise picks the suffix by comparing the
 * value in its own type. The scaled value is then divided as a float, and NumberFormat does the
 * rounding.
 */
#include "Game/Core/Utils/StringUtils.h"

#include "Game/Core/Utils/NumberFormat.h"

namespace Game::Core::Utils {

namespace {

constexpr float Thousand = 1000.0f;
constexpr float Million = 1000000.0f;
constexpr float Billion = 1000000000.0f;
// A float can't hold this number exactly, so it is the nearest one; the three smaller divisors are
// exact.
constexpr float Trillion = 1000000000000.0f;

std::string Scaled(float value, float divisor, std::string_view format, const char* suffix) {
    return NumberFormat::Format(value / divisor, format) + suffix;
}

}  // namespace

std::string StringUtils::FormatCurrency(float value, std::string_view format) {
    // Checked up front because small amounts are printed with N0 and never use format, so an
    // unknown one would throw only once the amount grew.
    NumberFormat::Validate(format);
    // Written so NaN takes the plain form too.
    if (!(value >= 100000.0f)) return NumberFormat::Format(value, "N0");
    if (value < 1000000.0f) return Scaled(value, Thousand, format, "K");
    // For example, 1250000 with N1 is divided to 1.25, a tie that rounds away from zero to 1.3M.
    if (value < 1000000000.0f) return Scaled(value, Million, format, "M");
    if (value < 1000000000000.0f) return Scaled(value, Billion, format, "B");
    return Scaled(value, Trillion, format, "T");
}

std::string StringUtils::FormatCurrency(uint64_t value, std::string_view format) {
    NumberFormat::Validate(format);
    if (value < 100000u) return NumberFormat::Format(value, "N0");
    // Used for the division only. The range tests stay on the integer because the conversion can
    // round: 999999999 becomes 1000000000 as a float but still takes the M branch.
    const auto f = static_cast<float>(value);
    if (value < 1000000u) return Scaled(f, Thousand, format, "K");
    if (value <= 999999999u) return Scaled(f, Million, format, "M");
    if (value < 1000000000000u) return Scaled(f, Billion, format, "B");
    return Scaled(f, Trillion, format, "T");
}

std::string StringUtils::FormatCurrency(uint32_t value, std::string_view format) {
    NumberFormat::Validate(format);
    if (value < 100000u) return NumberFormat::Format(value, "N0");
    const auto f = static_cast<float>(value);
    if (value <= 999999u) return Scaled(f, Thousand, format, "K");
    if (value < 1000000000u) return Scaled(f, Million, format, "M");
    // The largest uint32, 4294967295, is about 4.3 billion, so this overload needs no T branch.
    return Scaled(f, Billion, format, "B");
}

std::string StringUtils::FormatCurrency(int32_t value, std::string_view format) {
    NumberFormat::Validate(format);
    if (value < 100000) return NumberFormat::Format(value, "N0");
    const auto f = static_cast<float>(value);
    if (value < 1000000) return Scaled(f, Thousand, format, "K");
    if (value <= 999999999) return Scaled(f, Million, format, "M");
    return Scaled(f, Billion, format, "B");
}

std::string StringUtils::FormatStoreCurrency(const Engine::Core::Decimal& value, std::string_view ticker) {
    std::string out = value.FormatN2();
    out.push_back(' ');
    out.append(ticker);
    return out;
}

}  // namespace Game::Core::Utils

namespace Game::Core::Utils {

std::string StringUtils::FormatMinutesSeconds(Engine::Core::TimeSpan span) {
    if (span < Engine::Core::TimeSpan::Zero()) span = Engine::Core::TimeSpan::Zero();
    const int minutes = span.Minutes();
    const int seconds = span.Seconds();
    // Starts as five colons and overwrites all but the middle one: 75 seconds reads 01:15.
    std::string out(5, ':');
    out[0] = static_cast<char>('0' + minutes / 10);
    out[1] = static_cast<char>('0' + minutes % 10);
    out[3] = static_cast<char>('0' + seconds / 10);
    out[4] = static_cast<char>('0' + seconds % 10);
    return out;
}

}  // namespace Game::Core::Utils
