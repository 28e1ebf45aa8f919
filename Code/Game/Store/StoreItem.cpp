/*
 * Holds the sale and limit logic of a catalogue entry. LoadPrice must come before ClearDiscount,
 * which copies the full price back, and the variants must be added before ActivateDiscount can
 * choose one.
 */
#include "Game/Store/StoreItem.h"

namespace Game::Store {

bool StoreItem::ReachedPurchaseLimit() const {
    const uint32_t limit = data->PurchaseLimit();
    // A limit of 0 means unlimited. With a limit of 2, counts 0 and 1 give false and 2 gives true.
    return data->HavePurchaseLimit() && limit != 0 && static_cast<uint32_t>(purchaseCount) >= limit;
}

const std::string& StoreItem::StoreCategory() const {
    return StoreCategoryName(data->Category());
}

void StoreItem::LoadPrice(PriceEntry full) {
    fullPrice = std::move(full);
    fiatPrice = fullPrice.price;
    currencyTicker = fullPrice.currencyCode;
}

void StoreItem::AddDiscountVariant(int32_t discount, PriceEntry entry) {
    for (const auto& v : variants)
        if (v.first == discount) return;
    variants.emplace_back(discount, std::move(entry));
}

void StoreItem::ActivateDiscount(int32_t discount) {
    const std::pair<int32_t, PriceEntry>* kept = nullptr;
    // With variants 10, 20 and 50 in that order, a discount of 30 ends on 20, and saleOff becomes
    // 20 rather than 30.
    for (const auto& v : variants)
        if (v.first <= discount) kept = &v;
    if (!kept) return;
    fiatPrice = kept->second.price;
    currencyTicker = kept->second.currencyCode;
    saleOff = static_cast<float>(kept->first);
    isLimitedTime = true;
    isSale = true;
}

void StoreItem::ClearDiscount() {
    fiatPrice = fullPrice.price;
    currencyTicker = fullPrice.currencyCode;
    isLimitedTime = false;
    isSale = false;
}

}  // namespace Game::Store
