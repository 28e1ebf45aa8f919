/*
 * Plays a looping dog scene on a classroom seat for as long as one student is held. OnCreated
 * finds the animator and records where the dog starts, StudentStarted builds the tween sequence
 * from that point, and StudentFinished kills it and restores the props. The student pointer
 * doubles as the busy flag.
 */
#include "Game/Station/Visuals/AdvanceTrainingGroundSeat.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Game::Station::Visuals {

using Abstraction::Student::IStudent;
using Engine::Tween::Ease;
using Engine::Tween::Tweens;

void AdvanceTrainingGroundSeat::OnCreated() {
    if (dogTransform) dogAnimator = dogTransform->Object().GetComponentInChildren<Engine::Render::Animator>(true);
    ClassroomSeatAddOn::OnCreated();
    // The dog's start is taken once the seat picture stands on its seat.
    if (SeatVisual() && dogTransform) {
        // Taken at once and again when the seat picture reports itself initialized, so a later
        // placement replaces the first reading.
        auto take = [this] { dogStartingPosition = dogTransform->Position(); };
        initialized = SeatVisual()->OnInitialized().Connect(take);
        take();
    }
}

void AdvanceTrainingGroundSeat::SetWalking(bool walking) {
    if (dogAnimator) dogAnimator->SetBool(IsWalking, walking);
}

void AdvanceTrainingGroundSeat::Play(const char* state) {
    if (dogAnimator) dogAnimator->Play(state);
}

void AdvanceTrainingGroundSeat::ShowDummyPulled(bool pulled) {
    if (dummyAnimated) dummyAnimated->SetActive(pulled);
    if (dummy) dummy->SetActive(!pulled);
}

void AdvanceTrainingGroundSeat::StudentStarted(IStudent* s) {
    if (student || !dogTransform || !dogTargetPosition) return;
    student = s;
    if (auto* own = DogOf(s)) own->SetVisualActive(false);
    dogTransform->Object().SetActive(true);
    if (dogAnimator) dogAnimator->SetFloat(Direction, 1);
    // The previous round may have been killed anywhere along the run, so the dog is put back
    // before the new sequence moves it.
    dogTransform->SetPosition(dogStartingPosition);
    const Engine::Core::Vec3 target = dogTargetPosition->Position();
    // With the default durations a round lasts 1.5 + 0.8 + 0.8 + 0.2 + 1.5 + 1.0 = 5.8 seconds.
    // The callbacks capture this, so the sequence is tied to the object's life.
    dogSequence = Tweens::NewSequence();
    dogSequence.AppendCallback([this] { SetWalking(true); })
        .Append(Tweens::Move(*dogTransform, target, dogMovementDuration).SetEase(Ease::Linear))
        .AppendCallback([this] {
            SetWalking(false);
            Play(Attack);
        })
        .AppendInterval(attackDuration)
        .AppendCallback([this] {
            Play(Pull);
            ShowDummyPulled(true);
        })
        .AppendInterval(pullDuration)
        .AppendCallback([this] {
            Play(Idle);
            SetWalking(false);
        })
        .AppendInterval(ReturnPause)
        .AppendCallback([this] {
            SetWalking(true);
            ShowDummyPulled(false);
        })
        .Append(Tweens::Move(*dogTransform, dogStartingPosition, dogMovementDuration).SetEase(Ease::Linear))
        .AppendCallback([this] { SetWalking(false); })
        .AppendInterval(RoundPause)
        .SetLoops(-1)
        .KillWith(Object());
}

void AdvanceTrainingGroundSeat::StudentFinished(IStudent* s) {
    if (auto* own = DogOf(s)) own->SetVisualActive(true);
    if (dogTransform) dogTransform->Object().SetActive(false);
    dogSequence.Kill();
    // A kill during the pull skips the callback that swaps the dummy back, so it is done here.
    ShowDummyPulled(false);
    student = nullptr;
}

}  // namespace Game::Station::Visuals
