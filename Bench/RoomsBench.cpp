// The academy from the rooms' save fixture (Tests/fixtures/saves/Rooms: every room and seat bought,
// Classroom 1 past its first major level with booster and teacher, the generation tracks at three
// levels) held at 2,000 students, so every room is busy and every station picture plays:
//   RoomsFrame: a whole frame, the step and its draw into the null backend's lists (the world
//     pass and the UI, no pixels), the camera at its widest over the middle hall; target < 2 ms.
//     Counters: the allocations in the frames where no sequence or burst starts (no student sat
//     down or finished, arrived or left, and no popup was shown: the frames in which nothing a
//     picture plays begins), the share of such frames, and the students held.
//   RoomsWorldPass: the world pass alone over the same academy with the whole map in view (every
//     room's picture at once); target < 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/World/Grid.h"
#include "Game/Abstraction/Feedback/IResourceGeneratedFeedbackManager.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Feedback/ResourcesFeedbackManager.h"

namespace {

using Game::Autoplay::HeadlessAcademy;
constexpr float WidestZoom = 10;
// The middle hall, between the ground floor's classrooms, the east wing and the stairs up.
constexpr Engine::Core::Vec3Int MiddleHall{31, 2, 0};

// The rooms' save in a folder of the benchmark's own, and the academy with pictures drawn into
// the null backend; stepped two game minutes at the crowd so every room has filled and every
// list has grown.
struct RoomsAcademy {
    explicit RoomsAcademy(const char* name) : folder(name), backend(450, 800), textures(backend, ACADEMY_SOURCE_DATA) {
        // A window's backend keeps no copy of what it is handed (the null backend's copies
        // allocate every frame).
        backend.SetKeepLists(false);
        std::filesystem::copy(std::filesystem::path(ACADEMY_TEST_FIXTURES) / "saves" / "Rooms", folder.path,
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(folder.path / "README.md");
        academy = std::make_unique<HeadlessAcademy>(ACADEMY_SOURCE_DATA, folder.path, &textures);
        presenter = std::make_unique<Engine::Platform::FramePresenter>(backend, textures);
    }
    bool Start(benchmark::State& state, size_t students) {
        if (!academy->StartGame()) {
            state.SkipWithError("the game did not start from the rooms' save");
            return false;
        }
        crowd = students;
        // Found once: looking the manager up walks the scene, which is no part of a frame.
        game = academy->Game();
        auto& camera = academy->Service<Game::Abstraction::ICamera>();
        auto* grid = academy->Service<Game::Abstraction::IMapManager>().Grid();
        camera.Focus(grid->GetCellCenterWorld(MiddleHall), WidestZoom, false);
        for (int i = 0; i < 2 * 3600; ++i) Frame();
        return true;
    }
    void Frame() {
        Game::Autoplay::HoldCrowd(*game, crowd);
        academy->Step();
        presenter->Present(academy->App());
    }

    Bench::Folder folder;
    Engine::Render::NullRenderBackend backend;
    Engine::Render::TextureCache textures;
    std::unique_ptr<HeadlessAcademy> academy;
    std::unique_ptr<Engine::Platform::FramePresenter> presenter;
    size_t crowd = 0;
    Game::Core::GameManager* game = nullptr;
};

// Counts what starts a picture's sequence or a burst in a frame: a student sitting down or
// finishing at a seat, one arriving or leaving, a popup shown.
class Starts {
public:
    explicit Starts(HeadlessAcademy& academy)
        : popups(dynamic_cast<Game::Feedback::ResourcesFeedbackManager&>(
              academy.Service<Game::Abstraction::Feedback::IResourceGeneratedFeedbackManager>())) {
        auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
        for (const auto* list : {&stations.MainStations(), &stations.SideStations()})
            for (auto* station : *list)
                for (auto* seat : station->State()->SeatInfo()) {
                    connections += seat->StudentStarted().Connect([this](auto*, float, float) { ++count; });
                    connections += seat->StudentFinished().Connect([this](auto*) { ++count; });
                }
        auto& students = academy.Service<Game::Abstraction::Student::IStudentManager>();
        connections += students.StudentSpawned().Connect([this](auto*) { ++count; });
        connections += students.StudentReleased().Connect([this](auto*) { ++count; });
    }
    uint64_t Count() const { return count + popups.ShownCount(); }

private:
    Game::Feedback::ResourcesFeedbackManager& popups;
    Engine::Core::Connections connections;
    uint64_t count = 0;
};

void RoomsFrame(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    RoomsAcademy rooms("rooms-frame");
    if (!rooms.Start(state, static_cast<size_t>(state.range(0)))) return;
    Starts starts(*rooms.academy);
    const auto& students = rooms.academy->Game()->Students();
    size_t frames = 0, quiet = 0, quietAllocations = 0;
    double held = 0;
    for (auto _ : state) {
        const uint64_t started = starts.Count();
        const size_t before = Bench::Allocations();
        rooms.Frame();
        const size_t made = Bench::Allocations() - before;
        ++frames;
        held += static_cast<double>(students.size());
        if (starts.Count() == started) {
            ++quiet;
            quietAllocations += made;
        }
    }
    const double f = frames ? static_cast<double>(frames) : 1;
    state.counters["students"] = held / f;
    state.counters["quiet_frame_share"] = static_cast<double>(quiet) / f;
    state.counters["allocations_per_quiet_frame"] =
        quiet ? static_cast<double>(quietAllocations) / static_cast<double>(quiet) : 0;
}

void RoomsWorldPass(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    RoomsAcademy rooms("rooms-world-pass");
    if (!rooms.Start(state, static_cast<size_t>(state.range(0)))) return;
    // Whole map in view: the camera over the map's middle, wide enough for every room.
    auto* camera = rooms.academy->Service<Game::Abstraction::ICamera>().MainCamera();
    auto* grid = rooms.academy->Service<Game::Abstraction::IMapManager>().Grid();
    const auto middle = grid->GetCellCenterWorld({32, 3, 0});
    camera->GetTransform().SetPosition({middle.x, middle.y, camera->GetTransform().Position().z});
    camera->SetOrthographicSize(40);
    Engine::Render::DrawList list;
    Bench::MeasureWorldPass(state, rooms.academy->App().Global<Engine::Render::WorldSpritePass>(), *camera,
                            rooms.textures, list);
}

}  // namespace

BENCHMARK(RoomsFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RoomsWorldPass)->Arg(2000)->Unit(benchmark::kMicrosecond);
