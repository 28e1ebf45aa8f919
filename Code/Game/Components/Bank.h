#pragma once
// The player's balance of every resource, keyed by the hash of the resource's identifier, and
// the only place where resources are earned or spent. One per process (BankProvider hands it
// out). A charge never takes a balance below 0; a credit that would pass the largest 64-bit
// value stops there.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/ILoadData.h"
#include "Game/Abstraction/IBank.h"

namespace Game::Components {

using BankBalances = std::unordered_map<int32_t, uint64_t>;

class Bank final : public Abstraction::IBank, public Framework::Abstraction::ILoadData<BankBalances> {
public:
    Engine::Core::Event<>& DataLoaded() override { return dataLoaded; }
    Engine::Core::Event<const Abstraction::BankTransaction&, uint64_t>& TransactionPerformed() override {
        return transactionPerformed;
    }
    Engine::Core::Event<const Abstraction::BankTransaction&>& TransactionFailed() override { return transactionFailed; }
    Engine::Core::Event<std::span<const Abstraction::BankTransaction>>& TransactionsFailed() override {
        return transactionsFailed;
    }

    bool TryPerformTransaction(const Abstraction::BankTransaction& transaction) override;
    // All or nothing. The batch is checked in order against the running balance of each
    // resource, so two charges of one resource pass together only when their sum is covered.
    // When it fails, TransactionsFailed carries the charges that fail against that running
    // balance (a charge that fails takes nothing from it), in batch order.
    bool TryPerformTransaction(std::span<const Abstraction::BankTransaction> transactions) override;
    // True for a credit; for a charge, when the balance covers it (all of it may go).
    bool ValidateTransaction(const Abstraction::BankTransaction& transaction) override;
    bool ValidateTransaction(std::span<const Abstraction::BankTransaction> transactions) override;
    uint64_t GetResource(Abstraction::IResource* resource) override;
    // Replaces every balance, then raises DataLoaded.
    void LoadData(const BankBalances& data) override;

    const BankBalances& Balances() const { return bank; }

private:
    // The charges of the batch that fail against the running balances (empty: it passes).
    std::vector<Abstraction::BankTransaction> FailingInBatch(std::span<const Abstraction::BankTransaction> batch,
                                                             bool stopAtFirst) const;
    void PerformTransaction(const Abstraction::BankTransaction& transaction);

    BankBalances bank;
    Engine::Core::Event<> dataLoaded;
    Engine::Core::Event<const Abstraction::BankTransaction&, uint64_t> transactionPerformed;
    Engine::Core::Event<const Abstraction::BankTransaction&> transactionFailed;
    Engine::Core::Event<std::span<const Abstraction::BankTransaction>> transactionsFailed;
};

}  // namespace Game::Components
