#pragma once
// A room where students roam before they take a seat: a student queues at the room's entrance,
// walks in, moves from free cell to free cell of the room for the room's wander time (a new
// cell every third of it), then joins the room's ordinary seat queue and is taught like
// anywhere else. A wanderer takes its next cell before it gives its old one back, so the room
// needs more free cells than it lets students wander. The wanderers are saved in a record of
// their own, restored after the station states and before the students.
//
// The bonding yard and the grooming station derive from it and change how students roam.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Station/AdvancedGenerationStationSaveState.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/WanderingStudent.h"

namespace Game::Station {

class AdvancedGenerationStudentStation : public StudentStationBaseOf<State::AdvancedGenerationStationState>,
                                         public Abstraction::ISaveGameEntity {
public:
    static constexpr int32_t WanderPriority = 6;

    template <class V>
    void Fields(V& v) {
        StudentStationBaseOf::Fields(v);
        v("wanderCellsToExclude", wanderCellsToExclude);
    }

    // The student, its wander time and, for a restored wanderer, the time its wandering ends
    // (0 for a new one).
    Engine::Core::Event<Abstraction::Student::IStudent*, float, float>& StudentStartedWandering() {
        return studentStartedWandering;
    }

    void DoWork() override;
    void EnqueueStudent(Abstraction::Student::IStudent* student) override;
    void MoveToStation(Abstraction::Student::IStudent* student) override;
    void RestoreStudentToQueue(Abstraction::Student::IStudent* student) override;
    bool ReleaseStudent(Abstraction::Student::IStudent* student) override;
    Engine::Core::Vec3Int StationEntrance() const override;
    const std::vector<Engine::Core::Vec3Int>& PathToQueuePosition() const override;

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return WanderPriority; }
    // The record's id: the station's name + "_AD_EXTRA".
    std::string SaveId() const { return Name() + "_AD_EXTRA"; }

    Queue::StudentQueueBase* EntranceQueue() const { return entranceQueue.get(); }
    const std::vector<Engine::Core::Vec3Int>& WanderCellsToExclude() const { return wanderCellsToExclude; }
    const std::vector<WanderingStudent>& WanderingStudents() const { return wanderingStudents; }
    const std::vector<WanderingStudent>& PendingWanderingStudents() const { return pendingWanderingStudents; }
    const std::vector<Abstraction::MapCell>& WanderingCells() const { return wanderingCells; }

protected:
    void InitializeExtra() override;
    // Whether the student is done (it is then out of the wanderers, in the seat queue or gone).
    virtual bool IsFinishedWandering(Abstraction::Student::IStudent* student, int32_t index);
    virtual void AssignNewWanderPosition(Abstraction::Student::IStudent* student, int32_t index);
    virtual void GetWanderingCells(std::vector<Abstraction::MapCell>& buffer,
                                   const std::vector<Engine::Core::Vec3Int>& toExclude);
    virtual void HandleEntranceQueue();
    // After the entrance queue exists: which queue adds which paths.
    virtual void ConfigureQueues();
    // Whether the free cells are a pool that wanderers take from and give back (not the
    // bonding yard's path, which every wanderer walks in order).
    virtual bool PoolsCells() const { return true; }
    // The wanderers as saved, and the restore of saved ones as wanderers waiting for their
    // students (the grooming station's record holds them beside its entrant).
    std::vector<SerializedWanderingStudent> SerializeWanderers() const;
    void RestoreWanderers(const std::vector<SerializedWanderingStudent>& saved);
    // The restore happens only for an unlocked station with the save service.
    bool CanRestore() const;

    void StartWandering(Abstraction::Student::IStudent* student);
    // Into the seat queue; a full one sends the student away.
    void JoinSeatQueue(Abstraction::Student::IStudent* student);
    // A free cell drawn at random and taken out of the free cells; none when there is none.
    std::optional<Abstraction::MapCell> GetRandomWanderCell();
    // Back into the free cells, when it is one of the room's and not already free.
    void ReturnWanderCell(const Abstraction::MapCell& cell);
    // Out of the free cells, when it is there.
    void TakeWanderCell(Engine::Core::Vec3Int cell);
    // A restored wanderer whose student was found: it wanders on from where it was saved.
    void Activate(WanderingStudent wanderer);
    WanderingStudent* FindWanderer(Abstraction::Student::IStudent* student);
    static float Now();
    static Engine::Core::Vec3Int CurrentCell(Abstraction::Student::IStudent* student);
    static bool HasArrived(Abstraction::Student::IStudent* student);

    std::vector<Engine::Core::Vec3Int> wanderCellsToExclude;
    std::unique_ptr<Queue::StudentQueueBase> entranceQueue;
    std::vector<WanderingStudent> pendingWanderingStudents;
    std::vector<WanderingStudent> wanderingStudents;
    std::vector<Abstraction::MapCell> wanderingCells;
    Abstraction::IMapManager* mapManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;

private:
    // Once the students are restored, wanderers that found none are dropped; those that found
    // one wait for its picture.
    void DropUnmatchedWanderers();
    // A restored wanderer whose student is back starts once the student has its scene object
    // (its picture), so what is drawn of it starts with it.
    void ActivatePicturedWanderers();

    Engine::Core::Event<Abstraction::Student::IStudent*, float, float> studentStartedWandering;
    std::vector<Engine::Core::Vec3Int> areaCells;
    Engine::Core::Connection entrancePatience;
    Engine::Core::Connection gameInitialized;
};

}  // namespace Game::Station
