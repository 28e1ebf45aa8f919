#pragma once
// One dog mess on a map cell. The manager hands mess out as shared pointers: a mess it has
// removed stays valid, inactive, while its prints, its picture, the robot's queue or a
// student's stepped-in mess still hold it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/CellFloor.h"
#include "Game/Abstraction/IDogPoop.h"

namespace Game::Poop {

// The students a mess has disgusted, by id: one bit per id, so that a crowd walking past adds no
// allocation once the ids seen so far fit (ids are the pooled students' and stay small).
class StudentSet {
public:
    bool Contains(int32_t id) const {
        if (id < 0) return std::find(others.begin(), others.end(), id) != others.end();
        const auto word = static_cast<size_t>(id) / 64;
        return word < bits.size() && (bits[word] >> (static_cast<size_t>(id) % 64) & 1u) != 0;
    }
    void Insert(int32_t id) {
        if (id < 0) {
            if (!Contains(id)) others.push_back(id);
            return;
        }
        const auto word = static_cast<size_t>(id) / 64;
        if (word >= bits.size()) bits.resize(word + 1, 0);
        bits[word] |= uint64_t{1} << (static_cast<size_t>(id) % 64);
    }
    // Every id, ascending.
    std::vector<int32_t> Ids() const {
        std::vector<int32_t> out(others);
        std::sort(out.begin(), out.end());
        for (size_t w = 0; w < bits.size(); ++w)
            for (size_t b = 0; b < 64; ++b)
                if (bits[w] >> b & 1u) out.push_back(static_cast<int32_t>(w * 64 + b));
        return out;
    }

private:
    std::vector<uint64_t> bits;
    std::vector<int32_t> others;
};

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
    StudentSet& AffectedStudents() { return affectedStudents; }
    const StudentSet& AffectedStudents() const { return affectedStudents; }

    // Set by the manager when it takes the mess off the map: it waits for the end-of-frame
    // removal and is no longer saved.
    bool Removed() const { return removed; }
    void MarkRemoved() { removed = true; }

private:
    bool isActive;
    std::array<Engine::Core::Vec3Int, 8> surroundingTiles{};
    float creationTime;
    StudentSet affectedStudents;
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
