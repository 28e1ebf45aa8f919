/*
 * Decides where each student goes next and connects the stations to the rest of the game.
 * MoveStudentToStation picks a destination, AssignStationToStudent queues the student on arrival,
 * and the station's own events lead back here through the exam handlers or LeaveAcademy. A
 * student's route, rank and sub-state together steer these choices, and LeaveAcademy changes the
 * sub-state so that its detour is taken once. Initialize is a routine spread over several frames,
 * and its initialized flag turns true only after the last station and the exam handlers are in
 * place.
 */
#include "Game/Station/StudentStationManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Framework/Core/CaseFolding.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Station/IStationDirections.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/ExamStationState.h"

namespace Game::Station {

using Abstraction::Station::IStudentStation;
using Abstraction::Station::StationModificationType;
using Abstraction::Student::IStudent;
using Abstraction::Student::StudentState;
using Abstraction::Student::StudentSubState;
using Engine::Core::Log;

// Builds both interface lists on first use, hence the mutable members. Null entries are copied
// too, so a position in the list stays equal to the rank, and callers have to test each pointer.
const std::vector<IStudentStation*>& StudentStationManager::MainStations() const {
    if (!listed) {
        // The lists come from the scene's fields, so they stand from the scene's load on.
        listed = true;
        for (auto* s : studentStations) mainStations.push_back(s);
        for (auto* s : sideRooms) sideStations.push_back(s);
    }
    return mainStations;
}

const std::vector<IStudentStation*>& StudentStationManager::SideStations() const {
    // Called only for its side effect, since it fills the side list as well.
    MainStations();
    return sideStations;
}

// Null means either a rank past the last main room or an empty entry in the list, so callers treat
// both alike.
StudentStationBase* StudentStationManager::MainRoom(uint32_t rank) const {
    return rank < studentStations.size() ? studentStations[rank] : nullptr;
}

Engine::Core::Routine StudentStationManager::Initialize() {
    if (initialized) co_return;
    studentManager = Resolve<Abstraction::Student::IStudentManager>();
    MainStations();
    for (size_t i = 0; i < studentStations.size(); ++i) {
        InitializeStation(studentStations[i], static_cast<int32_t>(i), true);
        co_await Engine::Core::NextFrame{};
    }
    // Side rooms are numbered from 0 again, so an index identifies a station only together with
    // the mainRoom flag.
    for (size_t i = 0; i < sideRooms.size(); ++i) {
        InitializeStation(sideRooms[i], static_cast<int32_t>(i), false);
        co_await Engine::Core::NextFrame{};
    }
    // The itineraries are set up after the side rooms they are given, and before the exam handlers
    // that hand them out can be connected.
    sideStationPaths.Initialize(sideStations);
    // Clamping comes before the cast to unsigned: -1 becomes room 0, whereas casting it directly
    // would give 4294967295, which is no room.
    if (auto* mid = MainRoom(static_cast<uint32_t>(std::max(0, midExamIndex))))
        subscriptions += mid->StudentFinished().Connect(
            [this](IStudentStation*, IStudent* s) { OnStudentFinishedExam(s, sideStationPaths.passedMidExam); });
    if (!studentStations.empty() && studentStations.back())
        subscriptions += studentStations.back()->StudentFinished().Connect(
            [this](IStudentStation*, IStudent* s) { OnStudentFinishedExam(s, sideStationPaths.passedFinalExam); });
    initialized = true;
}

void StudentStationManager::InitializeStation(StudentStationBase* station, int32_t index, bool mainRoom) {
    if (!station) return;
    // This throws for a station without a state, so the State() call below has something to
    // return. The two subscriptions pass the station's events on under the manager's own.
    station->Initialize(index, mainRoom);
    subscriptions += station->State()->StationCompleted().Connect(
        [this](Abstraction::Station::IStudentStationState* state) { stationCompleted.Raise(state); });
    subscriptions += station->StudentFinished().Connect(
        [this](IStudentStation* s, IStudent* student) { studentFinished.Raise(s, student); });
}

void StudentStationManager::OnStudentFinishedExam(IStudent* student, StationsPaths& itineraries) {
    // A student on its way out (failed where failures are expelled, or gave up) must not be
    // sent back into the academy.
    if (!student || student->State() == StudentState::Leaving) return;
    itineraries.GetDirections(student);
}

// An open route comes first, and the main room of the rank is only the fallback. The fallback
// needs the Default sub-state: a student that LeaveAcademy sent round an itinerary carries another
// one, so it leaves when its route ends instead of returning to class. With 8 main rooms, rank 7
// gets the last room and rank 8 gets none. A locked station leads to the leave step as well.
void StudentStationManager::MoveStudentToStation(IStudent* student) {
    IStudentStation* station = nullptr;
    auto* route = student->Directions();
    const bool routed = route && route->TryGetNextStation(student, station);
    if (!routed && student->SubState() == StudentSubState::Default && student->Rank() < studentStations.size())
        station = MainRoom(student->Rank());
    if (station && station->State() && station->State()->IsUnlocked())
        station->MoveToStation(student);
    else
        LeaveAcademy(student, StudentSubState::Finished, {});
}

// With midExamIndex 3, a student of rank 4 on an unfinished route queues at that route's current
// station, while one of rank 3 queues in main room 3 whatever its route says. Widening to int64_t
// keeps the comparison signed, so an index of -1 lies below rank 0.
void StudentStationManager::AssignStationToStudent(IStudent* student) {
    auto* route = student->Directions();
    if (static_cast<int64_t>(student->Rank()) > midExamIndex && route && !route->IsFinished() &&
        route->CurrentStation()) {
        route->CurrentStation()->EnqueueStudent(student);
        return;
    }
    if (auto* room = MainRoom(student->Rank())) {
        room->EnqueueStudent(student);
        return;
    }
    // Nowhere to queue (a rank past the main rooms with no route): the leave step.
    LeaveAcademy(student, StudentSubState::Finished, {});
}

// The first three states hold no place in a station, so there is nothing to put back. The others
// need their station found again, by the route if it is still open and by the rank if not.
void StudentStationManager::RestoreStudent(IStudent* student) {
    const StudentState state = student->State();
    switch (state) {
        case StudentState::Inactive:
        case StudentState::Free:
        case StudentState::Leaving:
            return;
        case StudentState::MovingToStation:
        case StudentState::InQueue:
        case StudentState::Processing:
            break;
        default:
            throw std::out_of_range("student state " + std::to_string(static_cast<int32_t>(state)));
    }
    auto* route = student->Directions();
    StudentStationBase* station = nullptr;
    if (!route || route->IsFinished()) {
        station = MainRoom(student->Rank());
    } else {
        // Routes hand out the interface, but the restore methods belong to StudentStationBase,
        // hence the cast. It also gives null when the route has no current station, and setting
        // the student Free lets it be routed afresh.
        station = dynamic_cast<StudentStationBase*>(route->CurrentStation());
        if (!station) {
            Log::Warning(
                "A saved student (id {}) was on its way to a station the academy does not have; it is "
                "routed again",
                student->StudentId());
            student->SetState(StudentState::Free);
            return;
        }
    }
    // A walking student occupies neither queue nor seat. Leaving before the next test also means a
    // missing main room is no matter here; AssignStationToStudent deals with that on arrival.
    if (state == StudentState::MovingToStation) return;
    if (!station) {
        Log::Warning("A saved student (id {}) of rank {} waited at no station of the academy; it is routed again",
                     student->StudentId(), student->Rank());
        student->SetState(StudentState::Free);
        return;
    }
    if (state == StudentState::InQueue)
        station->RestoreStudentToQueue(student);
    else
        station->RestoreStudentToSeat(student);
}

// Takes one of two ways. With midExamIndex 3, a student of rank 5 expelled while its sub-state is
// Default gets an itinerary, the sub-state Fail and the state Free, and no leave event is raised.
// When that route ends it comes back here, no longer Default, and really leaves. GiveUp skips the
// itinerary and goes straight out.
void StudentStationManager::LeaveAcademy(IStudent* student, StudentSubState subState,
                                         std::span<const Engine::Core::Vec3Int> exitPath) {
    auto* destinations = student->DestinationQueue();
    // The room's exit path is queued first in both cases, so the student walks out of the room
    // before it follows an itinerary or heads for the exit cells.
    for (auto c : exitPath) destinations->Enqueue(c);
    if (static_cast<int64_t>(student->Rank()) > midExamIndex && subState != StudentSubState::GiveUp &&
        student->SubState() == StudentSubState::Default) {
        sideStationPaths.failedAfterMidExam.GetDirections(student);
        student->SetSubState(subState);
        student->SetState(StudentState::Free);
        return;
    }
    // A student sent out while it still waits or sits somewhere (the dog mess's disgust does
    // that; the stations let theirs go first) leaves its place free behind it.
    if (student->State() == StudentState::InQueue || student->State() == StudentState::Processing)
        ReleaseEverywhere(student);
    // The release above has to come before the change to Leaving, because it is the old state that
    // tells whether a place is still held.
    student->SetSubState(subState);
    if (student->Path()->CurrentCell().floor == Abstraction::CellFloor::SecondFloor)
        for (auto c : goBeforeLeaveOnSecondFloor) destinations->Enqueue(c);
    if (studentManager)
        for (const auto& cell : studentManager->ExitCells()) destinations->Enqueue(cell.cellId);
    student->SetState(StudentState::Leaving);
    // Raised last, when the destinations, sub-state and state are all final. The itinerary branch
    // returns earlier, so subscribers hear only of students that are really going.
    studentLeaveAcademy.Raise(student);
}

// Asks the main rooms and then the side rooms, and the return ends both loops at the first station
// that lets the student go.
void StudentStationManager::ReleaseEverywhere(IStudent* student) {
    for (const auto* list : {&studentStations, &sideRooms})
        for (auto* s : *list)
            if (s && s->ReleaseStudent(student)) return;
}

// Gives null for an unknown or empty name, because TryGetStation clears its output before
// searching.
IStudentStation* StudentStationManager::GetStation(const std::string& stationName) {
    IStudentStation* station = nullptr;
    TryGetStation(stationName, station);
    return station;
}

// Hits are remembered under the spelling that was asked for, so "Exam" and "exam" can become two
// keys for one station. Misses are not stored and search both lists again. A main room wins over a
// side room of the same name. Empty names are refused first, since a station without a state also
// has an empty name.
bool StudentStationManager::TryGetStation(const std::string& stationName, IStudentStation*& station) {
    station = nullptr;
    if (stationName.empty()) return false;
    if (const auto it = allStations.find(stationName); it != allStations.end()) {
        station = it->second;
        return true;
    }
    auto search = [&](const std::vector<StudentStationBase*>& list) {
        for (auto* s : list)
            if (s && Framework::Core::EqualsOrdinalIgnoreCase(s->Name(), stationName)) return s;
        // The cast gives both returns of the lambda the same type; a bare nullptr would make the
        // deduced types differ and not compile.
        return static_cast<StudentStationBase*>(nullptr);
    };
    StudentStationBase* found = search(studentStations);
    if (!found) found = search(sideRooms);
    if (!found) return false;
    allStations.emplace(stationName, found);
    station = found;
    return true;
}

// Compares identifiers directly on each call and does not use the name cache. The output is null
// whenever the result is false.
bool StudentStationManager::TryGetStation(const Framework::Abstraction::IIdentifier& identifier,
                                          IStudentStation*& station) {
    station = nullptr;
    for (const auto* list : {&studentStations, &sideRooms})
        for (auto* s : *list)
            if (s && s->StationState() && s->StationState()->Identifier().Equals(identifier)) {
                station = s;
                return true;
            }
    return false;
}

// The returned index counts null entries too, so it can be used as a rank: a null entry,
// "Classroom" and "Final EXAM" give 2.
int32_t StudentStationManager::FindMidExamIndex() const {
    for (size_t i = 0; i < studentStations.size(); ++i) {
        if (!studentStations[i]) continue;
        std::string name = studentStations[i]->Name();
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char may hold for non-ASCII letters.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("exam") != std::string::npos) return static_cast<int32_t>(i);
    }
    return -1;
}

// The type is checked before anything is recorded, so an invalid one throws and changes nothing,
// even when the modification is null. A valid one is stored in upgradeManager and then applied to
// the main rooms; the side rooms are not touched.
void StudentStationManager::AddStationModification(StationModificationType type,
                                                   Abstraction::IStatModification* modification) {
    if (type < StationModificationType::IncomeBoost || type > StationModificationType::RegistrationFee)
        throw std::out_of_range("modificationType");
    if (!modification) return;
    upgradeManager.Add(type, modification);
    for (auto* station : studentStations) {
        auto* state = station ? station->StationState() : nullptr;
        if (!state) continue;
        // The casts give null for a state of another kind, which is how the class and exam cases
        // below pass over stations that are not theirs.
        auto* classroom = dynamic_cast<State::ClassroomState*>(state);
        auto* exam = dynamic_cast<State::ExamStationState*>(state);
        switch (type) {
            case StationModificationType::IncomeBoost:
                // A station whose reward is 0 at this moment is left out of the boost.
                if (state->RewardAmount() != 0) state->RewardStat().AddValueModification(modification, true);
                break;
            case StationModificationType::ClassSuccess:
                if (classroom) classroom->AddSuccessChanceModifier(modification);
                break;
            case StationModificationType::ExamSuccess:
                if (exam) exam->AddSuccessChanceModifier(modification);
                break;
            case StationModificationType::XpEarned:
                if (exam) exam->XpStat().AddValueModification(modification, true);
                break;
            case StationModificationType::StudyTime:
                // Lessons get shorter (or longer), not easier: read when a student sits down.
                if (classroom) classroom->AddStudyTimeModification(modification);
                break;
            case StationModificationType::RegistrationFee:
                // The registration fee is the reward of the first main room alone. Calling front()
                // is fine here because the loop body runs only when the list has an entry.
                if (station == studentStations.front()) state->RewardStat().AddValueModification(modification, true);
                break;
        }
    }
}

}  // namespace Game::Station
