#pragma once
#include <cstdint>

namespace Game::Abstraction {

// The kind of a dog's mess.
enum class PoopType : int32_t { Poop = 0, Pee = 1 };

}  // namespace Game::Abstraction
