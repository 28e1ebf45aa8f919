#pragma once
#include <cstdint>

namespace Game::Abstraction::Station {

// The state of a station seat.
enum class SeatState : int32_t { Free = 0, Occupied = 1, Cooldown = 2 };

}  // namespace Game::Abstraction::Station
