#pragma once
// Wall clocks. Tests and headless runs use SimulatedClock, which one frame loop advances, so
// real time, UTC now and local now all move together and deterministically.
#include "Engine/Core/DateTime.h"

namespace Engine::Core {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    // The local time's offset from UTC at this moment.
    virtual TimeSpan LocalOffset() const = 0;
    // Seconds of real time since the clock started.
    virtual double RealtimeSinceStartup() const = 0;
    // Moves a simulated clock forward; a system clock ignores it.
    virtual void Advance(double seconds) = 0;
    virtual bool IsSimulated() const = 0;
};

class SystemClock final : public IClock {
public:
    SystemClock();
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    TimeSpan LocalOffset() const override;
    double RealtimeSinceStartup() const override;
    void Advance(double) override {}
    bool IsSimulated() const override { return false; }

private:
    int64_t startNs;
};

class SimulatedClock final : public IClock {
public:
    // Starts at 2026-01-01T12:00:00Z with local time one hour ahead unless told otherwise.
    SimulatedClock();
    SimulatedClock(DateTime utcStart, TimeSpan localOffset);

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    TimeSpan LocalOffset() const override { return offset; }
    double RealtimeSinceStartup() const override { return static_cast<double>(elapsedTicks) / TimeSpan::TicksPerSecond; }
    void Advance(double seconds) override;
    bool IsSimulated() const override { return true; }

    // Jumps the wall clock (for a device clock set back or forward) without moving real time.
    void SetUtcNow(DateTime utc);
    void SetLocalOffset(TimeSpan o) { offset = o; }

private:
    int64_t utcStartTicks;
    int64_t elapsedTicks = 0;
    int64_t wallShift = 0;
    TimeSpan offset;
    double fraction = 0;  // sub-tick remainder so many small steps add up exactly
};

}  // namespace Engine::Core
