/*
 * Walks an agent along a list of cells towards a target cell. FindPath fills the route and resets
 * the index, then each PerformMovement call takes one step along the current leg, until arrival at
 * the target snaps the agent to its centre and empties the route. The index names the cell being
 * left, and the last direction of movement decides whether a point counts as passed.
 */
#include "Game/Core/ActorPath.h"

#include <cstring>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/Core/Utils/VectorUtils.h"

namespace Game::Core {

using Abstraction::MapCell;
using Engine::Core::Vec3;
using Utils::VectorUtils;

void ActorPath::SetCurrentCell(const MapCell& cell) {
    // Listeners hear only of real changes of cell, and the new cell is already stored when they
    // do.
    if (cell.cellId == currentCell.cellId) return;
    currentCell = cell;
    currentCellChanged.Raise();
}

bool ActorPath::Arrived(Vec3 point) const {
    return VectorUtils::PassedDestination(agent->Position(), point, movementVector);
}

void ActorPath::FindPath(const MapCell& start, const MapCell& end, Abstraction::IPathManager*& pathManager) {
    if (!pathManager || !pathManager->TryFindPath(start, end, path)) {
        Engine::Core::Log::Warning("Could not find a path from {} to {}", start.cellId.ToString(),
                                   end.cellId.ToString());
        // On failure the index, the target and the finished flag keep their former values.
        return;
    }
    isFinished = false;
    SetCurrentCell(start);
    currentIndex = 0;
    targetCell = end;
}

void ActorPath::PerformMovement(float speed) {
    PerformMovement(speed, Engine::Core::Application::Current().GetTime().deltaTime);
}

void ActorPath::PerformMovement(float speed, float deltaTime) {
    if (isFinished || pause) return;
    // A route restored from a damaged save may point past its cells: it has nothing left to
    // walk, so it ends where the actor stands instead of reading outside the list.
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= path.size()) {
        isFinished = true;
        path.clear();
        return;
    }
    SetCurrentCell(path[static_cast<size_t>(currentIndex)]);
    if (static_cast<size_t>(currentIndex) + 1 < path.size()) {
        const MapCell& next = path[static_cast<size_t>(currentIndex) + 1];
        const Vec3 from = currentCell.cellCenter;
        const Vec3 to = next.cellCenter;
        // The direction is computed again only when either end of the leg differs bit for bit, so
        // a new or restored route needs no reset of this cache.
        if (!legKnown || std::memcmp(&from, &legFrom, sizeof from) != 0 || std::memcmp(&to, &legTo, sizeof to) != 0) {
            legFrom = from;
            legTo = to;
            legDirection = VectorUtils::GetMovementVector(from, to);
            legKnown = true;
        }
        const Vec3 dir = legDirection;
        const Vec3 pos = agent->Position();
        const Vec3 mid = from + (to - from) * 0.5f;
        // Tested with the direction of the previous frame, before it is replaced below.
        const float z = Arrived(mid) ? to.z : from.z;
        // The height does not glide: it is the old cell's up to the middle of the leg and the next
        // cell's after it.
        agent->SetPosition({pos.x + deltaTime * speed * dir.x, pos.y + deltaTime * speed * dir.y, z});
        movementVector = dir;
        // At most one cell is passed per call, however long the frame.
        if (Arrived(to)) ++currentIndex;
    }
    // With 3 cells, index 2 is the last: only there is arrival at the target tested, possibly in
    // the same call that raised the index.
    if (static_cast<size_t>(currentIndex) + 1 != path.size()) {
        isFinished = false;
        return;
    }
    isFinished = Arrived(targetCell.cellCenter);
    if (isFinished) {
        SetCurrentCell(targetCell);
        // A step can overshoot the centre, so the agent is put exactly on it.
        agent->SetPosition(targetCell.cellCenter);
        path.clear();
    }
}

// Restores the fields directly, so no change of cell is raised.
void ActorPath::LoadState(const MapCell& current, const MapCell& target, std::span<const MapCell> cells, Vec3 vector,
                          int32_t index, bool finished) {
    currentCell = current;
    targetCell = target;
    path.assign(cells.begin(), cells.end());
    movementVector = vector;
    currentIndex = index;
    isFinished = finished;
}

void ActorPath::SetMovementVector(Vec3 v) {
    // During a walk the direction belongs to the route, and the arrival tests depend on it; only a
    // standing actor can be turned from outside.
    if (isFinished) movementVector = v;
}

// Drops the route where the actor stands; the current cell and the agent's position stay.
void ActorPath::Flush() {
    currentIndex = 0;
    path.clear();
    isFinished = true;
}

}  // namespace Game::Core
