/*
 * Builds the cards of the store's VIP category and passes their clicks on. LoadData walks the
 * category once, gives each offer a root element inside mainContainer and wraps it in a
 * StoreVipServiceItemUi owned by items. Refresh and the event methods then just run over items.
 * FindUiReferences must come before LoadData, which uses both elements without a check.
 */
#include "Game/Store/UI/StoreVipServicesUi.h"

#include "Engine/UI/LayoutAsset.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/VipStoreItemData.h"

namespace Game::Store::UI {

StoreVipServicesUi::StoreVipServicesUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                                       std::shared_ptr<const Engine::UI::LayoutAsset> layout,
                                       std::vector<StoreProductIcon> icons)
    : UiElementBase(owner, root), vipServiceItemLayout(std::move(layout)), productIcons(std::move(icons)) {}

void StoreVipServicesUi::FindUiReferences() {
    mainContainer = Required("main_container");
    noAdsItem = Required("item_no_ads");
}

bool StoreVipServicesUi::IsNoAdsOffer(const StoreItemData& data) {
    const auto* vip = dynamic_cast<const VipStoreItemData*>(&data);
    if (!vip) return false;
    // RemoveAds counts at any place in the list, not only as the first product.
    for (const auto& p : vip->Products())
        if (p.StoreProduct() == StoreProduct::RemoveAds) return true;
    return false;
}

void StoreVipServicesUi::LoadData(StoreManager* store) {
    data = store;
    if (!store) return;
    bool noAdsPlaced = false;
    const auto& byCategory = store->ItemsByCategory();
    if (auto it = byCategory.find(StoreCategory::VIP); it != byCategory.end())
        for (StoreItem* item : it->second) {
            // One fixed card: a second ad-free offer (the data check forbids it) gets a card of its own.
            const bool noAds = !noAdsPlaced && IsNoAdsOffer(item->Data());
            Engine::UI::Element* cardRoot = nullptr;
            if (noAds) {
                noAdsPlaced = true;
                // Taking the fixed card out and adding it again puts it at its turn: for offers A,
                // ad-free, B the container receives A's card, the fixed card, then B's.
                auto moved = noAdsItem->RemoveFromHierarchy();
                cardRoot = mainContainer->Add(std::move(moved));
            } else if (vipServiceItemLayout) {
                cardRoot = mainContainer->Add(vipServiceItemLayout->Instantiate());
                cardRoot->SetName("vip_item_" + item->Id());
                cardRoot->AddClass(CardClass);
            }
            // Without a card layout, an offer that cannot use the fixed card is left out.
            if (!cardRoot) continue;
            auto card = std::make_unique<StoreVipServiceItemUi>(parent, cardRoot, productIcons, noAds);
            // Initialize goes before LoadData because the card hands the item to its store button,
            // which must exist by then.
            card->Initialize();
            card->LoadData(item);
            card->ButtonClicked().Subscribe([this](const std::string& id) { purchaseButtonClicked.Raise(id); });
            // The vector holds pointers, so a card keeps its address as items grows and the
            // callbacks that captured it stay valid.
            items.push_back(std::move(card));
        }
    if (!noAdsPlaced) Framework::Core::UI::Documents::UiExtensions::Hide(noAdsItem);
}

bool StoreVipServicesUi::Refresh() {
    for (auto& card : items) card->Refresh();
    // False tells the caller that the section has no card to show.
    return !items.empty();
}

void StoreVipServicesUi::RegisterEvents() {
    for (auto& card : items) card->RegisterEvents();
}

void StoreVipServicesUi::ClearEvents() {
    for (auto& card : items) card->ClearEvents();
}

}  // namespace Game::Store::UI
