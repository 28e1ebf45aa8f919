#pragma once
// The generic state machine (used only by the state-machine bases).
#include <string_view>

namespace Framework::Abstraction::StateMachine {

template <class T>
class IStateLogic {
public:
    virtual ~IStateLogic() = default;
    virtual bool ShouldEnterState(T& parent) = 0;
    virtual bool ShouldExitState(T& parent) = 0;
    virtual void OnEnter(T& parent) = 0;
    virtual void OnExit(T& parent) = 0;
    virtual void StateUpdate(T& parent) = 0;
    // The hooks of each fixed (physics) step and of the end of each frame.
    virtual void StateFixedUpdate(T& parent) = 0;
    virtual void StateLateUpdate(T& parent) = 0;
};

}  // namespace Framework::Abstraction::StateMachine
