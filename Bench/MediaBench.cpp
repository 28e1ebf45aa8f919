// The tween manager's step and the world sprite pass, at the sizes a busy academy reaches.
// Both must stay far below the 16.7 ms of a 60 Hz frame and allocate nothing once warm.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Core;
using namespace Engine::Render;
using namespace Engine::Tween;

namespace {

// range(0) tweens; range(1) = 0: each on its own, 1: four to a sequence.
void TweenStep(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    const bool nested = state.range(1) != 0;
    Application app;
    TweenManager& manager = TweenManager::Current();
    std::vector<float> values(static_cast<size_t>(n), 0.0f);
    // Nested, i moves by four and each sequence takes the tweens from i to i + 3, so 5000 tweens
    // make 1250 sequences; otherwise each i makes one tween.
    for (int i = 0; i < n; i += nested ? 4 : 1) {
        auto make = [&](int k) {
            // The getter and setter keep this pointer, so values has its full size beforehand and
            // must not grow while the tweens run.
            float* v = &values[static_cast<size_t>(k)];
            // Durations run from 0.5 s (k = 0) to 0.596 s (k = 96) and then repeat, so the tweens
            // don't all reach their ends in the same step; the eases cycle through the values 0 to
            // 19.
            return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                              0.5f + 0.001f * static_cast<float>(k % 97))
                .SetEase(static_cast<Ease>(k % 20));
        };
        if (nested) {
            Sequence s = Tweens::NewSequence();
            for (int k = i; k < i + 4 && k < n; ++k) s.Append(make(k));
            s.SetLoops(-1, LoopType::Yoyo);
        } else {
            make(i).SetLoops(-1, LoopType::Yoyo);
        }
    }
    // Ten steps before the count is read keep the allocations of the first steps out of the
    // per-frame figure.
    for (int i = 0; i < 10; ++i) manager.Update(1.0f / 60, 1.0f / 60);
    const size_t before = Bench::Allocations();
    size_t frames = 0;
    for (auto _ : state) {
        manager.Update(1.0f / 60, 1.0f / 60);
        ++frames;
    }
    benchmark::DoNotOptimize(values.data());
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before) / static_cast<double>(frames));
    state.counters["tweens"] = n;
}

// Writes four small pictures to a temporary folder, lays n sprites out in a grid, and leaves the
// warm-up, timing and counting to MeasureWorldPass.
void WorldPass(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() / "academy-bench-sprites";
    std::filesystem::create_directories(dir);
    Image img;
    img.width = 64;
    img.height = 96;
    img.rgba.assign(64 * 96 * 4, 200);
    std::string error;
    const char* names[] = {"a.png", "b.png", "c.png", "d.png"};
    for (const char* name : names) ImageLoader::SavePng(img, dir / name, error);

    Application app;
    Scene& scene = app.CreateScene("bench");
    auto& camObject = scene.CreateObject("camera");
    camObject.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = camObject.AddComponent<Camera>();
    camera.SetOrthographicSize(8);
    camera.SetPixelSize(450, 800);
    auto& root = scene.CreateObject("map");
    for (int i = 0; i < n; ++i) {
        auto& o = scene.CreateObject("s", &root);
        // Forty columns 0.25 apart and rows 0.3 apart: 2000 sprites give 50 rows, with x from -5
        // to 4.75 and y from -7.5 to 7.2. Sprite 85 lies in column 5, row 2, at (-3.75, -6.9, 1).
        o.GetTransform().SetPosition({static_cast<float>(i % 40) * 0.25f - 5, static_cast<float>(i / 40) * 0.3f - 7.5f,
                                      static_cast<float>(i % 7)});
        auto& r = o.AddComponent<SpriteRenderer>();
        // Picture, sorting order and depth repeat every 4, 3 and 7 sprites, so the same mix
        // returns only after 84 sprites.
        r.SetSprite(SpriteLibrary::Get(names[i % 4]));
        r.SetSortingOrder(i % 3);
    }
    NullRenderBackend backend(450, 800);
    TextureCache textures(backend, dir);
    DrawList list;
    WorldSpritePass& pass = WorldSpritePass::Current();
    Bench::MeasureWorldPass(state, pass, camera, textures, list);
    state.counters["sprites"] = n;
    // The folder goes last because the texture cache was given it as its source.
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(TweenStep)->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldPass)->Arg(2000)->Unit(benchmark::kMicrosecond);
