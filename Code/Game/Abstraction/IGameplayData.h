#pragma once
// The gameplay tuning values.
#include <cstdint>
#include <string_view>

namespace Game::Abstraction {

class IGameplayData {
public:
    static constexpr std::string_view TypeName = "IGameplayData";
    virtual ~IGameplayData() = default;
    virtual int32_t MaxStudentAmount() const = 0;
    // Base of the spawn rate, in students per minute despite the name.
    virtual float StudentSpawnInterval() const = 0;
    virtual float StudentBaseMovementSpeed() const = 0;
    virtual int32_t TeacherMaxLevel() const = 0;
    virtual int32_t QueuePatienceTime() const = 0;
    virtual int32_t BaseLazyChance() const = 0;
    virtual int32_t BaseHypeChance() const = 0;
    virtual float BaseDogPoopChance() const = 0;
    virtual int32_t PoopCooldown() const = 0;
    virtual float DefaultCellZPosition() const = 0;
};

}  // namespace Game::Abstraction
