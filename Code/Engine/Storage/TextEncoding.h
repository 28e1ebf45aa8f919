#pragma once
// UTF-8 decoding and the 7-bit ASCII form of texts. Saved texts are made of ASCII bytes: every
// character outside ASCII becomes one '?', so a save never depends on how a reader decodes
// the rest. Ill-formed UTF-8 is never an error here: each maximal ill-formed subsequence (the
// Unicode recommendation) becomes one replacement, so one stray byte costs one character.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Storage {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Decodes the code point at `pos` and moves `pos` past it. Returns ReplacementCharacter for an
// ill-formed sequence (overlong forms, surrogates, values above U+10FFFF, truncated sequences,
// stray continuation bytes). `pos` must be before the end.
char32_t DecodeNext(std::string_view text, size_t& pos);

bool IsValidUtf8(std::string_view text);

// Appends the UTF-8 form of a code point (a surrogate or a value above U+10FFFF gives U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

// Bytes read as UTF-8: valid text, with every ill-formed sequence replaced by U+FFFD.
std::string DecodeUtf8(std::string_view bytes);
std::string DecodeUtf8(std::span<const uint8_t> bytes);

// Outside text (a save's content, a name read from a file, a user id) as it may appear inside
// a log line: every ill-formed sequence becomes U+FFFD and every control character (C0, DEL
// and C1) is escaped (\n, \r, \t, else \u00XX), so a log stays valid UTF-8 on one line
// whatever the text held. Quote outside text in logs only through this.
std::string ForLog(std::string_view text);

// Every code point outside 7-bit ASCII (and every ill-formed sequence) becomes one '?'.
std::string ToAscii(std::string_view text);
std::vector<uint8_t> ToAsciiBytes(std::string_view text);
// ToAscii in place: the text only ever gets shorter, so no second buffer is needed.
void MakeAscii(std::string& text);

}  // namespace Engine::Storage
