/*
 * Tells listeners through an event that the day has changed and exposes the bounds of the day.
 * NewDay carries no date, so handlers read DayStart and DayEnd.
 */
#pragma once
// The day clock.
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class IDateManager {
public:
    static constexpr std::string_view TypeName = "IDateManager";
    virtual ~IDateManager() = default;
    virtual Engine::Core::Event<>& NewDay() = 0;
    virtual void Initialize() = 0;
    virtual bool HasDayPassed(Engine::Core::DateTime dateTime) = 0;
    virtual Engine::Core::DateTime DayStart() const = 0;
    virtual Engine::Core::DateTime DayEnd() const = 0;
};

}  // namespace Game::Abstraction
