/*
 * Lets a caller pick an event by index, start it and claim its reward, and exposes the state and
 * times that go with it. The four change events carry no data, so listeners read the matching
 * getter when one fires. Separate events for the two remaining times let a countdown refresh
 * without rebuilding everything else.
 */
#pragma once
// The repeating time-limited events.
#include <cstdint>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/TimeSpan.h"
#include "Game/Abstraction/TimeLimitedEventState.h"

namespace Game::Abstraction {

class ITimeLimitedEventsManager {
public:
    static constexpr std::string_view TypeName = "ITimeLimitedEventsManager";
    virtual ~ITimeLimitedEventsManager() = default;
    virtual Engine::Core::Event<>& StateChanged() = 0;
    virtual Engine::Core::Event<>& SelectedIndexChanged() = 0;
    virtual Engine::Core::Event<>& EventRemainingTimeChanged() = 0;
    virtual Engine::Core::Event<>& StartRemainingTimeChanged() = 0;
    virtual void SelectIndex(int32_t index) = 0;
    virtual void StartEvent() = 0;
    virtual void ClaimReward() = 0;
    virtual TimeLimitedEventState State() const = 0;
    virtual int32_t SelectedIndex() const = 0;
    virtual Engine::Core::TimeSpan EventRemainingTime() const = 0;
    virtual Engine::Core::TimeSpan StartRemainingTime() const = 0;
    virtual Engine::Core::DateTime TargetDate() const = 0;
};

}  // namespace Game::Abstraction
