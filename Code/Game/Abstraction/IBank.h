#pragma once
// The bank of resource balances.
#include <cstdint>
#include <span>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction {

class IBank {
public:
    static constexpr std::string_view TypeName = "IBank";
    virtual ~IBank() = default;
    virtual Engine::Core::Event<>& DataLoaded() = 0;
    // The transaction and the resource's balance after it.
    virtual Engine::Core::Event<const BankTransaction&, uint64_t>& TransactionPerformed() = 0;
    // The refused transaction.
    virtual Engine::Core::Event<const BankTransaction&>& TransactionFailed() = 0;
    // Those of a refused batch that fail validation on their own.
    virtual Engine::Core::Event<std::span<const BankTransaction>>& TransactionsFailed() = 0;
    virtual bool TryPerformTransaction(const BankTransaction& transaction) = 0;
    virtual bool TryPerformTransaction(std::span<const BankTransaction> transactions) = 0;
    virtual bool ValidateTransaction(const BankTransaction& transactions) = 0;
    virtual bool ValidateTransaction(std::span<const BankTransaction> transactions) = 0;
    virtual uint64_t GetResource(IResource* resource) = 0;
};

}  // namespace Game::Abstraction
