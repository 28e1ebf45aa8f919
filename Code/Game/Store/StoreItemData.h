/*
 * Holds the fields shared by all kinds of offer and reads them from the asset through Fields.
 * StoreManager wraps each entry in a StoreItem at start-up, and the currency set here decides
 * which price applies and which purchase path BuyItem takes. The data stays unchanged by
 * purchases; counts and sale state live in the StoreItem.
 */
#pragma once
// One offer of the store's catalogue, as the data describes it. The kinds of offer derive
// from it and answer Category with a constant. A money-priced offer carries its price and
// currency code here, and each of its sale variants its own price.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Decimal.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Store/ProductDiscountVariant.h"
#include "Game/Store/StoreCategory.h"
#include "Game/Store/StoreItemCurrency.h"

namespace Game::Store {

class StoreItemData : public Engine::Assets::DataAsset {
public:
    // A derived type with fields of its own must call this from its Fields. Only the id is marked
    // required: an entry that names no currency keeps the default and is free.
    template <class V>
    void Fields(V& v) {
        v.Required("itemId", itemId);
        v("discountVariants", discountVariants);
        v("havePurchaseLimit", havePurchaseLimit);
        v("purchaseLimit", purchaseLimit);
        v("linkedItems", linkedItems);
        v("priceCurrency", priceCurrency);
        v("priceResource", priceResource);
        v("price", price);
        v("fiatPrice", fiatPrice);
        v("currencyCode", currencyCode);
    }

    virtual StoreCategory Category() const = 0;

    const std::string& ItemId() const { return itemId; }
    StoreItemCurrency Currency() const { return priceCurrency; }
    Abstraction::IResource* PriceResource() const { return priceResource; }
    uint64_t Price() const { return price; }
    const std::vector<StoreItemData*>& LinkedItems() const { return linkedItems; }
    const std::vector<ProductDiscountVariant>& DiscountVariants() const { return discountVariants; }
    // Gives 0 while the limit is switched off, whatever number the data holds, and StoreItem reads
    // 0 as unlimited.
    uint32_t PurchaseLimit() const { return havePurchaseLimit ? purchaseLimit : 0; }
    bool HavePurchaseLimit() const { return havePurchaseLimit; }
    bool ShowPriceResource() const { return priceCurrency == StoreItemCurrency::Resource; }
    bool ShowPurchaseLimit() const {
        return Category() != StoreCategory::SupplyCrate && Category() != StoreCategory::Resources;
    }
    Engine::Core::Decimal FiatPrice() const { return fiatPrice; }
    const std::string& CurrencyCode() const { return currencyCode; }

private:
    std::string itemId;
    std::vector<ProductDiscountVariant> discountVariants;
    bool havePurchaseLimit = false;
    uint32_t purchaseLimit = 0;
    // Not owned, and may hold null or entries outside the catalogue; StoreManager drops those when
    // it resolves the links.
    std::vector<StoreItemData*> linkedItems;
    StoreItemCurrency priceCurrency = StoreItemCurrency::Free;
    Core::Data::ResourceData* priceResource = nullptr;
    // Counted in units of priceResource and charged only when the currency is Resource; money
    // offers use fiatPrice.
    uint64_t price = 0;
    Engine::Core::Decimal fiatPrice;
    std::string currencyCode;
};

}  // namespace Game::Store
