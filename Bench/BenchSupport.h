#pragma once
// What several benchmarks share: a data folder of their own, and the whole map painted.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/SceneObject.h"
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

}  // namespace Bench
