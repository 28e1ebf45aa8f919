#pragma once
// The dialog that welcomes a returning player with the offline earnings: the reward panel, and
// below it the store's best offer that raises the offline cap. It opens by itself whenever the
// idle-time service reports a reward (and at start-up when one is waiting), and closes once the
// reward is claimed, by okay or by the ad ("AdWatched" either way).
//
// The offer: of the VIP offers holding the offline-time product, in catalogue order, the first,
// replaced by each later one not at its purchase limit whose price is not below the one taken
// (ties go to the later). Without any such offer the card is hidden and an error logged.
//
// Layout elements: "top_container" (the reward panel), "store_vip_service_item" (the VIP card).
#include <memory>
#include <vector>

#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/IdleTime/UI/OfflineRevenueUi.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/StoreVipServiceItemUi.h"

namespace Game::Abstraction {
class IIdleTimeManager;
class IStoreManager;
class IStorePurchase;
}  // namespace Game::Abstraction
namespace Game::Store {
class StoreManager;
}

namespace Game::IdleTime::UI {

class IdleTimeMenu : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr const char* CartType = "OfflineRevenue";

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
    }

    // Then, when a reward is waiting already, shows the dialog ("Started"): a screen shows only
    // once it is initialised.
    void Initialize(Engine::UI::Document& document) override;
    void ShowScreen(const std::string& source) override;

    // For screens made in code (tests): the store's VIP items in catalogue order, read in place of
    // the store manager's catalogue.
    void SetVipCatalogue(std::vector<Store::StoreItem*> items) { vipCatalogue = std::move(items); }
    // The offer among the candidates (catalogue order); null for none.
    static Store::StoreItem* ChooseOffer(const std::vector<Store::StoreItem*>& candidates);

    OfflineRevenueUi* GetOfflineRevenueUi() const { return offlineRevenueUi.get(); }
    Store::UI::StoreVipServiceItemUi* GetStoreVipServiceItemUi() const { return storeVipServiceItemUi.get(); }
    const std::vector<Store::StoreItem*>& StoreVipItems() const { return storeVipItems; }
    Store::StoreItem* VipStoreItem() const { return vipStoreItem; }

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
    void OnPurchaseSuccess(Abstraction::IStorePurchase* purchase);

    std::unique_ptr<OfflineRevenueUi> offlineRevenueUi;
    std::unique_ptr<Store::UI::StoreVipServiceItemUi> storeVipServiceItemUi;
    std::vector<Store::StoreItem*> storeVipItems;
    std::vector<Store::StoreItem*> vipCatalogue;
    Abstraction::IStoreManager* store = nullptr;
    Store::StoreManager* storeManager = nullptr;  // the catalogue: the store service itself
    Abstraction::IIdleTimeManager* idleTimeManager = nullptr;
    Store::StoreItem* vipStoreItem = nullptr;
    Engine::Core::EventToken claimedToken{}, changedToken{}, purchaseToken{};
    bool followingIdleTime = false;
    bool followingPurchases = false;
};

}  // namespace Game::IdleTime::UI
