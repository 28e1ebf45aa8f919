// The shell on the shipped academy at 2,000 students (every room open): what the UI documents
// cost after a frame in which nothing in the shell changed (targets: under 0.05 ms, no
// allocation), a relayout after the window changes size (under 1 ms), and a whole frame with
// every balance of the top bar counting against the same frame with none counting (the
// difference under 0.5 ms).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core.UI/ResourceLabel/TopBar.h"
#include "Game/Core/GameManager.h"

namespace {

using Game::Autoplay::HeadlessAcademy;

// The shipped game with everything open and a crowd of n, two game minutes in.
struct Crowded {
    Bench::Folder folder{"shell"};
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, folder.path};
    Game::Core::UI::ResourceLabel::TopBar* bar = nullptr;
    size_t n;
    bool started = false;

    explicit Crowded(size_t n) : n(n) {
        Engine::Core::Log::SetConsoleEnabled(false);
        if (!academy.StartGame()) return;
        auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
        academy.GiveGold(1'000'000'000'000);
        for (const auto* list : {&stations.MainStations(), &stations.SideStations()})
            for (auto* s : *list)
                while (s->State()->TryUnlockSeat()) {
                }
        bar = academy.App().CurrentScene()->FindFirst<Game::Core::UI::ResourceLabel::TopBar>();
        for (int i = 0; i < 2 * 3600; ++i) Frame();
        started = bar != nullptr;
    }
    void Frame() {
        auto& students = academy.Service<Game::Abstraction::Student::IStudentManager>();
        while (academy.Game()->Students().size() < n) students.SpawnStudent();
        academy.Step();
    }
    Engine::UI::UiSystem& Ui() { return academy.App().Global<Engine::UI::UiRuntime>().System(); }
};

void ShellIdleUi(benchmark::State& state) {
    Crowded c(static_cast<size_t>(state.range(0)));
    if (!c.started) return state.SkipWithError("the game did not start");
    c.bar->ClearEvents();  // the balances hold still: nothing in the shell changes
    Engine::Render::NullRenderBackend backend(720, 1280);
    backend.SetKeepLists(false);
    c.Ui().Draw(backend);
    size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.Frame();
        state.ResumeTiming();
        const size_t before = Bench::Allocations();
        c.Ui().Update();
        c.Ui().Draw(backend);
        allocations += Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

void ShellRelayout(benchmark::State& state) {
    Crowded c(static_cast<size_t>(state.range(0)));
    if (!c.started) return state.SkipWithError("the game did not start");
    Engine::Render::NullRenderBackend backend(720, 1280);
    backend.SetKeepLists(false);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        // Another shape, so the panel's size changes and everything is laid out again.
        c.Ui().SetScreenSize(wide ? 900 : 720, 1280);
        c.Ui().Update();
        c.Ui().Draw(backend);
    }
}

// A whole game frame and the documents drawn, with a credit of each resource of the bar before
// every frame (not timed); with range(1) 1 the labels follow them, so every label counts all the
// time, with 0 they do not: the difference is what counting costs.
void ShellCountingFrame(benchmark::State& state) {
    Crowded c(static_cast<size_t>(state.range(0)));
    if (!c.started) return state.SkipWithError("the game did not start");
    const bool counting = state.range(1) != 0;
    if (!counting) c.bar->ClearEvents();
    auto& bank = c.academy.Service<Game::Abstraction::IBank>();
    // Back to a balance a float counts in steps of less than the credit (the rooms were bought
    // with a trillion, where a count-up of 1,000 would end at once).
    const uint64_t gold = bank.GetResource(c.academy.Gold());
    bank.TryPerformTransaction(Game::Abstraction::BankTransaction(c.academy.Gold(), gold - 1'000'000,
                                                                  Game::Abstraction::BankTransactionType::Charge,
                                                                  Game::Abstraction::TransactionSource::Core, "bench",
                                                                  false));
    Engine::Render::NullRenderBackend backend(720, 1280);
    backend.SetKeepLists(false);
    size_t frames = 0, allCounting = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& label : c.bar->Labels())
            bank.TryPerformTransaction(Game::Abstraction::BankTransaction(
                label->Data(), 1000, Game::Abstraction::BankTransactionType::Credit,
                Game::Abstraction::TransactionSource::Core, "bench", false));
        state.ResumeTiming();
        c.Frame();
        c.Ui().Draw(backend);
        bool all = true;
        for (const auto& label : c.bar->Labels()) all = all && label->IsCounting();
        allCounting += all;
        ++frames;
    }
    state.counters["frames_all_counting"] = frames ? static_cast<double>(allCounting) / static_cast<double>(frames) : 0;
}

}  // namespace

// Fixed counts: the idle bench times microseconds between whole game frames it does not time,
// so a time-based count would step the game for minutes.
BENCHMARK(ShellIdleUi)->Arg(2000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShellRelayout)->Arg(2000)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShellCountingFrame)->Args({2000, 0})->Args({2000, 1})->Iterations(600)->Unit(benchmark::kMicrosecond);
