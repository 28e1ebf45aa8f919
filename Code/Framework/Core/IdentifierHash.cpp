/*
 * Converts UTF-8 text to UTF-16 and folds the code units into a signed 32-bit hash. HashIdentifier
 * chains the two steps, so the result depends on UTF-16 units, not on UTF-8 bytes.
 */
#include "Framework/Core/IdentifierHash.h"

namespace Framework::Core {

int32_t HashUtf16(std::u16string_view s) {
    // Unsigned, because the sums are meant to wrap and signed overflow is undefined. For "A", h1
    // becomes (5381 * 33) xor 65 = 177636 and h2 stays 5381.
    uint32_t h1 = 5381, h2 = 5381;
    for (size_t i = 0;; i += 2) {
        // Past the end a 0 is read, which ends the loop for both even and odd lengths.
        const char16_t c = i < s.size() ? s[i] : u'\0';
        if (c == 0) break;
        h1 = ((h1 << 5) + h1) ^ static_cast<uint32_t>(c);
        const char16_t d = i + 1 < s.size() ? s[i + 1] : u'\0';
        if (d == 0) break;
        h2 = ((h2 << 5) + h2) ^ static_cast<uint32_t>(d);
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::u16string Utf8ToUtf16(std::string_view in) {
    std::u16string out;
    // The byte count is an upper bound: four bytes give at most two units when well formed, and a
    // bad byte gives one.
    out.reserve(in.size());
    size_t i = 0;
    // The bound is tested before the byte is read, so a sequence cut off by the end counts as
    // malformed.
    const auto cont = [&](size_t k) { return k < in.size() && (static_cast<uint8_t>(in[k]) & 0xC0) == 0x80; };
    while (i < in.size()) {
        const uint8_t b = static_cast<uint8_t>(in[i]);
        // These defaults hold when no branch below matches: one byte is replaced and decoding
        // resumes at the next, so C0 80 gives two U+FFFD.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF && cont(i + 1)) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<uint8_t>(in[i + 1]) & 0x3Fu);
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF && cont(i + 1) && cont(i + 2)) {
            cp = ((b & 0x0Fu) << 12) | ((static_cast<uint8_t>(in[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<uint8_t>(in[i + 2]) & 0x3Fu);
            len = 3;
            // Overlong forms and surrogates are not valid UTF-8.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if (b >= 0xF0 && b <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = ((b & 0x07u) << 18) | ((static_cast<uint8_t>(in[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<uint8_t>(in[i + 2]) & 0x3Fu) << 6) | (static_cast<uint8_t>(in[i + 3]) & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

int32_t HashIdentifier(std::string_view utf8) { return HashUtf16(Utf8ToUtf16(utf8)); }

}  // namespace Framework::Core
