#pragma once
#include <cstdint>

namespace Game::Abstraction::Station {

// One queue for the whole station, or one queue per seat.
enum class QueueType : int32_t { Single = 0, PerSeat = 1 };

}  // namespace Game::Abstraction::Station
