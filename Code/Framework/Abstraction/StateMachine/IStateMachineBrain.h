#pragma once
// The generic state machine (used only by the state-machine bases).
#include <string_view>
#include <vector>

namespace Framework::Abstraction::StateMachine {

template <class T, class TState>
class IStateMachineBrain {
public:
    static constexpr std::string_view TypeName = "IStateMachineBrain";
    virtual ~IStateMachineBrain() = default;
    virtual void Initialize() = 0;
    virtual TState* EntryState() const = 0;
    virtual const std::vector<TState*>& AllStates() const = 0;
    virtual bool ValidateStates() = 0;
};

}  // namespace Framework::Abstraction::StateMachine
