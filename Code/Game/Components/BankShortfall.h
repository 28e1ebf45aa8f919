#pragma once
// What a refused batch lacks, per resource: the least that added to each balance would let the
// whole batch pass, measured against the running balance the bank checks batches with (so two
// charges of one resource count together, a credit earlier in the batch counts for later
// charges, and nothing is ever below 0). For the offers that make up a shortfall.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"

namespace Game::Components {

class BankShortfall {
public:
    BankShortfall() = delete;
    // The resources that lack something, in the order they first appear in the batch.
    static std::vector<std::pair<Abstraction::IResource*, uint64_t>> Of(
        Abstraction::IBank& bank, std::span<const Abstraction::BankTransaction> batch);
};

}  // namespace Game::Components
