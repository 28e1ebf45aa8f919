#pragma once
// The academy's world as the data checks see it: the scene that holds the map (the game scene,
// or the world's scene fragment on its own while the game scene does not include it), the map
// built from it exactly as the game builds it, its room plan and its picture states.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/Abstraction/MapCell.h"
#include "Game/DataCheck/DataCheckContext.h"
#include "Game/Map/MapLoader.h"
#include "Game/Map/MapManager.h"
#include "Game/Map/MapPictureState.h"
#include "Game/Map/MapPlan.h"
#include "Game/Map/TilemapManager.h"

namespace Game::Map {

struct WorldData {
    // The scene file the world was read from.
    std::string source;
    Engine::Core::Scene* scene = nullptr;
    MapManager* mapManager = nullptr;
    TilemapManager* tilemaps = nullptr;
    MapLoader* loader = nullptr;
    std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell> cells;
    MapPlan plan;
    std::vector<MapPictureState> states;
    // Why the world could not be read (no map to check); empty when it was.
    std::string error;
    std::vector<std::string> notes;

    bool Ok() const { return error.empty(); }
    // A walkable cell of the map.
    bool Walkable(Engine::Core::Vec3Int cell) const;
    const Abstraction::MapCell* Find(Engine::Core::Vec3Int cell) const;

    // Built once per check and kept in the context.
    static const WorldData& Of(DataCheck::DataCheckContext& data);

    // The first component of a type in the world's scene, built or not.
    template <class T>
    T* Find() const {
        return scene ? scene->FindFirst<T>(true) : nullptr;
    }
};

}  // namespace Game::Map
