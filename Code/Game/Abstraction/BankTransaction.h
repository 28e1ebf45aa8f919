#pragma once
// One credit or charge of the bank. All fields are set together by the constructor and are
// read-only afterwards.
#include <cstdint>
#include <string>
#include <utility>

#include "Game/Abstraction/BankTransactionType.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/TransactionSource.h"

namespace Game::Abstraction {

class BankTransaction {
public:
    // major: a credit worth a big reward effect.
    BankTransaction(IResource* resource, uint64_t value, BankTransactionType type, TransactionSource source,
                    std::string reason, bool major)
        : resource(resource), value(value), type(type), source(source), reason(std::move(reason)), major(major) {}

    IResource* Resource() const { return resource; }
    uint64_t Value() const { return value; }
    BankTransactionType Type() const { return type; }
    TransactionSource Source() const { return source; }
    // For example a station's name followed by "_Tuition".
    const std::string& Reason() const { return reason; }
    bool Major() const { return major; }

private:
    IResource* resource;  // not owned; resources are data assets
    uint64_t value;
    BankTransactionType type;
    TransactionSource source;
    std::string reason;
    bool major;
};

}  // namespace Game::Abstraction
