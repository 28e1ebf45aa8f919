/*
 * Converts between tick counts and calendar fields, and does the arithmetic and text forms built
 * on them. Dates pass through a day number counted from 0001-01-01, which one helper computes and
 * the other inverts. Sums are made in 128 bits and clamped, so results stay between zero and
 * MaxTicks. The time zone offset is always passed in by the caller.
 */
#include "Engine/Core/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "Engine/Core/Convert.h"

namespace Engine::Core {

namespace {
// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end, where it shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0 for 1 March. For 0001-01-01 the month index is 10,
    // giving 1532 / 5 = 306, and the final subtraction of 306 makes that date day 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince0000_03_01 = era * 146097 + doe;
    return daysSince0000_03_01 - 306;  // 0001-01-01 is day 306 after 0000-03-01
}

void CivilFromDays(int64_t days, int32_t& y, int32_t& m, int32_t& d) {
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460 is the 29 February that ends year
    // 3: plain division would give 4, while (1460 - 1) / 365 gives 3.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

// Wide enough that a tick count plus or minus any 64-bit value cannot overflow before it is
// clamped.
__extension__ typedef __int128 Wide;
int64_t Clamp(Wide t) {
    if (t < 0) return 0;
    if (t > DateTime::MaxTicks) return DateTime::MaxTicks;
    return static_cast<int64_t>(t);
}
}  // namespace

bool DateTime::IsLeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DateTime::DaysInMonth(int32_t y, int32_t m) {
    static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup; the zero also makes IsValidDate refuse every day of such
    // a month.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool DateTime::IsValidDate(int32_t y, int32_t m, int32_t d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind k)
    : kind(k) {
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        throw std::out_of_range("invalid date or time");
    ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

int32_t DateTime::Year() const {
    int32_t y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return y;
}
int32_t DateTime::Month() const {
    int32_t y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return m;
}
int32_t DateTime::Day() const {
    int32_t y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

DateTime DateTime::AddTicks(int64_t t) const { return DateTime(Clamp(static_cast<Wide>(ticks) + t), kind); }

DateTime DateTime::AddSeconds(double s) const {
    const double t = std::round(s * TimeSpan::TicksPerSecond);
    // The cast turns NaN into 0, leaving the date as it was, and sends huge values to the 64-bit
    // ends, which AddTicks then clamps.
    return AddTicks(SaturatingCast<int64_t>(t));
}

DateTime DateTime::ToUniversalTime(TimeSpan offset) const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(static_cast<Wide>(ticks) - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(TimeSpan offset) const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(static_cast<Wide>(ticks) + offset.Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    int32_t y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
}

std::string TimeSpan::ToString() const {
    int64_t t = ticks;
    std::string out;
    // Negating the lowest 64-bit value would overflow, so 1 is added before the negation and
    // restored in unsigned arithmetic.
    uint64_t u = t < 0 ? static_cast<uint64_t>(-(t + 1)) + 1 : static_cast<uint64_t>(t);
    if (t < 0) out += '-';
    const uint64_t days = u / TicksPerDay;
    if (days) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", (u / TicksPerHour) % 24, (u / TicksPerMinute) % 60,
                       (u / TicksPerSecond) % 60);
    // The fraction appears only when it is not zero, with all seven digits: -15,000,000 ticks give
    // -00:00:01.5000000.
    if (const uint64_t frac = u % TicksPerSecond) out += fmt::format(".{:07}", frac);
    return out;
}

}  // namespace Engine::Core
