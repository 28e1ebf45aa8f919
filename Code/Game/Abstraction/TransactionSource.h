#pragma once
#include <cstdint>

namespace Game::Abstraction {

// Where a bank transaction comes from.
enum class TransactionSource : int32_t { Shop = 0, Core = 1, MiniGames = 2, Modals = 3, SideFeatures = 4 };

}  // namespace Game::Abstraction
