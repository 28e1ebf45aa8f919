/*
 * Lets students in one at a time and then hands them to the base class to wander.
 * HandleEntranceQueue sends the queue's first student to the dog's cell, starts a timer on arrival
 * and calls StartWandering once it runs out. enteringStudent marks the entrance as taken and
 * timeToMove tells whether the dog is down, so both are cleared together. On loading, RestoreState
 * holds the saved entrant until RestoreStudentToQueue is given a student standing in the saved
 * cell.
 */
#include "Game/Station/GroomingStation.h"

#include "Engine/World/Grid.h"
#include "Game/Student/StudentRecordForms.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"

namespace Game::Station {

using Abstraction::Student::IStudent;
using Engine::Core::Vec3;

void GroomingStation::HandleEntranceQueue() {
    if (!enteringStudent) {
        IStudent* student = nullptr;
        if (entranceQueue->TotalCount() != 0 && entranceQueue->CheckFirstStudent(student, 0)) {
            enteringStudent = student;
            student->DestinationQueue()->Enqueue(putDogPosition);
        }
        return;
    }
    if (enteringStudent->State() != Abstraction::Student::StudentState::InQueue) {
        // Sent elsewhere on its way in: the next student may enter.
        enteringStudent = nullptr;
        timeToMove = 0;
        return;
    }
    if (!HasArrived(enteringStudent)) return;
    // timeToMove is a moment, not a length, and 0 means the dog is not down yet: arriving at 100
    // with a duration of 2 sets 102, and the first call at or after 102 lets the student go.
    if (timeToMove == 0) {
        timeToMove = Now() + putDogDuration;
        studentPutDog.Raise(enteringStudent, Vec3{});
    } else if (Now() >= timeToMove) {
        IStudent* student = enteringStudent;
        enteringStudent = nullptr;
        timeToMove = 0;
        StartWandering(student);
    }
}

Vec3 GroomingStation::DogPosition() const {
    if (enteringStudent)
        if (auto* dog = enteringStudent->Dog(); dog && dog->Visual()) return dog->Visual()->Position();
    if (mapManager) {
        const auto& cells = mapManager->MapCells();
        if (const auto it = cells.find({putDogPosition.x, putDogPosition.y, 0}); it != cells.end())
            return it->second.cellCenter;
        if (const auto* grid = mapManager->Grid()) return grid->GetCellCenterWorld(putDogPosition);
    }
    return {};
}

void GroomingStation::SaveState() {
    if (!saveGame) return;
    GroomingStationSaveState record;
    record.wanderingStudents = SerializeWanderers();
    if (enteringStudent) {
        auto& entrant = record.enteringStudentSaveState.emplace();
        const bool dogDown = timeToMove > 0;
        // Saved as the time left, so it can be added to whatever Now() gives after loading: an end
        // of 102 saved at 101.5 becomes 0.5.
        entrant.remainingTimeToMove = dogDown ? timeToMove - Now() : 0;
        // The record holds no student id; this cell is what finds the entrant again in
        // RestoreStudentToQueue.
        entrant.enteringStudentPosition = CurrentCell(enteringStudent);
        entrant.dogPosition = Framework::Abstraction::SerializedVector3(dogDown ? DogPosition() : Vec3{});
    }
    saveGame->SaveState(SaveId(), record);
}

void GroomingStation::RestoreState() {
    if (!CanRestore()) return;
    GroomingStationSaveState record;
    if (!saveGame->RestoreState(SaveId(), record)) return;
    RestoreWanderers(record.wanderingStudents);
    enteringStudentSaveState = record.enteringStudentSaveState;
}

void GroomingStation::RestoreStudentToQueue(IStudent* student) {
    if (enteringStudentSaveState && !enteringStudent &&
        CurrentCell(student) == enteringStudentSaveState->enteringStudentPosition) {
        const auto saved = *enteringStudentSaveState;
        // The record serves one student; later ones go to the base class's queue.
        enteringStudentSaveState.reset();
        enteringStudent = student;
        if (saved.remainingTimeToMove > 0) {
            timeToMove = Now() + saved.remainingTimeToMove;
            studentPutDog.Raise(student, saved.dogPosition.Deserialize());
        }
        return;
    }
    AdvancedGenerationStudentStation::RestoreStudentToQueue(student);
}

bool GroomingStation::ReleaseStudent(IStudent* student) {
    bool released = false;
    if (student == enteringStudent) {
        enteringStudent = nullptr;
        timeToMove = 0;
        released = true;
    }
    // The base call stands first so that it runs for the entrant too; with released on the left,
    // || would skip it.
    return AdvancedGenerationStudentStation::ReleaseStudent(student) || released;
}

}  // namespace Game::Station
