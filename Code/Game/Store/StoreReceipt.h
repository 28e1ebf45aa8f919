#pragma once
// One purchase of the history: when it completed (the device's local time) and what.
#include <string>

#include "Game/Abstraction/IStoreReceipt.h"

namespace Game::Store {

class StoreReceipt final : public Abstraction::IStoreReceipt {
public:
    StoreReceipt(Engine::Core::DateTime purchaseDate, std::string itemId)
        : purchaseDate(purchaseDate), itemId(std::move(itemId)) {}
    Engine::Core::DateTime PurchaseDate() const override { return purchaseDate; }
    const std::string& ItemId() const override { return itemId; }

private:
    Engine::Core::DateTime purchaseDate;
    std::string itemId;
};

}  // namespace Game::Store
