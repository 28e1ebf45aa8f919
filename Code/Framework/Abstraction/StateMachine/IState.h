#pragma once
// The generic state machine (used only by the state-machine bases).
#include <string_view>
#include <vector>

#include "Framework/Abstraction/StateMachine/IStateInfo.h"
#include "Framework/Abstraction/StateMachine/IStateLogic.h"

namespace Framework::Abstraction::StateMachine {

template <class T>
class IState : public virtual IStateInfo {
public:
    static constexpr std::string_view TypeName = "IState";
    virtual IStateLogic<T>* Logic() const = 0;
    // The states this one may change to when it is left, in order of preference.
    virtual const std::vector<IState<T>*>& ExitStates() const = 0;
    // The states TryExit may change to.
    virtual const std::vector<IState<T>*>& EnterStates() const = 0;
};

}  // namespace Framework::Abstraction::StateMachine
