/*
 * Describes a product through getters alone, so buying goes through the store by Id. The price and
 * its currency are separate values, and a display needs both FiatPrice and CurrencyTicker to be
 * unambiguous.
 */
#pragma once
// One store product.
#include <string>
#include <string_view>

#include "Engine/Core/Decimal.h"

namespace Game::Abstraction {

class IStoreItem {
public:
    static constexpr std::string_view TypeName = "IStoreItem";
    virtual ~IStoreItem() = default;
    virtual const std::string& Id() const = 0;
    virtual Engine::Core::Decimal FiatPrice() const = 0;
    virtual const std::string& CurrencyTicker() const = 0;
    virtual bool IsLimitedTime() const = 0;
    virtual bool IsSale() const = 0;
    virtual float SaleOff() const = 0;
    virtual bool ReachedPurchaseLimit() const = 0;
    virtual const std::string& StoreCategory() const = 0;
};

}  // namespace Game::Abstraction
