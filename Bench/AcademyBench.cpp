// The whole shipped academy, headless, one frame at a time: every room open with all its seats
// and a crowd held at a number of students (a spawned student replaces each one who leaves).
// Targets: below 0.5 ms a frame with 500 students, below 2 ms with 2,000.
// And the speed of a headless autoplay hour from a first start: game seconds per second of
// wall-clock time, with the students it had on average.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/AutoplayRunner.h"
#include "Game/Autoplay/HeadlessAcademy.h"

namespace {

using Game::Autoplay::HeadlessAcademy;

class Folder {
public:
    explicit Folder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("academy-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Every room and every seat, paid with gold given for it.
void OpenEverything(HeadlessAcademy& academy) {
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    academy.GiveGold(1'000'000'000'000);
    for (const auto* list : {&stations.MainStations(), &stations.SideStations()})
        for (auto* s : *list)
            while (s->State()->TryUnlockSeat()) {
            }
}

void AcademyFrame(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder("frame");
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
    if (!academy.StartGame()) {
        state.SkipWithError("the game did not start");
        return;
    }
    OpenEverything(academy);
    auto& students = academy.Service<Game::Abstraction::Student::IStudentManager>();
    const auto& crowd = academy.Game()->Students();
    const auto n = static_cast<size_t>(state.range(0));
    auto frame = [&] {
        while (crowd.size() < n) students.SpawnStudent();
        academy.Step();
    };
    // Two game minutes first, so the crowd has spread over the rooms and every buffer has grown.
    for (int i = 0; i < 2 * 3600; ++i) frame();
    double held = 0;
    size_t frames = 0;
    for (auto _ : state) {
        frame();
        held += static_cast<double>(crowd.size());
        ++frames;
    }
    state.counters["students"] = frames ? held / static_cast<double>(frames) : 0;
}

void AutoplayHour(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        Folder folder("autoplay");
        HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
        Game::Autoplay::AutoplayRunner runner(60);
        academy.StepUntil(
            [&] {
                runner.AfterFrame(academy.App());
                return runner.Finished();
            },
            70 * 3600);
        const auto summary = runner.Summary(academy.App());
        state.counters["game_s_per_s"] = summary.wallSeconds > 0 ? summary.gameSeconds / summary.wallSeconds : 0;
        state.counters["average_students"] = summary.averageStudents;
    }
}

}  // namespace

BENCHMARK(AcademyFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutoplayHour)->Iterations(1)->Unit(benchmark::kSecond);
