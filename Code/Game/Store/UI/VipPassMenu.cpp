/*
 * Counts watched ads and opens the pass when the target is reached, and shows the first VIP offer
 * with figures read from several game services. ShowScreen picks the offer into storeItem, which
 * the store button, Refresh, the click report and the purchase check all share. An ad-free player
 * or a purchase of the shown offer ends the counting through StopCountingAds. A service that is
 * not there makes its figure 0.
 */
#include "Game/Store/UI/VipPassMenu.h"

#include <fmt/format.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IDoggyBank.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/IGoldFrenzy.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Abstraction/IUiManager.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Store/StoreManager.h"

namespace Game::Store::UI {

void VipPassMenu::OnCreated() {
    MenuComponent::OnCreated();
    store = Resolve<Abstraction::IStoreManager>();
    // The catalogue is read through the concrete class. The cast gives null for any other
    // implementation of the service, and FirstVipOffer then turns to vipCatalogue.
    storeManager = dynamic_cast<StoreManager*>(store);
    goldFrenzy = Resolve<Abstraction::IGoldFrenzy>();
    doggyBank = Resolve<Abstraction::IDoggyBank>();
    studentSpawnInterval = Resolve<Abstraction::Student::IStudentSpawnInterval>();
    adManager = Resolve<Abstraction::IAdManager>();
    uiManager = Resolve<Abstraction::IUiManager>();
}

void VipPassMenu::OnDestroyed() {
    adWatched.Disconnect();
    skipAdsChanged.Disconnect();
    MenuComponent::OnDestroyed();
}

void VipPassMenu::SetScreenElements() {
    supplyCrateLabel = Required<Engine::UI::TextElement>("free_daily_crates_label");
    dailyGoldFrenzyLabel = Required<Engine::UI::TextElement>("daily_gold_frenzy_label");
    studentRushLabel = Required<Engine::UI::TextElement>("student_rush_label");
    doggyBankLabel = Required<Engine::UI::TextElement>("doggy_bank_label");
    doggyBankIcon = Required("doggy_bank");
    closeButton = Required<Engine::UI::Button>("close_button");
    // The button is made here because RegisterButtonCallbacks, ShowScreen and Refresh use it
    // without a null check.
    storeButton = std::make_unique<StoreButton>(this, Required("store_button"));
    storeButton->Initialize();
    storeButton->SetCartType(CartType);
}

void VipPassMenu::RegisterButtonCallbacks() {
    close = closeButton->Clicked().Connect([this] {
        HideScreen("CloseButton");
        PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
    });
    // The store button buys by itself; the screen reports the offer for the store's analytics.
    storeButton->ButtonClicked().Subscribe([this] {
        if (storeItem) InvokeUiEvent(storeItem->Id());
    });
}

void VipPassMenu::InitializeExtra() {
    // For a player who is already ad-free nothing is connected, so no ad is ever counted.
    if (!adManager || adManager->SkipAds()) return;
    adWatched = adManager->AdWatched().Connect([this] { OnAdWatched(); });
    skipAdsChanged = adManager->SkipAdsChanged().Connect([this] {
        if (adManager->SkipAds()) StopCountingAds();
    });
}

void VipPassMenu::OnAdWatched() {
    // With a target of 3, the first and second ad return here; the third resets the count and asks
    // for the screen.
    if (++adsWatched < AdWatchTarget) return;
    adsWatched = 0;
    // If an earlier opening is still waiting for menus to close, this round adds no second one.
    if (!opening.IsRunning()) opening = StartRoutine(OpenRoutine());
}

void VipPassMenu::StopCountingAds() {
    adWatched.Disconnect();
    skipAdsChanged.Disconnect();
    // An opening that still waits for other menus is dropped too, or the offer would appear after
    // the player became ad-free.
    StopRoutine(opening);
    adsWatched = 0;
}

Engine::Core::Routine VipPassMenu::OpenRoutine() {
    while (uiManager && uiManager->ActiveMenus() > 0) co_await Engine::Core::NextFrame{};
    ShowScreen(Source);
}

// A StoreManager has the last word: if its VIP category is absent or empty the result is null,
// even when vipCatalogue holds items.
StoreItem* VipPassMenu::FirstVipOffer() const {
    if (storeManager) {
        const auto& byCategory = storeManager->ItemsByCategory();
        auto it = byCategory.find(StoreCategory::VIP);
        return it == byCategory.end() || it->second.empty() ? nullptr : it->second.front();
    }
    return vipCatalogue.empty() ? nullptr : vipCatalogue.front();
}

void VipPassMenu::ShowScreen(const std::string& source) {
    // The offer is looked up at each showing and set before the base call, since Refresh needs it
    // for the doggy bank's gems.
    storeItem = FirstVipOffer();
    storeButton->LoadData(storeItem);
    MenuComponent::ShowScreen(source);
}

void VipPassMenu::Refresh() {
    const Abstraction::IFreeCrateManager* crates = store ? store->FreeCrateManager() : nullptr;
    supplyCrateLabel->SetText(fmt::format("x{}", crates ? crates->CratesPerDay() : 0));
    dailyGoldFrenzyLabel->SetText(fmt::format("x{}", goldFrenzy ? goldFrenzy->RewardTarget() : 0));
    studentRushLabel->SetText(
        fmt::format("Student Rush x{}", studentSpawnInterval ? studentSpawnInterval->MaxFreeAdPromotion() : 0));
    // The gems depend on the offer, so without one the label reads "+0".
    doggyBankLabel->SetText(
        fmt::format("+{}", doggyBank && storeItem ? doggyBank->GetGemValueForPurchase(storeItem) : 0));
    // A running discount puts its badge on the store button, beside the doggy bank.
    const bool discount = store && store->MaxDiscount() != 0;
    // The shift is set in both cases, so the icon returns to its place once the discount has
    // ended.
    doggyBankIcon->Style().SetTranslate(Engine::UI::Length::Px(discount ? 30.0f : 0.0f), Engine::UI::Length::Px(0));
    storeButton->Refresh();
}

void VipPassMenu::RegisterEventsInternal() {
    storeButton->RegisterEvents();
    // The check keeps a repeated call from connecting again; ClearEventsInternal cuts the
    // connection, so purchases are followed only between the two.
    if (store && !purchases.Connected())
        purchases = store->PurchaseSuccess().Connect([this](Abstraction::IStorePurchase* p) { OnPurchaseSuccess(p); });
}

void VipPassMenu::ClearEventsInternal() {
    storeButton->ClearEvents();
    purchases.Disconnect();
}

void VipPassMenu::OnPurchaseSuccess(Abstraction::IStorePurchase* purchase) {
    if (!purchase || !purchase->StoreItem() || !storeItem) return;
    // Offers are compared by id, so buying anything else leaves the pass open and the counting on.
    if (purchase->StoreItem()->Id() != storeItem->Id()) return;
    StopCountingAds();
    HideScreen(Source);
}

}  // namespace Game::Store::UI
