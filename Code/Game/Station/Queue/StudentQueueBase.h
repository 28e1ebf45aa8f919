#pragma once
// A station's queue: where each student waits and walks, who goes to a free seat next (with the
// cells it walks there), patience, and the restore of saved students into their places.
// StudentQueueSingle is one line for every seat, StudentQueuePerSeat one line per seat; both
// keep their lines here. The queue holds references to students; the student manager owns them.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/IStat.h"
#include "Game/Abstraction/ITilemapManager.h"
#include "Game/Abstraction/Station/IStudentStationPathSettings.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Station/Queue/QueueSettings.h"

namespace Game::Station::State {
class StudentStationStateBase;
}

namespace Game::Station::Queue {

class StudentQueueBase {
public:
    explicit StudentQueueBase(const QueueSettings& settings) : settings(&settings) {}
    virtual ~StudentQueueBase() = default;
    StudentQueueBase(const StudentQueueBase&) = delete;
    StudentQueueBase& operator=(const StudentQueueBase&) = delete;

    // A student gave up waiting; it has already been taken out.
    Engine::Core::Event<Abstraction::Student::IStudent*>& StudentLostPatience() { return studentLostPatience; }
    // The queue's index (0 for a single queue) and its new count.
    Engine::Core::Event<int32_t, int32_t>& CountChanged() { return countChanged; }
    Engine::Core::Event<Abstraction::Student::IStudent*>& StudentEntered() { return studentEntered; }

    // queueLength 0 takes the station's MaxQueueLength. The game-wide patience and the tile
    // maps are looked up through the state's scene (both may be missing in tests).
    virtual void Initialize(State::StudentStationStateBase& state,
                            Abstraction::Station::IStudentStationPathSettings* paths, int32_t queueLength);

    virtual Engine::Core::Vec3Int GetFirstPosition(int32_t index) const = 0;
    // Puts a saved student back where it waited. False when it does not fit: it is then Free
    // and the error is logged.
    virtual bool RestoreStudentToQueue(Abstraction::Student::IStudent* student) = 0;
    virtual const std::vector<Engine::Core::Vec3Int>& GetPathToQueue() = 0;
    virtual bool TryEnqueue(Abstraction::Student::IStudent* student, bool addPathing) = 0;
    virtual Engine::Core::Vec3Int GetQueueEntrancePosition() const = 0;
    virtual const std::vector<Engine::Core::Vec3Int>& GetQueuePositions(int32_t index) const = 0;
    virtual Abstraction::Student::IStudent* Peek(int32_t index) const = 0;
    virtual Abstraction::Student::IStudent* Dequeue(int32_t index) = 0;
    virtual int32_t GetCount(int32_t seatIndex) const = 0;
    virtual bool IsQueueCell(Engine::Core::Vec3Int cellId) const = 0;
    virtual void CheckForPatience() = 0;
    virtual int32_t Capacity() const = 0;
    virtual int32_t TotalCount() const = 0;
    // A student that leaves the academy from the queue: it is taken out, the students behind it
    // move up one place and the count is announced. False when it was not in the queue.
    virtual bool Remove(Abstraction::Student::IStudent* student) = 0;
    // Hands over the restored students still waiting for their saved place (front lines
    // first, each line in the order they were restored) and forgets them. Once every student
    // is back their places can no longer come up: the station lets them join as arrivals.
    virtual void TakePending(std::vector<Abstraction::Student::IStudent*>& out) = 0;

    // The first student for the seat, once it stands on its place with nowhere left to walk:
    // it is taken out and, when it stands on the front cell, given the queue exit path and the
    // path to the seat.
    bool CheckFirstStudent(Abstraction::Student::IStudent*& student, int32_t index);
    bool IsFull() const { return TotalCount() >= Capacity(); }
    int32_t QueueLength() const { return queueLength; }
    const QueueSettings& Settings() const { return *settings; }

    bool AddExitPath = true;
    bool AddPathToSeat = true;

protected:
    // One line of students with its places, front first.
    struct Line {
        std::vector<Abstraction::Student::IStudent*> students;
        std::vector<Engine::Core::Vec3Int> positions;
        std::vector<Abstraction::Student::IStudent*> pending;
        Engine::Core::Vec3Int entrance{};
    };

    void Layout(Line& line, Engine::Core::Vec3Int front) const;
    void Draw(const Line& line) const;
    void SetPatienceTime(Abstraction::Student::IStudent* student) const;
    // Adds the student at the back of the line and announces it.
    void Join(Line& line, int32_t index, Abstraction::Student::IStudent* student);
    Abstraction::Student::IStudent* TakeFront(Line& line, int32_t index);
    bool RemoveFrom(Line& line, int32_t index, Abstraction::Student::IStudent* student);
    void Patience(Line& line, int32_t index);
    // Where a saved student waited: its cell, or where it was walking to.
    static Engine::Core::Vec3Int SavedPlace(Abstraction::Student::IStudent* student);
    // The restore of one line. join puts a student whose place is the next free one into the line.
    template <class JoinFn>
    bool RestoreInto(Line& line, Abstraction::Student::IStudent* student, JoinFn join);
    void RefuseRestore(Abstraction::Student::IStudent* student, const char* why) const;
    static void TakePending(Line& line, std::vector<Abstraction::Student::IStudent*>& out);
    const std::string& StationName() const;

    const QueueSettings* settings;
    State::StudentStationStateBase* state = nullptr;
    Abstraction::IStat<float>* patienceTime = nullptr;
    Abstraction::ITilemapManager* tilemapManager = nullptr;
    Abstraction::Station::IStudentStationPathSettings* pathSettings = nullptr;
    int32_t queueLength = 0;

private:
    Engine::Core::Event<Abstraction::Student::IStudent*> studentLostPatience;
    Engine::Core::Event<int32_t, int32_t> countChanged;
    Engine::Core::Event<Abstraction::Student::IStudent*> studentEntered;
};

template <class JoinFn>
bool StudentQueueBase::RestoreInto(Line& line, Abstraction::Student::IStudent* student, JoinFn join) {
    if (static_cast<int32_t>(line.students.size()) >= queueLength) {
        RefuseRestore(student, "Trying to restore a student to a full queue - ");
        return false;
    }
    if (line.students.size() + line.pending.size() >= line.positions.size()) {
        RefuseRestore(student, "Trying to restore a student outside of a queue length - ");
        return false;
    }
    if (SavedPlace(student) == line.positions[line.students.size()]) {
        join(student);
    } else {
        line.pending.push_back(student);
        if (line.pending.size() == 1) return true;
    }
    // Students waiting for the places behind fill them front to back as they become next.
    for (;;) {
        if (line.students.size() >= line.positions.size()) break;
        const Engine::Core::Vec3Int next = line.positions[line.students.size()];
        int32_t found = -1;
        for (size_t i = 0; i < line.pending.size(); ++i)
            if (SavedPlace(line.pending[i]) == next) found = static_cast<int32_t>(i);
        if (found < 0) break;
        Abstraction::Student::IStudent* s = line.pending[static_cast<size_t>(found)];
        line.pending.erase(line.pending.begin() + found);
        join(s);
    }
    return true;
}

}  // namespace Game::Station::Queue
