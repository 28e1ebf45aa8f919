#pragma once
// The generic state machine (used only by the state-machine bases).
#include <string_view>

#include "Framework/Abstraction/IIdentifier.h"

namespace Framework::Abstraction::StateMachine {

class IStateInfo {
public:
    static constexpr std::string_view TypeName = "IStateInfo";
    virtual ~IStateInfo() = default;
    virtual const IIdentifier& Identifier() const = 0;
    // Seconds of game time before the state may be left.
    virtual float TransitionDelay() const = 0;
};

}  // namespace Framework::Abstraction::StateMachine
