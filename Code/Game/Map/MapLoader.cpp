/*
 * Adds the game's own reading of a map file to the base tile map loader. For a single tile, custom
 * properties are turned into a colour or a z translation, the two channels through which the map
 * grid receives its data. Separately, top-level groups of the loaded map are turned into picture
 * states, whose child layers supply the cells. Both paths work on the map held by Loaded() and
 * stop with a LoadError naming the place and the property when a value is malformed.
 */
#include "Game/Map/MapLoader.h"

#include <limits>
#include <optional>
#include <string_view>

#include "Engine/Assets/LoadError.h"
#include "Game/Map/MapCellBuilder.h"
#include "Game/Map/MapManager.h"

namespace Game::Map {

using Abstraction::WorldTileMaps;
using Engine::Assets::LoadError;
using Engine::World::TiledLayer;

namespace {

std::string TileWhere(const Engine::World::MapTile& tile) {
    return "tileset \"" + tile.tileset->name + "\" tile " + (tile.source ? std::to_string(tile.source->id) : "?");
}

// The match is exact, including case. An unknown name gives an empty result rather than an error,
// so that the caller can report it with the layer's full path.
std::optional<WorldTileMaps> PictureLayer(std::string_view name) {
    static constexpr std::pair<std::string_view, WorldTileMaps> Names[] = {
        {"Floor", WorldTileMaps::Floor},   {"Walls", WorldTileMaps::Walls},   {"Props1", WorldTileMaps::Props1},
        {"Floor2", WorldTileMaps::Floor2}, {"Walls2", WorldTileMaps::Walls2}, {"Props2", WorldTileMaps::Props2},
    };
    for (const auto& [n, kind] : Names)
        if (n == name) return kind;
    return std::nullopt;
}

}  // namespace

// The base loader runs first, so its colour and transform stand unless a property below replaces
// them. Loaded() must already hold a map here, because its label is read without a check.
void MapLoader::TileAppearance(const Engine::World::MapTile& tile, const TiledLayer& layer, int32_t z,
                               Engine::Core::Color& color, Engine::Core::Matrix4x4& transform) const {
    TilemapFileLoader::TileAppearance(tile, layer, z, color, transform);
    const auto& props = *tile.properties;
    const std::string& label = Loaded()->Map().label;
    if (props.Has("secondFloor")) {
        const auto second = props.Bool("secondFloor");
        // The property is known to exist at this point, so an empty result means it has the wrong
        // type; a false value is valid and keeps the base colour.
        if (!second) throw LoadError(label, TileWhere(tile), "properties.secondFloor", "expected true or false (bool)");
        if (*second) color = mapManager ? mapManager->SecondFloorColor() : MapCellBuilder::DefaultSecondFloorColor;
    }
    // Both properties write the z translation of the same transform, so with both present the
    // height would silently overwrite the level.
    if (props.Has("level") && props.Has("height"))
        throw LoadError(label, TileWhere(tile), "properties", "a tile gives either a level or a height, not both");
    if (props.Has("level")) {
        const auto level = props.Int("level");
        if (!level || *level < 0 || *level > 1000)
            throw LoadError(label, TileWhere(tile), "properties.level", "expected a whole number (int) from 0 to 1000");
        transform = Engine::Core::Matrix4x4::Translate({0, 0, static_cast<float>(*level)});
    }
    if (props.Has("height")) {
        const auto height = props.Float("height");
        if (!height || *height < -1000 || *height > 1000)
            throw LoadError(label, TileWhere(tile), "properties.height",
                            "expected a number (float) from -1000 to 1000");
        transform = Engine::Core::Matrix4x4::Translate({0, 0, static_cast<float>(*height)});
    }
}

std::vector<MapPictureState> MapLoader::PictureStates() const {
    std::vector<MapPictureState> states;
    // Before a map is loaded there are simply no states; this is not an error.
    if (!Loaded()) return states;
    const auto& map = Loaded()->Map();
    for (const TiledLayer& group : map.layers) {
        if (group.kind != TiledLayer::Kind::Group || !group.properties.Has("levelUp")) continue;
        const std::string where = "layer \"" + group.name + "\"";
        // A missing property fails here just like a negative one, which makes all three numbers
        // mandatory. The upper limit keeps the later casts to 32 bits lossless.
        auto number = [&](const char* name) -> int64_t {
            const auto v = group.properties.Int(name);
            if (!v || *v < 0 || *v > std::numeric_limits<int32_t>::max())
                throw LoadError(map.label, where, std::string("properties.") + name,
                                "expected a whole number (int) of 0 or more");
            return *v;
        };
        MapPictureState state;
        state.name = group.name;
        state.levelUp = static_cast<uint32_t>(number("levelUp"));
        state.cameraBounds = {static_cast<int32_t>(number("cameraBoundsX")),
                              static_cast<int32_t>(number("cameraBoundsY"))};
        if (group.properties.Has("default")) {
            const auto d = group.properties.Bool("default");
            if (!d) throw LoadError(map.label, where, "properties.default", "expected true or false (bool)");
            state.isDefault = *d;
        }
        for (const TiledLayer& child : group.layers) {
            const std::string childWhere = "layer \"" + group.name + "/" + child.name + "\"";
            if (child.kind != TiledLayer::Kind::Tiles)
                throw LoadError(map.label, childWhere, "type", "a map state holds tile layers only");
            const auto kind = PictureLayer(child.name);
            if (!kind)
                throw LoadError(map.label, childWhere, "name",
                                "a map state paints the picture layers only (Floor, Walls, Props1, Floor2, Walls2, "
                                "Props2)");
            MapPictureLayer layer;
            layer.tilemap = *kind;
            // An absent z means 0, while a z that is present but unreadable or out of range is
            // refused instead of falling back to 0.
            const auto z = child.properties.Int("z");
            if (child.properties.Has("z") && (!z || *z < -1024 || *z > 1024))
                throw LoadError(map.label, childWhere, "properties.z",
                                "expected a whole number (int) between -1024 and 1024");
            CollectLayer(child, z ? static_cast<int32_t>(*z) : 0, layer.cells);
            // A state keeps a tile tinted (0, 0, 0, 0) as white: that tint is the mark of a
            // colour never set, not of a tile meant to vanish.
            for (auto& cell : layer.cells)
                if (MapCellBuilder::SameColor(cell.color, Engine::Core::Color::Clear()))
                    cell.color = Engine::Core::Color::White();
            state.layers.push_back(std::move(layer));
        }
        states.push_back(std::move(state));
    }
    return states;
}

}  // namespace Game::Map
