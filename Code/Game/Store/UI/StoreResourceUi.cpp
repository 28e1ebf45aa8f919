/*
 * Spreads the store's offers of one resource over a fixed number of cards and passes their clicks
 * on as item ids. FindUiReferences makes the cards, LoadData pairs them by index with the matching
 * offers, and the other calls are handed on to the cards. RegisterEvents skips cards that hold no
 * item, so it belongs after LoadData.
 */
#include "Game/Store/UI/StoreResourceUi.h"

#include <fmt/format.h>

#include "Game/Store/ResourceStoreItemData.h"
#include "Game/Store/StoreManager.h"

namespace Game::Store::UI {

StoreResourceUi::StoreResourceUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                                 const Core::Data::ResourceData* resourceData, int itemCount, bool isGold)
    : UiElementBase(owner, root), resourceData(resourceData), itemCount(itemCount), isGold(isGold) {}

StoreResourceUi::~StoreResourceUi() {
    coupons.Disconnect();
}

void StoreResourceUi::FindUiReferences() {
    // A second call replaces the cards instead of adding to them; the new ones then need
    // SetupButtons again, since the click subscriptions belong to the cards.
    items.clear();
    for (int k = 1; k <= itemCount; ++k) {
        auto card = std::make_unique<StoreResourceItemUi>(parent, Required(fmt::format("item_{}", k)), isGold);
        card->Initialize();
        items.push_back(std::move(card));
    }
}

void StoreResourceUi::SetupButtons() {
    for (auto& card : items)
        card->PurchaseButtonClicked().Subscribe([this](const std::string& id) { purchaseButtonClicked.Raise(id); });
}

void StoreResourceUi::LoadData(StoreManager* store) {
    data = store;
    storeItems.clear();
    if (store) {
        const auto& byCategory = store->ItemsByCategory();
        if (auto it = byCategory.find(StoreCategory::Resources); it != byCategory.end())
            for (StoreItem* item : it->second) {
                const auto* offer = dynamic_cast<const ResourceStoreItemData*>(&item->Data());
                // The category mixes resources, so an offer is kept only if it points to this
                // group's own resource object.
                if (offer && offer->Resource() == resourceData) storeItems.push_back(item);
            }
    }
    // With 3 cards and 2 offers the third card is hidden. With 4 offers the fourth stays in
    // storeItems but gets no card.
    for (size_t k = 0; k < items.size(); ++k) {
        const bool has = k < storeItems.size();
        if (has) items[k]->LoadData(storeItems[k]);
        items[k]->SetVisible(has);
    }
}

bool StoreResourceUi::Refresh() {
    for (auto& card : items) card->Refresh();
    return !storeItems.empty();
}

void StoreResourceUi::RegisterEvents() {
    for (auto& card : items)
        if (card->Data()) card->RegisterEvents();
    // One connection serves the whole group; the test keeps a repeated call from adding a second.
    if (data && !coupons.Connected())
        coupons = data->CouponStateChanged().Connect([this](Abstraction::IStoreCoupon* coupon) {
            for (auto& card : items)
                if (card->Data()) card->UpdateCoupon(coupon);
        });
}

void StoreResourceUi::ClearEvents() {
    for (auto& card : items) card->ClearEvents();
    coupons.Disconnect();
}

}  // namespace Game::Store::UI
