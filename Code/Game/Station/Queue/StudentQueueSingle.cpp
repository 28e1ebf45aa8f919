/*
 * Runs one line at index 0 for the whole station and leaves the shared work to the base class.
 * Initialize has to run first, since it fills the places that Enqueue checks against. Arrivals and
 * restored students both end in Enqueue, which adds a destination only when asked to.
 */
#include "Game/Station/Queue/StudentQueueSingle.h"

#include <algorithm>

#include "Game/Abstraction/IActorDestinations.h"

namespace Game::Station::Queue {

using Abstraction::Student::IStudent;
using Engine::Core::Vec3Int;

void StudentQueueSingle::Initialize(State::StudentStationStateBase& owner,
                                    Abstraction::Station::IStudentStationPathSettings* paths, int32_t length) {
    StudentQueueBase::Initialize(owner, paths, length);
    Layout(line, settings->QueueStart());
    pathToQueue.assign(1, line.entrance);
    Draw(line);
}

Vec3Int StudentQueueSingle::GetFirstPosition(int32_t) const {
    return line.positions.empty() ? line.entrance : line.positions.front();
}

IStudent* StudentQueueSingle::Peek(int32_t) const {
    return line.students.empty() ? nullptr : line.students.front();
}

bool StudentQueueSingle::IsQueueCell(Vec3Int cellId) const {
    return std::find(line.positions.begin(), line.positions.end(), cellId) != line.positions.end();
}

void StudentQueueSingle::CheckForPatience() {
    if (settings->HavePatience()) Patience(line, 0);
}

bool StudentQueueSingle::Enqueue(IStudent* student, bool addPathing) {
    if (static_cast<int32_t>(line.students.size()) >= queueLength || line.students.size() >= line.positions.size())
        return false;
    // The place behind the last student; the student is already at the entrance.
    if (addPathing) student->DestinationQueue()->Enqueue(line.positions[line.students.size()]);
    student->SetSeatIndex(0);
    // An empty message makes ClassroomSeat::Decide roll afresh for this student instead of taking
    // over an earlier condition.
    student->SetSubStateMessage(std::string());
    Join(line, 0, student);
    return true;
}

bool StudentQueueSingle::TryEnqueue(IStudent* student, bool addPathing) {
    return Enqueue(student, addPathing);
}

bool StudentQueueSingle::RestoreStudentToQueue(IStudent* student) {
    // RestoreInto has already checked that a place is free, so Enqueue's result is not needed. No
    // destination is added because the student is at that place or on its way to it.
    return RestoreInto(line, student, [this](IStudent* s) { Enqueue(s, false); });
}

}  // namespace Game::Station::Queue
