/*
 * Moves students through one room by handing them between its queue, its seats and the station
 * manager. Initialize has to run first, because it fetches the queue and the exit paths from the
 * state; DoWork does nothing until then, while the enqueue and restore methods rely on the queue
 * being there. DoWork then takes students from queue to seat and from a finished seat to
 * ProcessStudent. Students refused by the queue, out of patience or expelled all go through
 * LeaveAcademy. That method and a pass raise StudentFinished, which the manager and the income
 * statistics follow.
 */
#include "Game/Station/StudentStationBase.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/Station/IStudentSeat.h"
#include "Game/Core/Constants.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Station {

using Abstraction::Station::SeatState;
using Abstraction::Student::IStudent;
using Abstraction::Student::StudentState;
using Abstraction::Student::StudentSubState;
using Engine::Core::Vec3Int;

// Returns a reference, so the case without a state needs an empty string that outlives the call.
const std::string& StudentStationBase::Name() const {
    static const std::string none;
    auto* s = StationState();
    return s ? s->Name() : none;
}

Engine::Core::Vec3 StudentStationBase::WorldPosition() const {
    return GetTransform().Position();
}

Vec3Int StudentStationBase::StationEntrance() const {
    return studentQueue ? studentQueue->GetQueueEntrancePosition() : Vec3Int{};
}

const std::vector<Vec3Int>& StudentStationBase::PathToQueuePosition() const {
    static const std::vector<Vec3Int> none;
    return studentQueue ? studentQueue->GetPathToQueue() : none;
}

void StudentStationBase::Initialize(int32_t index, bool mainRoom) {
    if (initialized) return;
    auto* s = StationState();
    if (!s) throw std::logic_error(ObjectName() + ": a station needs its state");
    bank = Resolve<Abstraction::IBank>();
    studentStationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    // The state is initialized before its queue and path settings are read. The exit paths are
    // kept as spans, which own nothing, so the cells behind them must stay in place for as long as
    // the station uses them.
    s->Initialize();
    s->SetIndex(index);
    s->SetIsMainRoom(mainRoom);
    studentQueue = s->StudentQueue();
    if (auto* paths = s->PathSettings()) {
        defaultExitPath = paths->StationExitPath();
        giveUpExitPath = paths->GiveUpStationExitPath();
    }
    tuitionReason = Core::Utils::StringUtils::GetTuitionString(Name());
    // Derived stations can already use the queue and the exit paths here, but IsInitialized is
    // still false. The flag is set before the event, so its subscribers see a station that is
    // ready.
    InitializeExtra();
    initialized = true;
    initializedEvent.Raise();
    lostPatience = studentQueue->StudentLostPatience().Connect([this](IStudent* st) { OnStudentLostPatience(st); });
    if (auto* game = Resolve<Abstraction::IGameManager>())
        restoreFinished = game->GameInitialized().Connect([this] { JoinPendingStudents(); });
}

void StudentStationBase::JoinPendingStudents() {
    std::vector<IStudent*> pending;
    // The pending students are moved to a local list first and then join like any arrival, which
    // means that a full queue sends them away as well.
    studentQueue->TakePending(pending);
    for (IStudent* student : pending) {
        Engine::Core::Log::Info("A restored student (id {}) never saw its saved place in the queue of {} come up; "
                                "it joins at the end",
                                student->StudentId(), Name());
        EnqueueInternal(student, *studentQueue);
    }
}

// Each seat's state is read once per call, so a seat moves on by one step at most: one whose
// cooldown ends now is filled on a later call at the earliest, and one emptied now is not refilled
// in the same pass. Seats past UnlockedSeats are not visited.
void StudentStationBase::DoWork() {
    auto* s = StationState();
    if (!initialized || !s) return;
    studentQueue->CheckForPatience();
    for (int32_t i = 0; i < s->UnlockedSeats(); ++i) {
        auto* seat = s->Seat(i);
        if (!seat) continue;
        switch (seat->State()) {
            case SeatState::Cooldown:
                seat->CheckCooldown();
                break;
            case SeatState::Free:
                if (studentQueue->TotalCount() != 0 && studentQueue->CheckFirstStudent(cacheStudent, i)) {
                    // The index is stored on the student because ProcessStudent later uses it to
                    // find the way back from the seat. The last argument is true for a fresh
                    // lesson; RestoreStudentToSeat passes false to keep the remaining time.
                    cacheStudent->SetSeatIndex(i);
                    seat->InsertStudent(cacheStudent, s->GetSeatProcessingTime(i), true);
                }
                break;
            case SeatState::Occupied:
                if (seat->CheckStudent(cacheStudent)) ProcessStudent(cacheStudent, seat->IsSuccess());
                break;
            default:
                throw std::out_of_range("seat state " + std::to_string(static_cast<int32_t>(seat->State())));
        }
    }
    // Clearing the pointer keeps a student from being remembered here after the call, when it may
    // already have left.
    cacheStudent = nullptr;
}

// A failure that is not expelled only becomes Free and raises no StudentFinished, so it earns
// nothing in the income statistics. On a pass the state, the rank, the tuition and the way out are
// all settled before the event, because the manager's exam handlers hand out directions from it.
void StudentStationBase::ProcessStudent(IStudent* student, bool isSuccess) {
    auto* s = StationState();
    if (!isSuccess) {
        if (s->Settings()->KickStudentOnFail())
            LeaveAcademy(student, StudentSubState::Fail);
        else
            student->SetState(StudentState::Free);
        return;
    }
    student->SetState(StudentState::Free);
    if (s->Settings()->ProgressStudentRankOnSuccess()) student->SetRank(s->GetNextRank(student->Rank()));
    const uint64_t reward = s->RewardAmount();
    if (reward != 0 && bank && s->RewardResource())
        bank->TryPerformTransaction(
            Abstraction::BankTransaction(s->RewardResource(), reward, Abstraction::BankTransactionType::Credit,
                                         Abstraction::TransactionSource::Core, tuitionReason, false));
    auto* destinations = student->DestinationQueue();
    if (auto* paths = s->PathSettings()) {
        // The path leads to the seat, so it is walked backwards to leave: cells A, B, C are queued
        // as C, B, A, followed by the exit path.
        const auto toSeat = paths->GetPathToSeat(student->SeatIndex());
        for (auto it = toSeat.rbegin(); it != toSeat.rend(); ++it) destinations->Enqueue(*it);
    }
    for (Vec3Int c : defaultExitPath) destinations->Enqueue(c);
    studentFinished.Raise(this, student);
}

void StudentStationBase::MoveToStation(IStudent* student) {
    MoveToStationInternal(student, studentQueue->GetQueueEntrancePosition());
}

void StudentStationBase::MoveToStationInternal(IStudent* student, Vec3Int stationPosition) {
    student->SetState(StudentState::MovingToStation);
    // The entrance is added behind whatever is already queued, so a student that has just passed
    // finishes walking out before it heads for the next station.
    student->DestinationQueue()->Enqueue(stationPosition);
}

void StudentStationBase::EnqueueStudent(IStudent* student) {
    EnqueueInternal(student, *studentQueue);
}

// A refused student gets its message and the GiveUp exit, and the early return skips
// StudentEnteredQueue. LeaveAcademy still raises StudentFinished for it.
void StudentStationBase::EnqueueInternal(IStudent* student, Queue::StudentQueueBase& queue) {
    if (!queue.TryEnqueue(student, true)) {
        student->SetSubStateMessage(Core::Constants::MessageQueueFull);
        LeaveAcademy(student, StudentSubState::GiveUp);
        return;
    }
    student->SetState(StudentState::InQueue);
    studentEnteredQueue.Raise();
}

void StudentStationBase::OnStudentLostPatience(IStudent* student) {
    student->SetSubStateMessage(Core::Constants::MessageLostPatience);
    LeaveAcademy(student, StudentSubState::GiveUp);
}

// The manager acts before the event is raised, so subscribers see the state it has given the
// student; the exam handlers depend on that to pass over one that is already Leaving.
void StudentStationBase::LeaveAcademy(IStudent* student, StudentSubState subState) {
    if (studentStationManager)
        studentStationManager->LeaveAcademy(student, subState,
                                            subState == StudentSubState::GiveUp ? giveUpExitPath : defaultExitPath);
    studentFinished.Raise(this, student);
}

void StudentStationBase::RestoreStudentToQueue(IStudent* student) {
    studentQueue->RestoreStudentToQueue(student);
}

void StudentStationBase::RestoreStudentToSeat(IStudent* student) {
    auto* s = StationState();
    const int32_t index = student->SeatIndex();
    auto* seat = index < s->UnlockedSeats() ? s->Seat(index) : nullptr;
    // A locked seat shows up as null here, and only an Occupied one is refused besides; a seat
    // still in cooldown takes the student.
    if (!seat || seat->State() == SeatState::Occupied) {
        Engine::Core::Log::Warning("A saved student (id {}) sat in seat {} of {}, which {}; it is routed again",
                                   student->StudentId(), index, Name(),
                                   seat ? "another student holds" : "the station has not unlocked");
        student->SetState(StudentState::Free);
        return;
    }
    seat->InsertStudent(student, s->GetSeatProcessingTime(index), false);
}

// The manager stops its search at the first station that returns true, so a station without a
// state answers false.
bool StudentStationBase::ReleaseStudent(IStudent* student) {
    auto* s = StationState();
    return s && s->ReleaseStudent(student);
}

}  // namespace Game::Station
