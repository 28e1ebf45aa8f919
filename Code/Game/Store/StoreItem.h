#pragma once
// The run-time entry of one catalogue offer: its price (the sale price while on sale), its
// purchase count and its sale state. Purchase counts start at 0 each run and are rebuilt from
// the purchase history.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Decimal.h"
#include "Game/Abstraction/IStoreItem.h"
#include "Game/Store/StoreItemData.h"

namespace Game::Store {

class StoreItem final : public Abstraction::IStoreItem {
public:
    struct PriceEntry {
        Engine::Core::Decimal price;
        std::string currencyCode;
    };

    explicit StoreItem(StoreItemData& data) : data(&data) {}

    StoreItemData& Data() const { return *data; }

    const std::string& Id() const override { return data->ItemId(); }
    Engine::Core::Decimal FiatPrice() const override { return fiatPrice; }
    Engine::Core::Decimal FullFiatPrice() const { return fullPrice.price; }
    const std::string& CurrencyTicker() const override { return currencyTicker; }
    bool IsLimitedTime() const override { return isLimitedTime; }
    bool IsSale() const override { return isSale; }
    float SaleOff() const override { return saleOff; }
    bool ReachedPurchaseLimit() const override;
    const std::string& StoreCategory() const override;

    int32_t PurchaseCount() const { return purchaseCount; }
    void AddPurchase() { ++purchaseCount; }

    // The price before any discount (money-priced offers only).
    void LoadPrice(PriceEntry full);
    // A sale variant by its discount; a discount already held keeps its first entry.
    void AddDiscountVariant(int32_t discount, PriceEntry entry);
    const std::vector<std::pair<int32_t, PriceEntry>>& DiscountVariants() const { return variants; }

    // Takes the last variant, in the data's order, whose discount is at or below this one;
    // without one nothing changes (an item on sale stays on its earlier variant).
    void ActivateDiscount(int32_t discount);
    // Back to the full price; SaleOff keeps its value.
    void ClearDiscount();

    // The catalogue entries whose purchase count rises with this one's (checked when the
    // catalogue is built: only entries of the catalogue).
    const std::vector<StoreItem*>& LinkedItems() const { return linked; }
    void SetLinkedItems(std::vector<StoreItem*> items) { linked = std::move(items); }

private:
    StoreItemData* data;
    PriceEntry fullPrice;
    Engine::Core::Decimal fiatPrice;
    std::string currencyTicker;
    std::vector<std::pair<int32_t, PriceEntry>> variants;
    std::vector<StoreItem*> linked;
    int32_t purchaseCount = 0;
    bool isLimitedTime = false;
    float saleOff = 0;
    bool isSale = false;
};

}  // namespace Game::Store
