#pragma once
#include <cstdint>

namespace Game::Abstraction {

// The floor a map cell lies on.
enum class CellFloor : int32_t { FirstFloor = 0, SecondFloor = 1 };

}  // namespace Game::Abstraction
