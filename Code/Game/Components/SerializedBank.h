#pragma once
// The saved form of the bank: balances by resource hash, and (in the region's record only)
// the starting amounts already handed out. Map keys are the signed 32-bit hashes as decimal
// text, in the order the bank writes them.
#include <cstdint>

#include "Engine/Storage/OrderedMap.h"

namespace Game::Components {

struct SerializedBank {
    Engine::Storage::OrderedMap<int32_t, uint64_t> resources;
    Engine::Storage::OrderedMap<int32_t, uint64_t> distributedStartingResources;

    template <class V>
    void Save(V& v) {
        v("resources", resources)("distributedStartingResources", distributedStartingResources);
    }
};

}  // namespace Game::Components
