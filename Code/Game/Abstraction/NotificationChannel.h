#pragma once
#include <cstdint>

namespace Game::Abstraction {

// A local notification channel.
enum class NotificationChannel : int32_t { Rewards = 0, SchoolManagement = 1, Offers = 2 };

}  // namespace Game::Abstraction
