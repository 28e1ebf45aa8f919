/*
 * Holds the bounds of the current UTC day and renews them through a countdown. Initialize sets the
 * day first, because DayCountdown takes its length from those bounds.
 */
#include "Game/Components/DateManager.h"

#include "Engine/Core/Application.h"

namespace Game::Components {

using Engine::Core::DateTime;
using Engine::Core::TimeSpan;

void DateManager::Initialize() {
    // A second countdown would raise NewDay twice.
    if (initialized) return;
    initialized = true;
    SetDay();
    StartRoutine(DayCountdown());
}

void DateManager::SetDay() {
    dayStart =
        Engine::Core::Application::Current().Clock().UtcNow().Date().SpecifyKind(Engine::Core::DateTimeKind::Utc);
    dayEnd = dayStart.AddTicks(TimeSpan::TicksPerDay - 1);
}

bool DateManager::HasDayPassed(DateTime dateTime) {
    // False for the day's first tick and for times in the future.
    return dateTime.Ticks() < dayStart.Ticks();
}

bool DateManager::DebugHasDayPassed(int hours) {
    return HasDayPassed(Engine::Core::Application::Current().Clock().UtcNow().AddHours(hours));
}

Engine::Core::Routine DateManager::DayCountdown() {
    // One wait object for every second; a stretch without frames (the background) ends one wait.
    Engine::Core::WaitRealSeconds second{1};
    for (;;) {
        double counter = (dayEnd - dayStart).TotalSeconds();  // 86,399.9999999
        while (counter > 0) {
            counter -= 1;
            co_await second;
        }
        co_await second;
        // Renewed before the event, so listeners that call HasDayPassed compare with the new day.
        SetDay();
        newDay.Raise();
    }
}

}  // namespace Game::Components
