#pragma once
#include <cstdint>

namespace Game::Abstraction {

// Progress of the current region.
enum class RegionState : int32_t { Fresh = 0, Started = 1, Finished = 2 };

}  // namespace Game::Abstraction
