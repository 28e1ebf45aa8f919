/*
 * Steps a decorative dog through stand, ask, walk and stand again, one call of UpdatePosition at a
 * time. While reachedTarget is true the wait in moveCounter runs down, then the owner's callback
 * picks a cell. While it is false the dog moves along lookDirection until it passes targetCell,
 * and Stand makes that its currentCell. SetPosition and SetTargetPosition break into this cycle
 * through updateMovement, which ShouldUpdate returns.
 */
#include "Game/Station/Visuals/PropDogVisual.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Core/Utils/VectorUtils.h"

namespace Game::Station::Visuals {

using Abstraction::MapCell;
using Core::Utils::VectorUtils;
using Engine::Core::Vec3;

float PropDogVisual::DeltaTime() const { return GetScene().App().GetTime().deltaTime; }

Engine::Core::IRandom& PropDogVisual::Random() const { return random ? *random : GetScene().App().Random(); }

void PropDogVisual::Initialize(const MapCell& position, RequestTargetCell requestTargetCell, float interval) {
    trans = &GetTransform();
    SetActive(true);
    currentCell = targetCell = position;
    UpdateWorldPosition(position.cellCenter);
    CurrentCellChanged(position);
    callback = std::move(requestTargetCell);
    moveCounter = GetMoveInterval();
    lookDirection = VectorUtils::GetRandomDirection(Random());
    reachedTarget = true;
    initialized = true;
    moveInterval = interval;
}

void PropDogVisual::SetActive(bool active) {
    isEnabled = active;
    Object().SetActive(active);
    disableMovementWhenReachingTarget = false;
}

void PropDogVisual::SetZPosition(float z) {
    if (spriteRenderer) spriteRenderer->GetTransform().SetLocalPosition({0, 0, z});
}

float PropDogVisual::GetMoveInterval() {
    if (moveInterval != 0) return moveInterval;
    return Random().Range(MinRandomInterval, MaxRandomInterval);
}

void PropDogVisual::SetPosition(const MapCell& cell, Vec3 look, float interval) {
    currentCell = cell;
    CurrentCellChanged(cell);
    SetPosition(cell.cellCenter, look, interval);
}

void PropDogVisual::SetPosition(Vec3 position, Vec3 look, float interval) {
    updateMovement = false;
    reachedTarget = true;
    moveCounter = interval != 0 ? interval : GetMoveInterval();
    UpdateWorldPosition(position);
    // A look shorter than about 0.00001 (squared length under 1e-10) counts as zero, so the dog
    // keeps its old facing.
    if (look.x * look.x + look.y * look.y + look.z * look.z >= 1e-10f) lookDirection = look;
}

void PropDogVisual::SetTargetPosition(const MapCell& cell) {
    moveCounter = 0;
    updateMovement = true;
    targetCell = cell;
    // Aims from where the dog really is, not from currentCell's centre, since it can be sent off
    // in the middle of a walk.
    lookDirection = VectorUtils::GetMovementVector(trans->Position(), cell.cellCenter);
    reachedTarget = false;
    disableMovementWhenReachingTarget = true;
}

void PropDogVisual::UpdatePosition() {
    if (reachedTarget) {
        // Stand leaves this flag set on arrival, so the stop is carried out one update later,
        // before any wait is counted or new cell requested.
        if (disableMovementWhenReachingTarget) {
            disableMovementWhenReachingTarget = false;
            updateMovement = false;
            return;
        }
        moveCounter -= DeltaTime();
        if (moveCounter > 0) return;
        if (!initialized || !callback) {
            Engine::Core::Log::Error("Prop dog visuals was not initialized");
            return;
        }
        const MapCell target = callback(currentCell);
        if (target.cellId == currentCell.cellId) return;  // asks again on the next frame
        targetCell = target;
        // Adding keeps the time the counter ran below zero: at -0.02 with a 5 s interval the next
        // wait is 4.98 s. The walk itself is not counted.
        moveCounter += GetMoveInterval();
        lookDirection = VectorUtils::GetMovementVector(currentCell.cellCenter, targetCell.cellCenter);
        reachedTarget = false;
        return;
    }
    const Vec3 at = trans->Position() + lookDirection * (DeltaTime() * WalkSpeed);
    UpdateWorldPosition(at);
    // A step rarely lands exactly on the centre, so the test is for passing it, and Stand then
    // snaps the dog back onto the centre.
    if (VectorUtils::PassedDestination(at, targetCell.cellCenter, lookDirection)) Stand(targetCell);
}

void PropDogVisual::Stand(const MapCell& cell) {
    currentCell = cell;
    UpdateWorldPosition(cell.cellCenter);
    CurrentCellChanged(cell);
    reachedTarget = true;
}

}  // namespace Game::Station::Visuals
