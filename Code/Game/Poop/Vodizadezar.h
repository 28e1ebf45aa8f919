/*
 * Holds the robot's data and makes no decisions: the station sets its state and position and fills
 * its destinations, and the picture listens to StateChanged. Cells wait in the destination queue
 * until the station turns each into a walk along the path.
 */
#pragma once
// The cleaning robot that walks the academy: its state, its rest pose, its destinations and
// path. Its station runs it; its picture follows it.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/IPathAgent.h"
#include "Game/Core/ActorDestinationQueue.h"
#include "Game/Core/ActorPath.h"

namespace Game::Poop {

enum class VodizadezarState : int32_t { None = 0, Idle = 1, Moving = 2, MovingToClean = 3, Cleaning = 4 };
enum class VodizadezarIdleState : int32_t { Default = 0, SleepStand = 1, SleepSit = 2 };

class Vodizadezar final : public Abstraction::IPathAgent {
public:
    Vodizadezar() = default;
    // The path is built on this very robot, so a copy's path would still be tied to the original.
    Vodizadezar(const Vodizadezar&) = delete;
    Vodizadezar& operator=(const Vodizadezar&) = delete;

    VodizadezarState State() const { return state; }
    // Raises StateChanged only when the value changes.
    void SetState(VodizadezarState value) {
        if (value == state) return;
        // Stored before the event, so a listener that reads State() sees the new value.
        state = value;
        stateChanged.Raise(value);
    }
    Engine::Core::Event<VodizadezarState>& StateChanged() { return stateChanged; }
    VodizadezarIdleState IdleState() const { return idleState; }
    // Raises no event. Set it before SetState, because the picture reads it while handling
    // StateChanged.
    void SetIdleState(VodizadezarIdleState value) { idleState = value; }

    Abstraction::IActorDestinations* DestinationQueue() const override { return &destinationQueue; }
    Abstraction::IPath* Path() const override { return &path; }
    Core::ActorPath& ActorPath() const { return path; }
    Engine::Core::Vec3 Position() const override { return position; }
    void SetPosition(Engine::Core::Vec3 value) override { position = value; }

private:
    Engine::Core::Event<VodizadezarState> stateChanged;
    VodizadezarState state = VodizadezarState::None;
    VodizadezarIdleState idleState = VodizadezarIdleState::Default;
    Engine::Core::Vec3 position{};
    // Mutable because the const getters hand out pointers that callers change through.
    mutable Core::ActorDestinationQueue destinationQueue;
    // Declared last, so the other members exist when it receives the robot.
    mutable Core::ActorPath path{*this};
};

}  // namespace Game::Poop
