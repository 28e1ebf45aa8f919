#include "Game/Store/UI/StoreBundleDialog.h"

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Game/Store/BundleStoreItemData.h"

namespace Game::Store::UI {

void StoreBundleDialog::SetScreenElements() {
    bundleNameLabel = Required<Engine::UI::TextElement>("title_label");
    closeButton = Required<Engine::UI::Button>("close_button");
    storeButton = std::make_unique<StoreButton>(this, Required("buy_button"));
    storeButton->Initialize();
    for (size_t k = 0; k < RowCount; ++k) {
        items[k] = std::make_unique<StoreBundleDialogItem>(this, Required("item_" + std::to_string(k + 1)));
        items[k]->Initialize();
        items[k]->SetVisible(false);
    }
}

void StoreBundleDialog::RegisterButtonCallbacks() {
    close = closeButton->Clicked().Connect([this] { HideScreen("CloseButton"); });
    // The store button buys by itself; the dialog only goes.
    storeButton->ButtonClicked().Subscribe([this] { HideScreen("BuyButton"); });
}

void StoreBundleDialog::ShowScreen(Store::StoreItem* storeItem, std::span<const BundleResourceItem> rows) {
    bundleStoreItemData = storeItem ? dynamic_cast<const BundleStoreItemData*>(&storeItem->Data()) : nullptr;
    ShowRows(items, rows);
    // The button stays disabled once an offer reaches its limit; the next offer starts afresh.
    storeButton->SetIsEnabled(true);
    storeButton->LoadData(storeItem);
    // Open already (another offer's information button): the new offer shows at once.
    if (IsActive())
        Refresh();
    else
        MenuComponent::ShowScreen("Shop");
}

void StoreBundleDialog::Refresh() {
    bundleNameLabel->SetText(bundleStoreItemData ? bundleStoreItemData->Name() : std::string());
    for (auto& item : items) item->Refresh();
    storeButton->Refresh();
}

void StoreBundleDialog::RegisterEventsInternal() {
    storeButton->RegisterEvents();
}

void StoreBundleDialog::ClearEventsInternal() {
    storeButton->ClearEvents();
}

}  // namespace Game::Store::UI
