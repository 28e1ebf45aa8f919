#pragma once
// The store: start-up, buying an item by id, item lookup, opening the store screen, purchase,
// coupon, discount and start-up events, the free crates and the largest discount.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/AnyObject.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace Game::Abstraction {

class IFreeCrateManager;
class IStoreCoupon;
class IStoreItem;
class IStorePurchase;

class IStoreManager {
public:
    static constexpr std::string_view TypeName = "IStoreManager";
    virtual ~IStoreManager() = default;
    virtual Engine::Core::Event<IStorePurchase*>& PurchaseSuccess() = 0;
    // The item id and a reason text.
    virtual Engine::Core::Event<const std::string&, const std::string&>& PurchaseFailed() = 0;
    virtual Engine::Core::Event<IStoreCoupon*>& CouponStateChanged() = 0;
    virtual Engine::Core::Event<>& DiscountStateChanged() = 0;
    virtual Engine::Core::Event<>& InitializationStateChanged() = 0;
    virtual Engine::Core::Routine Initialize() = 0;
    virtual void BuyItem(const std::string& itemId, const std::string& cardType) = 0;
    virtual bool TryGetStoreItem(const std::string& itemId, IStoreItem*& storeItem) = 0;
    virtual void OpenStoreUI(const std::string& source, const Engine::Core::AnyObject& arg) = 0;
    virtual IFreeCrateManager* FreeCrateManager() const = 0;
    virtual bool Initialized() const = 0;
    virtual int32_t MaxDiscount() const = 0;
};

}  // namespace Game::Abstraction
