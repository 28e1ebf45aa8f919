#pragma once
// Small maps for the map and student tests: cell dictionaries drawn from wall lists, and a
// scene holding the map grid built from a map file given as JSON.
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/World/MapFiles.h"
#include "Engine/World/TiledMap.h"
#include "Game/Abstraction/MapCell.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Map/MapLoader.h"
#include "Game/Map/MapManager.h"

namespace MapTests {

using CellMap = std::unordered_map<Engine::Core::Vec3Int, Game::Abstraction::MapCell>;

// Every cell of the square [min, max)^2, walkable inside its outermost ring except the walls.
inline CellMap OpenSquare(int min, int max, const std::set<std::pair<int, int>>& walls = {}) {
    CellMap cells;
    for (int x = min; x < max; ++x)
        for (int y = min; y < max; ++y) {
            const bool ring = x == min || y == min || x == max - 1 || y == max - 1;
            const bool walkable = !ring && !walls.count({x, y});
            cells.emplace(
                Engine::Core::Vec3Int(x, y, 0),
                Game::Abstraction::MapCell({x, y, 0}, {static_cast<float>(x - y) * 0.5f, 0, 0}, walkable, {}, true, 0));
        }
    return cells;
}

// Whether any route of steps between walkable neighbours joins the two cells.
inline bool Reachable(const CellMap& cells, Engine::Core::Vec3Int from, Engine::Core::Vec3Int to) {
    std::set<std::pair<int, int>> seen{{from.x, from.y}};
    std::deque<Engine::Core::Vec3Int> open{from};
    while (!open.empty()) {
        const auto c = open.front();
        open.pop_front();
        if (c == to) return true;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const Engine::Core::Vec3Int n{c.x + dx, c.y + dy, 0};
                auto it = cells.find(n);
                if (it == cells.end() || !it->second.isWalkable || !seen.insert({n.x, n.y}).second) continue;
                open.push_back(n);
            }
    }
    return false;
}

// The assets every map scene needs: the gameplay data with its default cell height.
inline constexpr const char* WorldAssets = R"({"assets": [
  {"type": "GameplayData", "name": "Tuning", "maxStudentAmount": 5, "studentSpawnInterval": 6,
   "baseDogPoopChance": 7, "studentVisualDefaultZ": -3}
]})";

// A scene with the game database, the grid with its nine layers filled from a map, and the
// map, tile-map and path managers; searchRange bounds the cell build.
inline std::string WorldScene(int min, int max, const std::string& extraObjects = {}) {
    std::string layers;
    for (const char* name : {"Path", "Planning", "Floor", "Walls", "Props1", "Floor2", "Walls2", "Props2", "PoopMap"})
        layers += std::string(layers.empty() ? "" : ",") + "{\"name\": \"" + name +
                  "\", \"components\": [{\"type\": \"Tilemap\"}]}";
    std::string refs;
    for (const char* name : {"Path", "Planning", "Floor", "Walls", "Props1", "Floor2", "Walls2", "Props2", "PoopMap"})
        refs += std::string(refs.empty() ? "" : ",") + "\"Grid/" + name + "\"";
    return R"({"name": "World", "objects": [
      {"name": "Services", "components": [{"type": "SceneController"}, {"type": "GameDatabase", "gameplayData": "Tuning"}]},
      {"name": "Grid", "components": [{"type": "Grid"}, {"type": "MapLoader", "file": "Maps/Test.tmj", "mapManager": "Map#MapManager"}],
       "children": [)" +
           layers + R"(]},
      {"name": "Map", "components": [
        {"type": "TilemapManager", "tilemaps": [)" +
           refs + R"(]},
        {"type": "MapManager", "cellSearchRange": [)" +
           std::to_string(min) + ", " + std::to_string(max) +
           R"(], "grid": "Grid", "tilemapManager": "Map#TilemapManager"},
        {"type": "PathManager"}]})" +
           (extraObjects.empty() ? std::string() : "," + extraObjects) + R"(
    ]})";
}

// A map file with one tileset of data tiles: 1 path, 2 second-floor path of level 3, 3 height
// 1.5, 4 no mess, 5 path of level 2.
inline nlohmann::json DataMap(int width, int height, int originX, int originY) {
    auto j = nlohmann::json::parse(R"({"type": "map", "orientation": "isometric", "tilewidth": 64, "tileheight": 32,
      "tilesets": [{"firstgid": 1, "name": "Data", "tiles": [
        {"id": 0},
        {"id": 1, "properties": [{"name": "secondFloor", "type": "bool", "value": true}, {"name": "level", "type": "int", "value": 3}]},
        {"id": 2, "properties": [{"name": "height", "type": "float", "value": 1.5}]},
        {"id": 3},
        {"id": 4, "properties": [{"name": "level", "type": "int", "value": 2}]}]}],
      "layers": []})");
    j["width"] = width;
    j["height"] = height;
    j["properties"] = nlohmann::json::array({{{"name", "originX"}, {"type", "int"}, {"value", originX}},
                                             {{"name", "originY"}, {"type", "int"}, {"value", originY}}});
    return j;
}

// Adds a tile layer filled with zeros to a map and returns its data array.
inline nlohmann::json& AddLayer(nlohmann::json& map, const std::string& name, const std::string& tilemap = {},
                                int z = 0) {
    nlohmann::json layer = {{"type", "tilelayer"}, {"name", name}};
    layer["data"] = nlohmann::json::array();
    for (int i = 0; i < map["width"].get<int>() * map["height"].get<int>(); ++i) layer["data"].push_back(0);
    nlohmann::json props = nlohmann::json::array();
    if (!tilemap.empty()) props.push_back({{"name", "tilemap"}, {"type", "string"}, {"value", tilemap}});
    if (z != 0) props.push_back({{"name", "z"}, {"type", "int"}, {"value", z}});
    layer["properties"] = props;
    map["layers"].push_back(layer);
    return map["layers"].back()["data"];
}

// The scene of WorldScene with the map of a JSON document, not yet created.
class World {
public:
    World(const nlohmann::json& map, int min, int max, const std::string& extraObjects = {},
          const std::string& extraAssets = {})
        : assets(CoreTests::LoadAssets(extraAssets.empty() ? std::string(WorldAssets) : extraAssets)) {
        Engine::Assets::SceneLoader loader(*assets, {});
        auto scene = loader.LoadText(app, WorldScene(min, max, extraObjects), "World.json");
        loaded = Engine::World::LoadedMap::Build(Engine::World::ReadTiledMap(map.dump(), "Maps/Test.tmj"), nullptr);
        // The map file is handed over before the scene is created, as the loader would read it.
        for (const auto& root : scene->Roots())
            if (auto* l = root->GetComponent<Game::Map::MapLoader>()) l->Apply(loaded);
        app.AdoptScene(std::move(scene));
        manager = app.CurrentScene()->FindFirst<Game::Map::MapManager>();
    }

    Engine::Core::Application app;
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    std::shared_ptr<const Engine::World::LoadedMap> loaded;
    Game::Map::MapManager* manager = nullptr;
};

}  // namespace MapTests
