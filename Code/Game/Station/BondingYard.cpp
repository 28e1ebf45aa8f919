/*
 * Leads students along one fixed path in order, instead of between random cells. The base class's
 * DoWork calls the overrides here: HandleEntranceQueue starts Enter for one student,
 * AssignNewWanderPosition advances it by index, and IsFinishedWandering passes it to the seat
 * queue. studentEntering keeps the entrance closed until that student has left the first cell, and
 * HoldEntrance closes it again after a restore.
 */
#include "Game/Station/BondingYard.h"

#include "Engine/Core/Log.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IPath.h"

namespace Game::Station {

using Abstraction::MapCell;
using Abstraction::Student::IStudent;
using Abstraction::Student::StudentState;
using Engine::Core::Vec3Int;

void BondingYard::Initialize(int32_t index, bool mainRoom) {
    mapManager = Resolve<Abstraction::IMapManager>();
    AdvancedGenerationStudentStation::Initialize(index, mainRoom);
}

void BondingYard::ConfigureQueues() {
    entranceQueue->AddExitPath = false;
    entranceQueue->AddPathToSeat = false;
    studentQueue->AddExitPath = true;
}

void BondingYard::GetWanderingCells(std::vector<MapCell>& buffer, const std::vector<Vec3Int>&) {
    // The cells to exclude are ignored and the path's order is kept, since a wanderer's index is a
    // position in this buffer.
    buffer.clear();
    if (!mapManager) return;
    const auto& cells = mapManager->MapCells();
    for (Vec3Int c : wanderPath) {
        const auto it = cells.find({c.x, c.y, 0});
        if (it == cells.end()) {
            Engine::Core::Log::Error("{}: the wander path's cell ({}, {}) is not on the map; the path goes without it",
                                     Name(), c.x, c.y);
            continue;
        }
        buffer.push_back(it->second);
    }
}

void BondingYard::HandleEntranceQueue() {
    if (studentEntering || wanderingCells.empty()) return;
    IStudent* student = nullptr;
    if (entranceQueue->TotalCount() != 0 && entranceQueue->CheckFirstStudent(student, 0)) StartRoutine(Enter(student));
}

Engine::Core::Routine BondingYard::Enter(IStudent* student) {
    studentEntering = true;
    const MapCell first = wanderingCells.front();
    student->DestinationQueue()->Enqueue(first.cellId);
    // A student sent away meanwhile (it left the academy) frees the entrance.
    auto arrivedOrGone = [&] { return HasArrived(student) || student->State() != StudentState::InQueue; };
    co_await Engine::Core::WaitUntil{arrivedOrGone};
    if (student->State() != StudentState::InQueue) {
        studentEntering = false;
        co_return;
    }
    // The wander time starts on arrival at the first cell, not on leaving the queue as in the base
    // class.
    const float now = Now();
    const float time = state->WanderProcessingTime();
    wanderingStudents.push_back({student, first, now + time, 1, now, 0});
    student->DestinationQueue()->Enqueue(first.cellId);
    StudentStartedWandering().Raise(student, time, 0);
    auto movedOn = [&] { return !StillOnFirstCell(student); };
    co_await Engine::Core::WaitUntil{movedOn};
    studentEntering = false;
}

bool BondingYard::StillOnFirstCell(IStudent* student) {
    const auto* w = FindWanderer(student);
    // A student no longer among the wanderers also counts as moved on; otherwise one released on
    // the first cell would keep the entrance closed.
    return w && w->index == 0;
}

void BondingYard::AssignNewWanderPosition(IStudent* student, int32_t index) {
    auto& w = wanderingStudents[static_cast<size_t>(index)];
    ++w.index;
    if (w.index >= static_cast<int32_t>(wanderingCells.size())) return;
    w.targetPosition = wanderingCells[static_cast<size_t>(w.index)];
    w.positionStartTime = Now();
    student->DestinationQueue()->Enqueue(w.targetPosition.cellId);
}

bool BondingYard::IsFinishedWandering(IStudent* student, int32_t index) {
    const auto& w = wanderingStudents[static_cast<size_t>(index)];
    // Both the path and the time must be over. With four cells and an interval of 1 the index
    // reaches 4 after about 4: a wander time of 10 holds the student on the last cell until 10,
    // while a time of 2 still lets it walk the whole path.
    if (w.index < static_cast<int32_t>(wanderingCells.size()) || Now() < w.endTime) return false;
    wanderingStudents.erase(wanderingStudents.begin() + index);
    JoinSeatQueue(student);
    return true;
}

void BondingYard::RestoreStudentToQueue(IStudent* student) {
    AdvancedGenerationStudentStation::RestoreStudentToQueue(student);
    if (wanderingCells.empty() || CurrentCell(student) != wanderingCells.front().cellId) return;
    StartRoutine(HoldEntrance(student));
}

Engine::Core::Routine BondingYard::HoldEntrance(IStudent* student) {
    // Standing on the first cell is not enough: a student that was put into a queue there does not
    // hold the entrance.
    if (!StillOnFirstCell(student)) co_return;
    studentEntering = true;
    auto movedOn = [&] { return !StillOnFirstCell(student); };
    co_await Engine::Core::WaitUntil{movedOn};
    studentEntering = false;
}

}  // namespace Game::Station
