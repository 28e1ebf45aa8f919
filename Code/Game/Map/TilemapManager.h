#pragma once
// The world's tile-map layers by kind (one per WorldTileMaps value, in value order) and the
// two tiles other features paint with.
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/World/Tilemap.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ITilemapManager.h"

namespace Game::Map {

class TilemapManager final : public Framework::Core::BaseComponent<Abstraction::ITilemapManager>,
                             public Abstraction::ITilemapManager {
public:
    static constexpr size_t LayerCount = 9;

    template <class V>
    void Fields(V& v) {
        v.Required("tilemaps", tilemaps);
        v("floorTile", floorTile);
        v("queueTile", queueTile);
    }

    // Throws std::out_of_range for a kind without a layer.
    Engine::World::Tilemap* GetTilemap(Abstraction::WorldTileMaps tilemap) override;
    const std::vector<Engine::World::Tilemap*>& AllTilemaps() const override { return tilemaps; }
    Engine::World::Tile* FloorTile() const override { return floorTile; }
    Engine::World::Tile* QueueTile() const override { return queueTile; }

    void SetTilemaps(std::vector<Engine::World::Tilemap*> maps) { tilemaps = std::move(maps); }

private:
    std::vector<Engine::World::Tilemap*> tilemaps;
    Engine::World::Tile* floorTile = nullptr;
    Engine::World::Tile* queueTile = nullptr;
};

}  // namespace Game::Map
