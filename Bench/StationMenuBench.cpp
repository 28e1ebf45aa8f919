// The station menus on the shipped academy with every room and seat bought: opening a station's
// menu or switching to another station (the manager's load and refresh, the layout and the draw
// that follow; target under 1 ms), and an idle open menu's frame (the UI documents updated and
// drawn with nothing changed; target under 0.05 ms and no allocation), and a tuition credit under
// the desk's open menu.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"

namespace {

struct OpenAcademy {
    Bench::Folder folder;
    Game::Autoplay::HeadlessAcademy academy;
    Engine::Render::NullRenderBackend backend{720, 1280};
    Game::Abstraction::Station::IStudentStationUiManager* menus = nullptr;

    explicit OpenAcademy(const std::string& name) : folder(name), academy(ACADEMY_SOURCE_DATA, folder.path) {
        Engine::Core::Log::SetConsoleEnabled(false);
        if (!academy.StartGame()) return;
        Game::Autoplay::OpenEveryRoomAndSeat(*academy.Game());
        academy.Step();
        backend.SetKeepLists(false);
        menus = &academy.Service<Game::Abstraction::Station::IStudentStationUiManager>();
    }
    Engine::UI::UiSystem& Ui() { return academy.App().Global<Engine::UI::UiRuntime>().System(); }
    void UpdateAndDraw() {
        Ui().Update();
        Ui().Draw(backend);
    }
};

// One station of each kind, and a second of the same kind (an open menu refilled in place).
const std::vector<std::string> Stations = {"Registration Desk", "Classroom 1", "Classroom 2", "Mid Exam",
                                           "Generation Room", "Grooming Station"};

void StationMenuOpen(benchmark::State& state) {
    OpenAcademy a("station-menu-open");
    if (!a.menus) return state.SkipWithError("the game did not start");
    size_t i = 0;
    for (auto _ : state) {
        a.menus->OpenStationUI(Stations[i++ % Stations.size()], "");
        a.UpdateAndDraw();
    }
}

void StationMenuIdleFrame(benchmark::State& state) {
    OpenAcademy a("station-menu-idle");
    if (!a.menus) return state.SkipWithError("the game did not start");
    a.menus->OpenStationUI(Stations[static_cast<size_t>(state.range(0))], "");
    for (int i = 0; i < 3; ++i) a.UpdateAndDraw();
    size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const size_t before = Bench::Allocations();
        a.UpdateAndDraw();
        allocations += Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

// A tuition credit under the Registration Desk's open menu: the gold changes, the rows check
// their balance again and the bars show the new amount, then the documents are updated and drawn.
// Counters per credit: the layouts of whole documents (0 expected: a change stays within its
// layout boundary) and of single boundaries, over every document, and the allocations.
void StationMenuTuitionCredit(benchmark::State& state) {
    OpenAcademy a("station-menu-credit");
    if (!a.menus) return state.SkipWithError("the game did not start");
    a.menus->OpenStationUI("Registration Desk", "");
    for (int i = 0; i < 3; ++i) a.UpdateAndDraw();
    auto layouts = [&](bool whole) {
        uint64_t n = 0;
        for (auto* d : a.Ui().Documents()) n += whole ? d->WholeLayouts() : d->BoundaryLayouts();
        return n;
    };
    const uint64_t whole = layouts(true), boundaries = layouts(false);
    size_t allocations = 0, credits = 0;
    for (auto _ : state) {
        const size_t before = Bench::Allocations();
        a.academy.GiveGold(35);
        a.UpdateAndDraw();
        allocations += Bench::Allocations() - before;
        ++credits;
    }
    const double perCredit = credits ? 1.0 / static_cast<double>(credits) : 0;
    state.counters["whole_layouts_per_credit"] = static_cast<double>(layouts(true) - whole) * perCredit;
    state.counters["boundary_layouts_per_credit"] = static_cast<double>(layouts(false) - boundaries) * perCredit;
    state.counters["allocations_per_credit"] = static_cast<double>(allocations) * perCredit;
}

}  // namespace

BENCHMARK(StationMenuTuitionCredit)->Unit(benchmark::kMicrosecond);
BENCHMARK(StationMenuOpen)->Unit(benchmark::kMicrosecond);
// The argument: the station's place in Stations.
BENCHMARK(StationMenuIdleFrame)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
