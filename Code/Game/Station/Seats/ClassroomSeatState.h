#pragma once
#include <cstdint>

namespace Game::Station::Seats {

// The condition of a classroom seat's student: lazy lessons take twice as long and fail unless
// the student is slapped awake; hyped ones take half as long and always pass.
enum class ClassroomSeatState : int32_t { Default = 0, Lazy = 1, Hype = 2 };

}  // namespace Game::Station::Seats
