#pragma once
// One entry of the purchase history.
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"

namespace Game::Abstraction {

class IStoreReceipt {
public:
    static constexpr std::string_view TypeName = "IStoreReceipt";
    virtual ~IStoreReceipt() = default;
    virtual Engine::Core::DateTime PurchaseDate() const = 0;
    virtual const std::string& ItemId() const = 0;
};

}  // namespace Game::Abstraction
