#pragma once
// A map of the Tiled editor in its JSON form (.tmj), as far as the game uses it: the map's
// size and custom properties, embedded tilesets with per-tile properties and images, and a
// tree of layers (tile layers, object layers, groups). Reading is strict about what the game
// relies on and tolerant of the many members it does not use, so maps saved by newer versions
// of the editor still load. Every error names the file, the layer or tileset and the member.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine::World {

struct TiledProperty {
    std::string name;
    // The editor's type name: "string", "int", "float", "bool", "color", "file", "object" or
    // "class" (class values are not kept).
    std::string type;
    std::variant<std::monostate, bool, int64_t, double, std::string, Core::Color> value;
};

struct TiledProperties {
    std::vector<TiledProperty> items;

    const TiledProperty* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The value when the property exists with that type (an int also reads as a float).
    std::optional<bool> Bool(std::string_view name) const;
    std::optional<int64_t> Int(std::string_view name) const;
    std::optional<double> Float(std::string_view name) const;
    std::optional<std::string> String(std::string_view name) const;
    std::optional<Core::Color> Color(std::string_view name) const;
};

// The flag bits of a tile id in a layer; the rest is the global tile id.
struct TiledGid {
    static constexpr uint32_t FlippedHorizontally = 0x80000000u;
    static constexpr uint32_t FlippedVertically = 0x40000000u;
    static constexpr uint32_t FlippedDiagonally = 0x20000000u;
    static constexpr uint32_t RotatedHexagonal = 0x10000000u;
    static constexpr uint32_t FlagMask = 0xF0000000u;
    static constexpr uint32_t Id(uint32_t raw) { return raw & ~FlagMask; }
};

struct TiledTile {
    int32_t id = 0;
    // The tile's class ("type" in older files).
    std::string className;
    // The image of an image-collection tileset, relative to the map file; empty otherwise.
    std::string image;
    TiledProperties properties;
};

struct TiledTileset {
    uint32_t firstGid = 1;
    std::string name;
    int32_t tileCount = 0;
    // The single image of an image tileset; empty for an image collection.
    std::string image;
    std::vector<TiledTile> tiles;

    const TiledTile* FindTile(int32_t id) const;
};

// A rectangle of tile ids. A finite map's layer is one chunk covering the map; an infinite
// map's layer is any number of chunks at their own positions.
struct TiledChunk {
    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;
    // Row by row: the raw id (with flags) of column x + i % width, row y + i / width.
    std::vector<uint32_t> gids;
};

struct TiledObject {
    int32_t id = 0;
    std::string name;
    std::string className;
    // In the map's pixel space; for an isometric map both axes are in units of the tile
    // height, so column = x / tileHeight and row = y / tileHeight.
    double x = 0, y = 0, width = 0, height = 0;
    bool point = false;
    bool ellipse = false;
    std::vector<Core::Vec2> polygon;
    std::vector<Core::Vec2> polyline;
    TiledProperties properties;
};

struct TiledLayer {
    enum class Kind { Tiles, Objects, Group, Image };
    Kind kind = Kind::Tiles;
    int32_t id = 0;
    std::string name;
    std::string className;
    bool visible = true;
    TiledProperties properties;
    std::vector<TiledChunk> chunks;    // tile layers
    std::vector<TiledObject> objects;  // object layers
    std::vector<TiledLayer> layers;    // groups

    // A direct child layer of a group by name; null when absent.
    const TiledLayer* Child(std::string_view childName) const;
};

struct TiledMap {
    // Where the map was read from, for messages ("Maps/Academy.tmj").
    std::string label;
    std::string orientation;
    int32_t width = 0, height = 0;
    int32_t tileWidth = 0, tileHeight = 0;
    bool infinite = false;
    TiledProperties properties;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;

    // A top-level layer by name; null when absent.
    const TiledLayer* Layer(std::string_view name) const;
    // The tileset holding a global tile id (flags ignored); null for 0 or an id of no tileset.
    const TiledTileset* TilesetOf(uint32_t gid) const;
};

// The largest layer or chunk a map may have, in cells, so a hostile file cannot ask for
// gigabytes; the academy's layers are far smaller.
inline constexpr int64_t MaxTiledLayerCells = int64_t{1} << 22;
inline constexpr int32_t MaxTiledTilesetTiles = 1 << 16;

// Parses the text of a .tmj file. Only isometric maps are accepted; tilesets must be embedded
// in the map; layer data may be a JSON array or uncompressed base64. Throws
// Engine::Assets::LoadError.
TiledMap ReadTiledMap(std::string_view text, const std::string& label);

}  // namespace Engine::World
