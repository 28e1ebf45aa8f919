#pragma once
// A completed purchase as PurchaseSuccess announces it: the item and the cart it came from.
#include <string>

#include "Game/Abstraction/IStorePurchase.h"

namespace Game::Store {

class SuccessfulPurchase final : public Abstraction::IStorePurchase {
public:
    SuccessfulPurchase(Abstraction::IStoreItem* item, std::string cartType)
        : item(item), cartType(std::move(cartType)) {}
    const std::string& CartType() const override { return cartType; }
    Abstraction::IStoreItem* StoreItem() const override { return item; }

private:
    Abstraction::IStoreItem* item;
    std::string cartType;
};

}  // namespace Game::Store
