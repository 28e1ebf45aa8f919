/*
 * Declares a machine that moves an owner of type T between IState<T> objects and announces changes
 * through an event carrying two state pointers.
 */
#pragma once
// The generic state machine (used only by the state-machine bases).
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/StateMachine/IState.h"

namespace Framework::Abstraction::StateMachine {

template <class T>
class IStateMachine {
public:
    static constexpr std::string_view TypeName = "IStateMachine";
    virtual ~IStateMachine() = default;
    virtual Engine::Core::Event<IState<T>*, IState<T>*>& StateChanged() = 0;
    virtual void Initialize(T* parent) = 0;
    virtual void ChangeState(IState<T>* newState) = 0;
    virtual bool TryExit() = 0;
    // Returned as a pointer, so it can express no selection, unlike the reference from
    // IStateInfo::Identifier.
    virtual const IIdentifier* SelectedState() const = 0;
};

}  // namespace Framework::Abstraction::StateMachine
