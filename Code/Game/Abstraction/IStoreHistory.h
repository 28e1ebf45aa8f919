/*
 * Exposes past purchases as a read-only list of receipts.
 */
#pragma once
// The purchase history.
#include <string_view>
#include <vector>

namespace Game::Abstraction {

// Declared only; code that reads a receipt includes IStoreReceipt.h itself.
class IStoreReceipt;

class IStoreHistory {
public:
    static constexpr std::string_view TypeName = "IStoreHistory";
    virtual ~IStoreHistory() = default;
    virtual const std::vector<IStoreReceipt*>& PurchaseHistory() const = 0;
};

}  // namespace Game::Abstraction
