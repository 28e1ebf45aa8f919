#pragma once
// The JSON documents the game writes: values in nlohmann's ordered form (members keep the order
// they were added in), written by our own printer so that numbers have one exact text.
//
// Written forms:
//  - integers of every width exactly, in decimal;
//  - a double as its shortest round-trip text; a float as the shortest text of the float itself
//    (0.1f is 0.1, not 0.10000000149011612): FloatToJson keeps the double parsed from that text;
//  - plain notation for decimal exponents -5..14 with ".0" on whole numbers (60.0), otherwise
//    exponent notation (1e+20, 1.5e-07), so no number is ever written with twenty digits;
//  - NaN and the infinities as the strings "NaN", "Infinity" and "-Infinity" (JSON has no
//    form for them and null would lose them);
//  - strings with '"', '\' and control characters escaped, everything else as it is; ill-formed
//    UTF-8 is replaced by U+FFFD rather than rejected, so no text can make a save fail.
#include <bit>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Engine/Storage/Result.h"

namespace Engine::Storage {

using Json = nlohmann::ordered_json;

// Deeper documents are rejected before parsing: nothing the game writes comes close, and it
// keeps hostile input from exhausting the stack of code that walks the tree.
inline constexpr int MaxJsonDepth = 256;

// How strings are written: as they are (UTF-8), or in 7-bit ASCII, every character outside it
// (and every ill-formed sequence) one '?': the text ToAscii gives for the UTF-8 form, made in
// the same pass (what a save file holds).
enum class JsonCharset { Utf8, Ascii };

std::string DumpJson(const Json& value);
void DumpJson(const Json& value, std::string& out, JsonCharset charset = JsonCharset::Utf8);

// Parses one JSON text. Malformed input gives a message naming the line and column.
Result<Json> ParseJson(std::string_view text);

Json FloatToJson(float value);
Json DoubleToJson(double value);
// Reads a number, or one of the three strings above; false for anything else.
bool JsonToDouble(const Json& value, double& out);

// The shortest round-trip text of a double, in the written form above ("NaN" etc. unquoted).
std::string FormatDouble(double value);

// The written forms appended to a text, for writers that stream instead of building a tree
// (what DumpJson writes for the same values).
void AppendJsonString(std::string& out, std::string_view text, JsonCharset charset = JsonCharset::Utf8);
// A member's name and its colon, after a comma unless it is the object's first: `,"name":`.
void AppendJsonMemberName(std::string& out, std::string_view name, bool first, JsonCharset charset);
// A float as its own shortest digits: the text DumpJson(FloatToJson(value)) gives.
void AppendJsonFloat(std::string& out, float value);
void AppendJsonInteger(std::string& out, int64_t value);
void AppendJsonInteger(std::string& out, uint64_t value);
// A member name that is an integer's decimal text (a map's key), after a comma unless first.
void AppendJsonIntegerName(std::string& out, int64_t value, bool first);
void AppendJsonIntegerName(std::string& out, uint64_t value, bool first);

// Among eight bytes (in memory order), those that end a plain run inside a JSON string's text
// (below 0x20, '"' or '\\'), as the top bit of each such byte. The lowest flag is exact (a false
// one can only sit above a true one), which is all a search for the first needs.
inline uint64_t QuoteBackslashOrControlIn(uint64_t w) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t high = 0x8080808080808080ull;
    const auto below = [](uint64_t x, uint64_t n) { return (x - ones * n) & ~x & high; };
    return below(w, 0x20) | below(w ^ (ones * '"'), 1) | below(w ^ (ones * '\\'), 1);
}

// Where the plain run of a JSON string's text starting at `from` ends: the first quotation mark,
// backslash or control character at or after it, else text.size() (eight bytes tested at once).
inline size_t FindQuoteBackslashOrControl(std::string_view text, size_t from) {
    const char* data = text.data();
    const size_t size = text.size();
    if constexpr (std::endian::native == std::endian::little) {
        for (; from + 8 <= size; from += 8) {
            uint64_t w;
            std::memcpy(&w, data + from, 8);
            if (const uint64_t found = QuoteBackslashOrControlIn(w))
                return from + static_cast<size_t>(std::countr_zero(found) / 8);
        }
    }
    for (; from < size; ++from) {
        const auto c = static_cast<unsigned char>(data[from]);
        if (c == '"' || c == '\\' || c < 0x20) return from;
    }
    return size;
}

// "a string", "an object", ... for messages.
const char* JsonTypeName(const Json& value);

}  // namespace Engine::Storage
