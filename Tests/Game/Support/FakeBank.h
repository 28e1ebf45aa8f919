#pragma once
// A bank that logs every transaction it is asked for and answers by its settings: with
// `accept` false it refuses everything; with `keepBalances` it keeps a balance by resource
// identifier and refuses a charge the balance does not cover, as the real bank does; without,
// it takes every transaction and reports a balance of 0. `raiseEvents` says whether taken and
// refused transactions are announced, for the listeners of the bank.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IResource.h"

namespace GameTestSupport {

class FakeBank : public Framework::Core::BaseComponent<Game::Abstraction::IBank>, public Game::Abstraction::IBank {
public:
    bool accept = true;
    bool keepBalances = true;
    bool raiseEvents = true;
    std::unordered_map<std::string, uint64_t> balances;
    std::vector<Game::Abstraction::BankTransaction> log;        // every transaction asked for
    std::vector<Game::Abstraction::BankTransaction> performed;  // the ones taken
    Engine::Core::Event<> dataLoaded;
    Engine::Core::Event<const Game::Abstraction::BankTransaction&, uint64_t> transactionPerformed;
    Engine::Core::Event<const Game::Abstraction::BankTransaction&> transactionFailed;
    Engine::Core::Event<std::span<const Game::Abstraction::BankTransaction>> transactionsFailed;

    void Set(Game::Abstraction::IResource* r, uint64_t value) { balances[r->Identifier().Id()] = value; }
    uint64_t Balance(const std::string& id) const {
        auto it = balances.find(id);
        return it == balances.end() ? 0 : it->second;
    }

    Engine::Core::Event<>& DataLoaded() override { return dataLoaded; }
    Engine::Core::Event<const Game::Abstraction::BankTransaction&, uint64_t>& TransactionPerformed() override {
        return transactionPerformed;
    }
    Engine::Core::Event<const Game::Abstraction::BankTransaction&>& TransactionFailed() override {
        return transactionFailed;
    }
    Engine::Core::Event<std::span<const Game::Abstraction::BankTransaction>>& TransactionsFailed() override {
        return transactionsFailed;
    }
    bool TryPerformTransaction(const Game::Abstraction::BankTransaction& t) override {
        log.push_back(t);
        if (!accept) return false;
        uint64_t balance = 0;
        if (keepBalances) {
            if (!t.Resource()) throw std::invalid_argument("a transaction without a resource");
            uint64_t& kept = balances[t.Resource()->Identifier().Id()];
            if (t.Type() == Game::Abstraction::BankTransactionType::Charge) {
                if (kept < t.Value()) {
                    if (raiseEvents) transactionFailed.Raise(t);
                    return false;
                }
                kept -= t.Value();
            } else {
                kept += t.Value();
            }
            balance = kept;
        }
        performed.push_back(t);
        if (raiseEvents) transactionPerformed.Raise(t, balance);
        return true;
    }
    // Each transaction on its own; the batch is said to succeed unless the bank refuses all.
    bool TryPerformTransaction(std::span<const Game::Abstraction::BankTransaction> ts) override {
        for (const auto& t : ts) TryPerformTransaction(t);
        return accept;
    }
    bool ValidateTransaction(const Game::Abstraction::BankTransaction&) override { return accept; }
    bool ValidateTransaction(std::span<const Game::Abstraction::BankTransaction>) override { return accept; }
    uint64_t GetResource(Game::Abstraction::IResource* r) override { return r ? Balance(r->Identifier().Id()) : 0; }
};

}  // namespace GameTestSupport
