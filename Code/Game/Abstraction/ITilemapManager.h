#pragma once
// The world's tile map layers by kind, and the floor and queue tiles.
#include <string_view>
#include <vector>

#include "Engine/World/Tilemap.h"
#include "Game/Abstraction/WorldTileMaps.h"

namespace Game::Abstraction {

class ITilemapManager {
public:
    static constexpr std::string_view TypeName = "ITilemapManager";
    virtual ~ITilemapManager() = default;
    virtual Engine::World::Tilemap* GetTilemap(WorldTileMaps tilemap) = 0;
    virtual const std::vector<Engine::World::Tilemap*>& AllTilemaps() const = 0;
    virtual Engine::World::Tile* FloorTile() const = 0;
    virtual Engine::World::Tile* QueueTile() const = 0;
};

}  // namespace Game::Abstraction
