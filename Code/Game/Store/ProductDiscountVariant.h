#pragma once
// A sale variant of a money-priced entry: its discount in percent and the price it sells for
// then, with the currency code (the entry's own when empty).
#include <cstdint>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Decimal.h"

namespace Game::Store {

class ProductDiscountVariant {
public:
    ProductDiscountVariant() = default;
    ProductDiscountVariant(int32_t discount, Engine::Core::Decimal price, std::string currencyCode = {})
        : discount(discount), price(price), currencyCode(std::move(currencyCode)) {}

    template <class V>
    void Fields(V& v) {
        v.Required("discount", discount);
        v.Required("price", price);
        v("currencyCode", currencyCode);
    }

    int32_t Discount() const { return discount; }
    Engine::Core::Decimal Price() const { return price; }
    const std::string& CurrencyCode() const { return currencyCode; }

private:
    int32_t discount = 0;
    Engine::Core::Decimal price;
    std::string currencyCode;
};

}  // namespace Game::Store
