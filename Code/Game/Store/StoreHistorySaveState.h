#pragma once
// The purchase history's save record: one receipt per purchase, in order.
#include <string>
#include <vector>

#include "Engine/Core/DateTime.h"

namespace Game::Store {

struct SerializedStoreReceipt {
    Engine::Core::DateTime purchaseDate;
    std::string itemId;

    template <class V>
    void Save(V& v) {
        v("purchaseDate", purchaseDate);
        v("itemId", itemId);
    }
};

struct StoreHistorySaveState {
    std::vector<SerializedStoreReceipt> receipts;

    template <class V>
    void Save(V& v) {
        v("receipts", receipts);
    }
};

}  // namespace Game::Store
