/*
 * Shows a seated figure in place of the student and, for one who fails, holds the seat paused
 * until the figure has stood up. StandWhenDone sets the trigger, and the clip's event then calls
 * StandUp, which lifts the pause and brings the student back.
 */
#include "Game/Station/Visuals/CanineBehaviorSeat.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Core/Constants.h"

namespace Game::Station::Visuals {

using Abstraction::Student::IStudent;

void CanineBehaviorSeat::OnCreated() {
    unlockPropVfxFeedback = Resolve<Abstraction::Feedback::IUnlockPropVfxFeedback>();
    standUpEvent = ListenToClipEvent(*this, animator, StandUpEvent, [this] { StandUp(); });
    ClassroomSeatAddOn::OnCreated();
}

void CanineBehaviorSeat::ShowFigure(bool shown) {
    if (!student) return;
    if (auto* path = student->Path()) path->SetMovementVector(Core::Constants::DirectionNorth);
    SetStudentShown(student, !shown);
    if (studentVisual) studentVisual->SetActive(shown);
}

void CanineBehaviorSeat::StudentStarted(IStudent* s) {
    // A repeated start for the same student while the stand-up is still pending cancels it and
    // lifts the pause.
    if (s == student && routine.IsRunning()) {
        StopRoutine(routine);
        routine.Reset();
        studentSeatInfo->SetIsPaused(false);
        return;
    }
    student = s;
    ShowFigure(true);
    // Without an animator nothing would ever stand the figure up and free the seat.
    if (studentSeatInfo->IsSuccess() || !animator) return;
    studentSeatInfo->SetIsPaused(true);
    if (!routine.IsRunning()) routine = StartRoutine(StandWhenDone());
}

Engine::Core::Routine CanineBehaviorSeat::StandWhenDone() {
    co_await Engine::Core::NextFrame{};
    while (studentSeatInfo->Progress() < StandAtProgress) co_await Engine::Core::NextFrame{};
    co_await Engine::Core::NextFrame{};
    if (animator) animator->SetTrigger(Stand);
}

void CanineBehaviorSeat::StandUp() {
    if (studentSeatInfo) studentSeatInfo->SetIsPaused(false);
    // Moved before the swap, so the student reappears where the figure stood.
    if (student && studentVisual) student->SetPosition(studentVisual->GetTransform().Position());
    ShowFigure(false);
}

void CanineBehaviorSeat::StudentFinished(IStudent*) {
    // A passing student gets no stand-up routine, so the figure is swapped back here. This must
    // come before student is cleared, as ShowFigure does nothing without one.
    if (studentSeatInfo->IsSuccess()) {
        if (unlockPropVfxFeedback && studentVisual)
            unlockPropVfxFeedback->Show(studentVisual->GetTransform().Position() + EffectOffset, EffectSize);
        ShowFigure(false);
    }
    student = nullptr;
}

}  // namespace Game::Station::Visuals
