#pragma once
// The path of a walking actor: find a route, move along it, restore it, current and target
// cell, pause.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::Abstraction {

class IPathManager;

class IPath {
public:
    static constexpr std::string_view TypeName = "IPath";
    virtual ~IPath() = default;
    virtual Engine::Core::Event<>& CurrentCellChanged() = 0;
    virtual void FindPath(const MapCell& start, const MapCell& end, IPathManager*& pathManager) = 0;
    // speed in world units per second.
    virtual void PerformMovement(float speed) = 0;
    virtual void LoadState(const MapCell& current, const MapCell& target, std::span<const MapCell> cells,
                           Engine::Core::Vec3 movementVector, int32_t index, bool isFinished) = 0;
    virtual void SetMovementVector(Engine::Core::Vec3 v) = 0;
    virtual void Flush() = 0;
    virtual const MapCell& CurrentCell() const = 0;
    virtual const MapCell& TargetCell() const = 0;
    virtual const std::vector<MapCell>& PathCells() const = 0;
    virtual bool IsFinished() const = 0;
    virtual Engine::Core::Vec3 MovementVector() const = 0;
    virtual int32_t CurrentIndex() const = 0;
    virtual bool Pause() const = 0;
    virtual void SetPause(bool pause) = 0;
};

}  // namespace Game::Abstraction
