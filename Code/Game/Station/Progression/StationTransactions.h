#pragma once
// The bank operations of the station purchases: every purchase is one major Core charge with
// a reason of the station's name and the purchase's suffix, and its point bonus a major Core
// credit with the same reason.
#include <cstdint>
#include <string>

#include "Game/Abstraction/IBank.h"

namespace Game::Station::Progression {

class StationTransactions {
public:
    StationTransactions() = delete;
    // A table without a resource can only give things away: a charge of 0 passes without a
    // transaction, any other is refused.
    static bool Charge(Abstraction::IBank& bank, Abstraction::IResource* resource, uint64_t value,
                       const std::string& reason) {
        if (!resource) return value == 0;
        return bank.TryPerformTransaction(
            Abstraction::BankTransaction(resource, value, Abstraction::BankTransactionType::Charge,
                                         Abstraction::TransactionSource::Core, reason, true));
    }
    // Nothing for 0 or without a resource; the bank's answer is not looked at.
    static void Credit(Abstraction::IBank& bank, Abstraction::IResource* resource, uint64_t value,
                       const std::string& reason) {
        if (!resource || value == 0) return;
        bank.TryPerformTransaction(Abstraction::BankTransaction(resource, value,
                                                                Abstraction::BankTransactionType::Credit,
                                                                Abstraction::TransactionSource::Core, reason, true));
    }
    // Whether the bank holds at least requirement of the points (always with no requirement).
    static bool HasPoints(Abstraction::IBank& bank, Abstraction::IResource* resource, uint64_t requirement) {
        if (requirement == 0) return true;
        return resource && bank.GetResource(resource) >= requirement;
    }
};

}  // namespace Game::Station::Progression
