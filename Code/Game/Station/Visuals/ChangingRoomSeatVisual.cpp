/*
 * Plays a booth's entrance and exit around a seated student and keeps the student out of sight,
 * with its path paused, in between. A start stores the student in seatStudent and leads to Hide,
 * at once or through HideAfterEntering; a finish puts it in exitingStudent, and ShowStudent hands
 * it to Release.
 */
#include "Game/Station/Visuals/ChangingRoomSeatVisual.h"

#include "Game/Abstraction/IPath.h"
#include "Game/Station/Visuals/ClassroomSeatAddOn.h"

namespace Game::Station::Visuals {

using Abstraction::Student::IStudent;

void ChangingRoomSeatVisual::OnCreated() {
    showStudentEvent = ListenToClipEvent(*this, animator, ShowStudentEvent, [this] { ShowStudent(); });
}

void ChangingRoomSeatVisual::OnDestroyed() {
    showStudentEvent.Disconnect();
    StudentSeatVisual::OnDestroyed();
}

void ChangingRoomSeatVisual::Hide(IStudent* student) {
    // Hidden first: hiding ends a mess animation of its dog, which frees the path it paused.
    SetStudentShown(student, false);
    if (auto* path = student->Path()) path->SetPause(true);
}

// Undoes Hide in reverse order. It also runs for a student that finished within the delay and was
// never hidden.
void ChangingRoomSeatVisual::Release(IStudent* student) {
    if (auto* path = student->Path()) path->SetPause(false);
    SetStudentShown(student, true);
}

void ChangingRoomSeatVisual::SeatStartedInternal(IStudent* student, float processingTime, float endTime,
                                                 Abstraction::Station::IStudentSeatInfo* seat) {
    StudentSeatVisual::SeatStartedInternal(student, processingTime, endTime, seat);
    if (!student) return;
    seatStudent = student;
    // Exactly 0 marks a student who has just sat down; any other value skips the entrance and
    // hides the student at once.
    if (student->RemainingTime() == 0) {
        if (animator) animator->SetTrigger(Enter);
        StartRoutine(HideAfterEntering(student));
    } else {
        Hide(student);
        if (animator) animator->Play(Working);
    }
}

Engine::Core::Routine ChangingRoomSeatVisual::HideAfterEntering(IStudent* student) {
    co_await Engine::Core::WaitSeconds{HideStudentDelay};
    if (seatStudent != student) co_return;  // it finished (or left) meanwhile
    Hide(student);
}

void ChangingRoomSeatVisual::SeatOnStudentFinished(IStudent* student) {
    StudentSeatVisual::SeatOnStudentFinished(student);
    if (seatStudent == student) seatStudent = nullptr;
    if (exitingStudent && exitingStudent != student) Release(exitingStudent);
    exitingStudent = student;
    // Without an animator no exit event would come: the student walks on at once.
    if (!animator) {
        ShowStudent();
        return;
    }
    animator->SetTrigger(Exit);
}

void ChangingRoomSeatVisual::ShowStudent() {
    if (!exitingStudent) return;
    IStudent* student = exitingStudent;
    // Cleared before the release, so a repeated exit event finds no student and does nothing.
    exitingStudent = nullptr;
    Release(student);
}

}  // namespace Game::Station::Visuals
