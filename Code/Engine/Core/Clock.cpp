/*
 * Tells UTC, local and elapsed time, read from the machine or computed from a stored start. The
 * system clock measures elapsed time on the steady clock, so changing the machine's date does not
 * disturb it. The simulated clock sums a start, the advanced ticks and a separate wall shift. Both
 * derive local time from their own UTC time plus an offset.
 */
#include "Engine/Core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine::Core {

namespace {
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks

int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemClock::SystemClock() : startNs(SteadyNs()) {}

DateTime SystemClock::UtcNow() const {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return DateTime(UnixEpochTicks + ns / 100, DateTimeKind::Utc);
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime SystemClock::LocalNow() const { return UtcNow().ToLocalTime(LocalOffset()); }

double SystemClock::RealtimeSinceStartup() const { return static_cast<double>(SteadyNs() - startNs) * 1e-9; }

SimulatedClock::SimulatedClock()
    : SimulatedClock(DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan(1, 0, 0)) {}

SimulatedClock::SimulatedClock(DateTime utcStart, TimeSpan localOffset)
    : utcStartTicks(utcStart.Ticks()), offset(localOffset) {}

DateTime SimulatedClock::UtcNow() const {
    return DateTime(utcStartTicks + elapsedTicks + wallShift, DateTimeKind::Utc);
}

DateTime SimulatedClock::LocalNow() const { return UtcNow().ToLocalTime(offset); }

void SimulatedClock::Advance(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0)) return;
    // A step of 1/60 s is about 166666.67 ticks: the first adds 166666 and carries 0.67, so the
    // second adds 166667.
    const double ticks = seconds * TimeSpan::TicksPerSecond + fraction;
    const double whole = std::floor(ticks);
    fraction = ticks - whole;
    elapsedTicks += static_cast<int64_t>(whole);
}

// Solves the sum in UtcNow for the shift, so a second call replaces the first jump instead of
// adding to it.
void SimulatedClock::SetUtcNow(DateTime utc) { wallShift = utc.Ticks() - utcStartTicks - elapsedTicks; }

}  // namespace Engine::Core
