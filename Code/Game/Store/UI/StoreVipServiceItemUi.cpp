/*
 * Fills one card from a StoreItem. FindUiReferences looks up the layout's elements and builds the
 * store button; LoadData keeps the item with its VIP data, and Refresh writes both into the
 * elements. A click on the store button comes out of buttonClicked as the item's id. Elements that
 * the layout lacks stay null and are skipped.
 */
#include "Game/Store/UI/StoreVipServiceItemUi.h"

#include <fmt/format.h>

#include "Engine/UI/TextElement.h"

namespace Game::Store::UI {

StoreVipServiceItemUi::StoreVipServiceItemUi(Framework::Core::UI::Documents::MenuComponent* owner,
                                             Engine::UI::Element* root, std::vector<StoreProductIcon> icons,
                                             bool isVipNoAds)
    : UiElementBase(owner, root), productIcons(std::move(icons)), isVipNoAds(isVipNoAds) {}

void StoreVipServiceItemUi::FindUiReferences() {
    backgroundContainer = root->Q("background_container");
    bottomContainer = root->Q("bottom_container");
    characterIcon = root->Q("character_icon");
    boostIcon = root->Q("boost_icon");
    boostDescriptionLabel = root->Q<Engine::UI::TextElement>("boost_description_label");
    boostValueLabel = root->Q<Engine::UI::TextElement>("boost_value_label");
    titleLabel = root->Q<Engine::UI::TextElement>("title_label");
    descriptionLabel = root->Q<Engine::UI::TextElement>("description_label");
    // The store button is created here, so SetupButtons, LoadData and SetCartType reach it only
    // after this method has run.
    if (Engine::UI::Element* buttonRoot = root->Q("store_button")) {
        storeButton = std::make_unique<StoreButton>(parent, buttonRoot);
        storeButton->Initialize();
    }
}

void StoreVipServiceItemUi::SetupButtons() {
    if (storeButton)
        storeButton->ButtonClicked().Subscribe([this] {
            // The item is read at the click, not at subscription, so one subscription serves
            // whichever item LoadData set last.
            if (data) buttonClicked.Raise(data->Id());
        });
}

void StoreVipServiceItemUi::RegisterEvents() {
    if (storeButton) storeButton->RegisterEvents();
}

void StoreVipServiceItemUi::ClearEvents() {
    if (storeButton) storeButton->ClearEvents();
}

void StoreVipServiceItemUi::LoadData(StoreItem* item) {
    data = item;
    // The cast gives null for an item of another kind; Refresh then updates the store button and
    // leaves the card's own elements alone.
    vipStoreItemData = item ? dynamic_cast<VipStoreItemData*>(&item->Data()) : nullptr;
    if (storeButton) storeButton->LoadData(item);
}

void StoreVipServiceItemUi::SetCartType(std::string cartType) {
    if (storeButton) storeButton->SetCartType(std::move(cartType));
}

// The first matching row wins. The result points into productIcons, so it must not be kept across
// a change of that vector.
const StoreProductIcon* StoreVipServiceItemUi::IconOf(StoreProduct product) const {
    for (const auto& row : productIcons)
        if (row.Product() == product) return &row;
    return nullptr;
}

bool StoreVipServiceItemUi::Refresh() {
    if (!data) return false;
    if (storeButton) storeButton->Refresh();
    if (!vipStoreItemData) return true;
    if (titleLabel) titleLabel->SetText(vipStoreItemData->Title());
    if (descriptionLabel) descriptionLabel->SetText(vipStoreItemData->Description());
    // The ad-free card stops here, so its pictures and boost elements keep what the layout gave
    // them.
    if (isVipNoAds) return true;
    if (backgroundContainer) backgroundContainer->Style().SetBackgroundImage(vipStoreItemData->TopBackground());
    if (bottomContainer) bottomContainer->Style().SetBackgroundImage(vipStoreItemData->BottomBackground());
    if (characterIcon) characterIcon->Style().SetBackgroundImage(vipStoreItemData->CharacterIcon());
    const auto& products = vipStoreItemData->Products();
    if (products.empty()) return true;
    // Only the first product is described, so the order of the offer's products decides which
    // boost the card shows.
    const ProductValue& first = products.front();
    const StoreProductIcon* row = IconOf(first.StoreProduct());
    if (boostIcon) boostIcon->Style().SetBackgroundImage(row ? row->Icon() : nullptr);
    // Any other kind of product leaves both strings empty, which clears the labels instead of
    // keeping the text of an earlier item.
    std::string description, value;
    if (first.StoreProduct() == StoreProduct::BoostEarning) {
        description = "Income Boost";
        value = fmt::format("+{}%", first.Amount());
    } else if (first.StoreProduct() == StoreProduct::OfflineTime) {
        description = "Offline Earning";
        value = fmt::format("+{}H", first.Amount());
    }
    if (boostDescriptionLabel) boostDescriptionLabel->SetText(description);
    if (boostValueLabel) boostValueLabel->SetText(value);
    return true;
}

}  // namespace Game::Store::UI
