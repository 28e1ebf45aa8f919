/*
 * Runs the offline earnings dialog by joining the idle-time service, the store and two child
 * panels. SetScreenElements builds the panels, which the button callbacks, InitializeExtra and the
 * event methods then use without null checks. Idle-time subscriptions last from InitializeExtra
 * until destruction, while the purchase subscription lasts from RegisterEventsInternal to
 * ClearEventsInternal.
 */
#include "Game/IdleTime/UI/IdleTimeMenu.h"

#include "Engine/Core/Log.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Core.UI/ShellLayout.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/VipStoreItemData.h"

namespace Game::IdleTime::UI {

using Framework::Core::UI::Documents::UiExtensions;

namespace {
// Only VIP item data has the product list searched here, so an item with any other data type fails
// the cast and is not an offer.
bool HoldsOfflineTime(const Store::StoreItem& item) {
    const auto* vip = dynamic_cast<const Store::VipStoreItemData*>(&item.Data());
    if (!vip) return false;
    for (const auto& p : vip->Products())
        if (p.StoreProduct() == Store::StoreProduct::OfflineTime) return true;
    return false;
}
}  // namespace

void IdleTimeMenu::OnCreated() {
    MenuComponent::OnCreated();
    store = Resolve<Abstraction::IStoreManager>();
    // The catalogue and product icons come from the concrete manager, while purchase events need
    // only the interface. With another store service this is null and the code falls back to empty
    // icons and vipCatalogue.
    storeManager = dynamic_cast<Store::StoreManager*>(store);
    idleTimeManager = Resolve<Abstraction::IIdleTimeManager>();
}

void IdleTimeMenu::OnDestroyed() {
    // The tokens are valid only after InitializeExtra has subscribed, and the handlers capture
    // this menu, so they must be removed before it goes.
    if (followingIdleTime && idleTimeManager) {
        idleTimeManager->RewardClaimed().Unsubscribe(claimedToken);
        idleTimeManager->IdleTimeChanged().Unsubscribe(changedToken);
    }
    followingIdleTime = false;
    MenuComponent::OnDestroyed();
}

void IdleTimeMenu::SetScreenElements() {
    auto& top = Core::UI::RequireElement(Root(), "top_container", Layout());
    auto& card = Core::UI::RequireElement(Root(), "store_vip_service_item", Layout());
    offlineRevenueUi = std::make_unique<OfflineRevenueUi>(this, &top);
    offlineRevenueUi->Initialize();
    storeVipServiceItemUi = std::make_unique<Store::UI::StoreVipServiceItemUi>(
        this, &card, storeManager ? storeManager->ProductIcons() : std::vector<Store::StoreProductIcon>{}, false);
    storeVipServiceItemUi->Initialize();
    storeVipServiceItemUi->SetCartType(CartType);
}

void IdleTimeMenu::RegisterButtonCallbacks() {
    // Okay only claims the reward; the screen is hidden by the RewardClaimed handler set up in
    // InitializeExtra.
    offlineRevenueUi->OnClickOkay().Subscribe([this] {
        if (idleTimeManager) idleTimeManager->ClaimIdleReward("OkayButton");
    });
    offlineRevenueUi->OnClickWatchAd().Subscribe([this] {
        if (idleTimeManager && idleTimeManager->RewardAd()) idleTimeManager->RewardAd()->ShowAd();
        InvokeUiEvent("watch");
    });
    storeVipServiceItemUi->ButtonClicked().Subscribe([this](const std::string& id) { InvokeUiEvent(id); });
}

void IdleTimeMenu::InitializeExtra() {
    storeVipItems.clear();
    // The list from SetVipCatalogue is used only when there is no store manager or its catalogue
    // has no VIP category.
    const std::vector<Store::StoreItem*>* vip = &vipCatalogue;
    if (storeManager) {
        const auto& byCategory = storeManager->ItemsByCategory();
        if (auto it = byCategory.find(Store::StoreCategory::VIP); it != byCategory.end()) vip = &it->second;
    }
    for (Store::StoreItem* item : *vip)
        if (item && HoldsOfflineTime(*item)) storeVipItems.push_back(item);
    if (storeVipItems.empty()) {
        Engine::Core::Log::Error("IdleTimeMenu: the store holds no VIP offer with the OfflineTime product; the offer card is hidden");
        UiExtensions::Hide(storeVipServiceItemUi->Root());
    }
    if (!idleTimeManager) return;
    // Set together with the subscriptions so that OnDestroyed knows the two tokens may be used.
    followingIdleTime = true;
    claimedToken = idleTimeManager->RewardClaimed().Subscribe([this] { HideScreen("AdWatched"); });
    changedToken = idleTimeManager->IdleTimeChanged().Subscribe([this](const std::string& source) {
        if (idleTimeManager->RewardAvailable()) ShowScreen(source);
    });
}

void IdleTimeMenu::Initialize(Engine::UI::Document& document) {
    // Read before the base call initialises the screen, so that only the first initialisation can
    // open the dialog.
    const bool first = !IsInitialized();
    MenuComponent::Initialize(document);
    if (first && idleTimeManager && idleTimeManager->RewardAvailable()) ShowScreen("Started");
}

Store::StoreItem* IdleTimeMenu::ChooseOffer(const std::vector<Store::StoreItem*>& candidates) {
    if (candidates.empty()) return nullptr;
    Store::StoreItem* chosen = candidates.front();
    for (size_t i = 1; i < candidates.size(); ++i) {
        Store::StoreItem* item = candidates[i];
        if (item->ReachedPurchaseLimit()) continue;
        // With prices 5, 3, 5 and no limits reached, 3 is below 5 and is passed over, then the
        // last 5 is not below the first and replaces it.
        if (!(item->FiatPrice() < chosen->FiatPrice())) chosen = item;
    }
    return chosen;
}

void IdleTimeMenu::ShowScreen(const std::string& source) {
    // Chosen anew at each showing, since purchase limits may have been reached in the meantime.
    // The card is loaded before the base class shows the screen.
    vipStoreItem = ChooseOffer(storeVipItems);
    if (vipStoreItem) storeVipServiceItemUi->LoadData(vipStoreItem);
    MenuComponent::ShowScreen(source);
}

void IdleTimeMenu::Refresh() {
    offlineRevenueUi->Refresh();
    // The card has data only once ShowScreen has found an offer and loaded it.
    if (vipStoreItem) storeVipServiceItemUi->Refresh();
}

void IdleTimeMenu::RegisterEventsInternal() {
    offlineRevenueUi->RegisterEvents();
    storeVipServiceItemUi->RegisterEvents();
    // The flag keeps repeated registration from subscribing twice and overwriting the token needed
    // to unsubscribe.
    if (store && !followingPurchases) {
        followingPurchases = true;
        purchaseToken = store->PurchaseSuccess().Subscribe(
            [this](Abstraction::IStorePurchase* p) { OnPurchaseSuccess(p); });
    }
}

void IdleTimeMenu::ClearEventsInternal() {
    offlineRevenueUi->ClearEvents();
    storeVipServiceItemUi->ClearEvents();
    if (followingPurchases) {
        followingPurchases = false;
        store->PurchaseSuccess().Unsubscribe(purchaseToken);
    }
}

void IdleTimeMenu::OnPurchaseSuccess(Abstraction::IStorePurchase* purchase) {
    if (!purchase || !purchase->StoreItem() || !vipStoreItem) return;
    // Matched by id, so purchases of items other than the offer shown leave the dialog as it is.
    if (purchase->StoreItem()->Id() != vipStoreItem->Id()) return;
    storeVipServiceItemUi->Refresh();
    // The offer holds offline time, so the cap label is read again from the service; the reward
    // labels are not touched.
    offlineRevenueUi->UpdateMaxIdleTime();
}

}  // namespace Game::IdleTime::UI
