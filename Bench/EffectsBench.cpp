// The effects in flight on the shipped game: 20 resource vacuums and 5 classroom outlines kept
// in the air (one vacuum taken every 6 frames for its 2 s, one outline every 12 frames for its
// 1 s), each frame stepped and drawn through the main camera with every layer. Arg 0 is the same
// game without them, so the difference is what they cost; target below 0.5 ms a frame. Taking an
// effect (its routine, its tweens) is left out of the timing; the allocations are those of the
// timed part: none once the pools are warm.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/UI/Document.h"
#include "Game/Abstraction/Feedback/IResourcesVacuumFeedback.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IUiManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/Feedback/Upgrade/StationUpgradeVfxFeedback.h"

namespace {

void EffectsInFlight(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Bench::Folder folder("effects");
    Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.path);
    if (!academy.StartGame()) {
        state.SkipWithError("the game did not start");
        return;
    }
    const bool withEffects = state.range(0) != 0;
    auto& vacuum = academy.Service<Game::Abstraction::Feedback::IResourcesVacuumFeedback>();
    auto& ui = academy.Service<Game::Abstraction::IUiManager>();
    Engine::UI::Element* label = ui.MainDocument() ? &ui.MainDocument()->Root() : nullptr;
    std::vector<Game::Core::Feedback::Upgrade::StationUpgradeVfxFeedback*> classrooms;
    academy.App().CurrentScene()->FindAll(classrooms, true);
    Engine::Render::Camera* camera = academy.Service<Game::Abstraction::ICamera>().MainCamera();
    camera->SetCullingMask(0xFFFFFFFFu);
    Engine::Render::NullRenderBackend backend(1080, 1920);
    backend.SetKeepLists(false);
    Engine::Render::TextureCache textures(backend, ACADEMY_SOURCE_DATA);
    Engine::Render::DrawList list;
    auto& pass = academy.App().Global<Engine::Render::WorldSpritePass>();

    size_t frame = 0;
    const auto take = [&] {
        if (!withEffects) return;
        if (frame % 6 == 0) vacuum.Spawn(academy.Gold(), label, {static_cast<float>(frame % 7), 2, 0});
        if (frame % 12 == 0) classrooms[(frame / 12) % classrooms.size()]->ShowOutline();
    };
    const auto step = [&] {
        academy.Step();
        list.Clear();
        pass.Emit(*camera, textures, list);
    };
    // Four seconds: every pool has made what it needs and every list has grown.
    for (; frame < 240; ++frame) {
        take();
        step();
    }
    size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        take();
        state.ResumeTiming();
        const size_t before = Bench::Allocations();
        step();
        allocations += Bench::Allocations() - before;
        ++frame;
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["drawn"] = static_cast<double>(list.Vertices().size() / 4);
}

}  // namespace

BENCHMARK(EffectsInFlight)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
