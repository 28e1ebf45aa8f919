/*
 * Governs how often students arrive, through lasting time upgrades and promotions that start and
 * end. Callers request either one with a Try method and read the resulting rate from
 * StudentsPerMinute or StudentSpawnInterval. The events tell listeners when to read again.
 */
#pragma once
// The arrival rate of students: time upgrades, arrival promotions paid in resources or by ad,
// students per minute.
#include <cstdint>
#include <string_view>
#include <utility>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Abstraction::Student {

class IStudentSpawnPromotionData;

class IStudentSpawnInterval {
public:
    static constexpr std::string_view TypeName = "IStudentSpawnInterval";
    virtual ~IStudentSpawnInterval() = default;
    virtual Engine::Core::Event<>& SpawnIntervalChanged() = 0;
    // The active promotion.
    virtual Engine::Core::Event<IStudentSpawnPromotionData*>& PromotionStarted() = 0;
    virtual Engine::Core::Event<>& PromotionEnded() = 0;
    virtual Engine::Core::Event<>& PromotionUpdate() = 0;
    virtual Engine::Core::Event<>& LevelUp() = 0;
    virtual bool TryUpgradeTime() = 0;
    // Unlike TryUpgradeTime it returns nothing, so a caller learns the outcome from
    // PromotionStarted or by asking IsPromotionActive.
    virtual void TryActivatePromotion(int32_t index) = 0;
    virtual std::pair<uint32_t, float> GetUpgradeData(int32_t level) = 0;
    virtual IStudentSpawnPromotionData* GetStudentSpawnPromotionData(int32_t index) = 0;
    // The reverse of GetStudentSpawnPromotionData: it turns a promotion back into the index that
    // TryActivatePromotion takes.
    virtual int32_t GetStudentSpawnPromotionIndex(IStudentSpawnPromotionData* promotion) = 0;
    // Answers in two parts: the return value says whether one is running, and the reference
    // parameter receives which one.
    virtual bool IsPromotionActive(IStudentSpawnPromotionData*& activePromotion) = 0;
    virtual float StudentsPerMinute() const = 0;
    virtual float StudentSpawnInterval() const = 0;
    virtual int32_t CurrentLevel() const = 0;
    virtual int32_t MaxLevel() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual float EvaluationModifier() const = 0;
    virtual IResource* UpgradeResource() const = 0;
    virtual Ads::IRewardAd* RewardAd() const = 0;
    virtual int32_t PromotionElapsedSeconds() const = 0;
    virtual uint32_t MaxFreeAdPromotion() const = 0;
    virtual bool CanUseFreeAdPromotion() const = 0;
};

}  // namespace Game::Abstraction::Student
