#pragma once
#include <cstdint>

namespace Game::Abstraction {

// Whether a bank transaction adds to a balance or takes from it.
enum class BankTransactionType : int32_t { Credit = 0, Charge = 1 };

}  // namespace Game::Abstraction
