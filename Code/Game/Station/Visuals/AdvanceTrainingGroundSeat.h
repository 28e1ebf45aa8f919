#pragma once
// A classroom seat add-on: while a student sits, a training dog runs from its place to a dummy,
// attacks it, pulls it (the dummy swaps for its animated look), and walks back, over and over;
// the student's own dog is hidden meanwhile. A second student while one is held is ignored.
#include "Engine/Core/Math.h"
#include "Engine/Render/Animator.h"
#include "Engine/Tween/Sequence.h"
#include "Game/Station/Visuals/ClassroomSeatAddOn.h"

namespace Game::Station::Visuals {

class AdvanceTrainingGroundSeat final : public ClassroomSeatAddOn {
public:
    static constexpr const char* Direction = "Direction";
    static constexpr const char* IsWalking = "IsWalking";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Attack = "Attack";
    static constexpr const char* Pull = "Pull";
    // The rest at the dummy and at the start between two rounds.
    static constexpr float ReturnPause = 0.2f;
    static constexpr float RoundPause = 1.0f;

    template <class V>
    void Fields(V& v) {
        ClassroomSeatAddOn::Fields(v);
        v("dogMovementDuration", dogMovementDuration)("attackDuration", attackDuration)("pullDuration", pullDuration)(
            "dummy", dummy)("dummyAnimated", dummyAnimated)("dogTransform", dogTransform)("dogTargetPosition",
                                                                                           dogTargetPosition);
    }

    Abstraction::Student::IStudent* Student() const { return student; }
    Engine::Render::Animator* DogAnimator() const { return dogAnimator; }
    Engine::Core::Transform* DogTransform() const { return dogTransform; }
    Engine::Core::Transform* DogTargetPosition() const { return dogTargetPosition; }
    Engine::Core::SceneObject* Dummy() const { return dummy; }
    Engine::Core::SceneObject* DummyAnimated() const { return dummyAnimated; }
    Engine::Core::Vec3 DogStartingPosition() const { return dogStartingPosition; }
    const Engine::Tween::Sequence& DogSequence() const { return dogSequence; }

protected:
    void OnCreated() override;
    void StudentStarted(Abstraction::Student::IStudent* s) override;
    void StudentFinished(Abstraction::Student::IStudent* s) override;

private:
    void SetWalking(bool walking);
    void Play(const char* state);
    void ShowDummyPulled(bool pulled);

    float dogMovementDuration = 1.5f;
    float attackDuration = 0.8f;
    float pullDuration = 0.8f;
    Engine::Core::SceneObject* dummy = nullptr;
    Engine::Core::SceneObject* dummyAnimated = nullptr;
    Engine::Core::Transform* dogTransform = nullptr;
    Engine::Core::Transform* dogTargetPosition = nullptr;

    Abstraction::Student::IStudent* student = nullptr;
    Engine::Render::Animator* dogAnimator = nullptr;
    Engine::Tween::Sequence dogSequence;
    Engine::Core::Vec3 dogStartingPosition{};
    Engine::Core::Connection initialized;
};

}  // namespace Game::Station::Visuals
