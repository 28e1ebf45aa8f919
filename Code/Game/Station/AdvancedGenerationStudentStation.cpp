/*
 * Takes a room's students from the entrance queue through a timed roam to the seat queue, and
 * carries the roamers over a save and restore. DoWork drives this: it lets students in, checks the
 * wanderers for those who left, finished or are due a new cell, then runs the base class's work.
 * Free cells form a pool that draws shrink and returns refill. Restored wanderers wait in a
 * pending list until RestoreStudentToQueue matches them by cell and their scene object exists.
 */
#include "Game/Station/AdvancedGenerationStudentStation.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IPath.h"

namespace Game::Station {

using Abstraction::MapCell;
using Abstraction::Student::IStudent;
using Abstraction::Student::StudentSubState;
using Engine::Core::Log;
using Engine::Core::Vec3Int;

float AdvancedGenerationStudentStation::Now() {
    return static_cast<float>(Engine::Core::Application::Current().GetTime().time);
}

Vec3Int AdvancedGenerationStudentStation::CurrentCell(IStudent* student) {
    return student->Path()->CurrentCell().cellId;
}

bool AdvancedGenerationStudentStation::HasArrived(IStudent* student) {
    return student->Path()->IsFinished() && student->DestinationQueue()->Count() == 0;
}

void AdvancedGenerationStudentStation::InitializeExtra() {
    if (!mapManager) mapManager = Resolve<Abstraction::IMapManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    auto* data = state->FullData();
    entranceQueue = data->EntranceQueueSettings().GetQueue();
    entranceQueue->Initialize(*state, data->PathSettings(), data->EntranceQueueLength());
    ConfigureQueues();
    entrancePatience = entranceQueue->StudentLostPatience().Connect([this](IStudent* s) { OnStudentLostPatience(s); });

    // The cells of the seat queue, those excluded by the room's data and the first seat are to be
    // kept clear of wanderers. An override may ignore the list, as the bonding yard does.
    std::vector<Vec3Int> toExclude = studentQueue->GetQueuePositions(0);
    toExclude.insert(toExclude.end(), wanderCellsToExclude.begin(), wanderCellsToExclude.end());
    if (state->Seat(0)) toExclude.push_back(state->GetSeatPosition(0));
    GetWanderingCells(wanderingCells, toExclude);
    // areaCells keeps the full set as it was before the first draw, while wanderingCells shrinks
    // and grows; ReturnWanderCell checks against it.
    areaCells.clear();
    for (const MapCell& c : wanderingCells) areaCells.push_back(c.cellId);

    if (auto* game = Resolve<Abstraction::IGameManager>())
        gameInitialized = game->GameInitialized().Connect([this] { DropUnmatchedWanderers(); });
}

void AdvancedGenerationStudentStation::ConfigureQueues() {
    studentQueue->AddExitPath = false;
    entranceQueue->AddPathToSeat = false;
}

void AdvancedGenerationStudentStation::GetWanderingCells(std::vector<MapCell>& buffer,
                                                         const std::vector<Vec3Int>& toExclude) {
    buffer.clear();
    if (mapManager) state->FullData()->GetStationCells(*mapManager, buffer, toExclude);
}

Vec3Int AdvancedGenerationStudentStation::StationEntrance() const {
    return entranceQueue ? entranceQueue->GetQueueEntrancePosition() : StudentStationBase::StationEntrance();
}

const std::vector<Vec3Int>& AdvancedGenerationStudentStation::PathToQueuePosition() const {
    return entranceQueue ? entranceQueue->GetPathToQueue() : StudentStationBase::PathToQueuePosition();
}

void AdvancedGenerationStudentStation::MoveToStation(IStudent* student) {
    MoveToStationInternal(student, entranceQueue->GetQueueEntrancePosition());
}

void AdvancedGenerationStudentStation::EnqueueStudent(IStudent* student) {
    EnqueueInternal(student, *entranceQueue);
}

void AdvancedGenerationStudentStation::DoWork() {
    if (!IsInitialized()) return;
    ActivatePicturedWanderers();
    HandleEntranceQueue();
    const float now = Now();
    // Backwards, because ReleaseStudent and IsFinishedWandering erase the current entry, and the
    // entries that slide down were already handled. With three wanderers, erasing index 1 moves
    // the old 2 to 1 and the loop goes on with 0.
    for (size_t i = wanderingStudents.size(); i-- > 0;) {
        IStudent* student = wanderingStudents[i].student;
        // A wanderer sent elsewhere meanwhile (it is no longer waiting here) is let go.
        if (student->State() != Abstraction::Student::StudentState::InQueue) {
            ReleaseStudent(student);
            continue;
        }
        // Finishing is tested before moving, so a student whose time is up is not sent to one more
        // cell. On true the entry at i is gone and must not be read.
        if (IsFinishedWandering(student, static_cast<int32_t>(i))) continue;
        const auto& w = wanderingStudents[i];
        if (now >= w.positionStartTime + w.moveInterval) AssignNewWanderPosition(student, static_cast<int32_t>(i));
    }
    StudentStationBase::DoWork();
}

void AdvancedGenerationStudentStation::HandleEntranceQueue() {
    entranceQueue->CheckForPatience();
    IStudent* student = nullptr;
    if (entranceQueue->TotalCount() != 0 && entranceQueue->CheckFirstStudent(student, 0)) StartWandering(student);
}

void AdvancedGenerationStudentStation::StartWandering(IStudent* student) {
    if (static_cast<int32_t>(wanderingStudents.size()) >= state->FullData()->MaxStudents()) {
        LeaveAcademy(student, StudentSubState::GiveUp);
        return;
    }
    const auto cell = GetRandomWanderCell();
    if (!cell) {
        // The data check keeps more free cells than wanderers; without one the student cannot
        // wander and goes on to the seats.
        Log::Warning("{} has no free cell to wander to; the student queues for a seat at once", Name());
        JoinSeatQueue(student);
        return;
    }
    // The walk from the entrance counts as wander time. A time of 30 begun at 100 ends at 130 with
    // an interval of 10: new cells are due around 110 and 120, and at 130 the finish test comes
    // first.
    const float now = Now();
    const float time = state->WanderProcessingTime();
    wanderingStudents.push_back({student, *cell, now + time, time / 3, now, 0});
    student->DestinationQueue()->Enqueue(cell->cellId);
    studentStartedWandering.Raise(student, time, 0);
}

std::optional<MapCell> AdvancedGenerationStudentStation::GetRandomWanderCell() {
    if (wanderingCells.empty()) return std::nullopt;
    const int32_t i = Engine::Core::Application::Current().Random().Range(0, static_cast<int32_t>(wanderingCells.size()));
    MapCell cell = wanderingCells[static_cast<size_t>(i)];
    // Taking the cell out at the draw keeps two wanderers from being sent to the same one.
    wanderingCells.erase(wanderingCells.begin() + i);
    return cell;
}

void AdvancedGenerationStudentStation::ReturnWanderCell(const MapCell& cell) {
    if (!PoolsCells()) return;
    // A restored wanderer holds the cell its student stood on when saved, which may lie outside
    // the room's wander cells; such a cell must not enter the pool. The test below prevents
    // duplicates, which would let two students draw one cell.
    if (std::find(areaCells.begin(), areaCells.end(), cell.cellId) == areaCells.end()) return;
    const bool free = std::any_of(wanderingCells.begin(), wanderingCells.end(),
                                  [&](const MapCell& c) { return c.cellId == cell.cellId; });
    if (!free) wanderingCells.push_back(cell);
}

void AdvancedGenerationStudentStation::TakeWanderCell(Vec3Int cell) {
    if (!PoolsCells()) return;
    const auto it = std::find_if(wanderingCells.begin(), wanderingCells.end(),
                                 [&](const MapCell& c) { return c.cellId == cell; });
    if (it != wanderingCells.end()) wanderingCells.erase(it);
}

void AdvancedGenerationStudentStation::AssignNewWanderPosition(IStudent* student, int32_t index) {
    auto& w = wanderingStudents[static_cast<size_t>(index)];
    const auto cell = GetRandomWanderCell();
    // The clock restarts even when no cell is free, so the student stays put for another full
    // interval before it tries again.
    w.positionStartTime = Now();
    if (!cell) return;
    // Given back only after the draw, so the student cannot draw the cell it is about to leave.
    ReturnWanderCell(w.targetPosition);
    w.targetPosition = *cell;
    student->DestinationQueue()->Enqueue(cell->cellId);
}

bool AdvancedGenerationStudentStation::IsFinishedWandering(IStudent* student, int32_t index) {
    auto& w = wanderingStudents[static_cast<size_t>(index)];
    if (Now() < w.endTime) return false;
    // Copied because the erase below invalidates w.
    const MapCell cell = w.targetPosition;
    wanderingStudents.erase(wanderingStudents.begin() + index);
    ReturnWanderCell(cell);
    JoinSeatQueue(student);
    return true;
}

void AdvancedGenerationStudentStation::JoinSeatQueue(IStudent* student) {
    EnqueueInternal(student, *studentQueue);
}

WanderingStudent* AdvancedGenerationStudentStation::FindWanderer(IStudent* student) {
    for (auto& w : wanderingStudents)
        if (w.student == student) return &w;
    return nullptr;
}

bool AdvancedGenerationStudentStation::ReleaseStudent(IStudent* student) {
    bool released = entranceQueue && entranceQueue->Remove(student);
    // Out of the wanderers, or of the restored ones still waiting for the student's picture;
    // either way its cell is free again.
    const auto drop = [&](std::vector<WanderingStudent>& list) {
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& w) { return w.student == student; });
        if (it == list.end()) return false;
        const MapCell cell = it->targetPosition;
        list.erase(it);
        ReturnWanderCell(cell);
        return true;
    };
    // The earlier result stands last so that a true from the entrance queue cannot skip the drops;
    // the base class is called first on the next line for the same reason.
    released = drop(wanderingStudents) || drop(pendingWanderingStudents) || released;
    return StudentStationBase::ReleaseStudent(student) || released;
}

std::vector<SerializedWanderingStudent> AdvancedGenerationStudentStation::SerializeWanderers() const {
    // Times are stored relative to now, since the next session has its own clock: an end at 130
    // saved at 100 becomes 30, and a restore at 5 makes it 35. The active wanderers are saved with
    // the cell they stand on, not the one they head for, because the restore matches students by
    // where they stand.
    const float now = Now();
    std::vector<SerializedWanderingStudent> saved;
    saved.reserve(wanderingStudents.size());
    for (const auto& w : wanderingStudents)
        saved.push_back({CurrentCell(w.student), w.endTime - now, w.moveInterval, now - w.positionStartTime, w.index});
    // Matched restored wanderers whose students have no picture yet are saved as they came.
    for (const auto& w : pendingWanderingStudents)
        if (w.student)
            saved.push_back({w.targetPosition.cellId, w.endTime - now, w.moveInterval, now - w.positionStartTime, w.index});
    return saved;
}

void AdvancedGenerationStudentStation::SaveState() {
    if (!saveGame) return;
    AdvancedGenerationStationSaveState record;
    record.wanderingStudents = SerializeWanderers();
    saveGame->SaveState(SaveId(), record);
}

bool AdvancedGenerationStudentStation::CanRestore() const {
    return saveGame && state && state->IsUnlocked();
}

void AdvancedGenerationStudentStation::RestoreState() {
    if (!CanRestore()) return;
    AdvancedGenerationStationSaveState record;
    if (!saveGame->RestoreState(SaveId(), record)) return;
    RestoreWanderers(record.wanderingStudents);
}

void AdvancedGenerationStudentStation::RestoreWanderers(const std::vector<SerializedWanderingStudent>& saved) {
    const float now = Now();
    for (const auto& s : saved) {
        const MapCell* cell = nullptr;
        if (mapManager) {
            const auto& cells = mapManager->MapCells();
            if (const auto it = cells.find({s.cellPosition.x, s.cellPosition.y, 0}); it != cells.end())
                cell = &it->second;
        }
        if (!cell) {
            Log::Warning("{}: a saved wanderer stood on ({}, {}), which is not on the map; it is left out", Name(),
                         s.cellPosition.x, s.cellPosition.y);
            continue;
        }
        // The restored wanderer holds its cell, so no other student is sent there.
        TakeWanderCell(cell->cellId);
        // The student is still null here. RestoreStudentToQueue fills it in when a student comes
        // back on this cell, which is the only link between the two.
        pendingWanderingStudents.push_back(
            {nullptr, *cell, now + s.timeRemaining, s.moveInterval, now - s.positionTimePassed, s.index});
    }
}

void AdvancedGenerationStudentStation::RestoreStudentToQueue(IStudent* student) {
    const Vec3Int here = CurrentCell(student);
    for (size_t i = 0; i < pendingWanderingStudents.size(); ++i) {
        auto& w = pendingWanderingStudents[i];
        // Entries already matched are skipped, so two wanderers saved on one cell go to two
        // different students, in the order the students come back.
        if (w.student || w.targetPosition.cellId != here) continue;
        w.student = student;
        // This may erase from the vector and leave w dangling, hence the return straight after. It
        // also starts other matched entries whose scene object has appeared meanwhile.
        ActivatePicturedWanderers();
        return;
    }
    // The restored students fill each queue in the order they come back, whatever place they
    // were saved in.
    Queue::StudentQueueBase& queue = entranceQueue->IsQueueCell(here) ? *entranceQueue : *studentQueue;
    if (queue.TryEnqueue(student, false)) return;
    Log::Error("Trying to restore student to a full queue!, {}", Name());
    // Routed again rather than left standing for ever in a queue that does not hold it.
    student->SetState(Abstraction::Student::StudentState::Free);
}

void AdvancedGenerationStudentStation::Activate(WanderingStudent wanderer) {
    wanderingStudents.push_back(wanderer);
    // The full wander time goes out with the end time, so a listener can tell how far along the
    // student is: with a time of 30, an end at 25 and the clock at 5, 20 remain and 10 have
    // passed.
    studentStartedWandering.Raise(wanderer.student, state->WanderProcessingTime(), wanderer.endTime);
}

void AdvancedGenerationStudentStation::ActivatePicturedWanderers() {
    for (size_t i = 0; i < pendingWanderingStudents.size();) {
        // A copy, as the entry is erased before it is activated; that way the student is in one
        // list only while the event's listeners run.
        const WanderingStudent w = pendingWanderingStudents[i];
        if (!w.student || !w.student->Transform()) {
            ++i;
            continue;
        }
        pendingWanderingStudents.erase(pendingWanderingStudents.begin() + static_cast<std::ptrdiff_t>(i));
        Activate(w);
    }
}

void AdvancedGenerationStudentStation::DropUnmatchedWanderers() {
    const auto unmatched = [](const WanderingStudent& w) { return w.student == nullptr; };
    const auto count = std::count_if(pendingWanderingStudents.begin(), pendingWanderingStudents.end(), unmatched);
    if (count == 0) return;
    Log::Warning("{}: {} saved wanderer(s) found no student after the restore and are dropped", Name(), count);
    // RestoreWanderers took these cells out of the pool, so they go back before the entries are
    // erased; otherwise no later student could be sent to them.
    for (const auto& w : pendingWanderingStudents)
        if (unmatched(w)) ReturnWanderCell(w.targetPosition);
    std::erase_if(pendingWanderingStudents, unmatched);
}

}  // namespace Game::Station
