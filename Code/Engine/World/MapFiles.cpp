/*
 * Reads map files and turns the tiles of their tilesets into engine tiles. MapFiles::Load tries
 * its cache, checks the path, parses the text with ReadTiledMap and hands the result to
 * LoadedMap::Build, which fills a table from global tile id to MapTile. Configure has to set a
 * root before the first Load, which throws while the root is empty. The MapTile entries point into
 * the LoadedMap, so they must not outlive it.
 */
#include "Engine/World/MapFiles.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/LoadError.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Sprite.h"

namespace Engine::World {

namespace {

int32_t OriginProperty(const TiledMap& map, const char* name) {
    const TiledProperty* p = map.properties.Find(name);
    if (!p) return 0;
    const auto v = map.properties.Int(name);
    // A property that exists but is not whole, such as the text "5", makes Int return nothing and
    // fails here instead of passing for 0. The bound of half the 32-bit range leaves room for the
    // subtractions in CellOf.
    if (!v || *v < std::numeric_limits<int32_t>::min() / 2 || *v > std::numeric_limits<int32_t>::max() / 2)
        throw Assets::LoadError(map.label, "", std::string("properties.") + name, "expected a whole number (int)");
    return static_cast<int32_t>(*v);
}

// A tile image is relative to the map file; pictures are named by their path below Data.
std::string PicturePath(const TiledMap& map, const std::string& image, const std::string& where) {
    // Normalising first makes the check below see where the path ends up: for the map
    // "Maps/A.tmj", "../Art/wall.png" becomes "Art/wall.png" and passes, while "../../wall.png"
    // becomes "../wall.png" and is refused.
    const std::filesystem::path p = (std::filesystem::path(map.label).parent_path() / image).lexically_normal();
    const std::string text = p.generic_string();
    if (p.is_absolute() || text.empty() || text.rfind("..", 0) == 0)
        throw Assets::LoadError(map.label, where, "image",
                                "the picture \"" + image + "\" lies outside the Data folder");
    return text;
}

}  // namespace

const MapTile* LoadedMap::Find(uint32_t gid) const {
    // The flag bits are dropped first, so a flipped tile finds the same entry as the plain one.
    const uint32_t id = TiledGid::Id(gid);
    if (id == 0) return nullptr;
    const auto it = tiles.find(id);
    return it == tiles.end() ? nullptr : &it->second;
}

Core::Vec3Int LoadedMap::CellOf(int32_t column, int32_t row, int32_t z) const {
    // Both origins are kept within half the 32-bit range and so are the columns and rows of
    // a layer, so the subtraction cannot overflow.
    return {static_cast<int32_t>(int64_t{originX} - row), static_cast<int32_t>(int64_t{originY} - column), z};
}

std::shared_ptr<const LoadedMap> LoadedMap::Build(TiledMap source, const Assets::AssetDatabase* assets) {
    auto loaded = std::shared_ptr<LoadedMap>(new LoadedMap());
    // The map moves to its final place before any pointer is taken, because the entries below keep
    // the addresses of its tilesets and tiles.
    loaded->map = std::move(source);
    const TiledMap& map = loaded->map;
    loaded->originX = OriginProperty(map, "originX");
    loaded->originY = OriginProperty(map, "originY");
    for (const TiledTileset& ts : map.tilesets) {
        const std::string where = "tileset \"" + ts.name + "\"";
        auto add = [&](int32_t id, const TiledTile* entry) {
            // Static, since entries without a source keep a pointer to it after Build returns.
            static const TiledProperties none;
            MapTile mt{nullptr, &ts, entry, entry ? &entry->properties : &none};
            const std::string tileWhere = where + " tile " + std::to_string(id);
            if (entry) {
                if (entry->properties.Has("tile")) {
                    const auto assetName = entry->properties.String("tile");
                    if (!assetName || assetName->empty())
                        throw Assets::LoadError(map.label, tileWhere, "properties.tile",
                                                "expected the name of a tile asset");
                    auto* asset = assets ? assets->Find<Tile>(*assetName) : nullptr;
                    if (!asset)
                        throw Assets::LoadError(map.label, tileWhere, "properties.tile",
                                                "no tile asset is named \"" + *assetName + "\"");
                    mt.tile = asset;
                }
            }
            if (!mt.tile) {
                Render::Sprite* sprite = nullptr;
                if (entry && !entry->image.empty())
                    sprite = Render::SpriteLibrary::Get(PicturePath(map, entry->image, tileWhere));
                std::string name =
                    ts.name + ":" + (entry && !entry->className.empty() ? entry->className : std::to_string(id));
                // One tile of the map spans one cell of a grid one unit wide, as in the editor.
                const float pixelsPerUnit = map.tileWidth > 0 ? static_cast<float>(map.tileWidth) : 100.0f;
                // Each tile is allocated on its own, so its address stays the same when the vector
                // grows.
                loaded->ownTiles.push_back(std::make_unique<Tile>(std::move(name), sprite, pixelsPerUnit));
                mt.tile = loaded->ownTiles.back().get();
            }
            // The key is the id that layers use: with a first id of 17, the tile with local id 3
            // is stored under 20.
            loaded->tiles[ts.firstGid + static_cast<uint32_t>(id)] = mt;
        };
        if (ts.image.empty()) {
            for (const TiledTile& t : ts.tiles) add(t.id, &t);
        } else {
            // An image tileset cuts one picture into tiles; the game draws whole pictures, so
            // its tiles carry data only.
            for (int32_t id = 0; id < ts.tileCount; ++id) add(id, ts.FindTile(id));
        }
    }
    return loaded;
}

void MapFiles::Configure(std::filesystem::path root, const Assets::AssetDatabase* assetDatabase) {
    dataRoot = std::move(root);
    assets = assetDatabase;
    // Cached maps were built from the old root and assets. Callers that still hold one keep it
    // alive through their shared pointer.
    loaded.clear();
}

std::shared_ptr<const LoadedMap> MapFiles::Load(const std::string& path) {
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    const std::filesystem::path rel = std::filesystem::path(path).lexically_normal();
    if (path.empty() || rel.is_absolute() || rel.generic_string().rfind("..", 0) == 0)
        throw Assets::LoadError(path, "", "", "a map is named by its path below the Data folder");
    if (dataRoot.empty()) throw Assets::LoadError(path, "", "", "the map folder has not been set up");
    std::ifstream in(dataRoot / rel, std::ios::binary);
    if (!in) throw Assets::LoadError(rel.generic_string(), "", "", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    auto map = LoadedMap::Build(ReadTiledMap(text.str(), rel.generic_string()), assets);
    // Reached only after a successful build, so a map that failed to load is read again on the
    // next call.
    loaded.emplace(path, map);
    return map;
}

MapFiles& MapFiles::Of(Core::Application& app) {
    return app.Global<MapFiles>();
}

}  // namespace Engine::World
