/*
 * Checks the text that NumberFormat gives for floating-point and integer values under its small
 * set of format strings. The N formats group thousands and print a fixed number of decimals, while
 * "0.0" and "0.#" do not group, and "0.#" leaves out a zero decimal. Rounding works on the exact
 * binary value, so a literal that looks like a tie may lie on either side of it. Format strings
 * outside the set throw, for integers as well as for doubles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "Game/Core/Utils/NumberFormat.h"

namespace {

using Game::Core::Utils::NumberFormat;

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, FormatsAndRoundsHalfAwayFromZeroOnTheExactValue) {
    const DoubleCase cases[] = {
        {1234.5678, "N0", "1,235"},
        {1234.5678, "N1", "1,234.6"},
        {1234.5678, "N2", "1,234.57"},
        {1234.5, "0.#", "1234.5"},
        {1234.0, "0.#", "1234"},
        {1234.0, "0.0", "1234.0"},
        {0.0, "N2", "0.00"},
        {1234567.891, "N2", "1,234,567.89"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        // Exact ties go away from zero.
        {1.25, "N1", "1.3"},
        {-1.25, "N1", "-1.3"},
        {2.5, "N0", "3"},
        {0.5, "N0", "1"},
        {-2.5, "N0", "-3"},
        // The double nearest 0.35 lies below it, the one nearest 0.05 above it.
        {0.35, "N1", "0.3"},
        {0.05, "0.#", "0.1"},
        {0.15, "N1", "0.1"},
        {static_cast<double>(0.15f), "N1", "0.2"},
        // Carries run through nines and into a new group.
        {9.96, "N1", "10.0"},
        {999.5, "N0", "1,000"},
        {999999.96, "0.#", "1000000"},
        // A value that rounds to zero is shown without its sign.
        {-0.4, "N0", "0"},
        {-0.04, "0.#", "0"},
        {1e-300, "N2", "0.00"},
        {std::numeric_limits<double>::denorm_min(), "N0", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormat, FloatOverloadUsesTheFloatsOwnValue) {
    // 1.25f is exactly a tie; 0.15f is a little above 0.15.
    EXPECT_EQ(NumberFormat::Format(1.25f, "N1"), "1.3");
    EXPECT_EQ(NumberFormat::Format(0.15f, "N1"), "0.2");
    // The largest float is a whole number, and its digits are printed in full, not padded with
    // zeros after the significant ones.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<float>::max(), "N0"),
              "340,282,346,638,528,859,811,704,183,484,516,925,440");
}

TEST(NumberFormat, IntegersGroupAndPadDecimals) {
    // A double cannot hold this value and would end in 616, so the digits must come from the
    // integer itself.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    // The magnitude is one more than int64_t can hold, so negating the value in its own type would
    // overflow.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberFormat::Format(int32_t{-1234}, "N1"), "-1,234.0");
    EXPECT_EQ(NumberFormat::Format(uint32_t{123456}, "N2"), "123,456.00");
    EXPECT_EQ(NumberFormat::Format(uint32_t{5}, "0.#"), "5");
    EXPECT_EQ(NumberFormat::Format(int32_t{0}, "0.0"), "0.0");
}

TEST(NumberFormat, NonFiniteValuesHaveWords) {
    EXPECT_EQ(NumberFormat::Format(std::nan(""), "N0"), "NaN");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::infinity(), "N2"), "Infinity");
    EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<float>::infinity(), "N2"), "-Infinity");
}

TEST(NumberFormat, UnknownFormatsAreRejected) {
    // Near misses: the letter's case, the number of decimals and the empty string all matter.
    for (const char* format : {"", "N3", "n0", "0.##", "C", "0"}) {
        EXPECT_THROW(NumberFormat::Format(1.0, format), std::invalid_argument) << format;
        EXPECT_THROW(NumberFormat::Format(uint64_t{1}, format), std::invalid_argument) << format;
    }
}

}  // namespace
