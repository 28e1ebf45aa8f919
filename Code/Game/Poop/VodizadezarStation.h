#pragma once
// The cleaning station and its robot. Hidden until the fifth cleaning by tap unlocks it, the
// robot then sleeps on its chair; while the robot service is on, each new mess is queued and
// the robot fetches its cart from the cabinet, leaves by the entrance, walks to each mess in
// turn (trips into some areas follow a fixed helper path from the entrance, walked back in
// reverse), mops it for 3 s and removes it, then returns the cart and sits down again.
#include <deque>
#include <memory>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/IVodizadezarStation.h"
#include "Game/Poop/DogPoop.h"
#include "Game/Poop/PoopManager.h"
#include "Game/Poop/Vodizadezar.h"
#include "Game/Poop/VodizadezarVisuals.h"

namespace Game::Poop {

class VodizadezarStation final : public Framework::Core::BaseComponent<Abstraction::IVodizadezarStation>,
                                 public Abstraction::IVodizadezarStation,
                                 public Abstraction::ISaveGameEntity {
public:
    static constexpr float CleanDuration = 3;
    // How long the robot stands at the cabinet taking or returning its cart.
    static constexpr float CabinetDuration = 2;

    template <class V>
    void Fields(V& v) {
        v("vodizadezarVisuals", vodizadezarVisuals)("vodizadezarMovementSpeed", vodizadezarMovementSpeed)(
            "vodizadezarChairPosition", vodizadezarChairPosition)("cabinetPosition", cabinetPosition)(
            "entrancePosition", entrancePosition)("cleanOffset", cleanOffset)("pathToSecondFloor", pathToSecondFloor)(
            "pathToLobbyHallway", pathToLobbyHallway)("pathToLobby", pathToLobby)(
            "pathToAboveMidExam", pathToAboveMidExam)("pathToHallOfFame", pathToHallOfFame)(
            "chairPicture", chairPicture)("cabinetPicture", cabinetPicture);
    }

    Engine::Core::Transform* VisualTransform() const;
    Engine::Core::Transform* VodizadezarVisualTransform() const override { return VisualTransform(); }

    void SaveState() override {}
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 10; }

    // The helper path of a trip to a mess on that cell and floor; every empty one is the same
    // shared empty list.
    const std::vector<Engine::Core::Vec3Int>& GetHelperPath(Engine::Core::Vec3Int cell,
                                                            Abstraction::CellFloor floor) const;
    // Every helper path by name, for the data checks.
    std::vector<std::pair<const char*, const std::vector<Engine::Core::Vec3Int>*>> HelperPaths() const;

    const Vodizadezar& Robot() const { return vodizadezar; }
    Vodizadezar& Robot() { return vodizadezar; }
    bool RoutineRunning() const { return vodizadezarRoutine.IsRunning(); }
    size_t QueuedPoops() const { return poopQueue.size(); }
    Engine::Core::Vec3Int ChairPosition() const { return vodizadezarChairPosition; }
    Engine::Core::Vec3Int CabinetPosition() const { return cabinetPosition; }
    Engine::Core::Vec3Int EntrancePosition() const { return entrancePosition; }
    Engine::Core::Vec3 CleanOffset() const { return cleanOffset; }
    // Mess cleaned by the robot since the start.
    uint32_t PoopsMopped() const { return poopsMopped; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void EnableVodizadezarVisuals();
    void StartVodizadezarRoutine(bool hard);
    void NewPoop(const std::shared_ptr<DogPoop>& poop);
    Engine::Core::Routine CleaningRoutine();
    void Go(Engine::Core::Vec3Int cell) { vodizadezar.DestinationQueue()->Enqueue(cell); }
    bool ReachedDestination() const;
    bool ReachedDestinationOrPoopCleaned() const;
    // The robot's cell: the grid's cell under it; when that is no map cell (beside a mess, off
    // any cell) the cell of the mess it last stood at.
    const Abstraction::MapCell* CellUnderRobot() const;
    const Abstraction::MapCell* CellOf(Engine::Core::Vec3Int id) const;
    void FaceWest();

    VodizadezarVisuals* vodizadezarVisuals = nullptr;
    float vodizadezarMovementSpeed = 1;
    Engine::Core::Vec3Int vodizadezarChairPosition{};
    Engine::Core::Vec3Int cabinetPosition{};
    Engine::Core::Vec3Int entrancePosition{};
    Engine::Core::Vec3 cleanOffset{};
    std::vector<Engine::Core::Vec3Int> pathToSecondFloor, pathToLobbyHallway, pathToLobby, pathToAboveMidExam,
        pathToHallOfFame;
    std::vector<Engine::Core::Vec3Int> noHelperPath;
    // The furniture's pictures, set on their cells' centres once the map is known.
    Engine::Core::Transform* chairPicture = nullptr;
    Engine::Core::Transform* cabinetPicture = nullptr;

    Vodizadezar vodizadezar;
    PoopManager* poopManager = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
    Abstraction::IPathManager* pathManager = nullptr;
    Engine::Core::RoutineHandle vodizadezarRoutine;
    Abstraction::MapCell chairCell{};
    std::shared_ptr<DogPoop> targetPoop;
    Engine::Core::Vec3Int lastPoopCell{};
    bool hasLastPoopCell = false;
    const std::vector<Engine::Core::Vec3Int>* currentHelperPath = &noHelperPath;
    std::deque<std::shared_ptr<DogPoop>> poopQueue;
    uint32_t poopsMopped = 0;
    Engine::Core::Connections subscriptions;
    Engine::Core::Connection unlockConnection;
};

}  // namespace Game::Poop
