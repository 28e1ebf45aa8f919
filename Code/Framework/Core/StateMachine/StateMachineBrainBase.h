#pragma once
// A data asset that lists the states of a state machine and its entry state.
#include <unordered_set>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Framework/Abstraction/StateMachine/IStateMachineBrain.h"

namespace Framework::Core::StateMachine {

template <class T, class TState>
class StateMachineBrainBase : public Engine::Assets::DataAsset,
                              public Abstraction::StateMachine::IStateMachineBrain<T, TState> {
public:
    void Initialize() override {}
    // False with no states; otherwise whether no two states share an identifier.
    bool ValidateStates() override {
        const auto& states = this->AllStates();
        if (states.empty()) return false;
        std::unordered_set<int32_t> seen;
        noDuplicateStates = true;
        for (TState* s : states)
            if (!s || !seen.insert(s->Identifier().Hash()).second) noDuplicateStates = false;
        return noDuplicateStates;
    }
    bool NoDuplicateStates() const { return noDuplicateStates; }

protected:
    bool noDuplicateStates = false;
};

}  // namespace Framework::Core::StateMachine
