/*
 * Turns 64-bit words into bounded integers and floats, and supplies such words from a small seeded
 * state. The draws use the high bits of NextU64, so another IRandom gets the same conversions.
 */
#include "Engine/Core/Random.h"

namespace Engine::Core {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

int32_t IRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the full int32 range spans 4294967295, which overflows 32 bits.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift with rejection: unbiased and deterministic.
    uint64_t x = NextU64() >> 32;
    uint64_t m = x * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so a low part of 0 to 3 is drawn again. It is
        // below span, so the test above often saves the division.
        const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            x = NextU64() >> 32;
            m = x * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(m >> 32));
}

float IRandom::Value() {
    // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    const uint32_t bits = static_cast<uint32_t>(NextU64() >> 40);
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float IRandom::Range(float minInclusive, float maxInclusive) {
    const double t = static_cast<double>(static_cast<uint32_t>(NextU64() >> 40)) / 16777215.0;
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

// 53 bits fill a double exactly, so the largest result is 1 - 2^-53.
double IRandom::NextDouble() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    // An all-zero state would yield zeros forever; SplitMix fills the words with distinct values
    // even for seed 0.
    for (auto& v : s) v = SplitMix(x);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

}  // namespace Engine::Core
