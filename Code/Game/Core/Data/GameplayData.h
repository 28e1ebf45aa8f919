/*
 * Keeps the tuning numbers in private fields that Fields offers to a visitor by key and the
 * IGameplayData getters hand out unchanged. There are no setters, and values are neither checked
 * nor clamped here. A value that the visitor leaves alone keeps its initializer.
 */
#pragma once
// The gameplay tuning asset.
#include <cstdint>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/IGameplayData.h"

namespace Game::Core::Data {

class GameplayData final : public Engine::Assets::DataAsset, public Abstraction::IGameplayData {
public:
    template <class V>
    void Fields(V& v) {
        v("maxStudentAmount", maxStudentAmount);
        v("studentSpawnInterval", studentSpawnInterval);
        v("studentBaseMovementSpeed", studentBaseMovementSpeed);
        v("queuePatienceTime", queuePatienceTime);
        v("baseLazyChance", baseLazyChance);
        v("baseHypeChance", baseHypeChance);
        v("baseDogPoopChance", baseDogPoopChance);
        v("poopCooldown", poopCooldown);
        v("teacherMaxLevel", teacherMaxLevel);
        // This key feeds DefaultCellZPosition(); the two names differ, so a search for one misses
        // the other.
        v("studentVisualDefaultZ", studentVisualDefaultZ);
    }

    int32_t MaxStudentAmount() const override { return maxStudentAmount; }
    float StudentSpawnInterval() const override { return studentSpawnInterval; }
    float StudentBaseMovementSpeed() const override { return studentBaseMovementSpeed; }
    int32_t TeacherMaxLevel() const override { return teacherMaxLevel; }
    int32_t QueuePatienceTime() const override { return queuePatienceTime; }
    // The lazy and hype chances are whole numbers, unlike the float BaseDogPoopChance: a fraction
    // such as 0.5 would become 0 when stored in them.
    int32_t BaseLazyChance() const override { return baseLazyChance; }
    int32_t BaseHypeChance() const override { return baseHypeChance; }
    float BaseDogPoopChance() const override { return baseDogPoopChance; }
    int32_t PoopCooldown() const override { return poopCooldown; }
    float DefaultCellZPosition() const override { return studentVisualDefaultZ; }

private:
    int32_t maxStudentAmount = 0;
    float studentSpawnInterval = 0;
    // The speed starts at 1 and teacherMaxLevel at 10, while the other fields start at 0.
    float studentBaseMovementSpeed = 1;
    int32_t queuePatienceTime = 0;
    int32_t baseLazyChance = 0;
    int32_t baseHypeChance = 0;
    float baseDogPoopChance = 0;
    int32_t poopCooldown = 0;
    int32_t teacherMaxLevel = 10;
    float studentVisualDefaultZ = 0;
};

}  // namespace Game::Core::Data
