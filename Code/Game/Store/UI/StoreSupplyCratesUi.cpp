/*
 * Runs a fixed row of supply crate cards, filling them from the store's items and passing their
 * clicks on as its own events. FindUiReferences creates the cards, so it must run before buttons
 * are set up or data is loaded.
 */
#include "Game/Store/UI/StoreSupplyCratesUi.h"

#include <fmt/format.h>

#include "Game/Store/StoreManager.h"

namespace Game::Store::UI {

void StoreSupplyCratesUi::FindUiReferences() {
    for (size_t k = 0; k < Cards; ++k) {
        // Element names count from 1, so items[0] binds to supply_crate_1.
        items[k] = std::make_unique<StoreSupplyCrateItemUi>(parent, Required(fmt::format("supply_crate_{}", k + 1)));
        items[k]->Initialize();
    }
}

void StoreSupplyCratesUi::SetupButtons() {
    for (auto& card : items) {
        card->PurchaseButtonClicked().Subscribe([this](const std::string& id) { purchaseButtonClicked.Raise(id); });
        card->InformationButtonClicked().Subscribe(
            [this](const std::string& id) { informationButtonClicked.Raise(id); });
    }
}

void StoreSupplyCratesUi::LoadData(StoreManager* store) {
    data = store;
    const std::vector<StoreItem*>* crates = nullptr;
    if (store)
        if (auto it = store->ItemsByCategory().find(StoreCategory::SupplyCrate); it != store->ItemsByCategory().end())
            crates = &it->second;
    for (size_t k = 0; k < Cards; ++k) {
        const bool has = crates && k < crates->size();
        if (has) items[k]->LoadData((*crates)[k]);
        // Slots beyond the store's list, or all of them without a store, are hidden.
        items[k]->SetVisible(has);
    }
}

bool StoreSupplyCratesUi::Refresh() {
    bool any = false;
    // Refresh stands left of the || so that every card refreshes, even after one has returned
    // true.
    for (auto& card : items) any = card->Refresh() || any;
    return any;
}

void StoreSupplyCratesUi::RegisterEvents() {
    for (auto& card : items)
        if (card->Data()) card->RegisterEvents();
}

void StoreSupplyCratesUi::ClearEvents() {
    for (auto& card : items)
        if (card) card->ClearEvents();
}

}  // namespace Game::Store::UI
