// The whole shipped academy, headless, one frame at a time: every room open with all its seats
// and a crowd held at a number of students (a spawned student replaces each one who leaves).
// Targets: below 0.5 ms a frame with 500 students, below 2 ms with 2,000. AcademyFrameDrawn: the
// same frames, each also drawn into the null backend's draw lists, as a window draws them.
// The same at 2,000 students with every side room busy: half the newcomers sent at once round an
// itinerary of those who passed the mid exam, the other half past every main room round one of
// those leaving after it (the side rooms, where some wander first); below 2 ms a frame, with the
// students each side room holds on average as counters.
// The same at 2,000 students among 200 active mess that never wear out (with the prints the
// crowd leaves after stepping in them) while the robot is off: below 2 ms a frame, with the mess
// and the prints on the map and the disgusted give-ups per frame as counters.
// And the speed of a headless autoplay hour from a first start: game seconds per second of
// wall-clock time, with the students it had on average.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/Station/IStudentSeat.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/AutoplayRunner.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Core/GameManager.h"
#include "Game/Poop/PoopManager.h"
#include "Game/Poop/PoopManagerSaveState.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/State/StudentStationStateBase.h"
#include "Game/Station/StudentStationManager.h"

namespace {

using Bench::Folder;
using Game::Autoplay::HeadlessAcademy;

// The game started with everything open; false, with the benchmark skipped, when it did not start.
bool StartOpen(HeadlessAcademy& academy, benchmark::State& state) {
    if (!academy.StartGame()) {
        state.SkipWithError("the game did not start");
        return false;
    }
    Game::Autoplay::OpenEveryRoomAndSeat(*academy.Game());
    return true;
}

// The academy's frames, held at the crowd; with a presenter each frame is also drawn (into the
// null backend's lists: the world pass over every picture and the UI, no pixels).
void MeasureAcademyFrames(benchmark::State& state, HeadlessAcademy& academy,
                          Engine::Platform::FramePresenter* presenter) {
    // Found once: looking the manager up walks the scene, which is no part of a frame.
    auto& game = *academy.Game();
    const auto& crowd = game.Students();
    const auto n = static_cast<size_t>(state.range(0));
    auto frame = [&] {
        Game::Autoplay::HoldCrowd(game, n);
        academy.Step();
        if (presenter) presenter->Present(academy.App());
    };
    // Two game minutes first, so the crowd has spread over the rooms and every buffer has grown.
    for (int i = 0; i < 2 * 3600; ++i) frame();
    double held = 0;
    size_t frames = 0;
    const size_t before = Bench::Allocations();
    for (auto _ : state) {
        frame();
        held += static_cast<double>(crowd.size());
        ++frames;
    }
    const double perFrame = frames ? 1.0 / static_cast<double>(frames) : 0;
    state.counters["students"] = held * perFrame;
    // Averaged over every frame, the minute's autosave (the save written as JSON) included.
    state.counters["allocations_per_frame"] = static_cast<double>(Bench::Allocations() - before) * perFrame;
}

void AcademyFrame(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder("frame");
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
    if (!StartOpen(academy, state)) return;
    MeasureAcademyFrames(state, academy, nullptr);
}

// The same frames with the Registration Desk's menu open, as a player watching the desk has it:
// the menu's seat progress and its rows' balance checks run in every frame.
void AcademyFrameDeskMenu(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder("frame-desk-menu");
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
    if (!StartOpen(academy, state)) return;
    academy.Service<Game::Abstraction::Station::IStudentStationUiManager>().OpenStationUI("Registration Desk", "");
    MeasureAcademyFrames(state, academy, nullptr);
}

// The same frames drawn as a window draws them (every student's picture and dog, the seats'
// bars, the popups, the UI), less the pixels: the cost of the pictures' draw lists.
void AcademyFrameDrawn(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder("frame-drawn");
    Engine::Render::NullRenderBackend backend(450, 800);
    // A window's backend keeps no copy of what it is handed; the null backend's copies would be
    // the largest cost measured.
    backend.SetKeepLists(false);
    Engine::Render::TextureCache textures(backend, ACADEMY_SOURCE_DATA);
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path, &textures);
    if (!StartOpen(academy, state)) return;
    Engine::Platform::FramePresenter presenter(backend, textures);
    MeasureAcademyFrames(state, academy, &presenter);
}

// Students a side room holds now: in its queues, its seats and its wander area.
size_t Held(Game::Abstraction::Station::IStudentStation* s) {
    auto* state = dynamic_cast<Game::Station::State::StudentStationStateBase*>(s->State());
    size_t n = state ? static_cast<size_t>(state->StudentQueue()->TotalCount()) : 0;
    for (auto* seat : s->State()->SeatInfo())
        if (auto* placed = dynamic_cast<Game::Abstraction::Station::IStudentSeat*>(seat);
            placed && placed->CurrentStudent())
            ++n;
    if (auto* w = dynamic_cast<Game::Station::AdvancedGenerationStudentStation*>(s))
        n += w->WanderingStudents().size() + static_cast<size_t>(w->EntranceQueue()->TotalCount());
    return n;
}

void SideRoomsBusy(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder("side-rooms");
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
    if (!StartOpen(academy, state)) return;
    auto& students = academy.Service<Game::Abstraction::Student::IStudentManager>();
    auto* manager = academy.App().CurrentScene()->FindFirst<Game::Station::StudentStationManager>();
    const auto& sides = manager->SideStations();
    const auto& crowd = academy.Game()->Students();
    const auto n = static_cast<size_t>(state.range(0));
    const auto pastEveryRoom = static_cast<uint32_t>(manager->MainStations().size());
    const auto pastMidExam = static_cast<uint32_t>(manager->MidExamIndex() + 1);
    size_t spawned = 0;
    auto frame = [&] {
        while (crowd.size() < n) {
            auto* s = students.SpawnStudent();
            if (!s) break;
            if (++spawned % 2 == 0) {
                s->SetRank(pastMidExam);
                manager->Itineraries().PassedMidExam().GetDirections(s);
            } else {
                s->SetRank(pastEveryRoom);
            }
        }
        academy.Step();
    };
    // Three game minutes first, so the crowd has reached the side rooms and every buffer has grown.
    for (int i = 0; i < 3 * 3600; ++i) frame();
    std::vector<double> inRoom(sides.size(), 0);
    double held = 0;
    size_t frames = 0;
    for (auto _ : state) {
        frame();
        state.PauseTiming();
        held += static_cast<double>(crowd.size());
        for (size_t i = 0; i < sides.size(); ++i) inRoom[i] += static_cast<double>(Held(sides[i]));
        ++frames;
        state.ResumeTiming();
    }
    const double f = frames ? static_cast<double>(frames) : 1;
    state.counters["students"] = held / f;
    // The students each side room holds on average, by the room's name without spaces.
    for (size_t i = 0; i < sides.size(); ++i) {
        std::string name;
        for (char c : sides[i]->Name())
            if (c != ' ') name += c;
        state.counters[name] = inRoom[i] / f;
    }
}

void AcademyAmongMess(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder("mess");
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
    if (!StartOpen(academy, state)) return;
    auto& students = academy.Service<Game::Abstraction::Student::IStudentManager>();
    auto& mess = dynamic_cast<Game::Poop::PoopManager&>(academy.Service<Game::Abstraction::IPoopManager>());
    const auto& crowd = academy.Game()->Students();
    const auto n = static_cast<size_t>(state.range(0));
    // 200 mess spread evenly over the cells open to it, in the cells' order.
    std::vector<const Game::Abstraction::MapCell*> cells;
    for (const auto& [id, cell] : academy.Service<Game::Abstraction::IMapManager>().MapCells())
        if (cell.isWalkable && cell.canPoop) cells.push_back(&cell);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->cellId < b->cellId; });
    auto frame = [&] {
        while (crowd.size() < n) students.SpawnStudent();
        academy.Step();
    };
    // Read back from a record as a restore does, with hit points no crowd uses up, so the mess and
    // its prints stay for the whole run.
    Game::Poop::PoopManagerSaveState record;
    const size_t spread = std::max<size_t>(cells.size() / 200, 1);
    for (size_t i = 0; i < cells.size() && record.poops.size() < 200; i += spread) {
        auto& saved = record.poops.emplace_back();
        const auto id = cells[i]->cellId;
        saved.gridPos = Framework::Abstraction::SerializedVector3(
            {static_cast<float>(id.x), static_cast<float>(id.y), static_cast<float>(id.z)});
        saved.pos = Framework::Abstraction::SerializedVector3(cells[i]->cellCenter);
        saved.hp = 1'000'000'000;
        saved.floor = cells[i]->floor;
    }
    record.poopsCreated = 1;
    academy.Service<Game::Abstraction::ISaveGame>().SaveState(Game::Poop::PoopManager::SaveId, record);
    mess.RestoreState();
    for (int i = 0; i < 2 * 3600; ++i) frame();
    double poops = 0, prints = 0;
    size_t frames = 0;
    const uint64_t gaveUp = mess.DisgustedGiveUps();
    const size_t before = Bench::Allocations();
    for (auto _ : state) {
        frame();
        poops += mess.PoopCount();
        prints += static_cast<double>(mess.MessList().size());
        ++frames;
    }
    const double perFrame = frames ? 1.0 / static_cast<double>(frames) : 0;
    state.counters["active_mess"] = poops * perFrame;
    state.counters["prints"] = prints * perFrame;
    state.counters["give_ups_per_frame"] = static_cast<double>(mess.DisgustedGiveUps() - gaveUp) * perFrame;
    state.counters["allocations_per_frame"] = static_cast<double>(Bench::Allocations() - before) * perFrame;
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

BENCHMARK(SideRoomsBusy)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AcademyAmongMess)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AcademyFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AcademyFrameDeskMenu)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AcademyFrameDrawn)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutoplayHour)->Iterations(1)->Unit(benchmark::kSecond);
