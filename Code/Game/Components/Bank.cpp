/*
 * Checks and carries out credits and charges on a map of balances and reports the outcome through
 * events. Both forms of TryPerformTransaction validate first, without changing a balance, and go
 * on to PerformTransaction only when the check passes; otherwise they raise a failure event and
 * return false. A single charge is checked against the stored balance, a batch by FailingInBatch
 * against running copies.
 */
#include "Game/Components/Bank.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Core/Convert.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Engine::Core::SaturatingAdd;

namespace {

int32_t KeyOf(const BankTransaction& t) {
    if (!t.Resource()) throw std::invalid_argument("transaction.resource: a bank transaction needs a resource");
    return t.Resource()->Identifier().Hash();
}

// Being noreturn, it lets the functions that switch over the type end in this call without
// returning a value.
[[noreturn]] void BadType(BankTransactionType type) {
    throw std::out_of_range("transaction.type: " + std::to_string(static_cast<int32_t>(type)) +
                            " is neither a credit nor a charge");
}

}  // namespace

bool Bank::ValidateTransaction(const BankTransaction& t) {
    switch (t.Type()) {
        case BankTransactionType::Credit:
            // Called for its check alone: a credit without a resource throws here.
            KeyOf(t);
            return true;
        case BankTransactionType::Charge:
            // Without a resource the balance reads as 0, so a charge above 0 is refused here
            // rather than thrown on.
            return GetResource(t.Resource()) >= t.Value();
    }
    BadType(t.Type());
}

// With 100 in the bank, charges of 60, 60 and 30 leave 40, fail, and leave 10, so only the second
// is returned. A credit helps the charges after it, not those before it. An empty batch has no
// failures and so passes.
std::vector<BankTransaction> Bank::FailingInBatch(std::span<const BankTransaction> batch, bool stopAtFirst) const {
    std::vector<BankTransaction> failing;
    // The balances as the batch would leave them, step by step; only its resources are copied.
    std::unordered_map<int32_t, uint64_t> running;
    for (const auto& t : batch) {
        const int32_t key = KeyOf(t);
        auto [it, fresh] = running.try_emplace(key, 0);
        // The stored balance is read once per resource; later steps have to go on from the running
        // value.
        if (fresh) {
            const auto found = bank.find(key);
            it->second = found == bank.end() ? 0 : found->second;
        }
        switch (t.Type()) {
            case BankTransactionType::Credit:
                it->second = SaturatingAdd(it->second, t.Value());
                break;
            case BankTransactionType::Charge:
                if (it->second >= t.Value()) {
                    it->second -= t.Value();
                } else {
                    failing.push_back(t);
                    if (stopAtFirst) return failing;
                }
                break;
            default:
                BadType(t.Type());
        }
    }
    return failing;
}

bool Bank::ValidateTransaction(std::span<const BankTransaction> transactions) {
    return FailingInBatch(transactions, true).empty();
}

bool Bank::TryPerformTransaction(const BankTransaction& t) {
    if (!ValidateTransaction(t)) {
        transactionFailed.Raise(t);
        return false;
    }
    PerformTransaction(t);
    return true;
}

bool Bank::TryPerformTransaction(std::span<const BankTransaction> transactions) {
    const auto failing = FailingInBatch(transactions, false);
    if (!failing.empty()) {
        // The span views a local vector, so a listener that needs the charges later has to copy
        // them.
        transactionsFailed.Raise(std::span<const BankTransaction>(failing));
        return false;
    }
    // Each step that changes a balance raises its own event, so listeners run between the steps of
    // a batch.
    for (const auto& t : transactions) PerformTransaction(t);
    return true;
}

void Bank::PerformTransaction(const BankTransaction& t) {
    const int32_t key = KeyOf(t);
    switch (t.Type()) {
        case BankTransactionType::Credit: {
            // try_emplace writes the amount only for a new key; an existing balance is left for
            // the next line to raise.
            auto [it, fresh] = bank.try_emplace(key, t.Value());
            if (!fresh) it->second = SaturatingAdd(it->second, t.Value());
            // The balance is already updated, so a listener that asks the bank reads the new
            // amount.
            transactionPerformed.Raise(t, it->second);
            return;
        }
        case BankTransactionType::Charge: {
            // Only a charge of 0 gets here without an entry: nothing to take, nothing to tell.
            const auto it = bank.find(key);
            if (it == bank.end()) return;
            if (it->second < t.Value()) {
                // Only a listener of an earlier transaction of the same batch can have spent
                // what the batch was checked against; the balance must not wrap below 0.
                transactionFailed.Raise(t);
                return;
            }
            it->second -= t.Value();
            transactionPerformed.Raise(t, it->second);
            return;
        }
    }
    BadType(t.Type());
}

uint64_t Bank::GetResource(Abstraction::IResource* resource) {
    if (!resource) return 0;
    const auto it = bank.find(resource->Identifier().Hash());
    return it == bank.end() ? 0 : it->second;
}

void Bank::LoadData(const BankBalances& data) {
    // Resources absent from the data read as 0 afterwards, and no TransactionPerformed is raised
    // for the change.
    bank = data;
    dataLoaded.Raise();
}

}  // namespace Game::Components
