/*
 * Moves one seat through Free, Occupied and Cooldown by polling: InsertStudent occupies it,
 * CheckStudent is called each frame until it hands the student back, and CheckCooldown then counts
 * down to Free. A restored result has to be set with RestoreIsSuccess before InsertStudent, which
 * uses it up. The student carries its own remaining time, from which an interrupted lesson
 * resumes.
 */
#include "Game/Station/Seats/StudentSeat.h"

#include "Engine/Core/Application.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Core/Constants.h"

namespace Game::Station::Seats {

using Abstraction::Station::SeatState;
using Abstraction::Student::IStudent;
using Abstraction::Student::StudentState;

StudentSeat::StudentSeat(Abstraction::Station::IStudentStationState* owner, Engine::Core::Vec3Int cell,
                         Engine::Core::Vec3 world, float delay)
    : processingDelay(delay),
      stationState(owner),
      gridPosition(cell),
      worldPosition(world),
      seatDirection(Core::Constants::DirectionNorth) {}

void StudentSeat::InsertStudent(IStudent* s, float time, bool addDestination) {
    if (addDestination) s->DestinationQueue()->Enqueue(gridPosition);
    student = s;
    s->SetState(StudentState::Processing);
    processingTime = time;
    isStarted = false;
    state = SeatState::Occupied;
    cooldown = processingDelay;
    remainingTime = 0;
    // The restored result serves this one insertion, and the student's one-shot pass is left
    // unspent.
    if (successRestored) {
        successRestored = false;
        return;
    }
    const bool oneShot = s->ShouldPass();
    const bool rolled = stationState->DidStudentPass();
    if (oneShot) {
        s->SetShouldPass(false);
        isSuccess = true;
    } else {
        isSuccess = rolled;
    }
}

bool StudentSeat::CheckStudent(IStudent*& out) {
    out = nullptr;
    if (!student) return false;
    const auto& time = Engine::Core::Application::Current().GetTime();
    if (!isStarted) {
        if (!student->Path()->IsFinished() || student->DestinationQueue()->Count() > 0) return false;
        const float remaining = student->RemainingTime();
        // A 10 s lesson restored with 4 s left starts at 6, so the end time raised below is now -
        // 6 + 10, 4 s ahead. Zero remaining means a new lesson.
        timeCounter = remaining != 0 ? processingTime - remaining : 0;
        student->Path()->SetMovementVector(seatDirection);
        isStarted = true;
        studentStarted.Raise(student, processingTime, static_cast<float>(time.time) - timeCounter + processingTime);
    }
    // The frame that reaches the end still returns false; the finish comes with the next call.
    if (timeCounter < processingTime) {
        timeCounter += time.deltaTime;
        remainingTime = processingTime - timeCounter;
        student->SetRemainingTime(remainingTime);
        return false;
    }
    // A pause holds back only the finish; the lesson's time above keeps running.
    if (isPaused) return false;
    IStudent* finished = student;
    finished->SetRemainingTime(0);
    out = finished;
    // Raised before the seat is cleared, so listeners still find the student in CurrentStudent and
    // the state Occupied.
    studentFinished.Raise(finished);
    student = nullptr;
    state = processingDelay == 0 ? SeatState::Free : SeatState::Cooldown;
    return true;
}

void StudentSeat::CheckCooldown() {
    if (isPaused) return;
    cooldown -= Engine::Core::Application::Current().GetTime().deltaTime;
    if (cooldown <= 0) state = SeatState::Free;
}

void StudentSeat::RestoreCooldown(float cd) {
    cooldown = cd;
    state = SeatState::Cooldown;
}

void StudentSeat::RestoreIsSuccess(bool success) {
    isSuccess = success;
    successRestored = true;
}

bool StudentSeat::Release(IStudent* s) {
    // Only the student seated here can be released; null or another student changes nothing.
    if (!student || student != s) return false;
    student = nullptr;
    isStarted = false;
    remainingTime = 0;
    state = SeatState::Free;
    return true;
}

float StudentSeat::Progress() const {
    if (state != SeatState::Occupied) return 0;
    // A lesson of no length is over as soon as it starts.
    if (processingTime <= 0) return 1;
    return 1.0f - remainingTime / processingTime;
}

}  // namespace Game::Station::Seats
