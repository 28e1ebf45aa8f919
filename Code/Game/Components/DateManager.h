#pragma once
// The day clock: the current day in UTC, whether a stored time lies before it, and NewDay from
// a countdown of 86,400 + 1 one-second waits of real time while the game runs (not at UTC
// midnight: until the countdown ends, the day is the one the game was started on).
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IDateManager.h"

namespace Game::Components {

class DateManager final : public Framework::Core::BaseComponent<Abstraction::IDateManager>,
                          public Abstraction::IDateManager {
public:
    Engine::Core::Event<>& NewDay() override { return newDay; }
    // Once; later calls do nothing.
    void Initialize() override;
    // Compares the ticks as they are, whatever the kinds of the two values.
    bool HasDayPassed(Engine::Core::DateTime dateTime) override;
    Engine::Core::DateTime DayStart() const override { return dayStart; }
    Engine::Core::DateTime DayEnd() const override { return dayEnd; }

    // HasDayPassed of the current UTC time moved by some hours (a developer check).
    bool DebugHasDayPassed(int hours);

private:
    void SetDay();
    Engine::Core::Routine DayCountdown();

    Engine::Core::DateTime dayStart;
    Engine::Core::DateTime dayEnd;
    Engine::Core::Event<> newDay;
    bool initialized = false;
};

}  // namespace Game::Components
