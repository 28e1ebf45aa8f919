#pragma once
// The bonding yard: students walk one fixed path, one after another. A student enters the path
// only once the one before it has moved on to the second cell, steps one cell a second, and
// leaves for the seats when it has walked the whole path and its wander time is up. The path's
// cells are the yard's wander cells, in order; no cell is taken or given back.
#include <vector>

#include "Game/Station/AdvancedGenerationStudentStation.h"

namespace Game::Station {

class BondingYard final : public AdvancedGenerationStudentStation {
public:
    template <class V>
    void Fields(V& v) {
        AdvancedGenerationStudentStation::Fields(v);
        v("wanderPath", wanderPath);
    }

    void Initialize(int32_t index, bool mainRoom) override;
    void RestoreStudentToQueue(Abstraction::Student::IStudent* student) override;
    bool StudentEntering() const { return studentEntering; }
    const std::vector<Engine::Core::Vec3Int>& WanderPath() const { return wanderPath; }

protected:
    bool IsFinishedWandering(Abstraction::Student::IStudent* student, int32_t index) override;
    void AssignNewWanderPosition(Abstraction::Student::IStudent* student, int32_t index) override;
    void GetWanderingCells(std::vector<Abstraction::MapCell>& buffer,
                           const std::vector<Engine::Core::Vec3Int>& toExclude) override;
    void HandleEntranceQueue() override;
    void ConfigureQueues() override;
    bool PoolsCells() const override { return false; }

private:
    Engine::Core::Routine Enter(Abstraction::Student::IStudent* student);
    // Holds the entering mark until the student's wanderer has left the first path cell.
    Engine::Core::Routine HoldEntrance(Abstraction::Student::IStudent* student);
    bool StillOnFirstCell(Abstraction::Student::IStudent* student);

    std::vector<Engine::Core::Vec3Int> wanderPath;
    bool studentEntering = false;
};

}  // namespace Game::Station
