#pragma once
// A date and time in 100-ns ticks since 0001-01-01T00:00:00, with a kind. Comparison and
// subtraction use the ticks alone, whatever the kinds. Conversion between UTC and local needs
// an offset, which comes from the injected clock, never from the machine's time zone.
#include <compare>
#include <cstdint>
#include <string>

#include "Engine/Core/TimeSpan.h"

namespace Engine::Core {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}
    // Throws std::out_of_range for an invalid calendar date or time.
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static bool IsValidDate(int32_t year, int32_t month, int32_t day);
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static bool IsLeapYear(int32_t year);

    static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerHour) % 24); }
    int32_t Minute() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int32_t Second() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    int32_t DayOfWeek() const { return static_cast<int32_t>((ticks / TimeSpan::TicksPerDay + 1) % 7); }  // 0 = Sunday
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }

    // Arithmetic clamps to the representable range instead of wrapping.
    DateTime AddTicks(int64_t t) const;
    DateTime Add(TimeSpan t) const { return AddTicks(t.Ticks()); }
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    DateTime SpecifyKind(DateTimeKind k) const { return DateTime(ticks, k); }

    // Local = UTC + offset. A UTC value is returned unchanged by ToUniversalTime, a local
    // one by ToLocalTime; an unspecified value is treated as the other kind, as on the platform.
    DateTime ToUniversalTime(TimeSpan localOffset) const;
    DateTime ToLocalTime(TimeSpan localOffset) const;

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks - o.ticks); }
    DateTime operator+(TimeSpan t) const { return AddTicks(t.Ticks()); }
    DateTime operator-(TimeSpan t) const { return AddTicks(-t.Ticks()); }
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

    // yyyy-MM-dd HH:mm:ss, for texts shown or stored as plain text.
    std::string ToString() const;

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace Engine::Core
