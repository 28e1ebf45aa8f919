/*
 * Keeps one line per possible seat and routes each arrival into one of them. Initialize lays out
 * the lines of locked seats too, so their indices are already valid; SetSeatCount then follows the
 * station's events and opens lines to arrivals by raising currentSeatCount. TryEnqueue asks
 * SelectQueue for a line and Enter puts the student into it, while a restored student goes back to
 * the line of its saved seat index.
 */
#include "Game/Station/Queue/StudentQueuePerSeat.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station::Queue {

using Abstraction::Station::SeatState;
using Abstraction::Student::IStudent;
using Abstraction::Student::StudentState;
using Engine::Core::Vec3Int;

void StudentQueuePerSeat::Initialize(State::StudentStationStateBase& owner,
                                     Abstraction::Station::IStudentStationPathSettings* paths, int32_t length) {
    // The base call settles queueLength and tilemapManager, which Layout and Draw read below.
    StudentQueueBase::Initialize(owner, paths, length);
    const int32_t maxSeats = std::max(0, owner.Settings()->MaxSeats());
    if (settings->CustomPosition() && maxSeats > 1)
        throw std::logic_error("Costume position for index greater than 0 not implemented");
    lines.assign(static_cast<size_t>(maxSeats), Line{});
    currentSeatCount = std::min(owner.UnlockedSeats(), maxSeats);
    for (int32_t i = 0; i < maxSeats; ++i) {
        Line& l = lines[static_cast<size_t>(i)];
        Layout(l, settings->GetQueueStartPosition(owner.GetSeatPosition(i), i));
        l.pending.reserve(static_cast<size_t>(std::max(queueLength, 0)));
        if (i < currentSeatCount) Draw(l);
    }
    pathToQueue.clear();
    if (!lines.empty()) pathToQueue = {lines[0].entrance, GetFirstPosition(0)};
    subscriptions += owner.SeatUnlocked().Connect([this](int32_t count) { SetSeatCount(count); });
    subscriptions += owner.StateChanged().Connect([this] { SetSeatCount(state->UnlockedSeats()); });
}

void StudentQueuePerSeat::SetSeatCount(int32_t count) {
    const int32_t clamped = std::clamp(count, 0, static_cast<int32_t>(lines.size()));
    for (int32_t i = currentSeatCount; i < clamped; ++i) Draw(lines[static_cast<size_t>(i)]);
    currentSeatCount = clamped;
}

// With no seat unlocked the upper bound is held at 0, since std::clamp needs low <= high. With
// three seats unlocked, index 5 becomes 2.
int32_t StudentQueuePerSeat::Clamped(int32_t index) const {
    const int32_t last = std::max(0, currentSeatCount - 1);
    return std::clamp(index, 0, last);
}

Vec3Int StudentQueuePerSeat::GetFirstPosition(int32_t index) const {
    if (!Valid(index) || lines[static_cast<size_t>(index)].positions.empty()) return settings->QueueEntrance();
    return lines[static_cast<size_t>(index)].positions.front();
}

Vec3Int StudentQueuePerSeat::LineEntrance(int32_t index) const {
    return Valid(index) ? lines[static_cast<size_t>(index)].entrance : settings->QueueEntrance();
}

const std::vector<Vec3Int>& StudentQueuePerSeat::GetQueuePositions(int32_t index) const {
    static const std::vector<Vec3Int> none;
    if (lines.empty()) return none;
    return lines[static_cast<size_t>(Clamped(index))].positions;
}

IStudent* StudentQueuePerSeat::Peek(int32_t index) const {
    if (!Valid(index) || lines[static_cast<size_t>(index)].students.empty()) return nullptr;
    return lines[static_cast<size_t>(index)].students.front();
}

IStudent* StudentQueuePerSeat::Dequeue(int32_t index) {
    return Valid(index) ? TakeFront(lines[static_cast<size_t>(index)], index) : nullptr;
}

// An index past the unlocked seats answers for the last unlocked line, unlike Peek and Dequeue,
// which accept any laid-out line.
int32_t StudentQueuePerSeat::GetCount(int32_t seatIndex) const {
    if (lines.empty()) return 0;
    return static_cast<int32_t>(lines[static_cast<size_t>(Clamped(seatIndex))].students.size());
}

int32_t StudentQueuePerSeat::TotalCount() const {
    int32_t total = 0;
    for (const Line& l : lines) total += static_cast<int32_t>(l.students.size());
    return total;
}

bool StudentQueuePerSeat::IsQueueCell(Vec3Int cellId) const {
    for (const Line& l : lines)
        if (std::find(l.positions.begin(), l.positions.end(), cellId) != l.positions.end()) return true;
    return false;
}

void StudentQueuePerSeat::CheckForPatience() {
    if (!settings->HavePatience()) return;
    for (size_t i = 0; i < lines.size(); ++i) Patience(lines[i], static_cast<int32_t>(i));
}

int32_t StudentQueuePerSeat::SelectQueue() const {
    const auto& seats = state->SeatInfo();
    auto seatFree = [&](int32_t i) {
        return static_cast<size_t>(i) < seats.size() && seats[static_cast<size_t>(i)] &&
               seats[static_cast<size_t>(i)]->State() == SeatState::Free;
    };
    auto progress = [&](int32_t i) {
        return static_cast<size_t>(i) < seats.size() && seats[static_cast<size_t>(i)]
                   ? seats[static_cast<size_t>(i)]->Progress()
                   : 0.0f;
    };
    auto count = [&](int32_t i) { return static_cast<int32_t>(lines[static_cast<size_t>(i)].students.size()); };
    const int32_t seatsOpen = std::min(currentSeatCount, static_cast<int32_t>(lines.size()));
    if (seatsOpen <= 0) return -1;
    int32_t best = 0;
    if (count(0) == 0 && seatFree(0)) return 0;
    const int32_t maxLength = state->Settings()->MaxQueueLength();
    for (int32_t i = 1; i < seatsOpen; ++i) {
        if (count(i) == 0 && seatFree(i)) return i;
        const int32_t d = count(i) - count(best);
        if (d > 1 || count(i) >= maxLength) continue;
        if (d == 1 && progress(i) < progress(best)) continue;
        best = i;
    }
    return best;
}

void StudentQueuePerSeat::Enter(Line& l, int32_t index, IStudent* student, bool addPathing) {
    if (addPathing) {
        // students.size() is the index of the next free place only until Join adds the student, so
        // the destinations are queued first.
        student->DestinationQueue()->Enqueue(l.entrance);
        student->DestinationQueue()->Enqueue(l.positions[l.students.size()]);
    }
    student->SetSeatIndex(index);
    Join(l, index, student);
}

bool StudentQueuePerSeat::TryEnqueue(IStudent* student, bool addPathing) {
    const int32_t index = SelectQueue();
    if (!Valid(index)) return false;
    Line& l = lines[static_cast<size_t>(index)];
    if (static_cast<int32_t>(l.students.size()) >= queueLength || l.students.size() >= l.positions.size()) return false;
    Enter(l, index, student, addPathing);
    return true;
}

// The saved seat index picks the line, and a locked seat's line is accepted. Students go through
// Join rather than Enter because they already stand on their place or are walking there.
bool StudentQueuePerSeat::RestoreStudentToQueue(IStudent* student) {
    const int32_t index = student->SeatIndex();
    if (!Valid(index)) {
        Engine::Core::Log::Warning(
            "A saved student (id {}) waited for seat {}, which {} does not have; it is routed again",
            student->StudentId(), index, StationName());
        student->SetState(StudentState::Free);
        return false;
    }
    Line& l = lines[static_cast<size_t>(index)];
    return RestoreInto(l, student, [this, &l, index](IStudent* s) { Join(l, index, s); });
}

// Lines searched on the way also drop the student from their pending lists, so one that is only
// pending is forgotten even though the result is false.
bool StudentQueuePerSeat::Remove(IStudent* student) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (RemoveFrom(lines[i], static_cast<int32_t>(i), student)) return true;
    return false;
}

void StudentQueuePerSeat::TakePending(std::vector<IStudent*>& out) {
    // The base name is spelled out because the one-argument override hides the two-argument
    // overload.
    for (Line& l : lines) StudentQueueBase::TakePending(l, out);
}

}  // namespace Game::Station::Queue
