#pragma once
// The path of a walking actor: a route of map cells found by the path manager, walked in
// straight lines from centre to centre. The actor takes the depth (z) of the next cell halfway
// along each step, snaps onto the last cell's centre on arrival, and never overshoots the end
// by more than one frame's movement.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/IPathAgent.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::Core {

class ActorPath final : public Abstraction::IPath {
public:
    explicit ActorPath(Abstraction::IPathAgent& agent) : agent(&agent) {}
    ActorPath(const ActorPath&) = delete;
    ActorPath& operator=(const ActorPath&) = delete;

    Engine::Core::Event<>& CurrentCellChanged() override { return currentCellChanged; }
    // On failure logs "Could not find a path from {start} to {end}" and changes nothing.
    void FindPath(const Abstraction::MapCell& start, const Abstraction::MapCell& end,
                  Abstraction::IPathManager*& pathManager) override;
    // One frame of walking at speed world units per second of game time.
    void PerformMovement(float speed) override;
    // The same with the frame's delta given (benchmarks, and callers stepping their own time).
    void PerformMovement(float speed, float deltaTime);
    // Restores a saved path without raising CurrentCellChanged.
    void LoadState(const Abstraction::MapCell& current, const Abstraction::MapCell& target,
                   std::span<const Abstraction::MapCell> cells, Engine::Core::Vec3 movementVector, int32_t index,
                   bool isFinished) override;
    // Sets the facing of an idle actor; ignored while walking.
    void SetMovementVector(Engine::Core::Vec3 v) override;
    void Flush() override;

    const Abstraction::MapCell& CurrentCell() const override { return currentCell; }
    const Abstraction::MapCell& TargetCell() const override { return targetCell; }
    const std::vector<Abstraction::MapCell>& PathCells() const override { return path; }
    bool IsFinished() const override { return isFinished; }
    Engine::Core::Vec3 MovementVector() const override { return movementVector; }
    int32_t CurrentIndex() const override { return currentIndex; }
    bool Pause() const override { return pause; }
    void SetPause(bool p) override { pause = p; }

private:
    void SetCurrentCell(const Abstraction::MapCell& cell);
    bool Arrived(Engine::Core::Vec3 point) const;

    Abstraction::IPathAgent* agent;
    std::vector<Abstraction::MapCell> path;
    int32_t currentIndex = 0;
    Abstraction::MapCell currentCell;
    Engine::Core::Event<> currentCellChanged;
    Abstraction::MapCell targetCell;
    bool isFinished = true;
    Engine::Core::Vec3 movementVector{};
    // The direction of the leg walked last, kept with the exact ends it was computed from: an
    // actor walks one leg for many frames, and normalising it again each frame cost a tenth
    // of a crowded frame.
    Engine::Core::Vec3 legFrom{}, legTo{}, legDirection{};
    bool legKnown = false;
    bool pause = false;
};

}  // namespace Game::Core
