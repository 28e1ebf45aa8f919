#pragma once
// The map files of the game (Tiled .tmj files below the Data folder), read once each and kept
// for the life of the application, with the tiles their tilesets name.
//
// A tileset tile becomes an engine Tile: the tile asset named by its string property "tile"
// when it has one (so scenes and rule tiles can refer to it), otherwise a tile of the map's own
// whose picture is the tile's image (a path relative to the map file, below Data), at the map's
// tile width in pixels per unit.
//
// Cells: Tiled counts columns and rows from 0 down the screen; the grid's cell ids are signed.
// The map's integer properties originX and originY give the cell of column 0, row 0, and
//     x = originX - row,   y = originY - column.
// This keeps the picture: Tiled's columns run down-right (the grid's -y) and its rows down-left
// (the grid's -x).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/World/Tile.h"
#include "Engine/World/TiledMap.h"

namespace Engine::Assets {
class AssetDatabase;
}
namespace Engine::Core {
class Application;
}

namespace Engine::World {

struct MapTile {
    Tile* tile = nullptr;
    const TiledTileset* tileset = nullptr;
    // The tile's entry in its tileset; null for a tile of an image tileset without one.
    const TiledTile* source = nullptr;
    // The tile's custom properties (empty when it has none).
    const TiledProperties* properties = nullptr;
};

class LoadedMap {
public:
    const TiledMap& Map() const { return map; }
    // The tile of a raw layer id (flags ignored); null for 0 and for ids of no tileset.
    const MapTile* Find(uint32_t gid) const;
    // The cell of a column and row, and back.
    Core::Vec3Int CellOf(int32_t column, int32_t row, int32_t z = 0) const;
    int32_t ColumnOf(Core::Vec3Int cell) const { return originY - cell.y; }
    int32_t RowOf(Core::Vec3Int cell) const { return originX - cell.x; }
    int32_t OriginX() const { return originX; }
    int32_t OriginY() const { return originY; }

    // Builds the tiles of a parsed map. assets may be null when no tile names an asset.
    static std::shared_ptr<const LoadedMap> Build(TiledMap map, const Assets::AssetDatabase* assets);

private:
    TiledMap map;
    int32_t originX = 0;
    int32_t originY = 0;
    std::vector<std::unique_ptr<Tile>> ownTiles;
    std::unordered_map<uint32_t, MapTile> tiles;
};

class MapFiles {
public:
    // Where map files are read from and which assets their tiles may name. The application's
    // start-up sets it once; tests and tools set their own.
    void Configure(std::filesystem::path dataRoot, const Assets::AssetDatabase* assets);
    bool Configured() const { return !dataRoot.empty(); }

    // A map by its path below Data ("Maps/Academy.tmj"), read on first use. Throws
    // Engine::Assets::LoadError naming the file.
    std::shared_ptr<const LoadedMap> Load(const std::string& path);

    // The application's instance.
    static MapFiles& Of(Core::Application& app);

private:
    std::filesystem::path dataRoot;
    const Assets::AssetDatabase* assets = nullptr;
    std::unordered_map<std::string, std::shared_ptr<const LoadedMap>> loaded;
};

}  // namespace Engine::World
