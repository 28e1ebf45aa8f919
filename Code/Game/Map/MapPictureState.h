#pragma once
// One picture of the academy read from the map file: the picture layers as they look at a map
// level, with the camera bounds of that level. In the file it is a top-level group layer with
// the integer properties levelUp (the state applies while the level is below it), cameraBoundsX
// and cameraBoundsY, and the optional bool default (the state used once every other state has
// been passed); its tile layers are named like the six picture layers.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/World/Tilemap.h"
#include "Game/Abstraction/WorldTileMaps.h"

namespace Game::Map {

struct MapPictureLayer {
    Abstraction::WorldTileMaps tilemap = Abstraction::WorldTileMaps::Floor;
    std::vector<Engine::World::TileChangeData> cells;
};

struct MapPictureState {
    std::string name;
    uint32_t levelUp = 0;
    Engine::Core::Vec2Int cameraBounds{};
    bool isDefault = false;
    std::vector<MapPictureLayer> layers;
};

}  // namespace Game::Map
