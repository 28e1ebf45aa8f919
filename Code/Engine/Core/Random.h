#pragma once
// The injectable random source. Integer draws are in [a, b); float draws in [a, b], both ends
// included. The generator is our own (xoshiro256**) so a seed gives the same draws everywhere.
#include <cstdint>

namespace Engine::Core {

class IRandom {
public:
    virtual ~IRandom() = default;
    virtual uint64_t NextU64() = 0;

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform float in [min, max], both ends included.
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1], both ends included.
    float Value();
    // Uniform double in [0, 1).
    double NextDouble();
};

class Random final : public IRandom {
public:
    explicit Random(uint64_t seed = 0x5EEDu);
    void Seed(uint64_t seed);
    uint64_t NextU64() override;

private:
    uint64_t s[4];
};

}  // namespace Engine::Core
