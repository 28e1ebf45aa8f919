#pragma once
// A station: one room of the academy. Each frame (DoWork) its queue counts patience down, its
// seats finish their cooldowns, the first arrived student of the queue goes into a free seat,
// and every student whose lesson has ended is settled: on a pass it is promoted where the
// station promotes, tuition is paid into the bank and it walks out; a failure is expelled
// where the station expels failures and otherwise routed again from its seat. The progression
// lives in the state component beside it, which owns the seats and the queue.
//
// StudentStation is the ordinary station. The side rooms where students first wander derive
// from StudentStationBaseOf<their state> and override the virtual steps.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station {

class StudentStationBase : public Framework::Core::BaseComponent<>, public Abstraction::Station::IStudentStation {
public:
    Engine::Core::Event<>& Initialized() override { return initializedEvent; }
    Engine::Core::Event<IStudentStation*, Abstraction::Student::IStudent*>& StudentFinished() override {
        return studentFinished;
    }
    Engine::Core::Event<>& StudentEnteredQueue() override { return studentEnteredQueue; }

    // Once, by the station manager: the state (its seats and queue), the index among the main
    // rooms or the side rooms, the exit paths.
    virtual void Initialize(int32_t index, bool mainRoom);
    void DoWork() override;
    void EnqueueStudent(Abstraction::Student::IStudent* student) override;
    void MoveToStation(Abstraction::Student::IStudent* student) override;
    // Back into the saved place after a load; a student that does not fit is Free again.
    virtual void RestoreStudentToQueue(Abstraction::Student::IStudent* student);
    // Back into its saved seat, keeping its remaining time; a seat the station does not have,
    // has not unlocked or that another student holds leaves the student Free to be routed
    // again (with a warning).
    virtual void RestoreStudentToSeat(Abstraction::Student::IStudent* student);
    // Lets a student that leaves the academy go from its queue or seat (see the state's).
    virtual bool ReleaseStudent(Abstraction::Student::IStudent* student);

    const std::string& Name() const override;
    Abstraction::Station::IStudentStationState* State() const override { return StationState(); }
    Engine::Core::Vec3Int StationEntrance() const override;
    const std::vector<Engine::Core::Vec3Int>& PathToQueuePosition() const override;
    Engine::Core::Vec3 WorldPosition() const override;

    virtual State::StudentStationStateBase* StationState() const = 0;
    bool IsInitialized() const { return initialized; }

protected:
    // Near the end of the initialisation, before Initialized is raised.
    virtual void InitializeExtra() {}
    void MoveToStationInternal(Abstraction::Student::IStudent* student, Engine::Core::Vec3Int stationPosition);
    void EnqueueInternal(Abstraction::Student::IStudent* student, Queue::StudentQueueBase& queue);
    void ProcessStudent(Abstraction::Student::IStudent* student, bool isSuccess);
    void LeaveAcademy(Abstraction::Student::IStudent* student, Abstraction::Student::StudentSubState subState);
    void OnStudentLostPatience(Abstraction::Student::IStudent* student);
    // After the restore (GameInitialized): restored students whose saved place never came up
    // join the queue's end as fresh arrivals, so none waits for ever.
    void JoinPendingStudents();

    Abstraction::Student::IStudent* cacheStudent = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::Station::IStudentStationManager* studentStationManager = nullptr;
    Queue::StudentQueueBase* studentQueue = nullptr;
    std::span<const Engine::Core::Vec3Int> defaultExitPath;
    std::span<const Engine::Core::Vec3Int> giveUpExitPath;

private:
    Engine::Core::Event<> initializedEvent;
    Engine::Core::Event<IStudentStation*, Abstraction::Student::IStudent*> studentFinished;
    Engine::Core::Event<> studentEnteredQueue;
    Engine::Core::Connection lostPatience;
    Engine::Core::Connection restoreFinished;
    std::string tuitionReason;
    bool initialized = false;
};

// A station whose state is a T.
template <class T>
class StudentStationBaseOf : public StudentStationBase {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("state", state);
    }
    State::StudentStationStateBase* StationState() const override { return state; }
    T* TypedState() const { return state; }

protected:
    T* state = nullptr;
};

// The ordinary station, for every state kind.
class StudentStation final : public StudentStationBaseOf<State::StudentStationStateBase> {};

}  // namespace Game::Station
