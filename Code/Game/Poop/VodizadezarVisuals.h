#pragma once
// The cleaning robot's picture, played by the robot's state, and its cart: a second sprite,
// shown only while the robot pushes it or mops.
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Core/Visuals/ActorVisualBase.h"
#include "Game/Poop/Vodizadezar.h"

namespace Game::Poop {

class VodizadezarVisuals final : public Core::Visuals::ActorVisualBase<Vodizadezar> {
public:
    static constexpr const char* SleepSeat = "Sleep Seat";
    static constexpr const char* SleepStand = "Sleep Stand";
    static constexpr const char* WalkWithCart = "Walk With Cart";
    static constexpr const char* Mop = "Mop";

    template <class V>
    void Fields(V& v) {
        ActorVisualBase::Fields(v);
        v("cardRenderer", cardRenderer);
    }

    // Faces the current movement vector and moves to the robot now.
    void ManualUpdate();
    // The sprite is mirrored horizontally.
    bool IsFlipped() const { return spriteRenderer && spriteRenderer->FlipX(); }
    // The clip the robot's state and rest pose ask for.
    static const char* StateName(VodizadezarState state, VodizadezarIdleState idle);

protected:
    void OnDestroyed() override { connections.Clear(); }
    void SetActorInternal(Vodizadezar* robot) override;
    void ClearInternal() override { connections.Clear(); }
    Engine::Core::Vec3 GetMovementVector() override { return Actor()->Path()->MovementVector(); }
    void UpdatePosition() override { UpdateWorldPosition(Actor()->Position()); }
    bool ShouldUpdate() override { return !Actor()->Path()->IsFinished(); }
    void UpdateAnimatorTriggers() override;

private:
    void StateChanged(VodizadezarState state);

    Engine::Render::SpriteRenderer* cardRenderer = nullptr;
    Engine::Core::Connections connections;
};

}  // namespace Game::Poop
