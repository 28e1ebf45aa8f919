/*
 * Checks the texts StringUtils builds for amounts, store prices, bank reasons and countdowns.
 * Currency amounts below 100,000, negative ones included, are printed whole with grouping; from
 * there on they are scaled to K, M, B or T, and the given format applies to the scaled number. The
 * suffix is chosen before rounding, so an amount just under a limit can read "1000K". The tables
 * repeat the same limits for each numeric type because the float path rounds differently from the
 * integer ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Core/Decimal.h"
#include "Game/Core/Utils/StringUtils.h"

namespace {

using Game::Core::Utils::StringUtils;

// One row of a currency table. T selects the FormatCurrency overload, so the literals in a table
// are converted to the type under test first.
template <class T>
struct CurrencyCase {
    T value;
    const char* format;
    const char* expected;
};

// T and the row count N are both deduced from the array, so a table can grow without a separate
// size.
template <class T, size_t N>
void ExpectCurrency(const CurrencyCase<T> (&cases)[N]) {
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::FormatCurrency(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// The scaled value is the input as a 32-bit float divided in float, so 999,999 / 1,000 is
// 999.999 and rounds to "1000K", and 999,999,999 becomes 1e9 before it is divided.
TEST(StringUtilsFormatCurrency, FloatBoundaries) {
    // 99999.4f under "N2" still reads "99,999", as the format is not used below the first limit. T
    // is the largest suffix, so 2.5e15 becomes "2,500T".
    const CurrencyCase<float> cases[] = {
        {99999.0f, "0.#", "99,999"}, {99999.4f, "N2", "99,999"},    {-5000000.0f, "0.#", "-5,000,000"},
        {100000.0f, "0.#", "100K"},  {999999.0f, "N1", "1,000.0K"}, {1000000.0f, "0.#", "1M"},
        {1250000.0f, "N1", "1.3M"},  {999999999.0f, "0.#", "1B"},   {1.5e9f, "0.0", "1.5B"},
        {1e12f, "0.#", "1T"},        {2.5e15f, "N0", "2,500T"},     {std::nanf(""), "N1", "NaN"},
    };
    ExpectCurrency(cases);
}

TEST(StringUtilsFormatCurrency, Unsigned64Boundaries) {
    // Unlike the float table, 999,999,999 stays below a billion here: it is divided to 999.999999
    // and rounds to "1,000M".
    const CurrencyCase<uint64_t> cases[] = {
        {99999, "0.#", "99,999"},    {100000, "0.#", "100K"},  {999999, "N1", "1,000.0K"}, {1000000, "0.#", "1M"},
        {999999999, "N0", "1,000M"}, {1000000000, "N0", "1B"}, {1250000000, "N1", "1.3B"}, {1000000000000, "0.#", "1T"},
    };
    ExpectCurrency(cases);
}

TEST(StringUtilsFormatCurrency, Unsigned32Boundaries) {
    const CurrencyCase<uint32_t> cases[] = {
        {99999, "0.#", "99,999"},
        {100000, "0.#", "100K"},
        {999999, "0.#", "1000K"},
        {1000000, "0.#", "1M"},
        {999999999, "0.#", "1000M"},
        {1000000000, "0.#", "1B"},
        {std::numeric_limits<uint32_t>::max(), "N1", "4.3B"},
    };
    ExpectCurrency(cases);
}

TEST(StringUtilsFormatCurrency, Signed32Boundaries) {
    // Negative amounts are not shortened, so -2,000,000 keeps its digits while 1,000,000 becomes
    // "1M".
    const CurrencyCase<int32_t> cases[] = {
        {-5, "0.#", "-5"},
        {-2000000, "0.#", "-2,000,000"},
        {99999, "0.#", "99,999"},
        {100000, "0.#", "100K"},
        {999999, "0.#", "1000K"},
        {1000000, "0.#", "1M"},
        {999999999, "0.#", "1000M"},
        {1000000000, "0.#", "1B"},
        {std::numeric_limits<int32_t>::max(), "0.0", "2.1B"},
    };
    ExpectCurrency(cases);
}

TEST(StringUtilsFormatCurrency, RejectsUnknownFormatsForAnyValue) {
    // 5.0f is printed without using the format, yet a wrong format must still throw. The cases
    // cover each overload, with amounts below and above the first limit.
    EXPECT_THROW(StringUtils::FormatCurrency(5.0f, "0.00"), std::invalid_argument);
    EXPECT_THROW(StringUtils::FormatCurrency(uint64_t{5000000}, "#"), std::invalid_argument);
    EXPECT_THROW(StringUtils::FormatCurrency(uint32_t{5}, "N"), std::invalid_argument);
    EXPECT_THROW(StringUtils::FormatCurrency(int32_t{5000000}, "F1"), std::invalid_argument);
}

TEST(StringUtils, StorePricesHaveTwoGroupedDecimalsAndTheTicker) {
    EXPECT_EQ(StringUtils::FormatStoreCurrency(*Engine::Core::Decimal::Parse("1234.5"), "USD"), "1,234.50 USD");
    EXPECT_EQ(StringUtils::FormatStoreCurrency(*Engine::Core::Decimal::Parse("0.99"), "EUR"), "0.99 EUR");
}

TEST(StringUtils, BankReasonsAppendTheirSuffix) {
    // The space in the id must come through unchanged.
    const std::string id = "Registration Desk";
    EXPECT_EQ(StringUtils::GetTuitionString(id), "Registration Desk_Tuition");
    EXPECT_EQ(StringUtils::GetLevelUpReasonString(id), "Registration Desk_LevelUp");
    EXPECT_EQ(StringUtils::GetUpgradeTimeString(id), "Registration Desk_TimeUpgrade");
    EXPECT_EQ(StringUtils::GetUpgradeSeatString(id), "Registration Desk_SeatUpgrade");
    EXPECT_EQ(StringUtils::GetUpgradeTeacherString(id), "Registration Desk_TeacherUpgrade");
    EXPECT_EQ(StringUtils::GetUnlockBoosterString(id), "Registration Desk_BoosterUnlock");
}

}  // namespace

// The countdown text keeps minutes and seconds only, each two digits, and never reads below zero.
TEST(StringUtilsFormatMinutesSeconds, TwoDigitsEachNoHoursNeverBelowZero) {
    using Engine::Core::TimeSpan;
    // The four-argument TimeSpan starts with days, so its row is two days and 7 seconds. 299
    // seconds is 4 * 60 + 59.
    const struct {
        TimeSpan span;
        const char* expected;
    } cases[] = {
        {TimeSpan::Zero(), "00:00"},
        {TimeSpan::FromSeconds(299), "04:59"},
        {TimeSpan::FromSeconds(59.9), "00:59"},  // seconds are cut, not rounded
        {TimeSpan(0, 59, 59), "59:59"},
        {TimeSpan(1, 2, 5), "02:05"},  // whole hours are not shown
        {TimeSpan(2, 0, 0, 7), "00:07"},
        {TimeSpan::FromSeconds(-1), "00:00"},
        {TimeSpan::FromSeconds(-0.2), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::FormatMinutesSeconds(c.span), c.expected) << c.span.ToString();
}
