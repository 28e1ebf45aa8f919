// The final value of each stat type from its base, sub-stats and modifications.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Game/Core/Stats/FloatStat.h"
#include "Game/Core/Stats/IntStat.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Core/Stats/UintStat.h"
#include "Game/Core/Stats/UlongStat.h"

namespace {

using Game::Abstraction::ModificationType;
using Game::Core::Stats::FloatStat;
using Game::Core::Stats::IntStat;
using Game::Core::Stats::StatModification;
using Game::Core::Stats::UintStat;
using Game::Core::Stats::UlongStat;

constexpr auto Add = ModificationType::Add;
constexpr auto Mul = ModificationType::Multiply;
const float NaN = std::nanf("");

// Plain data for the tables; Evaluate turns each entry into a real StatModification.
struct Mod {
    ModificationType type;
    float value;
};

template <class Stat, class T>
struct Case {
    T base;
    std::vector<Mod> mods;
    T expected;
};

// Builds the stat with its modifications and returns the recalculated value.
template <class Stat, class T>
T Evaluate(T base, const std::vector<Mod>& mods) {
    // The stat is handed raw pointers, so the modifications must outlive it. Being declared first,
    // this list is destroyed after the stat.
    std::vector<std::unique_ptr<StatModification>> owned;
    Stat stat;
    stat.AddValue(base, false);
    for (const Mod& m : mods) {
        // All modifications share the name "m" and still count separately, as the row with two
        // multiplies shows.
        owned.push_back(std::make_unique<StatModification>("m", m.type, m.value));
        stat.AddValueModification(owned.back().get(), false);
    }
    // The false arguments above put off the calculation, so the value is worked out once, here,
    // with all modifications in place.
    stat.Recalculate();
    return stat.Value();
}

TEST(StatArithmetic, FloatStat) {
    // The first row is 10 + 10 * 0.5 + 2 = 17. In the second the factors give 10 * (0.1 + 0.2) = 3
    // on top of 10; compounding would give 13.2.
    const Case<FloatStat, float> cases[] = {
        {10, {{Mul, 0.5f}, {Add, 2}}, 17},
        {10, {{Mul, 0.1f}, {Mul, 0.2f}}, 13},  // multiplies add up, they do not compound
        {10, {{Add, -12}}, -2},
        {0, {{Mul, 5}, {Add, 1.5f}}, 1.5f},  // the add sum is never multiplied
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ((Evaluate<FloatStat>(c.base, c.mods)), c.expected) << c.base;
}

TEST(StatArithmetic, IntStatTruncatesTowardZeroAndSaturates) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    // Truncation shows in the negative rows: -2.7 counts as -2 and gives 8, where rounding down
    // would give 7. Only the conversion from float saturates, so 3e9 becomes Max, while the
    // integer sum after it wraps. NaN adds nothing, either as an add or as a multiply.
    const Case<IntStat, int32_t> cases[] = {
        {10, {{Add, 2.7f}, {Mul, 0.15f}}, 13},  // 10 + 2 + trunc(1.5)
        {10, {{Add, -2.7f}}, 8},
        {10, {{Mul, -0.15f}}, 9},
        {-10, {{Mul, 0.5f}}, -15},
        {0, {{Add, 3e9f}}, Max},
        {0, {{Add, -3e9f}}, Min},
        {7, {{Add, NaN}, {Mul, NaN}}, 7},
        {Max, {{Add, 1}}, Min},  // the sum wraps
    };
    for (const auto& c : cases) EXPECT_EQ((Evaluate<IntStat>(c.base, c.mods)), c.expected) << c.base;
}

TEST(StatArithmetic, UintStatIgnoresAddsBelowOneAndWrapsNegativeProducts) {
    constexpr uint32_t Max = std::numeric_limits<uint32_t>::max();
    // Adds and products are converted by different rules. An add below 1 counts as 0 and one of
    // 5e9 stops at Max, but a product may be negative: -1e11 stops at the signed minimum, which is
    // 2147483648 as an unsigned number. In the mixed row 2.9 gives 2 and 2.5 gives 2, so 14.
    const Case<UintStat, uint32_t> cases[] = {
        {10, {{Add, -5}}, 10},
        {10, {{Mul, -0.5f}}, 5},
        {10, {{Mul, -2}}, Max - 9},                // 10 - 20, wrapped below 0
        {10, {{Mul, -1e10f}}, 10u + 2147483648u},  // truncated as a signed 32-bit number first
        {10, {{Add, 0.9f}}, 10},
        {10, {{Add, 2.9f}, {Mul, 0.25f}}, 14},
        {0, {{Add, 5e9f}}, Max},
        {10, {{Add, NaN}, {Mul, NaN}}, 10},
        {4000000000u, {{Mul, 1}}, 3705032704u},  // 8e9 wrapped at 32 bits
    };
    for (const auto& c : cases) EXPECT_EQ((Evaluate<UintStat>(c.base, c.mods)), c.expected) << c.base;
}

TEST(StatArithmetic, UlongStatConvertsThroughDoubleAndWraps) {
    constexpr uint64_t Max = std::numeric_limits<uint64_t>::max();
    // 2^60 + 2^36 + 1 rounds up to 2^60 + 2^37 as a float, but to the tie 2^60 + 2^36 as a
    // double, which then rounds to even: 2^60.
    constexpr uint64_t Odd = (uint64_t{1} << 60) + (uint64_t{1} << 36) + 1;
    // In the last row only the product loses bits: the base is added as an exact integer.
    // Converting Odd straight to float would make the product 2^60 + 2^37 and fail the row.
    const Case<UlongStat, uint64_t> cases[] = {
        {10, {{Add, -5}}, 10},     {10, {{Mul, -0.5f}}, 5},  {10, {{Mul, -2}}, Max - 9},
        {100, {{Mul, 0.5f}}, 150}, {0, {{Add, 1e30f}}, Max}, {Odd, {{Mul, 1}}, Odd + (uint64_t{1} << 60)},
    };
    for (const auto& c : cases) EXPECT_EQ((Evaluate<UlongStat>(c.base, c.mods)), c.expected) << c.base;
}

TEST(StatArithmetic, SubStatsAddToTheBaseBeforeTheMultiply) {
    // Declared before the stat that refers to it, so it is still alive when that stat is
    // destroyed.
    IntStat sub;
    sub.AddValue(5, true);
    IntStat stat;
    stat.AddValue(10, false);
    StatModification half("half", Mul, 0.5f);
    stat.AddValueModification(&half, false);
    // The true argument makes the stat recalculate at once, so its value can be read without a
    // call to Recalculate. Multiplying the base alone would give 20 instead of 22.
    stat.AddValueModification(&sub, true);
    EXPECT_EQ(stat.Value(), 22);  // (10 + 5) + trunc(7.5)

    UintStat low, high;
    low.AddValue(std::numeric_limits<uint32_t>::max(), true);
    high.AddValue(2, false);
    high.AddValueModification(&low, true);
    // The largest 32-bit value plus 2 passes zero and ends at 1; a saturating sum would stay at
    // the maximum.
    EXPECT_EQ(high.Value(), 1u);  // the sum of base and sub-stats wraps
}

}  // namespace
