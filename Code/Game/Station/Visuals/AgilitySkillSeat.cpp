/*
 * Runs a course dog along a path tween in place of the seated student's dog. StudentStarted swaps
 * the dogs and starts a routine that turns the course dog; StudentFinished undoes both, and
 * isDogActive guards the time between.
 */
#include "Game/Station/Visuals/AgilitySkillSeat.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Game::Station::Visuals {

using Abstraction::Student::IStudent;

void AgilitySkillSeat::OnCreated() {
    if (path) dogTransform = &path->GetTransform();
    unlockPropVfxFeedback = Resolve<Abstraction::Feedback::IUnlockPropVfxFeedback>();
    ClassroomSeatAddOn::OnCreated();
}

void AgilitySkillSeat::StudentStarted(IStudent* s) {
    if (isDogActive) return;
    isDogActive = true;
    // Kept so that the finish shows the very picture hidden here.
    studentDog = DogOf(s);
    if (visual) visual->SetActive(true);
    if (studentDog) studentDog->SetVisualActive(false);
    if (path) path->Play();
    routine = StartRoutine(FaceTheWayItRuns());
}

Engine::Core::Routine AgilitySkillSeat::FaceTheWayItRuns() {
    if (!animator || !dogTransform) co_return;
    animator->SetBool(IsWalking, true);
    float lastX = dogTransform->Position().x;
    for (;;) {
        co_await Engine::Core::NextFrame{};
        const float x = dogTransform->Position().x;
        // Only a growing x gives 1: from 2.0 to 2.1 is 1, while an unchanged x, as on a vertical
        // stretch, gives -1.
        animator->SetFloat(Direction, x > lastX ? 1.0f : -1.0f);
        lastX = x;
    }
}

void AgilitySkillSeat::StudentFinished(IStudent* s) {
    if (visual) visual->SetActive(false);
    if (studentDog) studentDog->SetVisualActive(true);
    studentDog = nullptr;
    isDogActive = false;
    if (path) path->Rewind();
    StopRoutine(routine);
    if (studentSeatInfo && studentSeatInfo->IsSuccess() && unlockPropVfxFeedback && s)
        unlockPropVfxFeedback->Show(s->Position() + EffectOffset, EffectSize);
}

}  // namespace Game::Station::Visuals
