#pragma once
// Turns a resource and a reward factor into a concrete resource and amount (gold rewards are
// minutes of income; placeholder fragments become a random real fragment).
#include <string_view>

#include "Game/Abstraction/IGenericDatabase.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/RewardValueResult.h"

namespace Game::Abstraction {

class IRewardValue {
public:
    static constexpr std::string_view TypeName = "IRewardValue";
    virtual ~IRewardValue() = default;
    virtual RewardValueResult GetRewardValue(IResource* resource, float value) = 0;
    virtual IGenericDatabase<IResource*>* ResourceDatabase() const = 0;
};

}  // namespace Game::Abstraction
