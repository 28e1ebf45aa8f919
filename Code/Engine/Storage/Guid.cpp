/*
 * Sets the version and variant bits over 128 random bits and writes them as lowercase GUID text,
 * the same form IsGuidV4 checks for, so its result passes that check.
 */
#include "Engine/Storage/Guid.h"

#include <cstdint>

#include "Engine/Core/SystemRandom.h"

namespace Engine::Storage {

std::string NewGuid(Core::IRandom& random) {
    uint8_t bytes[16];
    for (int half = 0; half < 2; ++half) {
        const uint64_t v = random.NextU64();
        // Shifts take the low byte first on any machine, so a seeded source gives the same text
        // whatever the byte order.
        for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0xF];
    }
    return out;
}

std::string NewGuid() {
    Core::SystemRandom random;
    return NewGuid(random);
}

bool IsGuidV4(std::string_view text) {
    // Makes the fixed indexes below valid; uppercase digits are refused too.
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // The high digit of bytes[8]: 16 digits and three dashes precede it, and 10xx leaves only 8 to
    // b.
    const char variant = text[19];
    return text[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

}  // namespace Engine::Storage
