#pragma once
#include "Game/Abstraction/RegionState.h"

namespace Game::Components {

// The region manager's record: the region's progress as its integer value.
struct RegionManagerSaveState {
    Abstraction::RegionState state = Abstraction::RegionState::Fresh;
    template <class V>
    void Save(V& v) {
        v("state", state);
    }
};

}  // namespace Game::Components
