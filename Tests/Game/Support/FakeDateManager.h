#pragma once
// The day clock. By default today starts at the UTC midnight of the running application's clock
// and a day has passed for any date before that; with `followClock` false the answer is
// `dayPassed` and the day's bounds are unset, for tests that decide it themselves.
#include "Engine/Core/Application.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IDateManager.h"

namespace GameTestSupport {

class FakeDateManager : public Framework::Core::BaseComponent<Game::Abstraction::IDateManager>,
                        public Game::Abstraction::IDateManager {
public:
    bool followClock = true;
    bool dayPassed = false;
    Engine::Core::Event<> newDay;

    Engine::Core::Event<>& NewDay() override { return newDay; }
    void Initialize() override {}
    bool HasDayPassed(Engine::Core::DateTime date) override { return followClock ? date < DayStart() : dayPassed; }
    Engine::Core::DateTime DayStart() const override {
        return followClock ? Engine::Core::Application::Current().Clock().UtcNow().Date() : Engine::Core::DateTime{};
    }
    Engine::Core::DateTime DayEnd() const override {
        return followClock ? DayStart().AddDays(1) : Engine::Core::DateTime{};
    }
};

}  // namespace GameTestSupport
