/*
 * Tracks one student type as its graduates, experience and level change, and hands out level
 * rewards on request. A caller can check with CanClaimReward and then claim with TryClaimReward,
 * after which RewardClaimed names the type and level.
 */
#pragma once
// One student type: graduates, experience, level, the rewards of its levels and their claim.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Game/Abstraction/Student/StudentRankReward.h"

namespace Game::Abstraction::Student {

class IStudentType {
public:
    static constexpr std::string_view TypeName = "IStudentType";
    virtual ~IStudentType() = default;
    virtual Engine::Core::Event<>& RewardAvailable() = 0;
    // This type and the claimed level.
    virtual Engine::Core::Event<IStudentType*, int32_t>& RewardClaimed() = 0;
    // This type.
    virtual Engine::Core::Event<IStudentType*>& Unlocked() = 0;
    virtual Engine::Core::Event<uint32_t>& LevelChanged() = 0;
    // The graduates left.
    virtual Engine::Core::Event<uint32_t>& GraduatesBalanceChanged() = 0;
    virtual StudentRankReward GetRewardData(int32_t index) = 0;
    // Takes a level, while CanClaimReward and GetRewardData take an index. Both are int32_t, so
    // the compiler will not catch one passed for the other.
    virtual bool TryClaimReward(int32_t level) = 0;
    virtual bool CanClaimReward(int32_t index) = 0;
    virtual bool TrySpendGraduates(uint32_t count) = 0;
    virtual uint32_t Graduates() const = 0;
    virtual float Xp() const = 0;
    virtual uint32_t Level() const = 0;
    virtual int32_t Rank() const = 0;
    virtual bool IsUnlocked() const = 0;
    // A vector of bool packs its flags into bits, so no pointer to a single flag can be taken;
    // read it by value.
    virtual const std::vector<bool>& RewardsClaimed() const = 0;
    virtual const std::string& Name() const = 0;
    virtual Engine::Render::Sprite* Icon() const = 0;
    virtual bool IsRewardAvailable() const = 0;
    virtual bool HaveRewards() const = 0;
};

}  // namespace Game::Abstraction::Student
