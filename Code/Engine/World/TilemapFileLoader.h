#pragma once
// Fills the tile maps of its object's children from a map file when it is created. Each
// top-level tile layer of the file goes into the child object named like the layer (or named
// by the layer's string property "tilemap"), at the z of the layer's integer property "z"
// (0 when absent), so two file layers can fill z 0 and z 1 of one tile map. Groups are not
// applied: they carry alternative pictures that other components read (PictureLayers).
//
// A tile's colour and transform in a cell come from TileAppearance; by default the tile's
// colour property "color" (else the tile asset's colour) and no transform. Tiles flipped in the
// editor are mirrored by the transform.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"
#include "Engine/World/MapFiles.h"
#include "Engine/World/Tilemap.h"

namespace Engine::World {

class TilemapFileLoader : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("file", file);
    }

    const std::string& File() const { return file; }
    void SetFile(std::string path) { file = std::move(path); }

    // Reads the file through the application's MapFiles and fills the child tile maps, once;
    // later calls do nothing. Throws Engine::Assets::LoadError naming the file, layer and cell.
    void Load();
    // Fills the child tile maps from a map already read (tests, tools).
    void Apply(std::shared_ptr<const LoadedMap> map);
    // Null until loaded.
    const LoadedMap* Loaded() const { return loaded.get(); }

    // The cells of one tile layer as tile changes, with their colours and transforms, at z.
    void CollectLayer(const TiledLayer& layer, int32_t z, std::vector<TileChangeData>& out) const;

protected:
    // A broken map file stops the game with its message.
    void OnCreated() override;

    // The colour and transform of a cell holding a tile with these properties, on a layer at z.
    virtual void TileAppearance(const MapTile& tile, const TiledLayer& layer, int32_t z, Core::Color& color,
                                Core::Matrix4x4& transform) const;

private:
    Tilemap* TargetOf(const TiledLayer& layer) const;

    std::string file;
    std::shared_ptr<const LoadedMap> loaded;
};

}  // namespace Engine::World
