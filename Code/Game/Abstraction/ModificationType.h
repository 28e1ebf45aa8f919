#pragma once
#include <cstdint>

namespace Game::Abstraction {

// How a stat modification applies: added to the result, or summed into the multiplier of the
// base (several multiplies add up: 0.1 and 0.2 scale by 1.3).
enum class ModificationType : int32_t { Add = 0, Multiply = 1 };

}  // namespace Game::Abstraction
