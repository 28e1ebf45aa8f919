#include "Game/Map/PathManager.h"

namespace Game::Map {

void PathManager::OnCreated() {
    mapManager = &Require<Abstraction::IMapManager>();
}

void PathManager::OnFirstRun() {
    mapCells = &mapManager->MapCells();
}

bool PathManager::TryFindPath(const Abstraction::MapCell& start, const Abstraction::MapCell& end,
                              std::vector<Abstraction::MapCell>& buffer) {
    // A search before the first frame (a restore during start-up) reads the same dictionary.
    if (!mapCells) mapCells = &Require<Abstraction::IMapManager>().MapCells();
    // Copies, so a caller passing cells of its own buffer cannot see them change mid-search.
    const Abstraction::MapCell from = start;
    const Abstraction::MapCell to = end;
    return finder.TryFindPath(*mapCells, from, to, buffer);
}

}  // namespace Game::Map
