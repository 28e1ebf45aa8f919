#pragma once
// One dog mess on a map cell. The manager hands mess out as shared pointers: a mess it has
// removed stays valid, inactive, while its prints, its picture, the robot's queue or a
// student's stepped-in mess still hold it.
#include <array>
#include <cstdint>
#include <unordered_set>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/CellFloor.h"
#include "Game/Abstraction/IDogPoop.h"

namespace Game::Poop {

class DogPoop final : public Abstraction::IDogPoop {
public:
    static constexpr int32_t StartHp = 5;

    DogPoop(Engine::Core::Vec3Int gridPosition, Engine::Core::Vec3 position, Abstraction::CellFloor floor,
            Abstraction::PoopType type, float creationTime, bool isActive, int32_t hp = StartHp);

    // Poop when a uniform draw in [0, 1] is at most 0.5.
    static Abstraction::PoopType GetPoopType(float draw) {
        return draw <= 0.5f ? Abstraction::PoopType::Poop : Abstraction::PoopType::Pee;
    }

    Abstraction::PoopType Type() const override { return type; }
    bool IsActive() const override { return isActive; }
    // Raises ActiveChanged when the value changes.
    void SetIsActive(bool value) override;

    Engine::Core::Event<DogPoop&>& HpReduced() { return hpReduced; }
    Engine::Core::Event<DogPoop&>& ActiveChanged() { return activeChanged; }

    Engine::Core::Vec3 Position() const { return position; }
    Engine::Core::Vec3Int GridPosition() const { return gridPosition; }
    Abstraction::CellFloor CellFloor() const { return floor; }
    int32_t Hp() const { return hp; }
    // One hit point lost; the mess ends when none is left while it is active.
    void ReduceHp();
    bool IsCleaned() const { return isCleaned; }
    void SetIsCleaned(bool value) { isCleaned = value; }
    float CreationTime() const { return creationTime; }
    float Age(float now) const { return now - creationTime; }

    // The eight cells around it, at z 0, in the order (x-1,y+1), (x,y+1), (x+1,y+1), (x-1,y),
    // (x+1,y), (x-1,y-1), (x,y-1), (x+1,y-1).
    const std::array<Engine::Core::Vec3Int, 8>& SurroundingTiles() const { return surroundingTiles; }
    bool IsSurroundingTile(Engine::Core::Vec3Int cell) const;
    std::unordered_set<int32_t>& AffectedStudents() { return affectedStudents; }
    const std::unordered_set<int32_t>& AffectedStudents() const { return affectedStudents; }

    // Set by the manager when it takes the mess off the map: it waits for the end-of-frame
    // removal and is no longer saved.
    bool Removed() const { return removed; }
    void MarkRemoved() { removed = true; }

private:
    bool isActive;
    std::array<Engine::Core::Vec3Int, 8> surroundingTiles{};
    float creationTime;
    std::unordered_set<int32_t> affectedStudents;
    Engine::Core::Event<DogPoop&> hpReduced;
    Engine::Core::Event<DogPoop&> activeChanged;
    Engine::Core::Vec3 position;
    Engine::Core::Vec3Int gridPosition;
    Abstraction::CellFloor floor;
    int32_t hp;
    Abstraction::PoopType type;
    bool isCleaned = false;
    bool removed = false;
};

}  // namespace Game::Poop
