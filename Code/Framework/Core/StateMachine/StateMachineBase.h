/*
 * Runs a parent object through the states a brain supplies. Initialize stores the parent and
 * enters the entry state; from then on the frame hooks forward to the selected state's logic.
 * Transitions all pass through ChangeState, which keeps the selected state, its minimum exit time
 * and the change event in step.
 */
#pragma once
// A generic state machine component: each frame, once the selected state's minimum time has
// passed, its logic may ask to leave; leaving picks the first exit state that accepts, else the
// brain's entry state. The fixed-step and end-of-frame hooks of the state logic run too.
#include "Engine/Core/Application.h"
#include "Framework/Abstraction/StateMachine/IStateMachine.h"
#include "Framework/Abstraction/StateMachine/IStateMachineBrain.h"
#include "Framework/Core/BaseComponent.h"

namespace Framework::Core::StateMachine {

template <class T>
class StateMachineBase : public BaseComponent<>, public Abstraction::StateMachine::IStateMachine<T> {
public:
    using State = Abstraction::StateMachine::IState<T>;
    using Brain = Abstraction::StateMachine::IStateMachineBrain<T, State>;

    Engine::Core::Event<State*, State*>& StateChanged() override { return stateChanged; }

    void Initialize(T* newParent) override {
        Brain* brain = GetBrain();
        if (!brain) return;
        brain->Initialize();
        // Must be set before ChangeState, which calls OnEnter only when there is a parent.
        parent = newParent;
        ChangeState(brain->EntryState());
    }

    void ChangeState(State* newState) override {
        if (!newState) return;
        // States are compared by identifier hash, so asking for the current state again neither
        // re-enters it nor restarts its delay.
        if (selectedState && selectedState->Identifier().Hash() == newState->Identifier().Hash()) return;
        State* old = selectedState;
        if (old && old->Logic() && parent) old->Logic()->OnExit(*parent);
        if (newState->Logic() && parent) newState->Logic()->OnEnter(*parent);
        selectedState = newState;
        // A state entered at 12.0 with a delay of 1.5 gives 13.5, and OnFrame acts only once the
        // time is past that.
        stateMinExitTime = static_cast<float>(Engine::Core::Application::Current().GetTime().time) +
                           newState->TransitionDelay();
        stateChanged.Raise(old, newState);
    }

    // Offers the move to each of EnterStates in order and takes the first that accepts. It does
    // not look at stateMinExitTime, so it can cut the delay short.
    bool TryExit() override {
        if (!selectedState || !parent) return false;
        for (State* s : selectedState->EnterStates())
            if (s && s->Logic() && s->Logic()->ShouldEnterState(*parent)) {
                ChangeState(s);
                return true;
            }
        return false;
    }

    const Abstraction::IIdentifier* SelectedState() const override {
        return selectedState ? &selectedState->Identifier() : nullptr;
    }

protected:
    virtual Brain* GetBrain() = 0;

    void OnFrame() override {
        if (!selectedState || !parent || !selectedState->Logic()) return;
        // The delay holds back StateUpdate as well as the exit test; the fixed-step and
        // after-frame hooks run regardless.
        if (Engine::Core::Application::Current().GetTime().time <= stateMinExitTime) return;
        if (selectedState->Logic()->ShouldExitState(*parent))
            ExitState();
        else
            selectedState->Logic()->StateUpdate(*parent);
    }
    void OnFixedStep() override {
        if (selectedState && parent && selectedState->Logic()) selectedState->Logic()->StateFixedUpdate(*parent);
    }
    void OnAfterFrame() override {
        if (selectedState && parent && selectedState->Logic()) selectedState->Logic()->StateLateUpdate(*parent);
    }

    void ExitState() {
        for (State* s : selectedState->ExitStates())
            if (s && s->Logic() && s->Logic()->ShouldEnterState(*parent)) {
                ChangeState(s);
                return;
            }
        // If the entry state is already selected, ChangeState ignores this and the machine stays
        // where it is.
        if (Brain* brain = GetBrain()) ChangeState(brain->EntryState());
    }

    T* parent = nullptr;
    State* selectedState = nullptr;
    float stateMinExitTime = 0;
    Engine::Core::Event<State*, State*> stateChanged;
};

}  // namespace Framework::Core::StateMachine
