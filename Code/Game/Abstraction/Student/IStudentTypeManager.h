#pragma once
// The student types, one per rank band.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"

namespace Game::Abstraction::Student {

class IStudentType;

class IStudentTypeManager {
public:
    static constexpr std::string_view TypeName = "IStudentTypeManager";
    virtual ~IStudentTypeManager() = default;
    virtual Engine::Core::Event<>& Unlocked() = 0;
    // The unlocked type.
    virtual Engine::Core::Event<IStudentType*>& TypeUnlocked() = 0;
    virtual Engine::Core::Event<>& RewardAvailable() = 0;
    // The type and the claimed level.
    virtual Engine::Core::Event<IStudentType*, int32_t>& RewardClaimed() = 0;
    virtual IStudentType* GetStudentType(int32_t studentRank) = 0;
    virtual const std::vector<IStudentType*>& AllTypes() const = 0;
    virtual bool IsRewardAvailable() const = 0;
    virtual bool IsUnlocked() const = 0;
};

}  // namespace Game::Abstraction::Student
