#pragma once
// The picture of a walking actor (a student, a dog, a teacher, a prop dog), a scene component
// apart from the actor's logic. Each frame, while bound, it turns the sprite to face the
// movement vector and lets the subclass move the picture; after the frame's updates it lets the
// subclass set its animator's flags. The sprite's sorting order follows the floor of the cell
// the actor stands on.
//
// ActorVisualBase<> is the untyped base; ActorVisualBase<T> binds one actor of type T (SetActor)
// until the picture goes back to its pool (Clear).
#include <array>
#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::Core::Visuals {

template <class T = void>
class ActorVisualBase;

template <>
class ActorVisualBase<void> : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("spriteRenderer", spriteRenderer)("animator", animator);
    }

    // The sorting order of each floor (by CellFloor): what stands upstairs covers the ground.
    static constexpr std::array<int32_t, 2> FloorSortingOrder{0, 3};
    static int32_t SortingOrderOf(Abstraction::CellFloor floor);

    // The animator parameters and states every actor's controller has.
    static constexpr const char* Direction = "Direction";
    static constexpr const char* IsWalking = "IsWalking";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Walk = "Walk";
    static constexpr int32_t DirectionHash = Engine::Render::AnimatorHash(Direction);
    static constexpr int32_t IsWalkingHash = Engine::Render::AnimatorHash(IsWalking);

    // "Direction" 0 when the vector points down the screen (y < 0), else 1; the sprite is
    // mirrored when it goes right while facing down or left while facing up.
    void CalculateFaceDirection(Engine::Core::Vec3 movement);
    void UpdateWorldPosition(Engine::Core::Vec3 position) { trans->SetPosition(position); }
    // The sorting order for the floor of the cell the actor has stepped onto.
    void CurrentCellChanged(const Abstraction::MapCell& cell);

    bool IsBound() const { return isEnabled; }
    Engine::Render::SpriteRenderer* Sprite() const { return spriteRenderer; }
    Engine::Render::Animator* AnimatorOf() const { return animator; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override { UpdateAnimatorTriggers(); }

    virtual void ClearInternal() = 0;
    virtual Engine::Core::Vec3 GetMovementVector() = 0;
    virtual void UpdatePosition() = 0;
    virtual bool ShouldUpdate() = 0;
    virtual void UpdateAnimatorTriggers() = 0;

    void SetWalking(bool walking) {
        if (animator) animator->SetBool(IsWalkingHash, walking);
    }

    Engine::Render::SpriteRenderer* spriteRenderer = nullptr;
    Engine::Render::Animator* animator = nullptr;
    bool isEnabled = false;
    Engine::Core::Transform* trans = nullptr;
};

template <class T>
class ActorVisualBase : public ActorVisualBase<void> {
public:
    template <class V>
    void Fields(V& v) {
        ActorVisualBase<void>::Fields(v);
    }

    T* Actor() const { return actor; }

    // The message names a student for every kind of actor.
    void SetActor(T* value) {
        if (actor) {
            Engine::Core::Log::Error("Student already set for visual.");
            return;
        }
        actor = value;
        isEnabled = true;
        SetActorInternal(value);
    }

    void Clear() {
        isEnabled = false;
        if (!actor) return;
        if (spriteRenderer) spriteRenderer->SetSortingOrder(0);
        ClearInternal();
        actor = nullptr;
    }

protected:
    virtual void SetActorInternal(T* value) = 0;

    // An unbound picture has nothing to drive its animator with.
    void OnAfterFrame() override {
        if (actor) ActorVisualBase<void>::OnAfterFrame();
    }

private:
    T* actor = nullptr;
};

}  // namespace Game::Core::Visuals
