/*
 * Binds a crate item to its card and keeps the card in step with the bank and the store. LoadData
 * stores the item, its crate data and the reward rows, which are later handed to the dialog when
 * the information button is clicked. Refresh decides which of the two buttons is shown, and runs
 * again when this crate is bought or its token balance changes. FindUiReferences has to come
 * before LoadData and Refresh, as it makes the buttons they use.
 */
#include "Game/Store/UI/StoreSupplyCrateItemUi.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Abstraction/IWorkSpace.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/StoreSupplyCrateDialog.h"

namespace Game::Store::UI {

using Engine::UI::TextElement;
using Framework::Core::UI::Documents::UiExtensions;

StoreSupplyCrateItemUi::StoreSupplyCrateItemUi(Framework::Core::UI::Documents::MenuComponent* owner,
                                               Engine::UI::Element* root)
    : UiElementBase(owner, root) {
    // Without an owner the services and the dialog stay null, and the methods below test for them
    // before use.
    if (!owner) return;
    store = owner->Resolve<Abstraction::IStoreManager>();
    bank = owner->Resolve<Abstraction::IBank>();
    freeCrateManager = store ? store->FreeCrateManager() : nullptr;
    Framework::Abstraction::IWorkSpace* dialog = nullptr;
    // A workspace of this name but of another type also leaves the pointer null, so it is logged
    // as missing in the same way.
    if (owner->TryGetWorkspace(DialogName, dialog)) storeSupplyCrateDialog = dynamic_cast<StoreSupplyCrateDialog*>(dialog);
    if (!storeSupplyCrateDialog) Engine::Core::Log::Error("Store Supply Crate Dialog ui is missing!");
}

StoreSupplyCrateItemUi::~StoreSupplyCrateItemUi() {
    ClearEvents();
}

void StoreSupplyCrateItemUi::FindUiReferences() {
    freeCrateContainer = Required("free_crate_container");
    freeValueLabel = Required<TextElement>("free_value_label");
    infoButton = Required<Engine::UI::Button>("button_info");
    storeButton = std::make_unique<CrateStoreButton>(parent, Required("store_button"));
    storeButton->Initialize();
    watchAdButton = std::make_unique<Core::UI::Buttons::WatchAdButton>(parent, Required("watch_ad_button"));
    watchAdButton->Initialize();
    if (freeCrateManager)
        watchAdButton->EnableAutoMode(freeCrateManager->RewardAd(), [this] {
            // The manager needs no test here: the condition is installed only when it exists, and
            // the pointer is not reassigned after the constructor.
            return freeCrateManager->CratesOpened() < freeCrateManager->CratesPerDay();
        });
}

void StoreSupplyCrateItemUi::SetupButtons() {
    storeButton->ButtonClicked().Subscribe([this] {
        // A click here only raises the item id and leaves the buying to the listener, whereas the
        // ad button below calls the store itself.
        if (data) purchaseButtonClicked.Raise(data->Id());
    });
    // The ad button buys like the store button: the store hands a free crate to the free-crate
    // service, which shows the ad when the day's first crate is gone.
    watchAdButton->ButtonClicked().Subscribe([this] {
        if (data && store) store->BuyItem(data->Id(), CartType);
    });
    info = infoButton->Clicked().Connect([this] { OnInformationClicked(); });
}

void StoreSupplyCrateItemUi::OnInformationClicked() {
    if (!data) return;
    // Raised before the dialog is tried, so listeners hear of the click even when there is no
    // dialog.
    informationButtonClicked.Raise(data->Id());
    if (storeSupplyCrateDialog) storeSupplyCrateDialog->ShowScreen(data, supplyCrateStoreItemData, rewardItems);
}

void StoreSupplyCrateItemUi::RegisterEvents() {
    storeButton->RegisterEvents();
    watchAdButton->RegisterEvents();
    // The buttons are registered in any case, but the bank and store subscriptions need a loaded
    // crate, so LoadData goes before this call.
    if (!data || !supplyCrateStoreItemData) return;
    if (bank && !performed.Connected())
        performed = bank->TransactionPerformed().Connect([this](const Abstraction::BankTransaction& t, uint64_t balance) {
            if (!data) return;
            const auto* price = data->Data().PriceResource();
            // A transaction in the price resource needs just the new balance passed on, while one
            // in the token redraws the whole card. The price is tested first, so it wins if both
            // are the same resource.
            if (data->Data().Currency() == StoreItemCurrency::Resource && t.Resource() == price)
                storeButton->ValidateBalance(balance);
            else if (t.Resource() == supplyCrateStoreItemData->SecondaryResource())
                Refresh();  // a token gained or spent changes how the crate is paid
        });
    if (store && !purchased.Connected())
        purchased = store->PurchaseSuccess().Connect([this](Abstraction::IStorePurchase* p) { OnPurchaseSuccess(p); });
}

void StoreSupplyCrateItemUi::ClearEvents() {
    // The destructor calls this too, and the buttons are still null if FindUiReferences never ran.
    if (storeButton) storeButton->ClearEvents();
    if (watchAdButton) watchAdButton->ClearEvents();
    performed.Disconnect();
    purchased.Disconnect();
}

void StoreSupplyCrateItemUi::OnPurchaseSuccess(Abstraction::IStorePurchase* purchase) {
    // Opening a free crate changes the count left and may swap the buttons, so a purchase of this
    // item redraws the card. Purchases of other items are ignored.
    if (data && purchase && purchase->StoreItem() && purchase->StoreItem()->Id() == data->Id()) Refresh();
}

void StoreSupplyCrateItemUi::LoadData(StoreItem* item) {
    data = item;
    supplyCrateStoreItemData = item ? dynamic_cast<const SupplyCrateStoreItemData*>(&item->Data()) : nullptr;
    storeButton->LoadData(item);
    // The former crate's rows are dropped first, so an item without crate data ends up with none.
    rewardItems.clear();
    if (supplyCrateStoreItemData) rewardItems = SupplyCrateResourceItem::ForCrate(*supplyCrateStoreItemData);
}

bool StoreSupplyCrateItemUi::IsFree() const {
    return data && data->Data().Currency() == StoreItemCurrency::Free;
}

bool StoreSupplyCrateItemUi::Refresh() {
    if (!data) return false;
    storeButton->Refresh();
    const bool free = IsFree();
    UiExtensions::SetVisible(freeCrateContainer, free);
    // The bank's subscription reports later changes only, so the present balance is checked here.
    if (bank && data->Data().Currency() == StoreItemCurrency::Resource && data->Data().PriceResource())
        storeButton->ValidateBalance(bank->GetResource(data->Data().PriceResource()));
    // A paid crate, or a free one with no manager to count by, is offered through the store button
    // alone. The ad button is hidden explicitly because an earlier free crate may have left it
    // shown.
    if (!free || !freeCrateManager) {
        storeButton->SetVisible(true);
        watchAdButton->SetVisible(false);
        return true;
    }
    const uint16_t perDay = freeCrateManager->CratesPerDay();
    const uint16_t opened = freeCrateManager->CratesOpened();
    // With 5 a day and 2 opened this reads "3/5". The comparison stops the count at 0 should more
    // be opened than the day allows: 6 of 5 gives "0/5", not "-1/5".
    freeValueLabel->SetText(fmt::format("{}/{}", perDay > opened ? perDay - opened : 0, perDay));
    // The ad button takes over from the first opened crate and stays even at "0/5", where the
    // condition given to it in FindUiReferences turns false.
    const bool firstOfDay = opened == 0;
    storeButton->SetVisible(firstOfDay);
    watchAdButton->SetVisible(!firstOfDay);
    storeButton->SetNotificationActive(freeCrateManager->HasFreeCrates());
    if (!firstOfDay) watchAdButton->Refresh();
    return true;
}

}  // namespace Game::Store::UI
