/*
 * Keeps a receipt for each purchase the store reports and writes the receipts to the save.
 * Restoring them also rebuilds the purchase counts of the catalogue entries, so the store must
 * have built its catalogue before RestoreState runs; otherwise FindItem finds nothing and no count
 * rises.
 */
#include "Game/Store/StoreHistory.h"

#include "Engine/Core/Application.h"
#include "Game/Abstraction/IStoreItem.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Store/ProductFulfillment.h"
#include "Game/Store/StoreHistorySaveState.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/StoreSaveJson.h"

namespace Game::Store {

void StoreHistory::OnCreated() {
    store = dynamic_cast<StoreManager*>(Resolve<Abstraction::IStoreManager>());
    productFulfillment = dynamic_cast<ProductFulfillment*>(Resolve<Abstraction::IProductFulfilment>());
    saveGame = Resolve<Abstraction::ISaveGame>();
    if (!store) return;  // no store, no purchases to keep
    purchases = store->PurchaseSuccess().Connect([this](Abstraction::IStorePurchase* purchase) {
        // The receipt holds the id rather than the entry, so it can be saved and looked up again
        // in a later run.
        if (purchase && purchase->StoreItem())
            Append(Engine::Core::Application::Current().Clock().LocalNow(), purchase->StoreItem()->Id());
    });
}

Abstraction::ISaveGame& StoreHistory::SaveGame() {
    if (!saveGame) saveGame = &Require<Abstraction::ISaveGame>();
    return *saveGame;
}

// The view lends out raw pointers to receipts owned by storeReceipts; they stay valid when that
// vector grows, because each receipt has its own allocation.
void StoreHistory::Append(Engine::Core::DateTime date, std::string itemId) {
    storeReceipts.push_back(std::make_unique<StoreReceipt>(date, std::move(itemId)));
    view.push_back(storeReceipts.back().get());
}

void StoreHistory::SaveState() {
    StoreHistorySaveState state;
    state.receipts.reserve(storeReceipts.size());
    for (const auto& r : storeReceipts) state.receipts.push_back({r->PurchaseDate(), r->ItemId()});
    SaveGame().SaveState(RecordId, state);
}

void StoreHistory::RestoreState() {
    StoreHistorySaveState state;
    if (!SaveGame().RestoreState(RecordId, state)) return;
    for (SerializedStoreReceipt& saved : state.receipts) {
        // A receipt of an entry the catalogue no longer sells stays in the history and
        // counts for nothing.
        StoreItem* item = store ? store->FindItem(saved.itemId) : nullptr;
        if (item) {
            // Mirrors the counting of a live purchase: one receipt for an entry with two links
            // raises three counts by 1.
            item->AddPurchase();
            for (StoreItem* linked : item->LinkedItems()) linked->AddPurchase();
        }
        Append(saved.purchaseDate, std::move(saved.itemId));
    }
}

}  // namespace Game::Store
