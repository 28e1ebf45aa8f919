#pragma once
// The students of the academy: made through a pool (prefilled at start-up so spawning reuses
// objects), spawned on the first cell of the spawn path at the rate the spawn interval gives,
// released once they have walked out, and saved and restored. It moves no student and decides
// no route: the game loop and the stations do.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPool.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Student/Student.h"
#include "Game/Student/StudentManagerState.h"

namespace Game::Student {

class StudentManager final : public Framework::Core::BaseComponent<Abstraction::Student::IStudentManager>,
                             public Abstraction::Student::IStudentManager,
                             public Abstraction::ISaveGameEntity {
public:
    static constexpr int32_t PoolCapacity = 200;
    static constexpr int32_t PoolMaxSize = 10000;

    StudentManager();
    ~StudentManager() override;

    template <class V>
    void Fields(V& v) {
        v("autoStartSpawn", autoStartSpawn);
        v.Required("spawnPath", spawnPath);
        v.Required("exitPath", exitPath);
    }

    Engine::Core::Event<Abstraction::Student::IStudent*>& StudentSpawned() override { return studentSpawned; }
    Engine::Core::Event<Abstraction::Student::IStudent*>& StudentReleased() override { return studentReleased; }
    Engine::Core::Routine Initialize() override;
    // Raises StudentReleased while the student still holds its final rank and state, then
    // returns it to the pool. A student that is not out of the pool is refused (logic_error)
    // before anyone hears of it.
    void ReleaseStudent(Abstraction::Student::IStudent* student) override;
    // A student from the pool, announced when anyone listens; null before Initialize.
    Abstraction::Student::IStudent* SpawnStudent() override;
    const std::vector<Abstraction::MapCell>& SpawnCells() const override { return spawnCells; }
    const std::vector<Abstraction::MapCell>& ExitCells() const override { return exitCells; }

    void StartSpawnRoutine();
    void StopSpawnRoutine();
    bool IsSpawning() const { return spawnRoutine.IsRunning(); }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 10; }

    const std::vector<Engine::Core::Vec3Int>& SpawnPath() const { return spawnPath; }
    const std::vector<Engine::Core::Vec3Int>& ExitPath() const { return exitPath; }
    bool AutoStartSpawn() const { return autoStartSpawn; }
    float RemainingTime() const { return remainingTime; }
    float SpawnInterval() const { return studentSpawnInterval; }
    bool Initialized() const { return initialized; }
    // Students made so far (in the pool or out of it).
    int32_t CreatedCount() const { return counter; }
    int32_t PooledCount() const { return pool ? pool->CountInactive() : 0; }

protected:
    void OnDestroyed() override;

private:
    Engine::Core::Routine SpawnStudentsRoutine();
    Abstraction::Student::IStudent* CreateStudent();
    void OnGetStudent(Abstraction::Student::IStudent* student);
    void OnReleaseStudent(Abstraction::Student::IStudent* student);
    void LookUpCells(const std::vector<Engine::Core::Vec3Int>& ids, std::vector<Abstraction::MapCell>& cells,
                     const char* field) const;
    // The first id of a saved student that is not a cell of the map, if any.
    bool FindForeignCell(const SerializedStudent& saved, Engine::Core::Vec3Int& foreign) const;
    void Restore(const SerializedStudent& saved);

    bool autoStartSpawn = true;
    std::vector<Engine::Core::Vec3Int> spawnPath;
    std::vector<Engine::Core::Vec3Int> exitPath;

    // Declared before the pool, so the pool (which drops idle students through its destroy
    // step) goes first.
    std::vector<std::unique_ptr<Student>> students;
    std::unique_ptr<Engine::Core::ObjectPool<Abstraction::Student::IStudent*>> pool;
    std::vector<Abstraction::MapCell> spawnCells;
    std::vector<Abstraction::MapCell> exitCells;
    float studentSpawnInterval = 0;
    float remainingTime = 0;
    int32_t counter = 0;
    bool initialized = false;
    Engine::Core::RoutineHandle spawnRoutine;
    Engine::Core::Event<Abstraction::Student::IStudent*> studentSpawned;
    Engine::Core::Event<Abstraction::Student::IStudent*> studentReleased;

    Abstraction::IGameDatabase* database = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IGameManager* gameManager = nullptr;
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    Abstraction::Student::IStudentSpawnInterval* spawnInterval = nullptr;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Student
