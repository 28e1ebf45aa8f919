#pragma once
// The pre-registration reward: an event that opens its screen when it is due, and the
// delivery of the reward.
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class IPreRegistration {
public:
    static constexpr std::string_view TypeName = "IPreRegistration";
    virtual ~IPreRegistration() = default;
    virtual Engine::Core::Event<>& OpenUI() = 0;
    virtual void DistributeReward() = 0;
};

}  // namespace Game::Abstraction
