/*
 * Walks UTF-8 text one code point at a time and rewrites or checks it for its different uses.
 * DecodeNext does the real parsing; the other readers loop over it and decide what to do with the
 * bytes it has just passed: accept, copy, escape or replace them. It moves the position by at
 * least one byte per call, which is what makes those loops end. ASCII bytes skip the decoder,
 * since each is a complete character by itself.
 */
#include "Engine/Storage/TextEncoding.h"

#include <cstring>

namespace Engine::Storage {

namespace {
// Continuation bytes have 10 as their top two bits, so the test holds for 0x80 to 0xBF.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

// The lead byte gives the length and the first payload bits, and each continuation byte adds six
// more. For E2 82 AC, cp goes from 2 to 130 to 0x20AC.
char32_t DecodeNext(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;

    int length;
    char32_t cp;
    // The second byte's range is narrower after some leads: that is what rules out overlong
    // forms, surrogates and values above U+10FFFF without decoding first.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        // E0 9F BF would give U+07FF, which fits in two bytes; the first value that needs three is
        // U+0800, E0 A0 80.
        if (lead == 0xE0) low = 0xA0;
        // ED 9F BF is U+D7FF, the last value before the surrogates, which would start at ED A0 80.
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        // F0 90 80 80 is U+10000, the first value that needs four bytes.
        if (lead == 0xF0) low = 0x90;
        // F4 8F BF BF is U+10FFFF, the highest code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return ReplacementCharacter;  // a stray continuation byte, C0, C1 or F5..FF
    }

    for (int i = 1; i < length; ++i) {
        if (pos >= text.size()) return ReplacementCharacter;
        const auto c = static_cast<unsigned char>(text[pos]);
        // The offending byte is not consumed, so the next call starts on it: E2 41 gives one
        // replacement and then the letter A.
        if (i == 1 ? (c < low || c > high) : !IsContinuation(c)) return ReplacementCharacter;
        cp = (cp << 6) | (c & 0x3F);
        ++pos;
    }
    return cp;
}

bool IsValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        // Eight ASCII bytes at a time: a save's text is all ASCII.
        uint64_t word;
        // The mask tests the top bit of all eight bytes at once, whatever the byte order. The
        // length check must come first so the copy stays inside the text, and memcpy allows any
        // alignment.
        if (pos + 8 <= text.size() && (std::memcpy(&word, text.data() + pos, 8), (word & 0x8080808080808080ull) == 0)) {
            pos += 8;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            ++pos;
            continue;
        }
        const size_t start = pos;
        // The length alone cannot tell the two apart: a truncated F0 90 80 also consumes three
        // bytes, so the bytes themselves are compared.
        if (DecodeNext(text, pos) == ReplacementCharacter) {
            // U+FFFD itself is valid; only a failed decode is not.
            if (pos - start != 3 || text.substr(start, 3) != "\xEF\xBF\xBD") return false;
        }
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Substituting before the length is chosen sends bad values through the three-byte branch, as
    // EF BF BD.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = ReplacementCharacter;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string out;
    // Only a starting size: one stray byte grows into the three bytes of U+FFFD, so the result can
    // be longer than the input.
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        // Runs of ASCII are copied as they are: the common case by far.
        size_t run = pos;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) < 0x80) ++run;
        out.append(bytes.data() + pos, run - pos);
        pos = run;
        if (pos == bytes.size()) break;
        const size_t start = pos;
        const char32_t cp = DecodeNext(bytes, pos);
        if (cp == ReplacementCharacter)
            AppendUtf8(out, cp);
        else
            out.append(bytes.substr(start, pos - start));
    }
    return out;
}

std::string DecodeUtf8(std::span<const uint8_t> bytes) {
    return DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ForLog(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](char32_t c) {
        switch (c) {
            case '\n':
                out += "\\n";
                return;
            case '\r':
                out += "\\r";
                return;
            case '\t':
                out += "\\t";
                return;
            default:
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
        }
    };
    size_t pos = 0;
    while (pos < text.size()) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                escape(c);
            else
                out += static_cast<char>(c);
            ++pos;
            continue;
        }
        const size_t start = pos;
        const char32_t cp = DecodeNext(text, pos);
        if (cp >= 0x80 && cp < 0xA0)
            escape(cp);
        else if (cp == ReplacementCharacter)
            AppendUtf8(out, cp);
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

std::string ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t run = pos;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80) ++run;
        out.append(text.data() + pos, run - pos);
        pos = run;
        if (pos < text.size()) {
            // The decoded value is ignored; the call serves to move past the whole sequence, so
            // the two bytes C3 A9 give a single '?'.
            DecodeNext(text, pos);
            out += '?';
        }
    }
    return out;
}

std::vector<uint8_t> ToAsciiBytes(std::string_view text) {
    // Straight into the bytes: a save's text is large and nearly always ASCII already.
    std::vector<uint8_t> out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t run = pos;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80) ++run;
        out.insert(out.end(), reinterpret_cast<const uint8_t*>(text.data() + pos),
                   reinterpret_cast<const uint8_t*>(text.data() + run));
        pos = run;
        if (pos < text.size()) {
            // Must step exactly as ToAscii and MakeAscii do, or the three would give different
            // text for the same input.
            DecodeNext(text, pos);
            out.push_back('?');
        }
    }
    return out;
}

void MakeAscii(std::string& text) {
    size_t write = 0;
    size_t pos = 0;
    // The view shares the string's buffer, so nothing may reallocate the string during the loop.
    const std::string_view view(text);
    while (pos < view.size()) {
        if (static_cast<unsigned char>(view[pos]) < 0x80) {
            text[write++] = view[pos++];
        } else {
            // Every sequence takes at least one byte, so the write never passes the read.
            DecodeNext(view, pos);
            text[write++] = '?';
        }
    }
    // Cuts off the leftover tail: C3 A9 62 is rewritten as "?b" and shrinks from three bytes to
    // two.
    text.resize(write);
}

}  // namespace Engine::Storage
