/*
 * Replays a batch on copied balances and adds up, per resource, what its charges lack; the bank
 * itself is only read. The entries sit in a vector searched by identifier hash, which keeps the
 * order of first appearance.
 */
#include "Game/Components/BankShortfall.h"

#include <algorithm>
#include <limits>

namespace Game::Components {

using Abstraction::BankTransactionType;

// With a balance of 100, charges of 60 and 60, a credit of 30 and a charge of 50 lack 20 twice.
// The result is 40: starting from 140, the batch would just pass.
std::vector<std::pair<Abstraction::IResource*, uint64_t>> BankShortfall::Of(
    Abstraction::IBank& bank, std::span<const Abstraction::BankTransaction> batch) {
    struct Running {
        Abstraction::IResource* resource;
        uint64_t balance;  // what is left for the next charge
        uint64_t missing;  // added up over the charges it could not cover
    };
    std::vector<Running> resources;
    for (const auto& t : batch) {
        if (!t.Resource()) continue;
        auto it = std::find_if(resources.begin(), resources.end(), [&](const Running& r) {
            return r.resource->Identifier().Hash() == t.Resource()->Identifier().Hash();
        });
        if (it == resources.end()) {
            resources.push_back({t.Resource(), bank.GetResource(t.Resource()), 0});
            // push_back may move the entries, so the iterator is taken anew.
            it = std::prev(resources.end());
        }
        if (t.Type() == BankTransactionType::Credit) {
            // Capped at the largest value, as the bank's own credit is, so the sum cannot wrap.
            const uint64_t room = std::numeric_limits<uint64_t>::max() - it->balance;
            it->balance += std::min(room, t.Value());
        } else if (it->balance >= t.Value()) {
            it->balance -= t.Value();
        } else {
            // Made up, this charge would take the balance to 0.
            it->missing += t.Value() - it->balance;
            it->balance = 0;
        }
    }
    std::vector<std::pair<Abstraction::IResource*, uint64_t>> shortfall;
    for (const auto& r : resources)
        if (r.missing > 0) shortfall.emplace_back(r.resource, r.missing);
    return shortfall;
}

}  // namespace Game::Components
