// Small value types: conversions, random draws, date-times, decimals, pools.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Core/Convert.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Decimal.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Random.h"

using namespace Engine::Core;

// Pins down the edge behaviour of independent value types: out-of-range conversions, seeded and
// extreme random draws, calendar limits, exact decimals, text forms, vector and bounds limits, and
// object reuse in a pool. No state passes between the tests, so each can be read alone. Expected
// results are mostly literal values, and changing one means changing a rule that callers can
// observe.
TEST(Convert, SaturatingCastClampsAndMapsNaNToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(SaturatingCast<uint32_t>(nan), 0u);
    EXPECT_EQ(SaturatingCast<uint32_t>(-5.5f), 0u);
    EXPECT_EQ(SaturatingCast<uint32_t>(2.9f), 2u);
    EXPECT_EQ(SaturatingCast<uint32_t>(1e20f), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(SaturatingCast<uint64_t>(inf), std::numeric_limits<uint64_t>::max());
    // This double is exactly 2^64, one more than the largest uint64_t. That maximum itself rounds
    // up to 2^64 as a double, so a bounds check has to treat equality as too large.
    EXPECT_EQ(SaturatingCast<uint64_t>(1.8446744073709552e19), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(SaturatingCast<int32_t>(-1e10f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(SaturatingCast<int32_t>(-2.7f), -2);
}

// Negative values are truncated first and then wrapped: -5 gives 2^32 - 5, or 0xFFFFFFFB, while
// -0.5 becomes 0 and has nothing to wrap. Positive values that are too large saturate, and NaN
// gives 0.
TEST(Convert, WrappingTruncateKeepsTheWrapOfNegativeValuesOnly) {
    EXPECT_EQ(WrappingTruncate<uint32_t>(-5.0f), 0xFFFFFFFBu);
    EXPECT_EQ(WrappingTruncate<uint32_t>(-0.5f), 0u);
    EXPECT_EQ(WrappingTruncate<uint32_t>(7.9f), 7u);
    EXPECT_EQ(WrappingTruncate<uint32_t>(1e20f), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(WrappingTruncate<uint64_t>(-1.0), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(WrappingTruncate<uint32_t>(std::numeric_limits<float>::quiet_NaN()), 0u);
}

// Both generators must make the same draws in the same order, or they drift apart. The upper end
// is excluded for integers but allowed for floats, and an empty or reversed integer range returns
// its first argument.
TEST(Random, SeededDrawsRepeatAndRespectTheirRanges) {
    Random a(42), b(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.Range(3, 7);
        EXPECT_EQ(x, b.Range(3, 7));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 7);
        sawMin |= x == 3;
        const float f = a.Range(0.0f, 100.0f);
        EXPECT_EQ(f, b.Range(0.0f, 100.0f));
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 100.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(Random, FloatDrawIncludesBothEnds) {
    // A source that returns the extreme bit patterns.
    struct Extremes : IRandom {
        uint64_t next = 0;
        uint64_t NextU64() override { return next; }
    } r;
    r.next = 0;
    EXPECT_EQ(r.Range(0.0f, 100.0f), 0.0f);
    // With every bit set the draw must land on exactly 100, so scaling the bits must neither stop
    // short of the upper end nor round past it.
    r.next = ~0ull;
    EXPECT_EQ(r.Range(0.0f, 100.0f), 100.0f);
}

TEST(DateTime, CalendarArithmeticAndComparisonByTicks) {
    // 2024 is a leap year, so one second later is 29 February, and two days later is 1 March.
    const DateTime d(2024, 2, 28, 23, 59, 59, DateTimeKind::Utc);
    const DateTime next = d.AddSeconds(1);
    EXPECT_EQ(next.Day(), 29);
    EXPECT_EQ(next.Month(), 2);
    EXPECT_EQ(d.AddDays(2).Month(), 3);
    EXPECT_EQ(DateTime(2026, 12, 25).DayOfWeek(), 5);  // a Friday
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // Kinds are ignored when comparing.
    EXPECT_EQ(d, d.SpecifyKind(DateTimeKind::Local));
    // One hour ahead turns 23:59:59 into 00:59:59 of the next day, hence hour 0, and converting
    // back must restore the same ticks.
    const TimeSpan offset(1, 0, 0);
    EXPECT_EQ(d.ToLocalTime(offset).Hour(), 0);
    EXPECT_EQ(d.ToLocalTime(offset).ToUniversalTime(offset), d);
    EXPECT_EQ((next - d).TotalSeconds(), 1.0);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // Adding past either end stays at the limit, unlike the constructor, which throws for a date
    // that does not exist.
    EXPECT_EQ(DateTime::MaxValue().AddDays(5), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-5), DateTime::MinValue());
}

// The day part appears only when there are days, and the fraction only when it is not zero, then
// with seven digits.
TEST(TimeSpan, TextForm) {
    EXPECT_EQ(TimeSpan(0).ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ToString(), "00:00:01.5000000");
    EXPECT_EQ((-TimeSpan(0, 1, 0)).ToString(), "-00:01:00");
}

// Sums drop trailing zeros, so 4.99 + 0.01 prints as "5" and not "5.00".
TEST(Decimal, ExactArithmeticRoundingAndN2) {
    const auto p = *Decimal::Parse("4.99");
    const auto q = *Decimal::Parse("0.01");
    EXPECT_EQ((p + q).ToString(), "5");
    EXPECT_EQ((p * Decimal(3)).ToString(), "14.97");
    EXPECT_EQ((Decimal(10) / Decimal(4)).ToString(), "2.5");
    EXPECT_EQ((Decimal(5) / Decimal(2)).Round().ToString(), "2");  // halves to even
    EXPECT_EQ((Decimal(7) / Decimal(2)).Round().ToString(), "4");
    // FormatN2 rounds this half up to .01, whereas Round, with halves to even, would suggest .00.
    // The two must not be swapped.
    EXPECT_EQ(Decimal::Parse("1234567.005")->FormatN2(), "1,234,567.01");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Decimal::Parse("-0.004")->FormatN2(), "0.00");
    EXPECT_EQ(Decimal(0).FormatN2(), "0.00");
    EXPECT_FALSE(Decimal::Parse("4,99").has_value());
    EXPECT_FALSE(Decimal::Parse("").has_value());
    EXPECT_FALSE(Decimal::Parse(".").has_value());
    EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
}

TEST(Math, NormalizeTreatsTinyVectorsAsZero) {
    EXPECT_EQ(Normalize(Vec3(0.000005f, 0, 0)), Vec3());
    const Vec3 n = Normalize(Vec3(3, 4, 0));
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    // Bounds takes a centre and a full size, so a size of 2 reaches from -1 to 1, and points on
    // the edge are inside.
    EXPECT_TRUE((Bounds{{0, 0, 0}, {2, 2, 0}}).Contains({1, -1, 0}));
    EXPECT_FALSE((Bounds{{0, 0, 0}, {2, 2, 0}}).Contains({1.01f, 0, 0}));
}

TEST(ObjectPool, ReusesReleasedObjectsAndChecksDoubleRelease) {
    int made = 0, destroyed = 0, got = 0, released = 0;
    ObjectPool<int>::Hooks hooks{[&] { return ++made; }, [&](int&) { ++got; }, [&](int&) { ++released; },
                                 [&](int&) { ++destroyed; }};
    ObjectPool<int> pool(hooks, true, 4, 2);
    // The create hook numbers the objects, so a, b and c are 1, 2 and 3.
    const int a = pool.Get(), b = pool.Get(), c = pool.Get();
    EXPECT_EQ(made, 3);
    pool.Release(a);
    EXPECT_THROW(pool.Release(a), std::logic_error);
    pool.Release(b);
    pool.Release(c);  // beyond the maximum idle size: destroyed
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.Get(), b);  // last in, first out
    EXPECT_EQ(made, 3);
    pool.Clear();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(got, 4);
    // The refused second release of a never reaches the hook, while c passes through it before
    // being destroyed. That leaves a, b and c.
    EXPECT_EQ(released, 3);
}
