#pragma once
// The map grid, built from the tile maps by a routine.
#include <string_view>
#include <unordered_map>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/World/Tilemap.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::Abstraction {

class IMapManager {
public:
    static constexpr std::string_view TypeName = "IMapManager";
    virtual ~IMapManager() = default;
    virtual Engine::Core::Routine Initialize() = 0;
    virtual Engine::World::Grid* Grid() const = 0;
    // Cell id to cell; built once at start-up and never changed afterwards.
    virtual const std::unordered_map<Engine::Core::Vec3Int, MapCell>& MapCells() const = 0;
};

}  // namespace Game::Abstraction
