// The world pass over the shipped academy's tile maps with the whole map painted (the picture of
// the last map level): the quads emitted into a draw list for the view a first start shows
// (range 0) and for a view of the whole map (range 1). Built from the started game scene, so the
// layers are the game's, with the data layers hidden. Target: far below the 16.7 ms frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/MainCamera.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Game/Abstraction/ITilemapManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Map/MapLoader.h"

namespace {

using namespace Engine::Render;

void TileMapPass(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    const bool wholeMap = state.range(0) != 0;
    const auto dir =
        std::filesystem::temp_directory_path() / ("academy-bench-tiles-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir);
        if (!academy.StartGame()) {
            state.SkipWithError("the game did not start");
            return;
        }
        auto& app = academy.App();
        Bench::PaintLastLevel(academy);
        Camera* camera = FindMainCamera(app);
        if (wholeMap) {
            auto& o = app.CurrentScene()->CreateObject("Whole map camera");
            o.GetTransform().SetPosition({15, 5, -10});
            camera = &o.AddComponent<Camera>();
            camera->SetOrthographicSize(50);
        }
        camera->SetPixelSize(720, 1280);
        NullRenderBackend backend(720, 1280);
        TextureCache textures(backend, ACADEMY_SOURCE_DATA);
        DrawList list;
        WorldSpritePass& pass = app.Global<WorldSpritePass>();
        Bench::MeasureWorldPass(state, pass, *camera, textures, list);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(TileMapPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
