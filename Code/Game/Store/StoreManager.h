#pragma once
// The store service of the game scene: builds the run-time catalogue from the catalogue data,
// sells entries by their currency, applies the sale discount that the remote configuration
// announces ("store_discount") and announces completed purchases with PurchaseSuccess, to
// which the delivery, the purchase history, screens and analytics listen. Money-priced
// entries are granted the moment they are bought: there is no payment service.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/AnyObject.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IRemoteConfig.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Store/FakeCoupon.h"
#include "Game/Store/StoreInitializationState.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/StoreItemData.h"
#include "Game/Store/StoreProductIcon.h"

namespace Game::Store {

class FreeCrateManager;

class StoreManager final : public Framework::Core::BaseComponent<Abstraction::IStoreManager>,
                           public Abstraction::IStoreManager {
public:
    static constexpr const char* DiscountKey = "store_discount";
    static constexpr const char* InsufficientFunds = "Store Insufficient Funds";

    template <class V>
    void Fields(V& v) {
        v("freeCrateManager", freeCrateManager);
        v("storeItemData", storeItemData);
        v("productIcons", productIcons);
    }

    Engine::Core::Event<Abstraction::IStorePurchase*>& PurchaseSuccess() override { return purchaseSuccess; }
    Engine::Core::Event<const std::string&, const std::string&>& PurchaseFailed() override { return purchaseFailed; }
    Engine::Core::Event<Abstraction::IStoreCoupon*>& CouponStateChanged() override { return couponStateChanged; }
    Engine::Core::Event<>& DiscountStateChanged() override { return discountStateChanged; }
    Engine::Core::Event<>& InitializationStateChanged() override { return initializationStateChanged; }
    Engine::Core::Routine Initialize() override;
    void BuyItem(const std::string& itemId, const std::string& cartType) override;
    bool TryGetStoreItem(const std::string& itemId, Abstraction::IStoreItem*& storeItem) override;
    void OpenStoreUI(const std::string& source, const Engine::Core::AnyObject& arg) override;
    Abstraction::IFreeCrateManager* FreeCrateManager() const override;
    bool Initialized() const override { return initializationState == StoreInitializationState::Initialized; }
    int32_t MaxDiscount() const override { return maxDiscount; }

    // Outside the contract, for the store's own screens and helpers.
    StoreItem* FindItem(const std::string& itemId) const;
    const std::vector<StoreItemData*>& Catalogue() const { return storeItemData; }
    const std::vector<StoreProductIcon>& ProductIcons() const { return productIcons; }
    const std::map<StoreCategory, std::vector<StoreItem*>>& ItemsByCategory() const { return itemsByCategory; }
    Engine::Core::Event<const std::string&, const Engine::Core::AnyObject&>& OpenUI() { return openUI; }
    const std::string& CartType() const { return cartType; }
    StoreInitializationState InitializationState() const { return initializationState; }
    // Announces a coupon with this bonus; the developer's test hook, no flow of the game calls it.
    void TestCoupon(float bonus);

protected:
    void OnDestroyed() override;

private:
    void BuildCatalogue();
    void RemoteConfigOnConfigUpdated();
    void FreeCrateManagerOnDeliverCrate();
    void ActivateDiscount(int32_t discount);
    void PurchaseFreeItem(StoreItem& item);
    void PurchaseResourceItem(StoreItem& item);
    void HandleItemPurchase(StoreItem& item);
    Abstraction::IBank& Bank();
    Abstraction::ISaveGame& SaveGame();
    // The purchase steps under way, outermost first ("BuyItem > PurchaseResourceItem"): the
    // failure logs name them where a stack trace would stand.
    struct Step;
    std::string StepTrace() const;

    Game::Store::FreeCrateManager* freeCrateManager = nullptr;
    std::vector<StoreItemData*> storeItemData;
    std::vector<StoreProductIcon> productIcons;

    std::vector<std::unique_ptr<StoreItem>> storeItems;  // catalogue order
    std::unordered_map<std::string, StoreItem*> itemsById;
    std::map<StoreCategory, std::vector<StoreItem*>> itemsByCategory;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IRemoteConfig* remoteConfig = nullptr;
    std::string cartType;
    std::vector<const char*> steps;
    std::vector<std::unique_ptr<FakeCoupon>> coupons;
    StoreInitializationState initializationState = StoreInitializationState::Uninitialized;
    int32_t maxDiscount = 0;

    Engine::Core::Event<Abstraction::IStorePurchase*> purchaseSuccess;
    Engine::Core::Event<const std::string&, const std::string&> purchaseFailed;
    Engine::Core::Event<Abstraction::IStoreCoupon*> couponStateChanged;
    Engine::Core::Event<> discountStateChanged;
    Engine::Core::Event<> initializationStateChanged;
    Engine::Core::Event<const std::string&, const Engine::Core::AnyObject&> openUI;
    Engine::Core::Connection configUpdated;
    Engine::Core::Connection crateDelivered;
};

}  // namespace Game::Store
