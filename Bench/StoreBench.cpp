// The store screen on the shipped game from a first start: its first showing (every section
// loaded, the relayout and the draw; target under 16.7 ms), a later showing (under 2 ms), and a
// frame while the player scrolls (under 1 ms, no allocation once scrolled through once). Medians
// of release builds are quoted.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/GameManager.h"
#include "Game/Store/UI/StoreMenu.h"

namespace {

using Game::Autoplay::HeadlessAcademy;
using Game::Store::UI::StoreMenu;

struct StoreGame {
    Bench::Folder folder{"store"};
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, folder.path};
    StoreMenu* menu = nullptr;
    Engine::Render::NullRenderBackend backend{720, 1280};

    StoreGame() {
        Engine::Core::Log::SetConsoleEnabled(false);
        backend.SetKeepLists(false);
        if (!academy.StartGame()) return;
        menu = academy.App().CurrentScene()->FindFirst<StoreMenu>();
    }
    Engine::UI::UiSystem& Ui() { return academy.App().Global<Engine::UI::UiRuntime>().System(); }
    void ShowAndDraw() {
        menu->SetActive(true, "BottomNav");
        Ui().Update();
        Ui().Draw(backend);
    }
};

void StoreFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<StoreGame>();
        if (!game->menu) return state.SkipWithError("the game did not start");
        state.ResumeTiming();
        game->ShowAndDraw();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

void StoreLaterShow(benchmark::State& state) {
    StoreGame game;
    if (!game.menu) return state.SkipWithError("the game did not start");
    game.ShowAndDraw();
    for (auto _ : state) {
        state.PauseTiming();
        game.menu->SetActive(false, "CloseButton");
        game.Ui().Update();
        state.ResumeTiming();
        game.ShowAndDraw();
    }
}

void StoreScrollFrame(benchmark::State& state) {
    StoreGame game;
    if (!game.menu) return state.SkipWithError("the game did not start");
    game.ShowAndDraw();
    auto* view = game.menu->ScrollView();
    const float max = view->MaxVerticalValue();
    // Once through the whole view, so every card has been laid out and drawn.
    for (float v = 0; v <= max; v += 40) {
        view->SetVerticalValue(v);
        game.Ui().Update();
        game.Ui().Draw(game.backend);
    }
    float value = 0;
    size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        value = value + 40 > max ? 0 : value + 40;
        const size_t before = Bench::Allocations();
        view->SetVerticalValue(value);
        game.Ui().Update();
        game.Ui().Draw(game.backend);
        allocations += Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

}  // namespace

BENCHMARK(StoreFirstShow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StoreLaterShow)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreScrollFrame)->Unit(benchmark::kMillisecond);
