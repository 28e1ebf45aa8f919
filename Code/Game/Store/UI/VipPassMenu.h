#pragma once
// The VIP pass offer: the ad-free offer (the catalogue's first VIP offer) with what it brings
// (every daily crate free, the daily gold frenzy, free student rushes, the doggy bank's gems).
// It opens from the side menu by its workspace name, and by itself after every third ad a
// player watches, as soon as no other menu is open ("VipPassModal"). Buying the offer here
// closes it ("VipPassModal").
//
// Once the player is ad-free, however the ad-free offer was bought, ads are no longer counted:
// an ad-free player's rewards still report watched ads, and the pass is owned already.
//
// Layout elements: "free_daily_crates_label", "daily_gold_frenzy_label", "student_rush_label",
// "doggy_bank_label", "doggy_bank", "close_button", "store_button" (a store button's layout).
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/StoreButton.h"

namespace Engine::UI {
class Button;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IAdManager;
class IDoggyBank;
class IGoldFrenzy;
class IStoreManager;
class IStorePurchase;
class IUiManager;
}  // namespace Game::Abstraction
namespace Game::Abstraction::Student {
class IStudentSpawnInterval;
}
namespace Game::Store {
class StoreManager;
}

namespace Game::Store::UI {

class VipPassMenu : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr const char* Source = "VipPassModal";
    static constexpr const char* CartType = "VIPPass";
    static constexpr int AdWatchTarget = 3;

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
    }

    void ShowScreen(const std::string& source) override;

    // For screens made in code (tests): the store's VIP items in catalogue order, read in place of
    // the store manager's catalogue.
    void SetVipCatalogue(std::vector<StoreItem*> items) { vipCatalogue = std::move(items); }

    int AdsWatched() const { return adsWatched; }
    bool CountsAds() const { return adWatched.Connected(); }
    StoreItem* ShownItem() const { return storeItem; }
    StoreButton* GetStoreButton() const { return storeButton.get(); }
    Engine::UI::Button* CloseButton() const { return closeButton; }
    Engine::UI::TextElement* SupplyCrateLabel() const { return supplyCrateLabel; }
    Engine::UI::TextElement* DailyGoldFrenzyLabel() const { return dailyGoldFrenzyLabel; }
    Engine::UI::TextElement* StudentRushLabel() const { return studentRushLabel; }
    Engine::UI::TextElement* DoggyBankLabel() const { return doggyBankLabel; }
    Engine::UI::Element* DoggyBankIcon() const { return doggyBankIcon; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override;
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    void OnAdWatched();
    void StopCountingAds();
    void OnPurchaseSuccess(Abstraction::IStorePurchase* purchase);
    Engine::Core::Routine OpenRoutine();
    StoreItem* FirstVipOffer() const;

    Engine::UI::TextElement* supplyCrateLabel = nullptr;
    Engine::UI::TextElement* dailyGoldFrenzyLabel = nullptr;
    Engine::UI::TextElement* studentRushLabel = nullptr;
    Engine::UI::TextElement* doggyBankLabel = nullptr;
    Engine::UI::Element* doggyBankIcon = nullptr;
    Engine::UI::Button* closeButton = nullptr;
    std::unique_ptr<StoreButton> storeButton;
    Abstraction::IStoreManager* store = nullptr;
    StoreManager* storeManager = nullptr;  // the catalogue: the store service itself
    Abstraction::IGoldFrenzy* goldFrenzy = nullptr;
    Abstraction::IDoggyBank* doggyBank = nullptr;
    Abstraction::Student::IStudentSpawnInterval* studentSpawnInterval = nullptr;
    Abstraction::IAdManager* adManager = nullptr;
    Abstraction::IUiManager* uiManager = nullptr;
    std::vector<StoreItem*> vipCatalogue;
    StoreItem* storeItem = nullptr;
    int adsWatched = 0;
    Engine::Core::RoutineHandle opening;
    // The services may go first when the scene closes.
    Engine::Core::Connection adWatched, skipAdsChanged, purchases, close;
};

}  // namespace Game::Store::UI
