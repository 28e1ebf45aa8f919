// The doggy bank: filling from gem traffic and purchases, the capacity by level, breaking it
// through its store item, save and restore, and the mended cases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Components/DoggyBank.h"
#include "Game/Components/DoggyBankSettings.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeStoreManager.h"

namespace {

using namespace InteractionTests;
using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::IResource;
using Game::Abstraction::TransactionSource;
using Game::Components::DoggyBank;

// The bank takes every transaction and announces it, without balances; the store is a catalogue
// whose purchases are granted at once.
class FakeBank final : public GameTestSupport::FakeBank {
public:
    // Without balances a charge is not refused for lack of funds, so the tests can spend gems that
    // were never credited.
    FakeBank() { keepBalances = false; }
};
using FakeStore = GameTestSupport::FakeStoreManager;
using GameTestSupport::FakeStoreItem;

// The settings name the gem resource by its asset name and the two store items by their ids. The
// rig must create store items under exactly these ids, or the doggy bank will not find them.
constexpr const char* Assets = R"({"assets": [
  {"type": "ResourceData", "name": "Gems", "identifier": "gems", "resourceName": "Gems"},
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "DoggyBankSettings", "name": "DoggyBank.Settings", "gemResource": "Gems",
   "breakPiggyBankId": "doggy_bank_break", "referenceProductId": "doggy_bank_reference"}
]})";

// The doggy bank with a bank, a store holding its two items and a save, started and restored
// as the game's start-up does (the store first, then the doggy bank's Initialize, then the
// restore).
struct DoggyBankRig {
    // The settings and the store items have to exist before Initialize, which looks up the item
    // that breaks the bank. A null price leaves the reference item out of the store altogether,
    // while "0" creates it with a price that cannot be divided by.
    explicit DoggyBankRig(bool restore = true, const char* referencePrice = "0.99") {
        bank = &services.Add<FakeBank>("Services");
        store = &services.Add<FakeStore>("Services");
        save = &services.Add<FakeSaveGame>("Services");
        doggy = &services.Add<DoggyBank>("Doggy Bank");
        doggy->SetSettings(assets->Find<Game::Components::DoggyBankSettings>("DoggyBank.Settings"));
        breakItem = store->Item("doggy_bank_break", "2.99");
        if (referencePrice) reference = store->Item("doggy_bank_reference", referencePrice);
        services.Finish();
        services.Frames(1);
        doggy->Initialize();
        // Skipping this leaves the capacity at 0, which is how a test sees the time before the
        // restore.
        if (restore) doggy->RestoreState();
        // Subscribed after the start-up, so the lists hold just what the test itself causes.
        doggy->BalanceChanged().Subscribe(
            [this](uint64_t gems, const std::string& reason) { deposits.emplace_back(gems, reason); });
        doggy->DoggyBankBroken().Subscribe([this](uint64_t gems) { broken.push_back(gems); });
    }
    IResource* Gems() const { return assets->Find<Game::Core::Data::ResourceData>("Gems"); }
    IResource* Gold() const { return assets->Find<Game::Core::Data::ResourceData>("Gold"); }
    // Goes through the bank and not to the doggy bank directly, so the deposit depends on the
    // doggy bank hearing the bank's announcement.
    void Gem(BankTransactionType type, uint64_t value, std::string reason = "Test") {
        bank->TryPerformTransaction(BankTransaction(Gems(), value, type, TransactionSource::Core, reason, false));
    }
    // Writes a record in the format that SaveState produces and restores again on top of the rig's
    // first restore, replacing level, sub-level and balance.
    void Restore(uint16_t level, uint16_t subLevel, uint64_t balance) {
        save->records["DoggyBank"] = "{\"level\":" + std::to_string(level) +
                                     ",\"subLevel\":" + std::to_string(subLevel) +
                                     ",\"bankBalance\":" + std::to_string(balance) + "}";
        doggy->RestoreState();
    }

    // Loaded by its initializer, so it is ready when the constructor body looks up the settings.
    // As the first member it is also destroyed last, after the scene whose components point into
    // it.
    std::unique_ptr<Engine::Assets::AssetDatabase> assets = CoreTests::LoadAssets(Assets);
    ServiceScene services;
    FakeBank* bank = nullptr;
    FakeStore* store = nullptr;
    FakeSaveGame* save = nullptr;
    DoggyBank* doggy = nullptr;
    FakeStoreItem* breakItem = nullptr;
    FakeStoreItem* reference = nullptr;
    // The amounts that really went in, after any cut at the capacity, with the reason passed
    // along.
    std::vector<std::pair<uint64_t, std::string>> deposits;
    // The gems paid out by each successful break.
    std::vector<uint64_t> broken;
};

using Deposits = std::vector<std::pair<uint64_t, std::string>>;

}  // namespace

TEST(DoggyBank, FillsFromAFifthOfGemCreditsAllOfGemChargesAndPurchasesByPrice) {
    DoggyBankRig rig;
    // With no saved record the restore starts at level 1, whose capacity is 1000.
    EXPECT_EQ(rig.doggy->Capacity(), 1000u);
    EXPECT_EQ(rig.doggy->DoggyBankStoreItem(), rig.breakItem);
    rig.Gem(BankTransactionType::Credit, 4, "Tiny");  // a fifth of 4 is nothing
    rig.Gem(BankTransactionType::Credit, 5, "Five");
    rig.Gem(BankTransactionType::Credit, 10, "Ten");
    // A fifth of 123 is 24.6, and the fraction is dropped.
    rig.Gem(BankTransactionType::Credit, 123, "Reward");
    rig.Gem(BankTransactionType::Charge, 20, "Speed-up");
    // Gold spending must leave no trace in the deposits below, even though it passes through the
    // same bank event.
    rig.bank->TryPerformTransaction(
        BankTransaction(rig.Gold(), 500, BankTransactionType::Charge, TransactionSource::Core, "Gold", false));
    // A direct deposit goes in whole; the cut to a fifth applies to gem credits from the bank.
    rig.doggy->AddToDoggyBank(30, "OfflineRevenue");
    rig.store->Buy(rig.store->Item("gem_pack", "4.99"));  // 4.99 / 0.99 x 10 = 50.4…
    rig.store->Buy(rig.store->Item("starter", "0.99"));
    EXPECT_EQ(rig.deposits, (Deposits{{1, "Five"},
                                      {2, "Ten"},
                                      {24, "Reward"},
                                      {20, "Speed-up"},
                                      {30, "OfflineRevenue"},
                                      {50, "gem_pack"},
                                      {10, "starter"}}));
    // The sum of the seven deposits: 1 + 2 + 24 + 20 + 30 + 50 + 10.
    EXPECT_EQ(rig.doggy->StoredGems(), 137u);
    EXPECT_EQ(rig.doggy->GetGemValueForPurchase(rig.store->Item("halves", "0.495")), 5u);  // 5 exactly
    EXPECT_EQ(rig.doggy->GetGemValueForPurchase(rig.store->Item("tie", "0.2475")), 2u);    // 2.5: halves to even
}

TEST(DoggyBank, StopsAtItsCapacityAndDepositsNothingBeforeTheRestore) {
    // Before the restore the level and the saved balance are not known, so a charge that would
    // normally be stored in full is dropped.
    DoggyBankRig before(false);
    before.Gem(BankTransactionType::Charge, 100);
    EXPECT_EQ(before.doggy->Capacity(), 0u);
    EXPECT_EQ(before.doggy->StoredGems(), 0u);
    EXPECT_TRUE(before.deposits.empty());

    DoggyBankRig rig;
    // Leaves room for 5 gems, so of the 20 charged next only 5 are stored and reported.
    rig.Restore(1, 0, 995);
    rig.Gem(BankTransactionType::Charge, 20, "Speed-up");
    EXPECT_EQ(rig.deposits, (Deposits{{5, "Speed-up"}}));
    EXPECT_EQ(rig.doggy->StoredGems(), 1000u);
    // From here each way of filling is tried once on a full doggy bank: a charge, a credit, a
    // direct deposit and a purchase.
    rig.Gem(BankTransactionType::Charge, 20);
    rig.Gem(BankTransactionType::Credit, 1000);
    rig.doggy->AddToDoggyBank(7, "OfflineRevenue");
    rig.store->Buy(rig.store->Item("gem_pack", "4.99"));
    EXPECT_EQ(rig.deposits.size(), 1u);  // full: nothing more, and nothing raised
}

TEST(DoggyBank, BreaksThroughItsStoreItemRaisingLevelsThatGrowTheCapacity) {
    DoggyBankRig rig;
    rig.Gem(BankTransactionType::Charge, 300);
    // The break is a purchase in the store. The fake store grants it at once, so the payout and
    // the level change are done when this call returns.
    rig.doggy->BreakDoggyBank();
    ASSERT_EQ(rig.store->bought.size(), 1u);
    EXPECT_EQ(rig.store->bought[0], (std::pair<std::string, std::string>{"doggy_bank_break", "Shop"}));
    // The stored gems went to the bank, and that credit did not flow back into the doggy bank.
    ASSERT_EQ(rig.bank->performed.size(), 2u);
    // The first transaction is the charge of 300 that filled the bank, the second the payout. This
    // is a reference into the fake's list, so it is read before further breaks add to that list.
    const BankTransaction& paid = rig.bank->performed[1];
    EXPECT_EQ(paid.Resource(), rig.Gems());
    EXPECT_EQ(paid.Value(), 300u);
    EXPECT_EQ(paid.Type(), BankTransactionType::Credit);
    EXPECT_EQ(paid.Source(), TransactionSource::SideFeatures);
    EXPECT_EQ(paid.Reason(), "DoggyBank");
    EXPECT_TRUE(paid.Major());
    EXPECT_EQ(rig.broken, std::vector<uint64_t>{300});
    // If the payout were treated like any other gem credit, a fifth of it, 60 gems, would be back
    // in here.
    EXPECT_EQ(rig.doggy->StoredGems(), 0u);
    EXPECT_EQ(rig.deposits.size(), 1u);  // only the 300 charged

    // Level L takes L breaks to reach L + 1; the capacity grows by a truncated fifth.
    struct Expect {
        uint16_t level, subLevel;
        uint64_t capacity;
    };
    // One break has already happened, so the first entry is the state at level 2, not at level 1.
    std::vector<Expect> seen{{rig.doggy->CurrentLevel(), rig.doggy->CurrentSubLevel(), rig.doggy->Capacity()}};
    // These breaks find an empty doggy bank and still count towards the next level. The loop
    // relies on that to end.
    while (!rig.doggy->IsMaxLevel()) {
        rig.doggy->BreakDoggyBank();
        seen.push_back({rig.doggy->CurrentLevel(), rig.doggy->CurrentSubLevel(), rig.doggy->Capacity()});
    }
    ASSERT_EQ(seen.size(), 45u);  // 1 + 2 + ... + 9 breaks in all
    EXPECT_EQ(seen[0].level, 2);
    EXPECT_EQ(seen[0].capacity, 1200u);
    // Level 2 needs two breaks: the first only raises the sub-level, the second reaches level 3
    // and sets the sub-level back to 0.
    EXPECT_EQ(seen[1].level, 2);
    EXPECT_EQ(seen[1].subLevel, 1);
    EXPECT_EQ(seen[2].level, 3);
    EXPECT_EQ(seen[2].subLevel, 0);
    std::vector<uint64_t> capacities;
    // A sub-level of 0 marks the arrival at a new level, which picks one capacity for each of the
    // levels 2 to 10.
    for (const Expect& e : seen)
        if (e.subLevel == 0) capacities.push_back(e.capacity);
    // The fraction is dropped at each step and not once at the end. 1728 grows by 345 to 2073,
    // that by 414 to 2487, and so on up to 5155; growing 1000 by a fifth nine times without
    // dropping fractions would give about 5159.
    EXPECT_EQ(capacities, (std::vector<uint64_t>{1200, 1440, 1728, 2073, 2487, 2984, 3580, 4296, 5155}));

    // At the top a break still pays out but changes nothing else.
    rig.Gem(BankTransactionType::Charge, 40);
    // The level, sub-level and capacity checked below must be the same as before this break, while
    // the 40 gems are still paid.
    rig.doggy->BreakDoggyBank();
    EXPECT_EQ(rig.broken.back(), 40u);
    EXPECT_EQ(rig.doggy->CurrentLevel(), 10);
    EXPECT_EQ(rig.doggy->CurrentSubLevel(), 0);
    EXPECT_EQ(rig.doggy->Capacity(), 5155u);
    EXPECT_TRUE(rig.doggy->IsMaxLevel());
}

TEST(DoggyBank, SavesItsLevelAndBalanceAndRecomputesTheCapacityOnRestore) {
    DoggyBankRig rig;
    // One break reaches level 2, two more reach level 3, and the fourth raises the sub-level.
    for (int i = 0; i < 4; ++i) rig.doggy->BreakDoggyBank();  // level 3, sub-level 1
    rig.Gem(BankTransactionType::Charge, 77);
    rig.doggy->SaveState();
    // The capacity is not part of the record. It follows from the level, so a restore has to work
    // it out again.
    EXPECT_EQ(rig.save->records["DoggyBank"], R"({"level":3,"subLevel":1,"bankBalance":77})");

    DoggyBankRig back;
    // This rig has already restored once without a record, so the second restore also shows that
    // the saved values replace the ones it started with.
    back.save->records = rig.save->records;
    back.doggy->RestoreState();
    EXPECT_EQ(back.doggy->CurrentLevel(), 3);
    EXPECT_EQ(back.doggy->CurrentSubLevel(), 1);
    EXPECT_EQ(back.doggy->Capacity(), 1440u);
    EXPECT_EQ(back.doggy->StoredGems(), 77u);
}

TEST(DoggyBank, RestoredValuesOutOfRangeAreMendedWithAWarning) {
    struct Case {
        uint16_t level, subLevel;
        uint16_t expectedLevel, expectedSubLevel;
        uint64_t capacity;
    };
    // A level is brought into the range 1 to 10, and a sub-level must stay below its level, so 7
    // at level 3 becomes 2. The last row is valid as saved and must pass without a warning.
    const Case cases[] = {{65535, 3, 10, 3, 5155}, {0, 0, 1, 0, 1000}, {3, 7, 3, 2, 1440}, {10, 0, 10, 0, 5155}};
    for (const Case& c : cases) {
        DoggyBankRig rig;
        // Created after the rig, so it captures the restore under test and not the rig's own
        // start-up.
        Engine::Core::LogCapture log;
        rig.Restore(c.level, c.subLevel, 10);
        EXPECT_EQ(rig.doggy->CurrentLevel(), c.expectedLevel) << c.level;
        EXPECT_EQ(rig.doggy->CurrentSubLevel(), c.expectedSubLevel) << c.level;
        EXPECT_EQ(rig.doggy->Capacity(), c.capacity) << c.level;
        // The warning is expected exactly when one of the two values had to change.
        const bool mended = c.level != c.expectedLevel || c.subLevel != c.expectedSubLevel;
        EXPECT_EQ(log.Contains(Engine::Core::LogLevel::Warning, "out of range"), mended) << c.level;
    }

    // A balance saved above a capacity lowered since is kept, counts as full, and is paid out
    // whole; no deposit ever counts down past it.
    DoggyBankRig rig;
    // The capacity at level 1 is 1000, so this balance lies 500 above it. The amounts are
    // unsigned: capacity minus balance would wrap round to a huge amount of room, and the deposits
    // below would go in.
    rig.Restore(1, 0, 1500);
    EXPECT_EQ(rig.doggy->StoredGems(), 1500u);
    rig.Gem(BankTransactionType::Charge, 20);
    rig.doggy->AddToDoggyBank(5, "OfflineRevenue");
    EXPECT_TRUE(rig.deposits.empty());
    EXPECT_EQ(rig.doggy->StoredGems(), 1500u);
    rig.doggy->BreakDoggyBank();
    EXPECT_EQ(rig.broken, std::vector<uint64_t>{1500});
}

TEST(DoggyBank, AFailedPriceOrAMissingItemDepositsNothing) {
    // The value of a purchase is its price divided by the reference price, so a reference of 0
    // gives no usable number. The purchase itself goes through, but the failure is logged and
    // nothing is stored.
    DoggyBankRig free(true, "0");
    Engine::Core::LogCapture log;
    free.store->Buy(free.store->Item("gem_pack", "4.99"));
    EXPECT_TRUE(free.deposits.empty());
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "Doggy Bank get Gem Value - Message:"));
    // The message carries both prices and the state of the store, so the cause can be read from
    // the log alone.
    EXPECT_TRUE(log.Contains(", Store Item Price:4.99, Reference Store Item Price:0, Store Initialized:True"));

    // Here there is no reference item to compare with at all, and the result is the same: no
    // deposit.
    DoggyBankRig missing(true, nullptr);
    missing.store->Buy(missing.store->Item("gem_pack", "4.99"));
    EXPECT_TRUE(missing.deposits.empty());
    missing.store->items.erase("doggy_bank_break");
    // Initialize looks the item up again. With the item gone from the store the doggy bank must
    // end up with null and not keep the one it found the first time.
    missing.doggy->Initialize();
    EXPECT_EQ(missing.doggy->DoggyBankStoreItem(), nullptr);
}

TEST(DoggyBank, GemsTheBankRefusesToTakeStayInTheDoggyBank) {
    DoggyBankRig rig;
    rig.Gem(BankTransactionType::Charge, 300);
    // Switched off only after the 300 gems are in, so the refusal meets the payout and not the
    // charge that fills the doggy bank.
    rig.bank->accept = false;
    Engine::Core::LogCapture log;
    rig.doggy->BreakDoggyBank();
    // The stored gems may be cleared only once the bank has taken them; clearing them first would
    // lose 300 gems here.
    EXPECT_EQ(rig.doggy->StoredGems(), 300u);
    EXPECT_TRUE(rig.broken.empty());
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "they stay in the doggy bank"));
    rig.bank->accept = true;
    // The same 300 gems are paid by a later break once the bank accepts them, and the list shows
    // that the refused attempt was not announced as a break.
    rig.doggy->BreakDoggyBank();
    EXPECT_EQ(rig.broken, std::vector<uint64_t>{300});
}
