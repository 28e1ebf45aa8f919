#pragma once
// One permanent effect bought, as the product fulfilment keeps and saves it.
#include <string>
#include <vector>

#include "Game/Store/StoreProduct.h"

namespace Game::Store {

struct PurchasedProduct {
    std::string itemId;
    StoreProduct product = StoreProduct::RemoveAds;
    float value = 0;

    template <class V>
    void Save(V& v) {
        v("itemId", itemId);
        v("product", product);
        v("value", value);
    }
};

// The product fulfilment's save record: every effect bought, in purchase order.
struct ProductFulfillmentSaveState {
    std::vector<PurchasedProduct> purchasedProducts;

    template <class V>
    void Save(V& v) {
        v("purchasedProducts", purchasedProducts);
    }
};

}  // namespace Game::Store
