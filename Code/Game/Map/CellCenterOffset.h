#pragma once
// A correction of one cell's centre, set in the scene (a seat drawn off the diamond's middle).
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"

namespace Game::Map {

struct CellCenterOffset {
    Engine::Core::Vec3Int cellId{};
    Engine::Core::Vec3 offset{};

    template <class V>
    void Fields(V& v) {
        v.Required("cellId", cellId);
        v("offset", offset);
    }
};

}  // namespace Game::Map
