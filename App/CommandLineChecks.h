#pragma once
// The checks of the command line's values. Each refuses a value with one line that names the
// value and what the option takes; the parser puts the option's name in front:
//   --minutes: "nan" is not a number of game minutes above 0 and at most 1000000
// They read the text themselves (CLI11's own checks let NaN through and print their bounds
// with all 309 digits of the largest double), so the value they pass is one the option's
// conversion reads as written.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace App {

namespace Detail {

// The whole text as one number in the plain decimal form (no sign for unsigned types, no
// spaces, no hexadecimal), or false.
template <class T>
bool ReadNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

inline std::string Refusal(const std::string& value, const std::string& accepted) {
    return fmt::format("\"{}\" is not {}", value, accepted);
}

}  // namespace Detail

// A whole number from low to high.
template <std::integral T>
CLI::Validator WholeNumber(T low, T high) {
    const std::string accepted = fmt::format("a whole number from {} to {}", low, high);
    return CLI::Validator(
        [=](std::string& text) {
            T value{};
            if (Detail::ReadNumber(text, value) && value >= low && value <= high) return std::string();
            return Detail::Refusal(text, accepted);
        },
        fmt::format("{}..{}", low, high));
}

// A finite number above 0 and at most high; `unit` names what it counts ("seconds").
inline CLI::Validator PositiveNumber(double high, const std::string& unit) {
    const std::string accepted = fmt::format("a number of {} above 0 and at most {}", unit, high);
    return CLI::Validator(
        [=](std::string& text) {
            double value = 0;
            if (Detail::ReadNumber(text, value) && std::isfinite(value) && value > 0 && value <= high)
                return std::string();
            return Detail::Refusal(text, accepted);
        },
        fmt::format("0<N<={}", high));
}

// A text that is not empty; `what` names it ("a folder").
inline CLI::Validator NonEmpty(const std::string& what) {
    return CLI::Validator(
        [=](std::string& text) { return text.empty() ? Detail::Refusal(text, what) : std::string(); }, "");
}

// The name of a file that exists.
inline CLI::Validator ExistingFile() {
    return CLI::Validator(
        [](std::string& text) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(text, ec)) return std::string();
            return Detail::Refusal(text, "an existing file");
        },
        "FILE");
}

// The name of a file to write, in a folder that exists (checked now, so a run does not go to
// its end only to fail there).
inline CLI::Validator FileToWrite() {
    return CLI::Validator(
        [](std::string& text) {
            const std::filesystem::path file(text);
            std::error_code ec;
            const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
            if (!text.empty() && file.has_filename() && std::filesystem::is_directory(folder, ec) &&
                !std::filesystem::is_directory(file, ec))
                return std::string();
            return Detail::Refusal(text, "a file name in an existing folder");
        },
        "FILE");
}

// A tap on a picture of width x height pixels: "X,Y@FRAME", the pixel from the picture's top-left
// corner and the frame (from 1) in which the press comes; the release comes in the next frame.
struct ScriptedTap {
    int x = 0;
    int y = 0;
    int frame = 0;
};

namespace Detail {
inline bool ReadTap(const std::string& text, int width, int height, ScriptedTap& tap) {
    const auto comma = text.find(',');
    const auto at = text.find('@');
    if (comma == std::string::npos || at == std::string::npos || at < comma) return false;
    return ReadNumber(text.substr(0, comma), tap.x) && ReadNumber(text.substr(comma + 1, at - comma - 1), tap.y) &&
           ReadNumber(text.substr(at + 1), tap.frame) && tap.x >= 0 && tap.x < width && tap.y >= 0 &&
           tap.y < height && tap.frame >= 1;
}
}  // namespace Detail

inline CLI::Validator TapOnPicture(int width, int height) {
    const std::string accepted =
        fmt::format("X,Y@FRAME: a pixel of the {} x {} picture (from its top-left) and a frame from 1", width, height);
    return CLI::Validator(
        [=](std::string& text) {
            ScriptedTap tap;
            return Detail::ReadTap(text, width, height, tap) ? std::string() : Detail::Refusal(text, accepted);
        },
        "X,Y@FRAME");
}

// The taps of values the check above passed.
inline std::vector<ScriptedTap> ReadTaps(const std::vector<std::string>& texts, int width, int height) {
    std::vector<ScriptedTap> taps;
    for (const auto& text : texts)
        if (ScriptedTap tap; Detail::ReadTap(text, width, height, tap)) taps.push_back(tap);
    return taps;
}

// Where the camera looks (--look-at): "X,Y" or "X,Y,ZOOM", a map cell and the orthographic
// size to zoom to (without it, the camera's default zoom).
struct LookAtCell {
    int x = 0;
    int y = 0;
    float zoom = 0;
};

namespace Detail {
constexpr int MapCellLimit = 1000;
constexpr double LookAtZoomLimit = 100;
inline bool ReadLookAt(const std::string& text, LookAtCell& at) {
    const auto first = text.find(',');
    if (first == std::string::npos) return false;
    const auto second = text.find(',', first + 1);
    const auto y = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (!ReadNumber(text.substr(0, first), at.x) || !ReadNumber(y, at.y) || std::abs(at.x) > MapCellLimit ||
        std::abs(at.y) > MapCellLimit)
        return false;
    at.zoom = 0;
    if (second == std::string::npos) return true;
    double zoom = 0;
    if (!ReadNumber(text.substr(second + 1), zoom) || !std::isfinite(zoom) || zoom <= 0 || zoom > LookAtZoomLimit)
        return false;
    at.zoom = static_cast<float>(zoom);
    return true;
}
}  // namespace Detail

inline CLI::Validator LookAt() {
    const std::string accepted =
        fmt::format("X,Y[,ZOOM]: a map cell (whole numbers from -{0} to {0}) and a zoom above 0 and at most {1}",
                    Detail::MapCellLimit, Detail::LookAtZoomLimit);
    return CLI::Validator(
        [=](std::string& text) {
            LookAtCell at;
            return Detail::ReadLookAt(text, at) ? std::string() : Detail::Refusal(text, accepted);
        },
        "X,Y[,ZOOM]");
}

inline LookAtCell ReadLookAt(const std::string& text) {
    LookAtCell at;
    Detail::ReadLookAt(text, at);
    return at;
}

}  // namespace App
