#pragma once
// What several benchmarks share: a data folder of their own, and the whole map painted.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/World/Tilemap.h"
#include "Game/Abstraction/ITilemapManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Map/MapLoader.h"

namespace Bench {

// A fresh folder below the temporary one, removed with the object.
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

// Every tile layer painted as the last map level paints it.
inline void PaintLastLevel(Game::Autoplay::HeadlessAcademy& academy) {
    auto* loader = academy.App().CurrentScene()->Find("WorldGrid")->GetComponent<Game::Map::MapLoader>();
    auto& tilemaps = academy.Service<Game::Abstraction::ITilemapManager>();
    for (const auto& picture : loader->PictureStates()) {
        if (!picture.isDefault) continue;
        for (const auto& layer : picture.layers) {
            auto* map = tilemaps.GetTilemap(layer.tilemap);
            map->ClearAllTiles();
            for (const auto& cell : layer.cells) map->SetTile(cell);
        }
    }
}

// Times the world pass over the camera's view: a few warm-up passes (pictures rasterised, lists
// grown), then one pass an iteration, with the allocations per pass as a counter. Returns what
// the last pass drew.
inline int MeasureWorldPass(benchmark::State& state, Engine::Render::WorldSpritePass& pass,
                            const Engine::Render::Camera& camera, Engine::Render::TextureCache& textures,
                            Engine::Render::DrawList& list) {
    for (int i = 0; i < 3; ++i) {
        list.Clear();
        pass.Emit(camera, textures, list);
    }
    const size_t before = Allocations();
    size_t frames = 0;
    int drawn = 0;
    for (auto _ : state) {
        list.Clear();
        drawn = pass.Emit(camera, textures, list);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(Allocations() - before) / static_cast<double>(frames));
    state.counters["drawn"] = drawn;
    return drawn;
}

}  // namespace Bench
