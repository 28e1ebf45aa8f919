/*
 * Ties a bought product to the text that CartType returns; this is what the store's
 * PurchaseSuccess event hands to its listeners.
 */
#pragma once
// A completed purchase.
#include <string>
#include <string_view>

namespace Game::Abstraction {

class IStoreItem;

class IStorePurchase {
public:
    static constexpr std::string_view TypeName = "IStorePurchase";
    virtual ~IStorePurchase() = default;
    virtual const std::string& CartType() const = 0;
    virtual IStoreItem* StoreItem() const = 0;
};

}  // namespace Game::Abstraction
