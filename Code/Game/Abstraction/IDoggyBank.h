#pragma once
// The gem saver that fills from gems earned and spent and pays out when broken by its store
// purchase.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class IStoreItem;

class IDoggyBank {
public:
    static constexpr std::string_view TypeName = "IDoggyBank";
    virtual ~IDoggyBank() = default;
    virtual Engine::Core::Event<uint64_t>& DoggyBankBroken() = 0;
    // The gems actually added (capped by the capacity) and the reason.
    virtual Engine::Core::Event<uint64_t, const std::string&>& BalanceChanged() = 0;
    virtual void Initialize() = 0;
    virtual void BreakDoggyBank() = 0;
    virtual void AddToDoggyBank(uint64_t amount, const std::string& source) = 0;
    virtual uint64_t GetGemValueForPurchase(IStoreItem* storeItem) = 0;
    virtual uint64_t Capacity() const = 0;
    virtual uint16_t CurrentLevel() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual uint16_t CurrentSubLevel() const = 0;
    virtual uint64_t StoredGems() const = 0;
    virtual IStoreItem* DoggyBankStoreItem() const = 0;
};

}  // namespace Game::Abstraction
