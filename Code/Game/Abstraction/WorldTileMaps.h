#pragma once
#include <cstdint>

namespace Game::Abstraction {

// The world's tile map layers; the value is the layer's index in the tile map list.
enum class WorldTileMaps : int32_t {
    Path = 0,
    Planning = 1,
    Floor = 2,
    Walls = 3,
    Props1 = 4,
    Floor2 = 5,
    Walls2 = 6,
    Props2 = 7,
    PoopMap = 8,
};

}  // namespace Game::Abstraction
