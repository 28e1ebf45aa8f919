#pragma once
// A map of the cells a test puts in, on the grid beside it on its object (none without one).
#include <unordered_map>

#include "Engine/World/Grid.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IMapManager.h"

namespace GameTestSupport {

class FakeMapManager : public Framework::Core::BaseComponent<Game::Abstraction::IMapManager>,
                       public Game::Abstraction::IMapManager {
public:
    std::unordered_map<Engine::Core::Vec3Int, Game::Abstraction::MapCell> cells;

    Engine::Core::Routine Initialize() override { co_return; }
    Engine::World::Grid* Grid() const override { return GetComponent<Engine::World::Grid>(); }
    const std::unordered_map<Engine::Core::Vec3Int, Game::Abstraction::MapCell>& MapCells() const override {
        return cells;
    }
};

}  // namespace GameTestSupport
