#pragma once
// A decorative dog that roams a set of cells: the mid exam's dogs around the booths and the
// bonding yard's yard dogs. It stands for its move interval (or a random 3 to 30 s), asks its
// owner for a target cell (the request function, given the cell it stands on), walks there at
// half a unit a second and stands again. The owner hands out the cells, so two dogs never aim at
// the same one; a request answered with the dog's own cell leaves it standing, and it asks again
// on the next frame without a new wait (an area with no free cell at that moment).
//
// The owner may also place it (SetPosition: it stops moving and waits) or send it to one cell
// for good (SetTargetPosition: it walks there and stops moving when it arrives).
#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Game/Abstraction/MapCell.h"
#include "Game/Core/Visuals/ActorVisualBase.h"

namespace Game::Station::Visuals {

class PropDogVisual final : public Core::Visuals::ActorVisualBase<> {
public:
    // Gives the next target for the cell the dog stands on.
    using RequestTargetCell = std::function<Abstraction::MapCell(const Abstraction::MapCell& current)>;

    // Units a second.
    static constexpr float WalkSpeed = 0.5f;
    // The random wait of an interval 0: uniform in these bounds, seconds.
    static constexpr float MinRandomInterval = 3.0f;
    static constexpr float MaxRandomInterval = 30.0f;

    template <class V>
    void Fields(V& v) {
        ActorVisualBase::Fields(v);
    }

    // Stands the dog at the centre of `position`, shown and bound, facing a random way. Its first
    // wait is the interval given to an earlier Initialize (or a random one); `moveInterval` (0:
    // random each time) serves from the next wait on.
    void Initialize(const Abstraction::MapCell& position, RequestTargetCell requestTargetCell, float moveInterval);
    // Binds or unbinds the dog and shows or hides its object; a pending stop at the target of
    // SetTargetPosition is forgotten.
    void SetActive(bool active);
    // The sprite's depth under the dog (its local position becomes (0, 0, z)).
    void SetZPosition(float z);
    // Stands the dog at the cell's centre (or a position) without moving it again until
    // SetTargetPosition or SetUpdateMovement(true); its wait is `moveInterval`, else its own
    // interval, else a random one. A zero `lookDirection` keeps the way it faces.
    void SetPosition(const Abstraction::MapCell& cell, Engine::Core::Vec3 lookDirection, float moveInterval);
    void SetPosition(Engine::Core::Vec3 position, Engine::Core::Vec3 lookDirection, float moveInterval);
    // Walks to the cell at once and stops moving when it gets there.
    void SetTargetPosition(const Abstraction::MapCell& cell);
    // The interval, or a random 3 to 30 s when it is 0.
    float GetMoveInterval();
    // Where its waits and first look are drawn from: the application's source unless its owner
    // gives one (null: back to the application's).
    void SetRandom(Engine::Core::IRandom* source) { random = source; }

    bool UpdateMovement() const { return updateMovement; }
    void SetUpdateMovement(bool value) { updateMovement = value; }

    const Abstraction::MapCell& CurrentCell() const { return currentCell; }
    const Abstraction::MapCell& TargetCell() const { return targetCell; }
    Engine::Core::Vec3 LookDirection() const { return lookDirection; }
    bool ReachedTarget() const { return reachedTarget; }
    float MoveCounter() const { return moveCounter; }
    bool Initialized() const { return initialized; }

protected:
    void ClearInternal() override {}
    Engine::Core::Vec3 GetMovementVector() override { return lookDirection; }
    void UpdatePosition() override;
    bool ShouldUpdate() override { return updateMovement; }
    void UpdateAnimatorTriggers() override { SetWalking(!reachedTarget); }

private:
    void Stand(const Abstraction::MapCell& cell);
    // Frame time of the game clock.
    float DeltaTime() const;
    Engine::Core::IRandom& Random() const;

    Abstraction::MapCell currentCell;
    Abstraction::MapCell targetCell;
    Engine::Core::Vec3 lookDirection{};
    bool reachedTarget = true;
    bool disableMovementWhenReachingTarget = false;
    float moveCounter = 0;
    bool initialized = false;
    float moveInterval = 0;
    RequestTargetCell callback;
    bool updateMovement = true;
    Engine::Core::IRandom* random = nullptr;
};

}  // namespace Game::Station::Visuals
