#pragma once
#include <cstdint>

namespace Game::Abstraction {

// State of the time-limited events feature.
enum class TimeLimitedEventState : int32_t { None = 0, NotStarted = 1, OnGoing = 2, Finished = 3 };

}  // namespace Game::Abstraction
