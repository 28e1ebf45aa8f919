#pragma once
// The save form of a walking actor's path.
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Framework/Abstraction/SerializedVector3.h"

namespace Game::Abstraction {

class IPath;

class SerializedPath {
public:
    // The id of the cell the actor is on.
    Engine::Core::Vec3Int currentCell{};
    // The id of the path's last cell.
    Engine::Core::Vec3Int targetCell{};
    // The ids of the path's cells in walking order; absent (null in the save) for a finished path.
    std::optional<std::vector<Engine::Core::Vec3Int>> pathCells;
    // The index of the path cell the actor is on.
    int32_t index = 0;
    bool isFinished = false;
    // The actor's last movement direction.
    Framework::Abstraction::SerializedVector3 movementVector{};

    // For reading a save.
    SerializedPath() = default;
    // A finished path keeps only where the actor stands and which way it faces: index 0,
    // target (0, 0, 0) and no cells.
    explicit SerializedPath(const IPath& path);
};

}  // namespace Game::Abstraction
