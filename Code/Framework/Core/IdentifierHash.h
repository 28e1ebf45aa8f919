#pragma once
// The identifier hash, part of the save format: records that store a hash can only be read
// back by this exact function. Two accumulators start at 5381 and take the UTF-16 code units
// alternately as h = (h * 33) xor c; the end of the text or an embedded 0 unit stops the walk;
// the result is first + second * 1566083941, wrapping at 32 bits.
#include <cstdint>
#include <string>
#include <string_view>

namespace Framework::Core {

int32_t HashUtf16(std::u16string_view units);
// Decodes UTF-8 first (a malformed sequence becomes U+FFFD, as the platform's decoder does).
int32_t HashIdentifier(std::string_view utf8);
std::u16string Utf8ToUtf16(std::string_view utf8);

}  // namespace Framework::Core
