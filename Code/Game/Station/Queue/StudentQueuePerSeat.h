#pragma once
// One line per seat (for every possible seat, drawn once the seat is unlocked), each starting
// offsetFromSeat cells from its seat. An arriving student chooses among the unlocked seats'
// lines: an empty line of a free seat at once (the lowest such); otherwise the shorter, a tie
// going to the later line, and a line one longer when its seat's lesson is at least as far along.
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Station/Queue/StudentQueueBase.h"

namespace Game::Station::Queue {

class StudentQueuePerSeat final : public StudentQueueBase {
public:
    using StudentQueueBase::StudentQueueBase;

    // Fails (std::logic_error) for customPosition with more than one seat, which has no layout
    // for the other seats.
    void Initialize(State::StudentStationStateBase& state, Abstraction::Station::IStudentStationPathSettings* paths,
                    int32_t queueLength) override;
    Engine::Core::Vec3Int GetFirstPosition(int32_t index) const override;
    bool RestoreStudentToQueue(Abstraction::Student::IStudent* student) override;
    // The entrance of seat 0's line, then its front.
    const std::vector<Engine::Core::Vec3Int>& GetPathToQueue() override { return pathToQueue; }
    bool TryEnqueue(Abstraction::Student::IStudent* student, bool addPathing) override;
    Engine::Core::Vec3Int GetQueueEntrancePosition() const override { return settings->QueueEntrance(); }
    const std::vector<Engine::Core::Vec3Int>& GetQueuePositions(int32_t index) const override;
    Abstraction::Student::IStudent* Peek(int32_t index) const override;
    Abstraction::Student::IStudent* Dequeue(int32_t index) override;
    int32_t GetCount(int32_t seatIndex) const override;
    bool IsQueueCell(Engine::Core::Vec3Int cellId) const override;
    void CheckForPatience() override;
    int32_t Capacity() const override { return queueLength * currentSeatCount; }
    int32_t TotalCount() const override;
    bool Remove(Abstraction::Student::IStudent* student) override;
    void TakePending(std::vector<Abstraction::Student::IStudent*>& out) override;

    int32_t CurrentSeatCount() const { return currentSeatCount; }
    // The line a student arriving now would join.
    int32_t SelectQueue() const;
    // The entrance of a seat's line.
    Engine::Core::Vec3Int LineEntrance(int32_t index) const;

protected:

private:
    bool Valid(int32_t index) const { return index >= 0 && static_cast<size_t>(index) < lines.size(); }
    int32_t Clamped(int32_t index) const;
    void Enter(Line& l, int32_t index, Abstraction::Student::IStudent* student, bool addPathing);
    void SetSeatCount(int32_t count);

    std::vector<Line> lines;
    int32_t currentSeatCount = 0;
    std::vector<Engine::Core::Vec3Int> pathToQueue;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Station::Queue
