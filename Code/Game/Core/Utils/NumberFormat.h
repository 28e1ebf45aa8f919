#pragma once
// The one formatter of numbers shown to players, in one fixed culture: ',' groups thousands
// and '.' marks decimals. Formats: "N0", "N1", "N2" (grouped, exactly 0, 1 or 2 decimals),
// "0.#" (ungrouped, at most one decimal) and "0.0" (ungrouped, exactly one decimal); anything
// else throws std::invalid_argument. Rounding is half away from zero on the exact binary value
// of the number: 1.25f is a tie and gives "1.3" with N1, while 0.15 (a double a little below
// 0.15) gives "0.1" and 0.15f (a little above) gives "0.2". A value that rounds to zero loses
// its sign.
#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Core::Utils {

class NumberFormat {
public:
    NumberFormat() = delete;

    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format) {
        return Format(static_cast<double>(value), format);
    }
    static std::string Format(int64_t value, std::string_view format);
    static std::string Format(uint64_t value, std::string_view format);
    static std::string Format(int32_t value, std::string_view format) {
        return Format(static_cast<int64_t>(value), format);
    }
    static std::string Format(uint32_t value, std::string_view format) {
        return Format(static_cast<uint64_t>(value), format);
    }

    // Throws std::invalid_argument for a format the formatter does not know.
    static void Validate(std::string_view format);
};

}  // namespace Game::Core::Utils
