/*
 * Turns the robot's state and path into its picture. State changes choose the clip and show or
 * hide the cart, while a change of cell updates the cart's sorting order. The station calls
 * ManualUpdate after it places or turns the robot by hand.
 */
#include "Game/Poop/VodizadezarVisuals.h"

#include <stdexcept>

#include "Game/Abstraction/IPath.h"

namespace Game::Poop {

const char* VodizadezarVisuals::StateName(VodizadezarState state, VodizadezarIdleState idle) {
    switch (state) {
        case VodizadezarState::None:
        // None shares the idle clips, so only these two states depend on the idle state. A value
        // outside the enums, such as state 7, reaches the throw.
        case VodizadezarState::Idle:
            switch (idle) {
                case VodizadezarIdleState::Default: return Idle;
                case VodizadezarIdleState::SleepStand: return SleepStand;
                case VodizadezarIdleState::SleepSit: return SleepSeat;
            }
            break;
        case VodizadezarState::Moving: return Walk;
        case VodizadezarState::MovingToClean: return WalkWithCart;
        case VodizadezarState::Cleaning: return Mop;
    }
    throw std::out_of_range("VodizadezarVisuals: no clip for the robot's state");
}

void VodizadezarVisuals::SetActorInternal(Vodizadezar* robot) {
    auto* path = robot->Path();
    connections += robot->StateChanged().Connect([this](VodizadezarState s) { StateChanged(s); });
    // The handler keeps a plain pointer to the path, which lives inside the robot, so the robot
    // must outlive this connection.
    connections += path->CurrentCellChanged().Connect([this, path] {
        CurrentCellChanged(path->CurrentCell());
        if (cardRenderer) cardRenderer->SetSortingOrder(SortingOrderOf(path->CurrentCell().floor));
    });
}

void VodizadezarVisuals::StateChanged(VodizadezarState state) {
    // The cart is a sprite of its own, beside the robot while it pushes or mops.
    if (cardRenderer)
        cardRenderer->SetEnabled(state == VodizadezarState::MovingToClean || state == VodizadezarState::Cleaning);
    const char* clip = StateName(state, Actor()->IdleState());
    if (animator) animator->Play(clip);
}

void VodizadezarVisuals::ManualUpdate() {
    if (!Actor()) return;
    CalculateFaceDirection(Actor()->Path()->MovementVector());
    UpdateWorldPosition(Actor()->Position());
    // Done last, so the cart takes the facing worked out above.
    if (cardRenderer) cardRenderer->SetFlipX(IsFlipped());
}

void VodizadezarVisuals::UpdateAnimatorTriggers() {
    auto* path = Actor()->Path();
    // A paused path counts as standing, even when it is unfinished.
    SetWalking(!path->IsFinished() && !path->Pause());
    if (cardRenderer) cardRenderer->SetFlipX(IsFlipped());
}

}  // namespace Game::Poop
