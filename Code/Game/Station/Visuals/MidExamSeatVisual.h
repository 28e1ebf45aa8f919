#pragma once
// A mid exam seat: a booth with a door and a dog of its own. When the student's exam time is
// (nearly) up the door opens, the dog comes out and decides: on a pass it hops or sniffs and
// smiles, then leads a figure of the student out; on a fail it leaves a mess or sniffs around,
// and goes back in. The seat is held (IsPaused) from the student's start until the sequence
// ends, so a mid exam student finishes only after its sequence: this picture gates the room.
//
// The sequence runs on game time (a time scale of 0 freezes it and the seat with it) and is the
// same headless and in the window. A pass plays the success sound when the booth is in the
// main camera's view.
#include <array>
#include <cstdint>

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Sequence.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"

namespace Game::Station::Visuals {

class MidExamSeatVisual final : public StudentSeatVisual {
public:
    // The door's states, the dog's states and its two parameters.
    static constexpr const char* Open = "Open";
    static constexpr const char* Close = "Close";
    static constexpr const char* IsWalking = "IsWalking";
    static constexpr const char* Direction = "Direction";
    static constexpr const char* Sniff = "Sniff";
    static constexpr const char* Smile = "Smile";
    static constexpr const char* Hop = "Hop";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Poop = "Poop";
    static constexpr std::array<const char*, 2> DoorStates{Open, Close};
    static constexpr std::array<const char*, 5> DogStates{Sniff, Smile, Hop, Idle, Poop};

    // The sequence starts once the seat's progress has reached this.
    static constexpr float ProgressToShow = 0.99f;
    // Seconds of each part (the dog's walks are linear).
    static constexpr float WalkOutDelay = 0.1f;
    static constexpr float WalkOutTime = 0.5f;
    static constexpr float HopTime = 2.0f;
    static constexpr float SuccessSniffTime = 0.8f;
    static constexpr float SmileTime = 1.2f;
    static constexpr float ToStudentTime = 0.3f;
    static constexpr float LeadOutHopTime = 2.3f;
    static constexpr float BeforePoopTime = 0.4f;
    static constexpr float MessGrowTime = 0.3f;
    static constexpr float MessJumpHeight = 0.2f;
    static constexpr float MessJumpTime = 0.2f;
    static constexpr float AfterPoopTime = 0.13f;
    static constexpr float FailSniffTime = 2.0f;
    static constexpr float WalkBackDelay = 0.1f;
    static constexpr float WalkBackTime = 0.5f;
    // The unlock effect over the student's figure at a pass.
    static constexpr Engine::Core::Vec3 EffectOffset{0, 0.2f, 0};
    static constexpr Engine::Core::Vec2 EffectSize{1.3f, 1.3f};

    template <class V>
    void Fields(V& v) {
        StudentSeatVisual::Fields(v);
        v("targetTransform", targetTransform)("shitVisual", shitVisual)("studentVisual", studentVisual)(
            "dogVisual", dogVisual)("doorAnimator", doorAnimator)("spriteRenderer", spriteRenderer)(
            "successSfx", successSfx);
    }

    void Initialize(Abstraction::Station::IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent) override;

    Engine::Render::Animator* DogAnimator() const { return dogAnimator; }
    Engine::Render::Animator* DoorAnimator() const { return doorAnimator; }
    Engine::Core::Transform* DogVisual() const { return dogVisual; }
    // The parts the sequence moves and shows; a missing one leaves its step out.
    bool HasParts() const { return targetTransform && shitVisual && studentVisual && dogVisual; }
    Engine::Core::Vec3 DogStartingPosition() const { return dogStartingPosition; }
    // The booth's sequence is playing.
    bool IsPlaying() const { return sequence.IsActive(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDisabled() override;
    void SeatStartedInternal(Abstraction::Student::IStudent* student, float processingTime, float endTime,
                             Abstraction::Station::IStudentSeatInfo* seat) override;
    void SeatOnStudentFinished(Abstraction::Student::IStudent* student) override;

private:
    Engine::Core::Routine SequenceRoutine();
    void ShowDog(Engine::Tween::Sequence& s);
    void ExamSuccess(Engine::Tween::Sequence& s, Abstraction::Student::IStudent* student);
    void ExamFailed(Engine::Tween::Sequence& s);
    // One step playing a dog state, then `seconds` of it.
    void DogState(Engine::Tween::Sequence& s, const char* state, float seconds);
    void DogMove(Engine::Tween::Sequence& s, Engine::Core::Vec3 to, float seconds, float delay);
    void PlayDog(const char* state);
    void PlayDoor(const char* state);
    void SetDogBool(const char* name, bool value);
    void SetDogFloat(const char* name, float value);
    void SetScale(Engine::Core::Transform* t, Engine::Core::Vec3 scale);
    void SetShown(Engine::Core::Transform* t, bool shown);
    bool BoothOnScreen() const;
    Engine::Core::IRandom& Random() const;

    Engine::Core::Transform* targetTransform = nullptr;
    Engine::Core::Transform* shitVisual = nullptr;
    Engine::Core::Transform* studentVisual = nullptr;
    Engine::Core::Transform* dogVisual = nullptr;
    Engine::Render::Animator* doorAnimator = nullptr;
    Engine::Render::SpriteRenderer* spriteRenderer = nullptr;
    Framework::Abstraction::ISoundClip* successSfx = nullptr;
    Engine::Core::Vec3 dogStartingPosition{};
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    Abstraction::Feedback::IUnlockPropVfxFeedback* unlockPropVfxFeedback = nullptr;
    Abstraction::ICamera* camera = nullptr;
    Engine::Render::Animator* dogAnimator = nullptr;
    Engine::Core::IRandom* random = nullptr;

    Engine::Core::RoutineHandle routine;
    Engine::Tween::Sequence sequence;
};

}  // namespace Game::Station::Visuals
