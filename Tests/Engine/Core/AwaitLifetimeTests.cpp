// What a routine holds while it waits must live exactly as long as the wait: this runs under
// the sanitizers in CI.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Application.h"

using namespace Engine::Core;

namespace {
struct Host : Component {};
}  // namespace

TEST(RoutineWaitLifetime, PredicateStateAndTaskResultOutliveTheWait) {
    Application app;
    auto& host = app.CreateScene("s").CreateObject("h").AddComponent<Host>();
    int checks = 0;
    TaskSource<std::string> source;
    std::string got;
    auto r = [&]() -> Routine {
        std::string text(100, 'x');  // state the predicate reads, held by the routine's frame
        co_await WaitUntil{[&text, &checks] { return text.size() == 100 && ++checks > 3; }};
        got = co_await source.GetTask();
    };
    host.StartRoutine(r());
    app.StepFrames(6);
    EXPECT_EQ(checks, 4);
    source.SetResult(std::string(50, 'y'));
    app.StepFrames(2);
    EXPECT_EQ(got, std::string(50, 'y'));
}
