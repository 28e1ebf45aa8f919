/*
 * Flattens a live path into cell ids and plain values that a save can hold without any pointer to
 * the path.
 */
#include "Game/Abstraction/SerializedPath.h"

#include "Game/Abstraction/IPath.h"

namespace Game::Abstraction {

SerializedPath::SerializedPath(const IPath& path)
    : currentCell(path.CurrentCell().cellId), isFinished(path.IsFinished()), movementVector(path.MovementVector()) {
    if (isFinished) return;
    index = path.CurrentIndex();
    targetCell = path.TargetCell().cellId;
    // Engaged even when the path has no cells, so this constructor leaves it absent for finished
    // paths alone.
    auto& cells = pathCells.emplace();
    cells.reserve(path.PathCells().size());
    for (const MapCell& cell : path.PathCells()) cells.push_back(cell.cellId);
}

}  // namespace Game::Abstraction
