// Routines: waits on game and real time, children, tasks, stopping, owners.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"

using namespace Engine::Core;

namespace {

// Runs coroutines as routines on a component and steps an Application by hand, so each wake can be
// tied to an exact frame. A test starts a lambda that returns Routine, advances the app with fixed
// time steps, and compares what the lambda recorded with the expected frames. The lambdas capture
// by reference and are held in named locals: a suspended coroutine reaches its captures through
// the closure object, so that object must outlive the last resume. The parameterized suites build
// their own Application, and the other tests share the fixture's.
struct Host : Component {};

// Member order matters: scene is created from app and host from scene, so app must be declared
// first. frame() reads 0 until the first Step, which lets a test tell work done inside
// StartRoutine from work done in frame 1.
struct Fixture : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("s");
    Host& host = scene.CreateObject("host").AddComponent<Host>();
    int frame() const { return static_cast<int>(app.GetTime().frameCount); }
};

}  // namespace

// StartRoutine runs the body up to its first co_await before it returns, so 1 and 2 are recorded
// without a Step. The id is a coroutine parameter and is kept in the coroutine's frame, so it is
// still valid after the suspension.
TEST_F(Fixture, FirstStepRunsAtOnceAndRoutinesResumeInStartOrder) {
    std::vector<int> order;
    auto make = [&](int id) -> Routine {
        order.push_back(id);
        co_await NextFrame{};
        order.push_back(id * 10);
    };
    host.StartRoutine(make(1));
    host.StartRoutine(make(2));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    app.Step(0.01);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 10, 20}));
}

struct WaitCase {
    const char* name;
    float timeScale;
    bool realTime;
    // The value 100 equals the loop's cap in the test and stands for a wait that never ended.
    int framesToResume;  // at 0.1 s per frame, waiting 0.3 s
};

class Waits : public ::testing::TestWithParam<WaitCase> {};

// The wait begins inside StartRoutine, before any frame, so every Step counts towards it. At scale
// 0.5 a 0.1 s frame adds 0.05 s of game time, and 0.3 s takes 6 frames; real time adds the full
// 0.1 s and takes 3, even at scale 0.
TEST_P(Waits, ResumeWhenTheirClockHasAdvanced) {
    const auto& c = GetParam();
    Application app;
    auto& host = app.CreateScene("s").CreateObject("h").AddComponent<Host>();
    app.SetTimeScale(c.timeScale);
    bool done = false;
    auto r = [&]() -> Routine {
        if (c.realTime)
            co_await WaitRealSeconds{0.3};
        else
            co_await WaitSeconds{0.3};
        done = true;
    };
    host.StartRoutine(r());
    int frames = 0;
    // The cap is what ends the loop when game time is frozen, since done then stays false.
    while (!done && frames < 100) {
        app.Step(0.1);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesToResume) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Routine, Waits,
                         ::testing::Values(WaitCase{"game time", 1, false, 3}, WaitCase{"game time at half speed", 0.5f, false, 6},
                                           WaitCase{"game time frozen", 0, false, 100},
                                           WaitCase{"real time ignores the scale", 0, true, 3}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameterized test's name, so "game time frozen" becomes
                             // "game_time_frozen".
                             std::string n = info.param.name;
                             for (auto& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

// The scheduler keeps each routine's wait at the routine's place in its list; routines that end,
// are stopped or start around one (the list closing up after a frame, or growing during one)
// must leave every other routine waking at its own moments.
TEST_F(Fixture, EachRoutineWakesAtItsOwnMomentsWhileOthersEndStopAndStart) {
    std::map<char, std::vector<int>> wakes;
    // Each wait begins in the frame of the previous wake, so a routine with frames = 5 wakes at 5
    // and 10.
    auto every = [&](char id, int frames) -> Routine {
        for (;;) {
            co_await WaitSeconds{0.1 * frames};
            wakes[id].push_back(frame());
        }
    };
    auto once = [&](char id, int frames) -> Routine {
        co_await WaitSeconds{0.1 * frames};
        wakes[id].push_back(frame());
    };
    auto starter = [&](char id, int frames) -> Routine {
        bool started = false;
        for (;;) {
            co_await WaitSeconds{0.1 * frames};
            wakes[id].push_back(frame());
            // exchange returns the old flag, so F is started only on B's first wake, in frame 3.
            // Its waits count from there, giving 5, 7, 9 and 11 rather than even frames.
            if (!std::exchange(started, true)) host.StartRoutine(every('F', 2));  // during the walk
        }
    };
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) app.Step(0.1);
    };
    const RoutineHandle a = host.StartRoutine(every('A', 2));
    host.StartRoutine(starter('B', 3));
    const RoutineHandle c = host.StartRoutine(every('C', 2));
    host.StartRoutine(once('D', 1));  // ends in frame 1: the list closes up behind it
    host.StartRoutine(every('E', 5));
    frames(4);
    // Four frames have passed, so A and C have woken at 2 and 4 and their next wake would be frame
    // 6. Removing them shifts the places of B, E and F, whose waits must move along with them.
    host.StopRoutine(a);  // the first places go
    host.StopRoutine(c);
    frames(8);
    const std::map<char, std::vector<int>> expected{
        {'A', {2, 4}},         {'B', {3, 6, 9, 12}}, {'C', {2, 4}},
        {'D', {1}},            {'E', {5, 10}},       {'F', {5, 7, 9, 11}},
    };
    EXPECT_EQ(wakes, expected);
}

// quick runs to its end inside StartRoutine, so 1 and 100 are logged at frame 0. slow suspends
// twice and logs 2 in frame 2, and the parent goes on in that same frame with 202. The third frame
// adds nothing.
TEST_F(Fixture, ChildThatEndsAtOnceCostsNoFrameAndAWaitingChildResumesParentInItsFrame) {
    std::vector<int> log;
    auto quick = [&]() -> Routine {
        log.push_back(1);
        co_return;
    };
    auto slow = [&]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        log.push_back(frame());
    };
    auto parent = [&]() -> Routine {
        co_await quick();
        log.push_back(100 + frame());
        co_await slow();
        log.push_back(200 + frame());
    };
    host.StartRoutine(parent());
    EXPECT_EQ(log, (std::vector<int>{1, 100}));
    app.StepFrames(3);
    EXPECT_EQ(log, (std::vector<int>{1, 100, 2, 202}));
}

// The child throws in frame 1, after it has suspended, yet the exception surfaces at the parent's
// co_await, where an ordinary try block catches it.
TEST_F(Fixture, ChildExceptionRethrowsInTheParent) {
    bool caught = false;
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    auto parent = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    host.StartRoutine(parent());
    app.Step(0.01);
    EXPECT_TRUE(caught);
}

// With no parent to catch it, the exception stops at the scheduler: Step does not throw, the text
// goes to the log as an error, and the routine leaves the list. steps staying at 1 shows the body
// is not started again.
TEST_F(Fixture, UncaughtExceptionEndsTheRoutineWithAnError) {
    LogCapture log;
    int steps = 0;
    auto r = [&]() -> Routine {
        ++steps;
        co_await NextFrame{};
        throw std::runtime_error("kaput");
    };
    auto h = host.StartRoutine(r());
    app.StepFrames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kaput"));
    EXPECT_EQ(app.Routines().Count(), 0u);
}

// FatalError is handled apart from other exceptions: instead of only ending the routine, it asks
// the application to quit with a non-zero status and keeps the message as the quit reason.
TEST_F(Fixture, FatalErrorInARoutineRequestsAFailingQuit) {
    auto r = []() -> Routine {
        co_await NextFrame{};
        throw FatalError("needs IBank");
    };
    host.StartRoutine(r());
    app.StepFrames(5);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_NE(app.ExitStatus(), 0);
    EXPECT_EQ(app.QuitMessage(), "needs IBank");
}

TEST_F(Fixture, StopFromInsideEndsAtTheNextSuspension) {
    int after = 0;
    RoutineHandle self;
    auto r = [&]() -> Routine {
        // self is assigned only once StartRoutine returns, which happens at this first suspension.
        // Stopping before it would use a handle that is still empty.
        co_await NextFrame{};
        host.StopRoutine(self);
        ++after;  // still runs: the routine is stopped when it next suspends
        co_await NextFrame{};
        ++after;
    };
    self = host.StartRoutine(r());
    app.StepFrames(4);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self.IsRunning());
}

struct OwnerCase {
    const char* name;
    int action;  // 0 disable component, 1 deactivate object, 2 destroy
};
class Owners : public ::testing::TestWithParam<OwnerCase> {};

// Each case takes the owner away differently after one tick, then steps on: ticks must stay at 1
// and the handle must read as ended. After the destroy case only h is used, because obj and host
// may no longer refer to live objects.
TEST_P(Owners, RoutinesEndWithTheirOwnerAndNeverResume) {
    Application app;
    auto& scene = app.CreateScene("s");
    auto& obj = scene.CreateObject("o");
    auto& host = obj.AddComponent<Host>();
    int ticks = 0;
    bool destroyed = false;
    // The routine loops forever, so its local Guard is destroyed only when the suspended coroutine
    // itself is destroyed. The flag therefore tells a freed routine from one that is merely never
    // resumed.
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    auto r = [&]() -> Routine {
        Guard g{&destroyed};
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    auto h = host.StartRoutine(r());
    app.Step(0.01);
    EXPECT_EQ(ticks, 1);
    switch (GetParam().action) {
        case 0: host.SetEnabled(false); break;
        case 1: obj.SetActive(false); break;
        default: scene.Destroy(obj); break;
    }
    app.StepFrames(3);
    EXPECT_EQ(ticks, 1) << GetParam().name;
    EXPECT_TRUE(destroyed) << "the routine's frame is freed";
    EXPECT_FALSE(h.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Routine, Owners,
                         ::testing::Values(OwnerCase{"disabled", 0}, OwnerCase{"deactivated", 1}, OwnerCase{"destroyed", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The finished task yields 5 inside StartRoutine. The pending one is looked at in frame 1 and
// found unfinished; SetResult does not resume the routine itself, so the 3 arrives when frame 2
// polls, giving 8.
TEST_F(Fixture, TasksArePolledAndAFinishedOneDoesNotSuspend) {
    TaskSource<int> src;
    int got = 0;
    int frameGot = -1;
    auto r = [&]() -> Routine {
        got = co_await Task<int>::FromResult(5);
        got += co_await src.GetTask();
        frameGot = frame();
    };
    host.StartRoutine(r());
    EXPECT_EQ(got, 5);
    app.Step(0.01);
    src.SetResult(3);
    app.Step(0.01);
    EXPECT_EQ(got, 8);
    EXPECT_EQ(frameGot, 2);
}

// The predicate is true from the start, yet the routine still suspends: resumedAt is -1 after
// StartRoutine and 1 after the first frame.
TEST_F(Fixture, WaitUntilIsCheckedFromTheNextFrame) {
    bool flag = true;
    int resumedAt = -1;
    auto r = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        resumedAt = frame();
    };
    host.StartRoutine(r());
    EXPECT_EQ(resumedAt, -1);
    app.Step(0.01);
    EXPECT_EQ(resumedAt, 1);
}

// Ten frames of 0.01 s cover the 0.05 s delay twice over, so the first call runs, and runs once.
// The second would be due in the same span, but disabling its owner drops it.
TEST_F(Fixture, InvokeDiesWithItsOwner) {
    int calls = 0;
    host.Invoke([&] { ++calls; }, 0.05f);
    app.StepFrames(10, 0.01);
    EXPECT_EQ(calls, 1);
    host.Invoke([&] { ++calls; }, 0.05f);
    host.SetEnabled(false);
    app.StepFrames(10, 0.01);
    EXPECT_EQ(calls, 1);
}

TEST_F(Fixture, StartingOnAnInactiveComponentFails) {
    LogCapture log;
    host.SetEnabled(false);
    auto r = []() -> Routine { co_return; };
    // The refusal comes back as a handle that is not running, not as an exception. The body would
    // end at its first step anyway, so the log check is what tells a refusal from a routine that
    // simply finished.
    EXPECT_FALSE(host.StartRoutine(r()).IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not active"));
}
