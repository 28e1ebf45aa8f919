#pragma once
// The path finder service over the map's cells (see GreedyPathFinder).
#include <vector>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/Map/GreedyPathFinder.h"

namespace Game::Map {

class PathManager final : public Framework::Core::BaseComponent<Abstraction::IPathManager>,
                          public Abstraction::IPathManager {
public:
    template <class V>
    void Fields(V&) {}

    bool TryFindPath(const Abstraction::MapCell& start, const Abstraction::MapCell& end,
                     std::vector<Abstraction::MapCell>& buffer) override;

protected:
    void OnCreated() override;
    // The map's dictionary is the live one: taken now, it fills when the map initialises.
    void OnFirstRun() override;

private:
    Abstraction::IMapManager* mapManager = nullptr;
    const GreedyPathFinder::CellMap* mapCells = nullptr;
    GreedyPathFinder finder;
};

}  // namespace Game::Map
