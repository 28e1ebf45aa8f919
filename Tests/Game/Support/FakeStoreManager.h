/*
 * Plays the store's side of a purchase without any payment. A test lists items with Item, the code
 * under test looks them up or buys them, and the outcome reaches listeners through the
 * purchaseSuccess event before BuyItem returns. What was asked of the store stays in the bought
 * and opened lists for the test to check. The other events are raised only by the test itself.
 */
#pragma once
// The store as a catalogue of items by id that a test fills. BuyItem records the purchase and
// grants it at once when the item is listed, as a store that was paid would; nothing else is
// sold or discounted.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Decimal.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IStoreItem.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IStorePurchase.h"

namespace GameTestSupport {

class FakeStoreItem final : public Game::Abstraction::IStoreItem {
public:
    // Inside the parentheses id and price mean the parameters, outside them the fields, so the
    // text is moved from the argument into the item.
    FakeStoreItem(std::string id, Engine::Core::Decimal price) : id(std::move(id)), price(price) {}
    const std::string& Id() const override { return id; }
    Engine::Core::Decimal FiatPrice() const override { return price; }
    const std::string& CurrencyTicker() const override { return ticker; }
    bool IsLimitedTime() const override { return false; }
    bool IsSale() const override { return false; }
    float SaleOff() const override { return 0; }
    bool ReachedPurchaseLimit() const override { return false; }
    const std::string& StoreCategory() const override { return ticker; }

    std::string id;
    Engine::Core::Decimal price;
    // Answers both CurrencyTicker() and StoreCategory(), so a test that changes it changes both.
    std::string ticker = "EUR";
};

class FakePurchase final : public Game::Abstraction::IStorePurchase {
public:
    // Keeps a borrowed pointer: the item must outlive the purchase.
    explicit FakePurchase(Game::Abstraction::IStoreItem* item) : item(item) {}
    const std::string& CartType() const override { return cart; }
    Game::Abstraction::IStoreItem* StoreItem() const override { return item; }
    Game::Abstraction::IStoreItem* item;
    std::string cart = "Shop";
};

class FakeStoreManager : public Framework::Core::BaseComponent<Game::Abstraction::IStoreManager>,
                         public Game::Abstraction::IStoreManager {
public:
    // Owns the items. Each sits in its own allocation, so a pointer to one stays good while others
    // are added.
    std::map<std::string, std::unique_ptr<FakeStoreItem>> items;
    std::vector<std::pair<std::string, std::string>> bought;  // item id and cart of every BuyItem
    Engine::Core::Event<Game::Abstraction::IStorePurchase*> purchaseSuccess;
    Engine::Core::Event<const std::string&, const std::string&> purchaseFailed;
    Engine::Core::Event<Game::Abstraction::IStoreCoupon*> coupon;
    Engine::Core::Event<> discount, initialization;
    Game::Abstraction::IFreeCrateManager* freeCrates = nullptr;
    int32_t maxDiscount = 0;
    std::vector<std::string> opened;  // the source of every OpenStoreUI

    // Lists an item at a price in decimal text ("0.99").
    FakeStoreItem* Item(const std::string& id, const char* price) {
        // Listing an id a second time replaces its item and destroys the old one, so pointers from
        // the earlier call must no longer be used.
        auto& slot = items[id];
        // The price must be text that Parse accepts, since its result is dereferenced unchecked.
        slot = std::make_unique<FakeStoreItem>(id, *Engine::Core::Decimal::Parse(price));
        return slot.get();
    }
    // Raises a successful purchase of the item.
    void Buy(FakeStoreItem* item) {
        // The purchase lives only for the length of the Raise, so a listener copies what it needs
        // and does not keep the pointer. Its CartType() is "Shop" whatever cart BuyItem was given,
        // and calling Buy directly adds nothing to bought.
        FakePurchase p(item);
        purchaseSuccess.Raise(&p);
    }

    Engine::Core::Event<Game::Abstraction::IStorePurchase*>& PurchaseSuccess() override { return purchaseSuccess; }
    Engine::Core::Event<const std::string&, const std::string&>& PurchaseFailed() override { return purchaseFailed; }
    Engine::Core::Event<Game::Abstraction::IStoreCoupon*>& CouponStateChanged() override { return coupon; }
    Engine::Core::Event<>& DiscountStateChanged() override { return discount; }
    Engine::Core::Event<>& InitializationStateChanged() override { return initialization; }
    Engine::Core::Routine Initialize() override { co_return; }
    void BuyItem(const std::string& itemId, const std::string& cartType) override {
        // Recorded before the event, so a listener already finds the purchase in bought. An
        // unlisted id is recorded too, but then neither purchaseSuccess nor purchaseFailed is
        // raised.
        bought.emplace_back(itemId, cartType);
        if (auto it = items.find(itemId); it != items.end()) Buy(it->second.get());
    }
    bool TryGetStoreItem(const std::string& itemId, Game::Abstraction::IStoreItem*& item) override {
        auto it = items.find(itemId);
        // A miss clears the caller's pointer as well as returning false. Using find rather than []
        // keeps a lookup from adding an empty entry.
        item = it == items.end() ? nullptr : it->second.get();
        return item != nullptr;
    }
    void OpenStoreUI(const std::string& source, const Engine::Core::AnyObject&) override { opened.push_back(source); }
    Game::Abstraction::IFreeCrateManager* FreeCrateManager() const override { return freeCrates; }
    bool Initialized() const override { return true; }
    int32_t MaxDiscount() const override { return maxDiscount; }
};

}  // namespace GameTestSupport
