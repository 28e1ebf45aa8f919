/*
 * Keeps a capped store of gems that fills from bank transactions and store purchases and pays out
 * when its own store item is bought. OnCreated resolves the services and OnFirstRun subscribes to
 * their events. From then on the two handlers feed AddToDoggyBank, or call Break for the break
 * item. BreakDoggyBank only starts the purchase; the payout follows when the purchase event
 * arrives.
 */
#include "Game/Components/DoggyBank.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "Engine/Core/Convert.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IStoreItem.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Components/DoggyBankSaveState.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::IStoreItem;

namespace {

// The room left above a is compared first, since a + b itself would wrap: with a at 10 below the
// maximum and b at 25, the result is the maximum and not 14.
uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
    return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max() : a + b;
}

}  // namespace

void DoggyBank::OnCreated() {
    bank = Resolve<Abstraction::IBank>();
    store = Resolve<Abstraction::IStoreManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
}

void DoggyBank::OnFirstRun() {
    if (bank)
        transactionToken = bank->TransactionPerformed().Subscribe(
            [this](const BankTransaction& t, uint64_t) { OnTransactionPerformed(t); });
    if (store)
        purchaseToken =
            store->PurchaseSuccess().Subscribe([this](Abstraction::IStorePurchase* p) { OnPurchaseSuccess(p); });
    subscribed = true;
}

void DoggyBank::OnDestroyed() {
    // The tokens stand for real subscriptions only after OnFirstRun, so a component destroyed
    // before that has nothing to undo.
    if (!subscribed) return;
    if (bank) bank->TransactionPerformed().Unsubscribe(transactionToken);
    if (store) store->PurchaseSuccess().Unsubscribe(purchaseToken);
}

void DoggyBank::Initialize() {
    if (!store || !settings) return;
    // An id that is not in the catalogue leaves its item empty: no break to buy, or no gems
    // for purchases.
    if (!store->TryGetStoreItem(settings->breakPiggyBankId, doggyBankStoreItem)) doggyBankStoreItem = nullptr;
    if (!store->TryGetStoreItem(settings->referenceProductId, referenceStoreItem)) referenceStoreItem = nullptr;
}

void DoggyBank::BreakDoggyBank() {
    if (!store || !settings) return;
    store->BuyItem(settings->breakPiggyBankId, CartType);
}

void DoggyBank::AddToDoggyBank(uint64_t amount, const std::string& source) {
    // A balance saved above a capacity that was lowered since is full too, so the gems added
    // below never count down past zero.
    if (IsFull()) return;
    const uint64_t before = storedGems;
    // With a capacity of 1000, 950 gems held and 100 offered, the balance becomes 1000 and the
    // event reports 50, the part that went in.
    storedGems = std::min(capacity, SaturatingAdd(storedGems, amount));
    const uint64_t added = storedGems - before;
    if (added != 0) balanceChanged.Raise(added, source);
}

void DoggyBank::OnTransactionPerformed(const BankTransaction& t) {
    if (paying || IsFull() || !settings || !settings->gemResource || !t.Resource()) return;
    if (t.Resource()->Identifier().Hash() != settings->gemResource->Identifier().Hash()) return;
    // A charge of 50 gems deposits 50, a credit of 50 deposits 10.
    const uint64_t amount = t.Type() == BankTransactionType::Charge
                                ? t.Value()
                                : Engine::Core::SaturatingCast<uint64_t>(static_cast<float>(t.Value()) * 0.2f);
    AddToDoggyBank(amount, t.Reason());
}

void DoggyBank::OnPurchaseSuccess(Abstraction::IStorePurchase* purchase) {
    if (!purchase || !purchase->StoreItem() || !settings) return;
    IStoreItem* item = purchase->StoreItem();
    // The break item is tested first, so buying it empties the doggy bank and does not also
    // deposit gems for its price.
    if (item->Id() == settings->breakPiggyBankId) {
        Break();
    } else if (referenceStoreItem) {
        AddToDoggyBank(GetGemValueForPurchase(item), item->Id());
    }
}

// The sub-level rises before the payout, so the break counts even when the bank refuses the
// credit; in that case no broken event is raised.
void DoggyBank::Break() {
    RaiseSubLevel();
    const uint64_t held = storedGems;
    if (held > 0 && bank && settings) {
        const BankTransaction credit(settings->gemResource, held, BankTransactionType::Credit,
                                     Abstraction::TransactionSource::SideFeatures, SourceName, true);
        paying = true;
        bool credited = false;
        // The flag must drop on an exception too; left set, it would make OnTransactionPerformed
        // ignore later transactions.
        try {
            credited = bank->TryPerformTransaction(credit);
        } catch (...) {
            paying = false;
            throw;
        }
        paying = false;
        if (!credited) {
            // The purchase went through but the gems did not reach the player: keep them here
            // rather than lose them.
            Engine::Core::Log::Error("The bank refused the doggy bank's {} gems; they stay in the doggy bank", held);
            return;
        }
    }
    // An empty doggy bank gets here without a transaction and still reports a break, of 0 gems.
    // The balance is cleared before the event, so listeners read 0 and take the amount from the
    // argument.
    storedGems = 0;
    doggyBankBroken.Raise(held);
}

// Keeps the sub-level below the level: at level 3 with sub-level 2, one more break gives 3, which
// turns into level 4 and sub-level 0. At MaxLevel neither number changes.
void DoggyBank::RaiseSubLevel() {
    if (currentLevel >= MaxLevel) return;
    ++currentSubLevel;
    if (currentSubLevel < currentLevel) return;
    ++currentLevel;
    currentSubLevel = 0;
    GrowCapacity();
}

// Growth compounds on the present capacity: 1000 with a bonus of 0.2 becomes 1200, then 1440. A
// negative bonus counts as 0, so the capacity does not shrink.
void DoggyBank::GrowCapacity() {
    const float bonus = settings ? settings->bonusCapacityPerLevel : 0.2f;
    const uint64_t growth =
        Engine::Core::SaturatingCast<uint64_t>(std::max(0.0f, bonus) * static_cast<float>(capacity));
    capacity = SaturatingAdd(capacity, growth);
}

uint64_t DoggyBank::GetGemValueForPurchase(IStoreItem* storeItem) {
    const std::string price = storeItem ? storeItem->FiatPrice().ToString() : std::string();
    const std::string referencePrice = referenceStoreItem ? referenceStoreItem->FiatPrice().ToString() : std::string();
    const auto fail = [&](const std::string& message) {
        Engine::Core::Log::Error(
            "Doggy Bank get Gem Value - Message:{}, Store Item Price:{}, Reference Store Item Price:{}, Store "
            "Initialized:{}",
            message, price, referencePrice, store && store->Initialized() ? "True" : "False");
        return uint64_t{0};
    };
    if (!storeItem) return fail("no store item");
    if (!referenceStoreItem) return fail("the reference store item is not in the catalogue");
    try {
        const Engine::Core::Decimal value =
            (storeItem->FiatPrice() / referenceStoreItem->FiatPrice() * Engine::Core::Decimal(10)).Round(0);
        // Tested before the cast, since a negative value would turn into a huge unsigned one.
        if (value < Engine::Core::Decimal(0)) return fail("the price is negative");
        return static_cast<uint64_t>(value.ToInt64());
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

void DoggyBank::SaveState() {
    if (!saveGame) return;
    saveGame->SaveState(RecordId, DoggyBankSaveState{currentLevel, currentSubLevel, storedGems});
}

void DoggyBank::RestoreState() {
    // Starting again from the base keeps a repeated restore from growing an already grown
    // capacity.
    capacity = settings ? settings->baseCapacity : 1000;
    DoggyBankSaveState record;
    if (!saveGame || !saveGame->RestoreState(RecordId, record)) {
        currentLevel = 1;
        currentSubLevel = 0;
        storedGems = 0;
        return;
    }
    // A level from a damaged or foreign save would run the growth step thousands of times.
    const uint16_t level = std::clamp<uint16_t>(record.level, 1, MaxLevel);
    // A sub-level equal to the level would already have been a level-up, so level 3 allows 2 at
    // most.
    const uint16_t subLevel = std::min<uint16_t>(record.subLevel, static_cast<uint16_t>(level - 1));
    if (level != record.level || subLevel != record.subLevel)
        Engine::Core::Log::Warning("The saved doggy bank level {} / sub-level {} is out of range; using {} / {}",
                                   record.level, record.subLevel, level, subLevel);
    currentLevel = level;
    currentSubLevel = subLevel;
    // Repeats the growth once per level above the first, in the same steps as play, so rounding
    // agrees: level 4 from 1000 at 0.2 gives 1728.
    for (uint16_t i = 1; i < currentLevel; ++i) GrowCapacity();
    storedGems = record.bankBalance;
}

}  // namespace Game::Components
