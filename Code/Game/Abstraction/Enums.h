#pragma once
#include <cstdint>

// Small enumerations grouped under one name.
namespace Game::Abstraction::Enums {

// The direction a station queue runs in.
enum class Orientation : int32_t { Horizontal = 0, Vertical = 1 };

}  // namespace Game::Abstraction::Enums
