// The Registration Desk's menu open on the shipped academy, its three counters bought and busy:
// one frame of the seat progress routine (every bought seat's bar; target under 0.2 ms with no
// allocation), and that step with the UI documents updated and drawn after it, as a frame with
// the menu open pays for it.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/GameManager.h"
#include "Game/Station/UI/ProcessingStationMenu.h"

namespace {

struct DeskMenuOpen {
    Bench::Folder folder{"processing-menu"};
    Game::Autoplay::HeadlessAcademy academy{ACADEMY_SOURCE_DATA, folder.path};
    Game::Station::UI::ProcessingStationMenu* menu = nullptr;

    DeskMenuOpen() {
        Engine::Core::Log::SetConsoleEnabled(false);
        if (!academy.StartGame()) return;
        academy.GiveGold(1'000'000);
        Game::Station::State::ProcessingStationState* desk = nullptr;
        for (auto* s : academy.Service<Game::Abstraction::Station::IStudentStationManager>().MainStations())
            if (s->Name() == "Registration Desk") desk = dynamic_cast<Game::Station::State::ProcessingStationState*>(s->State());
        menu = academy.App().CurrentScene()->FindFirst<Game::Station::UI::ProcessingStationMenu>();
        if (!desk || !menu) return;
        while (desk->TryUnlockSeat()) {
        }
        menu->LoadState(desk);
        menu->ShowScreen("StationsUiManager");
        // A minute of play, so students sit at every counter.
        for (int i = 0; i < 3600; ++i) academy.Step();
        if (!menu->IsVisible()) menu = nullptr;
    }
    Engine::UI::UiSystem& Ui() { return academy.App().Global<Engine::UI::UiRuntime>().System(); }
};

void ProcessingMenuSeatProgress(benchmark::State& state) {
    DeskMenuOpen d;
    if (!d.menu) return state.SkipWithError("the desk's menu did not open");
    size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.academy.Step();  // the students' progress moves on
        state.ResumeTiming();
        const size_t before = Bench::Allocations();
        d.menu->UpdateSeatProgress();
        allocations += Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

void ProcessingMenuSeatProgressDrawn(benchmark::State& state) {
    DeskMenuOpen d;
    if (!d.menu) return state.SkipWithError("the desk's menu did not open");
    Engine::Render::NullRenderBackend backend(720, 1280);
    backend.SetKeepLists(false);
    d.Ui().Draw(backend);
    size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.academy.Step();
        state.ResumeTiming();
        const size_t before = Bench::Allocations();
        d.menu->UpdateSeatProgress();
        d.Ui().Update();
        d.Ui().Draw(backend);
        allocations += Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

}  // namespace

// Fixed counts: each iteration steps a whole game frame it does not time.
BENCHMARK(ProcessingMenuSeatProgress)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProcessingMenuSeatProgressDrawn)->Iterations(600)->Unit(benchmark::kMicrosecond);
