// Map files are outside input: whatever the bytes, reading a map, filling the tile maps from it
// (with the academy's tile properties), reading its picture states and room plan, building the
// map grid from it and walking across it either succeeds or throws LoadError; it never crashes,
// hangs or leaks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "Engine/Assets/LoadError.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/World/Grid.h"
#include "Engine/World/MapFiles.h"
#include "Engine/World/TiledMap.h"
#include "Engine/World/Tilemap.h"
#include "Game/Map/GreedyPathFinder.h"
#include "Game/Map/MapCellBuilder.h"
#include "Game/Map/MapLoader.h"
#include "Game/Map/MapPlan.h"
#include "Game/RegisterTypes.h"

namespace {

// One grid with the nine layers, kept between inputs (its loader is never created, so it reads
// no file of its own).
struct World {
    Engine::Core::Application app;
    Engine::World::Grid* grid = nullptr;
    Game::Map::MapLoader* loader = nullptr;
    std::unordered_map<std::string, Engine::World::Tilemap*> layers;

    World() {
        auto& scene = app.CreateScene("fuzz");
        auto& object = scene.CreateObject("Grid");
        object.SetActive(false);
        grid = &object.AddComponent<Engine::World::Grid>();
        loader = &object.AddComponent<Game::Map::MapLoader>();
        for (const char* name :
             {"Path", "Planning", "Floor", "Walls", "Props1", "Floor2", "Walls2", "Props2", "PoopMap"})
            layers[name] = &scene.CreateObject(name, &object).AddComponent<Engine::World::Tilemap>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = [] {
        Game::RegisterTypes();
        Engine::Core::Log::SetConsoleEnabled(false);
        return new World();
    }();
    for (auto& [name, layer] : world->layers) layer->ClearAllTiles();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto map = Engine::World::LoadedMap::Build(Engine::World::ReadTiledMap(text, "Maps/fuzz.tmj"), nullptr);
        world->loader->Apply(map);
        (void)world->loader->PictureStates();
        (void)Game::Map::MapPlan::Read(*map);
        // The grid over the cells the Path layer holds, bounded so one input stays quick.
        int32_t lo = 0, hi = 1;
        world->layers["Path"]->ForEachTile([&](Engine::Core::Vec3Int at, const Engine::World::Tilemap::Cell&) {
            lo = std::max(-64, std::min(lo, at.x));
            hi = std::min(64, std::max(hi, at.x + 1));
        });
        Game::Map::MapCellBuilder::Input in;
        in.path = world->layers["Path"];
        in.poopMap = world->layers["PoopMap"];
        in.grid = world->grid;
        in.searchRange = {lo, hi};
        std::unordered_map<Engine::Core::Vec3Int, Game::Abstraction::MapCell> cells;
        std::string error;
        Game::Map::MapCellBuilder::Build(in, cells, error);
        // And a walk between the first and the last walkable cell the map has.
        const Game::Abstraction::MapCell* first = nullptr;
        const Game::Abstraction::MapCell* last = nullptr;
        for (const auto& [id, cell] : cells)
            if (cell.isWalkable) {
                if (!first || id < first->cellId) first = &cell;
                if (!last || last->cellId < id) last = &cell;
            }
        if (first) {
            static Game::Map::GreedyPathFinder finder;
            std::vector<Game::Abstraction::MapCell> buffer;
            finder.TryFindPath(cells, *first, *last, buffer);
        }
    } catch (const Engine::Assets::LoadError&) {
    }
    return 0;
}
