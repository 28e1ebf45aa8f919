/*
 * Builds the bundle cards from the store's catalogue and forwards their clicks as the section's
 * own events. LoadData makes the cards, so RegisterEvents, ClearEvents and Refresh reach only the
 * cards that exist when they are called.
 */
#include "Game/Store/UI/StoreBundlesUi.h"

#include "Engine/UI/LayoutAsset.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/StoreManager.h"

namespace Game::Store::UI {

StoreBundlesUi::StoreBundlesUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                               std::vector<StoreProductIcon> icons,
                               std::shared_ptr<const Engine::UI::LayoutAsset> small,
                               std::shared_ptr<const Engine::UI::LayoutAsset> big, Engine::Render::Sprite* goldIcon,
                               const Abstraction::IResource* gold)
    : UiElementBase(owner, root),
      productIcons(std::move(icons)),
      smallLayout(std::move(small)),
      bigLayout(std::move(big)),
      goldPerMinuteIcon(goldIcon),
      goldResource(gold) {}

void StoreBundlesUi::FindUiReferences() {
    mainContainer = Required("main_container");
}

void StoreBundlesUi::LoadData(StoreManager* store) {
    data = store;
    if (!store) return;
    const auto& byCategory = store->ItemsByCategory();
    auto it = byCategory.find(StoreCategory::Bundle);
    // A catalogue without bundles has no entry for the category, and the section stays empty.
    if (it == byCategory.end()) return;
    for (StoreItem* item : it->second) {
        const auto* bundle = dynamic_cast<const BundleStoreItemData*>(&item->Data());
        if (!bundle) continue;
        // 2 resources and 2 products make 4, which fits the small card; 3 and 2 make 5 and take
        // the big one. A bundle of 7 also takes the big card, which shows the first 5.
        const bool small = bundle->Resources().size() + bundle->Products().size() < BigRows;
        const auto& layout = small ? smallLayout : bigLayout;
        // A size whose layout was not given gets no card; the other size is still built.
        if (!layout) continue;
        Engine::UI::Element* cardRoot = mainContainer->Add(layout->Instantiate());
        cardRoot->SetName("bundle_" + item->Id());
        auto card = std::make_unique<StoreBundleItemUi>(parent, cardRoot, small ? SmallRows : BigRows, productIcons,
                                                        goldPerMinuteIcon, goldResource);
        // Initialising comes first because the card's LoadData uses its store button and rows.
        card->Initialize();
        card->LoadData(item);
        card->PurchaseButtonClicked().Subscribe([this](const std::string& id) { purchaseButtonClicked.Raise(id); });
        card->InformationButtonClicked().Subscribe(
            [this](const std::string& id) { informationButtonClicked.Raise(id); });
        storeBundleItems.push_back(std::move(card));
    }
}

// Tells whether the section has any card, not whether each card could draw itself.
bool StoreBundlesUi::Refresh() {
    for (auto& card : storeBundleItems) card->Refresh();
    return !storeBundleItems.empty();
}

void StoreBundlesUi::RegisterEvents() {
    for (auto& card : storeBundleItems) card->RegisterEvents();
}

void StoreBundlesUi::ClearEvents() {
    for (auto& card : storeBundleItems) card->ClearEvents();
}

}  // namespace Game::Store::UI
