// Drawing the world.
// SoftwareFrame: one 1080 x 1920 frame of the shipped academy (every room and seat open, a crowd
// of 500 students held, the map at its last level) drawn by the off-screen software renderer:
// world, UI documents and sprite UI, as `academy --screenshot` and a window without a GPU draw
// it. The game steps between frames (not timed), so the students move. Target: 16 ms.
// WorldPassOnTheMap: the world pass alone over the whole painted map (the picture of the last level) with
// 2,000 sprites standing on its walkable cells, into a draw list, at the default zoom (range 8)
// and the widest (range 10). Target: below 1 ms, no allocation per frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/MainCamera.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/World/Grid.h"
#include "Engine/World/Tilemap.h"
#include "Game/Abstraction/ITilemapManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Map/MapLoader.h"

namespace {

using namespace Engine::Render;
using Bench::Folder;
using Bench::PaintLastLevel;
using Game::Autoplay::HeadlessAcademy;

void SoftwareFrame(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder("software-frame");
    SoftwareRenderBackend backend(1080, 1920);
    TextureCache textures(backend, ACADEMY_SOURCE_DATA);
    // The UI documents draw their pictures through this backend, as the executable's do.
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path, &textures);
    if (!academy.StartGame()) {
        state.SkipWithError("the game did not start");
        return;
    }
    Game::Autoplay::OpenEveryRoomAndSeat(*academy.Game());
    PaintLastLevel(academy);
    auto& game = *academy.Game();
    auto step = [&] {
        Game::Autoplay::HoldCrowd(game, 500);
        academy.Step();
    };
    for (int i = 0; i < 600; ++i) step();
    Engine::Platform::FramePresenter presenter(backend, textures);
    for (int i = 0; i < 3; ++i) presenter.Present(academy.App());
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        presenter.Present(academy.App());
    }
    if (const char* out = std::getenv("ACADEMY_BENCH_FRAME")) {
        std::string error;
        backend.SaveScreenshot(out, error);
    }
}

void WorldPassOnTheMap(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Folder folder("world-pass");
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
    if (!academy.StartGame()) {
        state.SkipWithError("the game did not start");
        return;
    }
    PaintLastLevel(academy);
    auto& app = academy.App();
    // 2,000 sprites on walkable cells picked by a seeded source, each the size of a student.
    auto* path =
        academy.Service<Game::Abstraction::ITilemapManager>().GetTilemap(Game::Abstraction::WorldTileMaps::Path);
    std::vector<Engine::Core::Vec3> cells;
    path->ForEachTile([&](Engine::Core::Vec3Int c, const Engine::World::Tilemap::Cell&) {
        cells.push_back(path->LayoutGrid()->GetCellCenterWorld(c));
    });
    Engine::Core::Random random(11);
    auto& root = app.CurrentScene()->CreateObject("Bench sprites");
    for (int i = 0; i < 2000; ++i) {
        auto& o = app.CurrentScene()->CreateObject("s", &root);
        const auto at = cells[static_cast<size_t>(random.Range(0, static_cast<int>(cells.size())))];
        o.GetTransform().SetPosition({at.x + random.Range(-0.2f, 0.2f), at.y + random.Range(-0.1f, 0.1f), 0});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(SpriteLibrary::Get(i % 2 ? "Art/Icons/gold.svg" : "Art/Icons/gems.svg"));
        r.SetPixelsPerUnit(64);
        r.SetPivot({0.5f, 0.1f});
    }
    app.Step(1.0 / 60);
    Camera* camera = FindMainCamera(app);
    camera->SetOrthographicSize(static_cast<float>(state.range(0)));
    camera->SetPixelSize(1080, 1920);
    NullRenderBackend backend(1080, 1920);
    TextureCache textures(backend, ACADEMY_SOURCE_DATA);
    DrawList list;
    WorldSpritePass& pass = app.Global<WorldSpritePass>();
    Bench::MeasureWorldPass(state, pass, *camera, textures, list);
    state.counters["sprites"] = static_cast<double>(pass.Count());
    // The pictures come from a few atlas pages, so texture changes (batches) stay few.
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    state.counters["atlas_pages"] = textures.Atlas().PageCount();
}

}  // namespace

BENCHMARK(SoftwareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(WorldPassOnTheMap)->Arg(8)->Arg(10)->Unit(benchmark::kMicrosecond);
