#include "Engine/Storage/Json.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "Engine/Storage/TextEncoding.h"

namespace Engine::Storage {

namespace {

// Lays out the digits of a scientific form as to_chars gives it ("-1.2345e+02": a digit, the
// others after a point, an exponent of two or three digits) in the written form, in one append
// and without a loop over its characters (a save writes thousands of numbers).
void AppendScientific(std::string& out, std::string_view sci) {
    const size_t sign = sci[0] == '-' ? 1 : 0;
    const size_t e = sci.size() - (sci[sci.size() - 4] == 'e' ? 4 : 5);
    int exponent = 0;
    for (size_t i = e + 2; i < sci.size(); ++i) exponent = exponent * 10 + (sci[i] - '0');
    if (sci[e + 1] == '-') exponent = -exponent;
    if (exponent < -5 || exponent >= 15) {
        out.append(sci);
        return;
    }
    const char first = sci[sign];
    // The digits after the first one.
    const std::string_view rest = e > sign + 1 ? sci.substr(sign + 2, e - sign - 2) : std::string_view();

    // At most a sign, "0.", four zeros and seventeen digits, or fifteen digits and ".0".
    char text[32];
    size_t n = 0;
    const auto put = [&](std::string_view part) {
        // An empty part may have no data pointer, which memcpy must not be given.
        if (part.empty()) return;
        std::memcpy(text + n, part.data(), part.size());
        n += part.size();
    };
    if (sign) text[n++] = '-';
    if (exponent < 0) {
        put(std::string_view("0.0000", static_cast<size_t>(1 - exponent)));
        text[n++] = first;
        put(rest);
    } else if (const size_t whole = static_cast<size_t>(exponent); rest.size() <= whole) {
        text[n++] = first;
        put(rest);
        put(std::string_view("00000000000000", whole - rest.size()));
        put(".0");
    } else {
        text[n++] = first;
        put(rest.substr(0, whole));
        text[n++] = '.';
        put(rest.substr(whole));
    }
    out.append(text, n);
}

template <class F>
void AppendFloating(std::string& out, F v) {
    if (std::isnan(v)) {
        out += "NaN";
        return;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // The scientific form gives the shortest round-trip digits and the exponent of the first;
    // the layout is then ours.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    AppendScientific(out, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

void AppendDouble(std::string& out, double v) {
    AppendFloating(out, v);
}

// What each byte becomes inside a string: 0 when it is copied; for control characters,
// quotation marks and backslashes the letter after the backslash of its escape ('u' for the
// \u00XX form); Multibyte for bytes of multi-byte sequences (checked, since ill-formed ones
// are replaced).
constexpr char Multibyte = 1;
constexpr auto EscapeOf = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = 'u';
    for (int c = 0x80; c < 0x100; ++c) t[c] = Multibyte;
    t['"'] = '"';
    t['\\'] = '\\';
    t['\b'] = 'b';
    t['\f'] = 'f';
    t['\n'] = 'n';
    t['\r'] = 'r';
    t['\t'] = 't';
    return t;
}();

// The bytes among eight that need more than copying when writing (those EscapeOf does not give
// 0): control characters, quotation marks, backslashes and every byte from 0x80, each as its
// top bit. Exact, with no false flag above a true one (no borrow crosses a byte), so every
// special byte of a word can be handled from one load.
uint64_t SpecialIn(uint64_t w) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t high = 0x8080808080808080ull;
    constexpr uint64_t low = 0x7f7f7f7f7f7f7f7full;
    // A byte below 0x80 gets its top bit from the addition unless it is below 0x20.
    const uint64_t control = ~(((w & low) + ones * (0x80 - 0x20)) | w) & high;
    const auto zero = [](uint64_t x) { return ~(((x & low) + low) | x) & high; };
    return control | zero(w ^ (ones * '"')) | zero(w ^ (ones * '\\')) | (w & high);
}

// Most strings are short names with nothing to escape (member names, keys, item names; a save
// writes tens of thousands): such a string goes out quoted, after a comma and before a colon
// when asked, in one append. False, with nothing written, for any other string.
bool AppendPlainShort(std::string& out, std::string_view s, bool comma, bool colon) {
    constexpr size_t Short = 32;
    if (s.size() > Short) return false;
    bool plain = true;
    for (const char c : s) plain &= !EscapeOf[static_cast<unsigned char>(c)];
    if (!plain) return false;
    char text[Short + 4];
    size_t n = 0;
    if (comma) text[n++] = ',';
    text[n++] = '"';
    if (!s.empty()) std::memcpy(text + n, s.data(), s.size());
    n += s.size();
    text[n++] = '"';
    if (colon) text[n++] = ':';
    out.append(text, n);
    return true;
}

// A JSON string. The output is built in a block on the stack and appended a block at a time;
// plain bytes are copied eight at a time, each special byte written as its escape. In ASCII
// every character outside it (and each ill-formed sequence) is one '?', the text ToAscii gives
// for the UTF-8 form, made in the same pass. (Record texts inside the save document are dense
// with quotation marks, so the cost is in the short runs between escapes: every escape of a
// word is written from the one load, its plain bytes by whole-word stores.)
template <JsonCharset Charset>
void AppendEscaped(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    if (AppendPlainShort(out, s, false, false)) return;
    constexpr size_t BlockSize = 4096;
    // Room kept at the end of the block for the widest step: a word of eight escapes of six
    // bytes and a store of eight.
    constexpr size_t Reserve = 64;
    char block[BlockSize];
    size_t n = 0;
    block[n++] = '"';
    const char* data = s.data();
    const size_t size = s.size();
    size_t pos = 0;
    const auto escapeInto = [&](unsigned char c, char escape) {
        block[n++] = '\\';
        block[n++] = escape;
        if (escape == 'u') {
            block[n++] = '0';
            block[n++] = '0';
            block[n++] = hex[c >> 4];
            block[n++] = hex[c & 0xF];
        }
    };
    while (pos < size) {
        if (n > BlockSize - Reserve) {
            out.append(block, n);
            n = 0;
        }
        if constexpr (std::endian::native == std::endian::little) {
            if (pos + 8 <= size) {
                uint64_t w;
                std::memcpy(&w, data + pos, 8);
                uint64_t special = SpecialIn(w);
                size_t from = 0;  // the bytes of w written so far
                bool multibyte = false;
                while (special) {
                    const auto at = static_cast<size_t>(std::countr_zero(special) / 8);
                    const uint64_t rest = w >> (8 * from);  // from <= at < 8
                    std::memcpy(block + n, &rest, 8);       // the plain bytes before `at`, and some after
                    n += at - from;
                    const auto c = static_cast<unsigned char>(w >> (8 * at));
                    const char escape = EscapeOf[c];
                    if (escape == Multibyte) {
                        from = at;
                        multibyte = true;
                        break;
                    }
                    escapeInto(c, escape);
                    from = at + 1;
                    special &= special - 1;
                }
                if (!multibyte) {
                    if (from < 8) {
                        const uint64_t rest = w >> (8 * from);
                        std::memcpy(block + n, &rest, 8);
                        n += 8 - from;
                    }
                    pos += 8;
                    continue;
                }
                pos += from;  // a multi-byte sequence starts here
            }
        }
        const auto c = static_cast<unsigned char>(data[pos]);
        const char escape = EscapeOf[c];
        if (!escape) {
            block[n++] = static_cast<char>(c);
            ++pos;
            continue;
        }
        if (escape == Multibyte) {
            const size_t start = pos;
            [[maybe_unused]] const bool replaced = DecodeNext(s, pos) == ReplacementCharacter;
            if constexpr (Charset == JsonCharset::Ascii) {
                block[n++] = '?';
            } else if (replaced && s.substr(start, pos - start) != "\xEF\xBF\xBD") {
                std::memcpy(block + n, "\xEF\xBF\xBD", 3);
                n += 3;
            } else {
                std::memcpy(block + n, data + start, pos - start);
                n += pos - start;
            }
            continue;
        }
        ++pos;
        escapeInto(c, escape);
    }
    block[n++] = '"';
    out.append(block, n);
}

void AppendEscaped(std::string& out, std::string_view s, JsonCharset charset) {
    if (charset == JsonCharset::Ascii)
        AppendEscaped<JsonCharset::Ascii>(out, s);
    else
        AppendEscaped<JsonCharset::Utf8>(out, s);
}

template <class I>
void AppendInteger(std::string& out, I v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Its digits need no escaping, so the comma, the quoted digits and the colon go in one append.
template <class I>
void AppendIntegerName(std::string& out, I v, bool first) {
    char buf[28];
    char* p = buf;
    if (!first) *p++ = ',';
    *p++ = '"';
    p = std::to_chars(p, buf + sizeof buf - 2, v).ptr;
    *p++ = '"';
    *p++ = ':';
    out.append(buf, p);
}

// Recursion is bounded by the depth of what the game builds; parsed input is depth-checked.
void Dump(const Json& v, std::string& out, JsonCharset charset) {
    switch (v.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            out += "null";
            return;
        case Json::value_t::boolean:
            out += v.get<bool>() ? "true" : "false";
            return;
        case Json::value_t::number_integer:
            AppendInteger(out, v.get<int64_t>());
            return;
        case Json::value_t::number_unsigned:
            AppendInteger(out, v.get<uint64_t>());
            return;
        case Json::value_t::number_float: {
            const double d = v.get<double>();
            if (std::isfinite(d)) {
                AppendDouble(out, d);
            } else {
                out += '"';
                AppendDouble(out, d);
                out += '"';
            }
            return;
        }
        case Json::value_t::string:
            AppendEscaped(out, v.get_ref<const std::string&>(), charset);
            return;
        case Json::value_t::binary: {
            out += '[';
            bool first = true;
            for (const uint8_t b : v.get_binary()) {
                if (!first) out += ',';
                first = false;
                AppendInteger(out, b);
            }
            out += ']';
            return;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& e : v) {
                if (!first) out += ',';
                first = false;
                Dump(e, out, charset);
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : v.items()) {
                AppendJsonMemberName(out, key, first, charset);
                first = false;
                Dump(value, out, charset);
            }
            out += '}';
            return;
        }
    }
}

// The deepest nesting of brackets outside strings, and where it first goes past the limit.
bool CheckDepth(std::string_view text, size_t& where) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth) {
                where = i;
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

void DumpJson(const Json& value, std::string& out, JsonCharset charset) {
    Dump(value, out, charset);
}

void AppendJsonString(std::string& out, std::string_view text, JsonCharset charset) {
    AppendEscaped(out, text, charset);
}
void AppendJsonMemberName(std::string& out, std::string_view name, bool first, JsonCharset charset) {
    if (AppendPlainShort(out, name, !first, true)) return;
    if (!first) out += ',';
    AppendEscaped(out, name, charset);
    out += ':';
}
void AppendJsonFloat(std::string& out, float value) {
    if (std::isfinite(value)) {
        AppendFloating(out, value);
    } else {
        out += '"';
        AppendFloating(out, value);
        out += '"';
    }
}
void AppendJsonInteger(std::string& out, int64_t value) {
    AppendInteger(out, value);
}
void AppendJsonInteger(std::string& out, uint64_t value) {
    AppendInteger(out, value);
}
void AppendJsonIntegerName(std::string& out, int64_t value, bool first) {
    AppendIntegerName(out, value, first);
}
void AppendJsonIntegerName(std::string& out, uint64_t value, bool first) {
    AppendIntegerName(out, value, first);
}

std::string DumpJson(const Json& value) {
    std::string out;
    Dump(value, out, JsonCharset::Utf8);
    return out;
}

Result<Json> ParseJson(std::string_view text) {
    size_t where = 0;
    if (!CheckDepth(text, where))
        return Result<Json>::Fail(fmt::format("nesting deeper than {} levels at offset {}", MaxJsonDepth, where));
    try {
        return Result<Json>::Ok(Json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep line and column.
        std::string_view message = e.what();
        if (const size_t close = message.find("] "); !message.empty() && message[0] == '[' && close != message.npos)
            message.remove_prefix(close + 2);
        // The message quotes what the parser last read, which may stop inside a character.
        return Result<Json>::Fail(ForLog(message));
    }
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return Json(FormatDouble(value));
    // Scientific, because the plain form of a large whole float spells out all its digits
    // (2092641536) where the shortest form has eight (2.0926415e+09).
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return Json(d);
}

Json DoubleToJson(double value) {
    if (!std::isfinite(value)) return Json(FormatDouble(value));
    return Json(value);
}

bool JsonToDouble(const Json& value, double& out) {
    switch (value.type()) {
        case Json::value_t::number_float:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            out = value.get<double>();
            return true;
        case Json::value_t::string: {
            const auto& s = value.get_ref<const std::string&>();
            if (s == "NaN") {
                out = std::numeric_limits<double>::quiet_NaN();
                return true;
            }
            if (s == "Infinity" || s == "-Infinity") {
                out = s[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

std::string FormatDouble(double value) {
    std::string out;
    AppendDouble(out, value);
    return out;
}

const char* JsonTypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
    }
    return "nothing";
}

}  // namespace Engine::Storage
