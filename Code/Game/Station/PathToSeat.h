#pragma once
// The cells from a queue's front to one seat.
#include <vector>

#include "Engine/Core/Math.h"

namespace Game::Station {

struct PathToSeat {
    std::vector<Engine::Core::Vec3Int> path;

    template <class V>
    void Fields(V& v) {
        v("path", path);
    }
};

}  // namespace Game::Station
