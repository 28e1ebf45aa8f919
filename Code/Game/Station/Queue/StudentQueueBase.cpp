/*
 * Holds the mechanics shared by the single and the per-seat queue, each step working on a Line
 * that the caller passes in. Initialize settles the queue length that Layout turns into cells, so
 * it has to run first. Students enter through Join and leave through TakeFront or RemoveFrom,
 * which send those behind one place forward and raise the new count. CheckFirstStudent goes
 * through the virtual Peek and Dequeue, so it serves either arrangement.
 */
#include "Game/Station/Queue/StudentQueueBase.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/WorldTileMaps.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station::Queue {

using Abstraction::Student::IStudent;
using Abstraction::Student::StudentState;
using Engine::Core::Vec3Int;

void StudentQueueBase::Initialize(State::StudentStationStateBase& owner,
                                  Abstraction::Station::IStudentStationPathSettings* paths, int32_t length) {
    state = &owner;
    pathSettings = paths;
    queueLength = length != 0 ? length : owner.Settings()->MaxQueueLength();
    // The stat is kept rather than its value, so each joining student gets the patience current at
    // that moment.
    if (auto* game = owner.Resolve<Abstraction::IGameManager>()) patienceTime = game->StudentQueuePatience();
    tilemapManager = owner.Resolve<Abstraction::ITilemapManager>();
}

const std::string& StudentQueueBase::StationName() const {
    static const std::string none;
    return state ? state->Name() : none;
}

// The entrance is computed from the last place, or from the front cell when the length leaves no
// places. The max at the reserve keeps a negative length from turning into a huge size_t.
void StudentQueueBase::Layout(Line& line, Vec3Int front) const {
    line.positions.clear();
    for (int32_t i = 0; i < queueLength; ++i) line.positions.push_back(settings->GetQueuePosition(front, i));
    line.entrance =
        line.positions.empty() ? settings->GetQueueEntrance(front) : settings->GetQueueEntrance(line.positions.back());
    line.students.reserve(static_cast<size_t>(std::max(queueLength, 0)));
}

void StudentQueueBase::Draw(const Line& line) const {
    if (!tilemapManager) return;
    auto* planning = tilemapManager->GetTilemap(Abstraction::WorldTileMaps::Planning);
    if (!planning) return;
    for (Vec3Int p : line.positions) planning->SetTile(p, tilemapManager->QueueTile());
}

void StudentQueueBase::SetPatienceTime(IStudent* student) const {
    // A restored student goes on counting down its own patience.
    if (student->RemainingTime() > 0) return;
    student->SetRemainingTime(settings->HavePatience() && patienceTime ? patienceTime->Value() : 0.0f);
}

void StudentQueueBase::Join(Line& line, int32_t index, IStudent* student) {
    SetPatienceTime(student);
    line.students.push_back(student);
    countChanged.Raise(index, static_cast<int32_t>(line.students.size()));
    studentEntered.Raise(student);
}

// Each follower's new place is added behind its queued destinations, so one still walking finishes
// its earlier legs first. The leaver's time is zeroed so that leftover patience is not carried
// along.
IStudent* StudentQueueBase::TakeFront(Line& line, int32_t index) {
    if (line.students.empty()) return nullptr;
    IStudent* first = line.students.front();
    line.students.erase(line.students.begin());
    for (size_t k = 0; k < line.students.size() && k < line.positions.size(); ++k)
        line.students[k]->DestinationQueue()->Enqueue(line.positions[k]);
    first->SetRemainingTime(0);
    countChanged.Raise(index, static_cast<int32_t>(line.students.size()));
    return first;
}

// A student found only in pending is dropped from there, yet the result is false and no count is
// raised, because pending students were never counted.
bool StudentQueueBase::RemoveFrom(Line& line, int32_t index, IStudent* student) {
    std::erase(line.pending, student);
    const auto it = std::find(line.students.begin(), line.students.end(), student);
    if (it == line.students.end()) return false;
    const auto at = static_cast<size_t>(it - line.students.begin());
    line.students.erase(it);
    for (size_t k = at; k < line.students.size() && k < line.positions.size(); ++k)
        line.students[k]->DestinationQueue()->Enqueue(line.positions[k]);
    countChanged.Raise(index, static_cast<int32_t>(line.students.size()));
    return true;
}

// At most one student leaves per call. With times 0.5 and 0.2 and a delta of 0.3, the first call
// leaves 0.2 and -0.1 and nobody goes; the second takes the head, and the other goes on the third.
void StudentQueueBase::Patience(Line& line, int32_t index) {
    if (line.students.empty()) return;
    const float delta = Engine::Core::Application::Current().GetTime().deltaTime;
    for (IStudent* s : line.students) s->SetRemainingTime(s->RemainingTime() - delta);
    // Only the head gives up, even when someone behind it ran out earlier.
    if (line.students.front()->RemainingTime() > 0) return;
    IStudent* gone = TakeFront(line, index);
    studentLostPatience.Raise(gone);
}

// Queued destinations come after the cell being walked to, so the last of them is the place in
// line.
Vec3Int StudentQueueBase::SavedPlace(IStudent* student) {
    auto* path = student->Path();
    if (path->IsFinished()) return path->CurrentCell().cellId;
    if (student->DestinationQueue()->Count() > 0) return student->DestinationQueue()->PeekLast();
    return path->TargetCell().cellId;
}

void StudentQueueBase::RefuseRestore(IStudent* student, const char* why) const {
    student->SetState(StudentState::Free);
    Engine::Core::Log::Error("{}{}", why, StationName());
}

void StudentQueueBase::TakePending(Line& line, std::vector<IStudent*>& out) {
    out.insert(out.end(), line.pending.begin(), line.pending.end());
    line.pending.clear();
}

bool StudentQueueBase::CheckFirstStudent(IStudent*& student, int32_t index) {
    student = Peek(index);
    if (!student) return false;
    if (!student->Path()->IsFinished() || student->DestinationQueue()->Count() > 0) {
        student = nullptr;
        return false;
    }
    Dequeue(index);
    if (student->Path()->CurrentCell().cellId == GetFirstPosition(index) && pathSettings) {
        // Exit cells are queued before seat cells because they are walked in that order. Off the
        // front cell, or without path settings, the student is still handed over, but with no path
        // added.
        if (AddExitPath)
            for (Vec3Int c : pathSettings->QueueExitPath()) student->DestinationQueue()->Enqueue(c);
        if (AddPathToSeat)
            for (Vec3Int c : pathSettings->GetPathToSeat(index)) student->DestinationQueue()->Enqueue(c);
    }
    return true;
}

}  // namespace Game::Station::Queue
