#pragma once
// All dog mess and prints of the academy and their counters. Dogs of active rank leave mess on
// cells their students enter on the way to a station; active mess disgusts students on it or
// beside it, and a student who steps in it leaves prints on the next cells. Mess ends by a tap,
// by the cleaning robot or by its fifth step; its cell stays taken until the end of that frame.
// The fifth cleaning by tap unlocks the cleaning station and switches the robot service on for
// good: from then on dogs make mess half as often, mess disgusts less and no mess appears while
// the game is closed.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Framework/Abstraction/SerializedVector3.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/DataAssetWithId.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/IMapProgression.h"
#include "Game/Abstraction/IPoopManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Poop/DogPoop.h"
#include "Game/Poop/PoopMess.h"
#include "Game/Poop/StudentHandler.h"

namespace Game::Poop {

class PoopManager final : public Framework::Core::BaseComponent<Abstraction::IPoopManager>,
                          public Abstraction::IPoopManager,
                          public Abstraction::ISaveGameEntity {
public:
    static constexpr const char* SaveId = "PoopManager";
    static constexpr uint32_t VodizadezarStationPoopUnlockTarget = 5;

    template <class V>
    void Fields(V& v) {
        v("dogUnlockStation", dogUnlockStation)("messExclusions", messExclusions);
    }

    Engine::Core::Event<>& PoopCountChanged() override { return poopCountChanged; }
    Engine::Core::Event<Engine::Core::Vec3>& PoopCleaned() override { return poopCleaned; }
    Engine::Core::Event<>& VodizadezarStateChanged() override { return vodizadezarStateChanged; }
    Engine::Core::Event<>& VodizadezarStationUnlocked() override { return vodizadezarStationUnlocked; }
    // Raised when a mess becomes active (and for every spawned or restored one).
    Engine::Core::Event<const std::shared_ptr<DogPoop>&>& NewPoop() { return newPoop; }
    Engine::Core::Event<const std::shared_ptr<PoopMess>&>& MessCreated() { return messCreated; }

    bool ValidatePosition(Engine::Core::Vec3Int gridPosition) override { return !poopPositions.contains(gridPosition); }
    void Focus() override;
    void SpawnPoop(const Abstraction::MapCell& cell, float creationTime, Abstraction::PoopType type,
                   bool notify) override;
    // A Poop on that cell of the map, made now, with notification.
    void SpawnPoop(Engine::Core::Vec3Int cellId);
    int32_t PoopCount() const override { return poopCount; }
    bool HaveVodizadezar() const override { return haveVodizadezar; }
    bool IsVodizadezarStationUnlocked() const override { return poopsCleaned > VodizadezarStationPoopUnlockTarget - 1; }
    uint32_t PoopsCreated() const override { return poopsCreated; }
    uint32_t PoopsCleaned() const override { return poopsCleaned; }
    // Students sent out of the academy by their disgust since the start.
    uint64_t DisgustedGiveUps() const { return disgustedGiveUps; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 9; }

    // The mess on a cell (active or not), or none.
    std::shared_ptr<DogPoop> PoopAt(Engine::Core::Vec3Int cell) const;
    // Registered mess cells, in order of registration.
    const std::vector<Engine::Core::Vec3Int>& PoopKeys() const { return poopKeys; }
    const std::vector<std::shared_ptr<PoopMess>>& MessList() const { return messList; }
    const StudentHandler* HandlerOf(int32_t studentId) const;
    // How many idle mess an absence adds (0 without an unlocked exam as the idle-mess station).
    int32_t GetIdlePoopCount();

    // The student's steps, for its handler: the dog's roll, the disgust check and prints.
    void CheckForPoop(Abstraction::Student::IStudent& student);
    // The mess stepped in, if any.
    std::shared_ptr<DogPoop> CheckStudentProximity(Abstraction::Student::IStudent& student);
    void CreateMess(Abstraction::Student::IStudent& student, const std::shared_ptr<DogPoop>& poop);
    void StartLeaveRoutine(Abstraction::Student::IStudent& student);

    // A handler for the student (the spawn event's step; also for students spawned before the
    // manager was created, in tests). A second call replaces the first handler.
    void WatchStudent(Abstraction::Student::IStudent* student);
    void SetDogUnlockStation(Framework::Core::DataAssetWithId* station) { dogUnlockStation = station; }
    Framework::Core::DataAssetWithId* DogUnlockStation() const { return dogUnlockStation; }

protected:
    void OnCreated() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;

private:
    float Now() const;
    float Draw(float min, float max) const;
    // Takes a new mess into the three collections and listens to it.
    void Register(const std::shared_ptr<DogPoop>& poop);
    void RegisterPoop(const std::shared_ptr<DogPoop>& poop);
    void PoopOnActiveChanged(DogPoop& poop);
    void ForgetStudent(Abstraction::Student::IStudent* student);
    Engine::Core::Routine LeaveRoutine(Abstraction::Student::IStudent* student);
    Engine::Core::Routine SpawnRandomPoops();
    void IdleTimeChanged();
    const Abstraction::MapCell* CellOf(Engine::Core::Vec3Int id) const;
    // The map cell of a saved cell id; none, with a warning naming what was saved, off the map.
    const Abstraction::MapCell* SavedCell(const Framework::Abstraction::SerializedVector3& saved, const char* what) const;

    Framework::Core::DataAssetWithId* dogUnlockStation = nullptr;
    std::vector<Engine::Core::Vec3Int> messExclusions;
    std::unordered_set<Engine::Core::Vec3Int> exclusions;

    Abstraction::Student::IStudentManager* studentManager = nullptr;
    Abstraction::ICamera* cam = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IIdleTimeManager* idleTimeManager = nullptr;
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    Abstraction::Student::IStudentSpawnInterval* spawnInterval = nullptr;
    Abstraction::IMapProgression* mapProgression = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
    Abstraction::IGameDatabase* database = nullptr;

    std::vector<Engine::Core::Vec3Int> poopKeys;
    std::unordered_map<Engine::Core::Vec3Int, std::shared_ptr<DogPoop>> poopDictionary;
    std::unordered_set<Engine::Core::Vec3Int> poopPositions;
    // The manager's connection to each registered mess's ActiveChanged.
    std::unordered_map<Engine::Core::Vec3Int, Engine::Core::Connection> poopConnections;
    std::unordered_map<int32_t, std::unique_ptr<StudentHandler>> studentHandlers;
    std::vector<Engine::Core::Vec3Int> poopsToRemove;
    std::vector<std::shared_ptr<PoopMess>> messList;
    std::unordered_set<Engine::Core::Vec3Int> messPositions;
    size_t focusIndex = 0;

    int32_t poopCount = 0;
    bool haveVodizadezar = false;
    uint32_t poopsCreated = 0;
    uint32_t poopsCleaned = 0;
    uint64_t disgustedGiveUps = 0;

    Engine::Core::Event<> poopCountChanged;
    Engine::Core::Event<Engine::Core::Vec3> poopCleaned;
    Engine::Core::Event<> vodizadezarStateChanged;
    Engine::Core::Event<> vodizadezarStationUnlocked;
    Engine::Core::Event<const std::shared_ptr<DogPoop>&> newPoop;
    Engine::Core::Event<const std::shared_ptr<PoopMess>&> messCreated;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Poop
