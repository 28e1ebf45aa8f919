#pragma once
// One permanent effect of a store entry and its amount; what the amount means is set by the
// effect (percent of income, minutes of offline time, points of success chance, percent of
// study time). The ad-free effect has no amount.
#include "Engine/Assets/Fields.h"
#include "Game/Store/StoreProduct.h"

namespace Game::Store {

class ProductValue {
public:
    ProductValue() = default;
    ProductValue(Store::StoreProduct product, float amount) : product(product), amount(amount) {}

    template <class V>
    void Fields(V& v) {
        v.Required("product", product);
        v("amount", amount);
    }

    Store::StoreProduct StoreProduct() const { return product; }
    float Amount() const { return amount; }
    bool ShowAmount() const { return product != Store::StoreProduct::RemoveAds; }

private:
    Store::StoreProduct product = Store::StoreProduct::RemoveAds;
    float amount = 0;
};

}  // namespace Game::Store
