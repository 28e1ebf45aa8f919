#pragma once
// The bonding yard's picture: while a student walks the yard's trail its own dog is hidden and
// a yard dog (a prop dog from the template) roams the yard's area in its place; when the student
// sits the yard dog walks to the exit cell beside the first one, and at the finish (or when the
// yard sends the student away without a seat) the student's own dog is back and the yard dog
// goes to its pool.
//
// The yard dogs share the area's free cells: a dog takes its next cell before it gives its old
// one back, so the area needs more cells than there are dogs; asked with none free, a dog is
// given its own cell and stands (it asks again next frame). A dog's cell is given back when it
// is sent to the exit or pooled, and only when it is an area cell not free already, so the free
// and held cells always make up the area.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"
#include "Game/Abstraction/MapCell.h"
#include "Game/Station/BondingYard.h"
#include "Game/Station/Visuals/PropDogVisual.h"
#include "Game/Station/Visuals/WanderingStationVisualBase.h"

namespace Game::Station::Visuals {

class BondingYardVisual : public WanderingStationVisualBase<BondingYard> {
public:
    static constexpr float DogMoveInterval = 3.0f;
    static constexpr float YardDogZ = 3.0f;

    template <class V>
    void Fields(V& v) {
        WanderingStationVisualBase::Fields(v);
        v("propDogTemplate", propDogTemplate)("dogFirstPosition", dogFirstPosition)("dogAreaStart", dogAreaStart)(
            "dogAreaDimensions", dogAreaDimensions)("dogAreaCellsToExclude", dogAreaCellsToExclude);
    }

    const std::vector<Abstraction::MapCell>& FreeCells() const { return dogsAreaCells; }
    const std::vector<Abstraction::MapCell>& AreaCells() const { return areaCells; }
    // The yard dog of a student (by id), null without one.
    PropDogVisual* YardDog(int32_t studentId) const;
    const std::map<int32_t, PropDogVisual*>& ActiveDogs() const { return activeDogs; }
    // The area cell a yard dog holds: the one it walks to, or stands on; none off the area.
    std::optional<Abstraction::MapCell> HeldCell(const PropDogVisual& dog) const;
    const Engine::Core::Vec3Int& DogFirstPosition() const { return dogFirstPosition; }
    const Engine::Core::Vec2Int& DogAreaDimensions() const { return dogAreaDimensions; }
    const Engine::Core::Vec3Int& DogAreaStart() const { return dogAreaStart; }
    const std::vector<Engine::Core::Vec3Int>& DogAreaCellsToExclude() const { return dogAreaCellsToExclude; }
    PropDogVisual* PropDogTemplate() const { return propDogTemplate; }

protected:
    void Initialize() override;
    void OnDestroyed() override;
    void StudentStartedWandering(Abstraction::Student::IStudent* student, float processingTime, float endTime) override;

private:
    PropDogVisual* DogOf(Abstraction::Student::IStudent* student);
    Abstraction::MapCell TakeFreeCell(const Abstraction::MapCell& own);
    void ReturnCell(const Abstraction::MapCell& cell);
    bool IsAreaCell(const Abstraction::MapCell& cell) const;
    void LetGo(int32_t studentId);
    void SeatStudentStarted(Abstraction::Student::IStudent* student);
    void SeatStudentFinished(Abstraction::Student::IStudent* student);
    void StudentEnteredSeatQueue(Abstraction::Student::IStudent* student);
    // Waits for the student's dog picture, then hides it; with roam, its yard dog then roams from
    // a free cell. Ends without effect once the student is released.
    Engine::Core::Routine HideOwnDog(Abstraction::Student::IStudent* student, bool roam);

    PropDogVisual* propDogTemplate = nullptr;
    Engine::Core::Vec3Int dogFirstPosition{};
    Engine::Core::Vec3Int dogAreaStart{};
    Engine::Core::Vec2Int dogAreaDimensions{};
    std::vector<Engine::Core::Vec3Int> dogAreaCellsToExclude;
    std::vector<Abstraction::MapCell> dogsAreaCells;
    std::vector<Abstraction::MapCell> areaCells;
    std::map<int32_t, PropDogVisual*> activeDogs;
    std::unique_ptr<Engine::Core::ObjectPool<PropDogVisual*>> dogVisualPool;
    Abstraction::MapCell dogStartCell{};
    Abstraction::MapCell dogExitCell{};
    Engine::Core::Random cellDraws;
    bool tearingDown = false;
    Engine::Core::Connections yardSubscriptions;
};

}  // namespace Game::Station::Visuals
