/*
 * Runs a dialog that shows one crate at a time. ShowScreen stores the item and its crate data,
 * fills the rows, and then opens the screen or, if it is open already, registers and refreshes it
 * anew. Refresh chooses between the store button and the ad button by the crate's currency and the
 * number of crates opened today. While events are registered, bank transactions check the price
 * again and a purchase of the shown item closes the dialog.
 */
#include "Game/Store/UI/StoreSupplyCrateDialog.h"

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Store/SupplyCrateStoreItemData.h"

namespace Game::Store::UI {

using Framework::Core::UI::Documents::UiExtensions;

void StoreSupplyCrateDialog::OnCreated() {
    MenuComponent::OnCreated();
    store = Resolve<Abstraction::IStoreManager>();
    bank = Resolve<Abstraction::IBank>();
    // The manager comes from the store, so it is null whenever the store is, and its users below
    // test for that.
    freeCrateManager = store ? store->FreeCrateManager() : nullptr;
}

void StoreSupplyCrateDialog::SetScreenElements() {
    supplyCrateNameLabel = Required<Engine::UI::TextElement>("title_label");
    closeButton = Required<Engine::UI::Button>("close_button");
    storeButton = std::make_unique<StoreButton>(this, Required("store_button"));
    storeButton->Initialize();
    watchAdButton = std::make_unique<Core::UI::Buttons::WatchAdButton>(this, Required("watch_ad_button"));
    watchAdButton->Initialize();
    if (freeCrateManager) {
        Abstraction::IFreeCrateManager* crates = freeCrateManager;
        // The condition is evaluated on each call, not once here: with 5 crates a day it holds for
        // 0 to 4 opened and fails at 5.
        watchAdButton->EnableAutoMode(crates->RewardAd(),
                                      [crates] { return crates->CratesOpened() < crates->CratesPerDay(); });
    }
    for (size_t k = 0; k < RowCount; ++k) {
        // Rows count from "item_0", unlike the resource cards, which count from "item_1". They
        // stay hidden until ShowScreen has rewards to put in them.
        items[k] = std::make_unique<StoreSupplyCrateDialogItem>(this, Required("item_" + std::to_string(k)));
        items[k]->Initialize();
        items[k]->SetVisible(false);
    }
}

void StoreSupplyCrateDialog::RegisterButtonCallbacks() {
    close = closeButton->Clicked().Connect([this] { HideScreen("Shop"); });
    // The free-crate manager shows the ad for a crate after the day's first.
    watchAdButton->ButtonClicked().Subscribe([this] {
        if (store && storeItem) store->BuyItem(storeItem->Id(), "Shop");
    });
}

void StoreSupplyCrateDialog::ShowScreen(Store::StoreItem* item, const SupplyCrateStoreItemData* crate,
                                        std::span<const SupplyCrateResourceItem> rows) {
    // Both fields are set before anything else, since the registering and refreshing below read
    // the currency and the price resource from them.
    storeItem = item;
    data = crate;
    // The button stays disabled once an offer disables it (a short balance, a limit); the next
    // offer starts afresh, as on a button of its own.
    storeButton->SetIsEnabled(true);
    storeButton->LoadData(item);
    ShowRows(items, rows);
    if (IsActive()) {
        // Open already (another offer's information button): the new offer's subscriptions (its
        // price resource) and looks at once.
        ClearEvents();
        RegisterEvents();
        Refresh();
    } else {
        MenuComponent::ShowScreen("Shop");
    }
}

void StoreSupplyCrateDialog::Refresh() {
    storeButton->Refresh();
    supplyCrateNameLabel->SetText(data ? data->Name() : std::string());
    for (auto& item : items) item->Refresh();
    // Without crate data the title is emptied and the two buttons keep the visibility they had.
    if (!data) return;
    switch (data->Currency()) {
        case StoreItemCurrency::Free: {
            // A missing manager counts as the day's first crate, which leaves the store button on
            // offer. With a manager, 0 opened shows the store button and 1 or more the ad button.
            const bool firstOfDay = !freeCrateManager || freeCrateManager->CratesOpened() == 0;
            UiExtensions::SetVisible(storeButton->Root(), firstOfDay);
            UiExtensions::SetVisible(watchAdButton->Root(), !firstOfDay);
            storeButton->SetNotificationActive(freeCrateManager && freeCrateManager->HasFreeCrates());
            if (!firstOfDay) watchAdButton->Refresh();
            break;
        }
        case StoreItemCurrency::Resource:
            // Transactions report later changes only, so the present balance is checked on each
            // refresh.
            if (bank && data->PriceResource()) storeButton->ValidateBalance(bank->GetResource(data->PriceResource()));
            UiExtensions::Show(storeButton->Root());
            UiExtensions::Hide(watchAdButton->Root());
            break;
        case StoreItemCurrency::Fiat:
            break;
    }
}

void StoreSupplyCrateDialog::RegisterEventsInternal() {
    storeButton->RegisterEvents();
    watchAdButton->RegisterEvents();
    if (store && !purchases.Connected())
        purchases = store->PurchaseSuccess().Connect([this](Abstraction::IStorePurchase* p) { OnPurchaseSuccess(p); });
    // Whether this connection is made depends on the crate loaded at this moment. That is why
    // ShowScreen clears and registers again when the crate changes under an open dialog: a free
    // crate needs no balance, a resource price does.
    if (bank && data && data->Currency() == StoreItemCurrency::Resource && data->PriceResource() &&
        !transactions.Connected()) {
        transactions = bank->TransactionPerformed().Connect(
            [this](const Abstraction::BankTransaction& t, uint64_t balance) {
                // The crate is read when the transaction arrives, so the comparison uses the
                // current price resource.
                if (data && t.Resource() == data->PriceResource()) storeButton->ValidateBalance(balance);
            });
    }
}

void StoreSupplyCrateDialog::ClearEventsInternal() {
    storeButton->ClearEvents();
    watchAdButton->ClearEvents();
    purchases.Disconnect();
    transactions.Disconnect();
}

void StoreSupplyCrateDialog::OnPurchaseSuccess(Abstraction::IStorePurchase* purchase) {
    // The store announces purchases of other items here as well, and the dialog may not have been
    // given an item yet.
    if (!purchase || !purchase->StoreItem() || !storeItem) return;
    // Items are matched by id, not by address, so any purchase of the same offer closes the
    // dialog.
    if (purchase->StoreItem()->Id() == storeItem->Id()) HideScreen(Name());
}

}  // namespace Game::Store::UI
