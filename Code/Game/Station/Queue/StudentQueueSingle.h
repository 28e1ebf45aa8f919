/*
 * Adapts the seat-indexed queue interface to one shared line: the index given to its methods is
 * ignored, and the base is always passed index 0. CheckFirstStudent still uses the real index for
 * the path, so a call for seat 2 takes the same head as one for seat 0 but adds the cells leading
 * to seat 2. Restored students whose place is not next yet wait in the line's pending list,
 * outside the counts, until it comes up or TakePending hands them over.
 */
#pragma once
// One line for all of a station's seats, from queueStart.
#include <vector>

#include "Game/Station/Queue/StudentQueueBase.h"

namespace Game::Station::Queue {

class StudentQueueSingle final : public StudentQueueBase {
public:
    using StudentQueueBase::StudentQueueBase;

    void Initialize(State::StudentStationStateBase& state, Abstraction::Station::IStudentStationPathSettings* paths,
                    int32_t queueLength) override;
    Engine::Core::Vec3Int GetFirstPosition(int32_t) const override;
    bool RestoreStudentToQueue(Abstraction::Student::IStudent* student) override;
    // The entrance.
    const std::vector<Engine::Core::Vec3Int>& GetPathToQueue() override { return pathToQueue; }
    // Refused when full. Clears the student's message and gives it seat index 0.
    bool TryEnqueue(Abstraction::Student::IStudent* student, bool addPathing) override;
    Engine::Core::Vec3Int GetQueueEntrancePosition() const override { return line.entrance; }
    const std::vector<Engine::Core::Vec3Int>& GetQueuePositions(int32_t) const override { return line.positions; }
    Abstraction::Student::IStudent* Peek(int32_t) const override;
    Abstraction::Student::IStudent* Dequeue(int32_t) override { return TakeFront(line, 0); }
    int32_t GetCount(int32_t) const override { return static_cast<int32_t>(line.students.size()); }
    bool IsQueueCell(Engine::Core::Vec3Int cellId) const override;
    void CheckForPatience() override;
    // Does not depend on the number of seats, unlike the per-seat queue, where each unlocked seat
    // adds a full line.
    int32_t Capacity() const override { return queueLength; }
    int32_t TotalCount() const override { return static_cast<int32_t>(line.students.size()); }
    bool Remove(Abstraction::Student::IStudent* student) override { return RemoveFrom(line, 0, student); }
    void TakePending(std::vector<Abstraction::Student::IStudent*>& out) override {
        // Qualified because this override hides the base's two-argument overload.
        StudentQueueBase::TakePending(line, out);
    }

    const std::vector<Abstraction::Student::IStudent*>& Students() const { return line.students; }
    size_t PendingCount() const { return line.pending.size(); }

protected:

private:
    bool Enqueue(Abstraction::Student::IStudent* student, bool addPathing);

    Line line;
    std::vector<Engine::Core::Vec3Int> pathToQueue;
};

}  // namespace Game::Station::Queue
