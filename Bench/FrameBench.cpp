// One frame of the engine: many components with per-frame steps and many routines waiting on
// game time. The budget of a 60 Hz frame is 16.7 ms; the engine's own share must stay tiny.
// Building and tearing down a large scene, which must cost in proportion to its objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

using namespace Engine::Core;

namespace {

struct Ticker : Component {
    float accumulated = 0;
    void OnFrame() override { accumulated += Application::Current().GetTime().deltaTime; }
};

struct Waiter : Component {
    int wakes = 0;
    Routine Loop() {
        for (;;) {
            co_await WaitSeconds{30.0};
            ++wakes;
        }
    }
};

void FrameStep(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    Application app;
    auto& scene = app.CreateScene("bench");
    auto& root = scene.CreateObject("root");
    for (int i = 0; i < n; ++i) scene.CreateObject("t", &root).AddComponent<Ticker>();
    auto& waiter = scene.CreateObject("w").AddComponent<Waiter>();
    for (int i = 0; i < n; ++i) waiter.StartRoutine(waiter.Loop());
    app.StepFrames(5);  // first runs done: steady state from here
    const size_t before = Bench::Allocations();
    size_t frames = 0;
    for (auto _ : state) {
        app.Step(1.0 / 60.0);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before) / static_cast<double>(frames));
    state.counters["components"] = n;
    state.counters["routines"] = n;
}

// A scene of n objects with a component each, as a scene file makes it: a quarter of them
// roots, each with three children; built, then every component created at once.
void BuildScene(Scene& scene, int n) {
    scene.BeginBuild();
    for (int i = 0; i < n; i += 4) {
        auto& root = scene.CreateObject("room");
        root.AddComponent<Ticker>();
        for (int k = 1; k < 4 && i + k < n; ++k) scene.CreateObject("desk", &root).AddComponent<Ticker>();
    }
    scene.EndBuild();
}

void SceneBuild(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    Application app;
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>(app, "bench");
        BuildScene(*scene, n);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = n;
}

// Tearing a whole scene down: every object's disable and destroy callbacks, then the objects.
void SceneTeardown(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    Application app;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(app, "bench");
        BuildScene(*scene, n);
        state.ResumeTiming();
        scene->DestroyAll();
        scene.reset();
    }
    state.counters["objects"] = n;
}

}  // namespace

BENCHMARK(FrameStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneBuild)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneTeardown)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
