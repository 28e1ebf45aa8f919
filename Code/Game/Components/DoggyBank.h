#pragma once
// The doggy bank: a gem saver that fills from the player's gem traffic (a fifth of every gem
// credit, the whole of every gem charge, the offline earnings' share, and a price-based amount
// for every store purchase) up to a capacity, and pays its gems into the bank when its store
// item is bought. Each break raises a sub-level; level L takes L breaks to reach L + 1, and
// each level grows the capacity, up to level 10.
#include <cstdint>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IDoggyBank.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Components/DoggyBankSettings.h"

namespace Game::Components {

class DoggyBank final : public Framework::Core::BaseComponent<Abstraction::IDoggyBank>,
                        public Abstraction::IDoggyBank,
                        public Abstraction::ISaveGameEntity {
public:
    static constexpr uint16_t MaxLevel = 10;
    static constexpr const char* SourceName = "DoggyBank";
    static constexpr const char* RecordId = "DoggyBank";
    static constexpr const char* CartType = "Shop";

    template <class V>
    void Fields(V& v) {
        v.Required("settings", settings);
    }
    // Scenes built in code set it before the component is created.
    void SetSettings(DoggyBankSettings* s) { settings = s; }

    // IDoggyBank
    Engine::Core::Event<uint64_t>& DoggyBankBroken() override { return doggyBankBroken; }
    Engine::Core::Event<uint64_t, const std::string&>& BalanceChanged() override { return balanceChanged; }
    void Initialize() override;
    void BreakDoggyBank() override;
    void AddToDoggyBank(uint64_t amount, const std::string& source) override;
    uint64_t GetGemValueForPurchase(Abstraction::IStoreItem* storeItem) override;
    uint64_t Capacity() const override { return capacity; }
    uint16_t CurrentLevel() const override { return currentLevel; }
    bool IsMaxLevel() const override { return currentLevel >= MaxLevel; }
    uint16_t CurrentSubLevel() const override { return currentSubLevel; }
    uint64_t StoredGems() const override { return storedGems; }
    Abstraction::IStoreItem* DoggyBankStoreItem() const override { return doggyBankStoreItem; }

    // ISaveGameEntity
    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 1; }

    bool IsFull() const { return storedGems >= capacity; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    void OnTransactionPerformed(const Abstraction::BankTransaction& transaction);
    void OnPurchaseSuccess(Abstraction::IStorePurchase* purchase);
    void Break();
    void RaiseSubLevel();
    void GrowCapacity();

    DoggyBankSettings* settings = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IStoreManager* store = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IStoreItem* doggyBankStoreItem = nullptr;
    Abstraction::IStoreItem* referenceStoreItem = nullptr;

    // Until the restore the capacity is 0, so nothing deposits (the starting resources, for one).
    uint64_t capacity = 0;
    uint16_t currentLevel = 1;
    uint16_t currentSubLevel = 0;
    uint64_t storedGems = 0;
    // While the break's own credit goes through the bank, which must not deposit into it again.
    bool paying = false;

    Engine::Core::Event<uint64_t> doggyBankBroken;
    Engine::Core::Event<uint64_t, const std::string&> balanceChanged;
    Engine::Core::EventToken transactionToken = 0, purchaseToken = 0;
    bool subscribed = false;
};

}  // namespace Game::Components
