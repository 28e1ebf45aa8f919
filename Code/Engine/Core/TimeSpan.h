/*
 * Holds a signed duration as one 64-bit tick count, from which everything else is derived.
 * Constructors and From functions turn units into ticks, the part accessors split the count by
 * division and remainder, and the Total accessors express the whole of it in one unit. Arithmetic
 * and comparison work directly on the ticks.
 */
#pragma once
// A duration in 100-ns ticks.
#include <cmath>
#include <compare>
#include <cstdint>
#include <string>

namespace Engine::Core {

class TimeSpan {
public:
    // Each larger unit builds on these 64-bit constants, which also widens the int32 constructor
    // arguments before they are multiplied.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    // Parts may exceed their usual range and simply add up: (0, 90, 0) gives Hours() 1 and
    // Minutes() 30.
    constexpr TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    // Rounds to the nearest tick, halves away from zero, so 1.5 becomes 15,000,000 ticks. The
    // scaled value must fit in int64.
    static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(std::llround(s * TicksPerSecond))); }
    static TimeSpan FromMinutes(double m) { return TimeSpan(static_cast<int64_t>(std::llround(m * TicksPerMinute))); }
    static TimeSpan FromHours(double h) { return TimeSpan(static_cast<int64_t>(std::llround(h * TicksPerHour))); }
    static TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(std::llround(d * TicksPerDay))); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr int64_t Ticks() const { return ticks; }
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks / TicksPerDay); }
    // Division and remainder truncate toward zero, so the parts of a negative span are negative or
    // zero: -90 seconds gives Minutes() -1 and Seconds() -30, while TotalMinutes() gives -1.5.
    constexpr int32_t Hours() const { return static_cast<int32_t>((ticks / TicksPerHour) % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks / TicksPerMinute) % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks / TicksPerSecond) % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>((ticks / TicksPerMillisecond) % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // Plain int64 arithmetic with no overflow check; results must stay within the tick range.
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks + o.ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks - o.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    TimeSpan& operator+=(TimeSpan o) {
        ticks += o.ticks;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan o) {
        ticks -= o.ticks;
        return *this;
    }
    // Compares ticks, the sole field, so spans built from different units are equal when their
    // lengths match.
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;

private:
    int64_t ticks = 0;
};

}  // namespace Engine::Core
