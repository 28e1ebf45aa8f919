/*
 * Looks up a tile-map layer by using the kind's numeric value as an index into the list.
 */
#include "Game/Map/TilemapManager.h"

#include <stdexcept>
#include <string>

namespace Game::Map {

Engine::World::Tilemap* TilemapManager::GetTilemap(Abstraction::WorldTileMaps tilemap) {
    const auto index = static_cast<int32_t>(tilemap);
    if (index < 0 || static_cast<size_t>(index) >= tilemaps.size())
        throw std::out_of_range("tilemap: no layer " + std::to_string(index) + " among " +
                                std::to_string(tilemaps.size()));
    // An entry within range may still be null and is returned as it is.
    return tilemaps[static_cast<size_t>(index)];
}

}  // namespace Game::Map
