#pragma once
// Fills the academy's tile maps from its map file, turning the custom properties of the
// tileset's tiles into what the map grid reads:
//   secondFloor (bool)  the cell lies on the second floor: the tile is coloured with the map
//                       manager's second-floor colour;
//   level (int)         the map level from which the cell is open: the z translation of the
//                       tile's transform (Path tiles at z 0);
//   height (float)      the height (z) of the cell's centre: the z translation of the tile's
//                       transform (Path tiles at z 1).
// Any other tile keeps the base loader's colour ("color") and no transform. It also reads the
// map's picture states (MapPictureState) for the map progression.
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/World/TilemapFileLoader.h"
#include "Game/Map/MapPictureState.h"

namespace Game::Map {

class MapManager;

class MapLoader final : public Engine::World::TilemapFileLoader {
public:
    template <class V>
    void Fields(V& v) {
        TilemapFileLoader::Fields(v);
        v("mapManager", mapManager);
    }

    void SetMapManager(MapManager* manager) { mapManager = manager; }

    // Every top-level group with a levelUp property, in file order. Throws
    // Engine::Assets::LoadError for a group that is not a complete state.
    std::vector<MapPictureState> PictureStates() const;

protected:
    void TileAppearance(const Engine::World::MapTile& tile, const Engine::World::TiledLayer& layer, int32_t z,
                        Engine::Core::Color& color, Engine::Core::Matrix4x4& transform) const override;

private:
    MapManager* mapManager = nullptr;
};

}  // namespace Game::Map
