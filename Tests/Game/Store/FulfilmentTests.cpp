// What a purchase delivers, the purchase history, and both across a save and a save reset.
#include <gtest/gtest.h>

#include "Engine/Core/FatalError.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/IStoreReceipt.h"
#include "StoreTestScene.h"

using namespace StoreTests;
using Game::Abstraction::BankTransaction;
using Game::Abstraction::ModificationType;
using Game::Abstraction::Station::StationModificationType;

namespace {

// Buys items in a store scene backed by fakes and checks what each purchase delivers: bank
// credits, station and idle-time modifications, ad removal and history entries. A test goes
// through store->BuyItem and then compares what the fakes recorded with literal values; Credits
// and Describe turn those records into something comparable and printable. The persistence tests
// also carry the saved records from one scene into the next, in a fixed order: save, copy the
// records, load, put them back, restore.
struct Credit {
    std::string resource;
    uint64_t value;
    bool major;
    bool operator==(const Credit&) const = default;
};
// GoogleTest picks this up to print the vectors when a comparison fails. A minor credit gets no
// suffix, so {"gold", 200, false} prints as "gold 200".
std::ostream& operator<<(std::ostream& o, const Credit& c) {
    return o << c.resource << " " << c.value << (c.major ? " major" : "");
}

// Keeps the order in which the bank performed the credits and leaves out other transactions, so a
// price paid does not appear in the result. The source check is an EXPECT because ASSERT macros
// cannot be used in a function that returns a value; every test that calls this also checks that
// the credits came from the shop.
std::vector<Credit> Credits(const FakeBank& bank) {
    std::vector<Credit> out;
    for (const BankTransaction& t : bank.performed) {
        if (t.Type() != Game::Abstraction::BankTransactionType::Credit) continue;
        EXPECT_EQ(t.Source(), Game::Abstraction::TransactionSource::Shop);
        out.push_back({t.Resource()->Identifier().Id(), t.Value(), t.Major()});
    }
    return out;
}

class Fulfilment : public StoreTest {
protected:
    // Each test begins in a freshly loaded scene; a test that needs a different one calls Load
    // again.
    void SetUp() override { Load(); }
};

TEST_F(Fulfilment, ResourceOffersCreditTheirAmountAndGoldCountsMinutesOfIncome) {
    store->BuyItem("gems_pack", "Shop");
    bank->Set(Resource("Gems"), 100);
    // Drops what the gem purchase recorded, so that the comparison below sees the gold purchase
    // alone.
    bank->performed.clear();
    store->BuyItem("gold_pack", "Shop");
    EXPECT_EQ(Credits(*bank), (std::vector<Credit>{{"gold", 30 * 100, true}})) << "30 minutes at 100 a minute";
    // The reason is the item's id, not the "Shop" that was passed to BuyItem.
    EXPECT_EQ(bank->performed.back().Reason(), "gold_pack");
}

TEST_F(Fulfilment, ABundleCreditsItsResourcesAndAppliesItsProduct) {
    store->BuyItem("bundle_a", "Shop");
    // Vector equality also fixes the order of the credits: gems first, then dog biscuits.
    EXPECT_EQ(Credits(*bank), (std::vector<Credit>{{"gems", 100, true}, {"dog_biscuits", 20, true}}));
    ASSERT_EQ(stations->modifications.size(), 1u);
    EXPECT_EQ(stations->modifications[0].type, StationModificationType::IncomeBoost);
    ASSERT_EQ(fulfilment->ProductHistory().size(), 1u);
    EXPECT_EQ(fulfilment->ProductHistory()[0].itemId, "bundle_a");
}

TEST_F(Fulfilment, ACrateCreditsFourMinorRewardsThenAnnouncesThemBaseFirst) {
    std::vector<std::string> opened;
    auto watch = fulfilment->SupplyCrateOpened().Connect([&](auto rewards) {
        // RawValue is the amount before conversion. Gold counts minutes of income, so raw 10 at
        // 100 a minute becomes 1000 and raw 2 becomes 200; for gems and dog biscuits both numbers
        // are equal.
        for (const auto& r : rewards)
            opened.push_back(r.Item()->Identifier().Id() + " " + std::to_string(r.Value()) + " " +
                             std::to_string(static_cast<int>(r.RawValue())));
        // Counted inside the handler to pin the order: all four credits are in the bank before the
        // announcement. The count is 5 because it covers every transaction, including one that is
        // not a credit.
        opened.push_back(std::to_string(bank->performed.size()) + " credits by then");
    });
    bank->Set(Resource("Gems"), 50);
    // Three rolls serve four rewards, since the base reward, 1000 gold, is fixed and comes first.
    Rolls({10, 60, 95});
    store->BuyItem("token_crate", "Shop");
    EXPECT_EQ(opened, (std::vector<std::string>{"gold 1000 10", "gems 5 5", "dog_biscuits 10 10", "gold 200 2",
                                                "5 credits by then"}));
    EXPECT_EQ(Credits(*bank),
              (std::vector<Credit>{
                  {"gold", 1000, false}, {"gems", 5, false}, {"dog_biscuits", 10, false}, {"gold", 200, false}}));
}

TEST_F(Fulfilment, ADrawThatFindsNoRowStaysEmptyAndIsNotCredited) {
    // Has to exist before the purchase to catch the error that a failed draw logs.
    Engine::Core::LogCapture log;
    size_t emptyEntries = 0, entries = 0;
    auto watch = fulfilment->SupplyCrateOpened().Connect([&](auto rewards) {
        entries = rewards.size();
        for (const auto& r : rewards)
            if (!r.Item() && r.Value() == 0) ++emptyEntries;
    });
    Rolls({20, 90, 95});  // the table's chances reach 40 only
    store->BuyItem("half_crate", "Shop");
    EXPECT_EQ(entries, 4u);
    // The base reward and the roll of 20 give the two credits. The rolls 90 and 95 lie beyond 40,
    // so their entries stay in the list with no item and value 0.
    EXPECT_EQ(emptyEntries, 2u);
    EXPECT_EQ(Credits(*bank), (std::vector<Credit>{{"gems", 1, false}, {"gems", 5, false}}));
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "Failed To Get"));
}

struct ProductCase {
    const char* name;
    const char* itemId;
    // What the stations or the idle time received, as "type value kind".
    std::vector<std::string> expected;
};

// GoogleTest uses this to show the parameter by name in its output instead of dumping the bytes of
// the struct.
void PrintTo(const ProductCase& c, std::ostream* os) {
    *os << c.name;
}

// The enum value is the index into names, so the array must follow the order of
// StationModificationType and have an entry for each value passed in. std::to_string writes six
// decimals, which is why an amount of 0.1 is expected as "0.100000".
std::string Describe(StationModificationType t, const Game::Abstraction::IStatModification& m) {
    static const char* names[] = {"IncomeBoost", "ClassSuccess", "ExamSuccess",
                                  "XpEarned",    "StudyTime",    "RegistrationFee"};
    return std::string(names[static_cast<int>(t)]) + " " + std::to_string(m.Value()) +
           (m.Type() == ModificationType::Add ? " add " : " multiply ") + m.Id();
}

class Products : public Fulfilment, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(Products, ApplyTheirEffects) {
    store->BuyItem(GetParam().itemId, "Shop");
    // Station modifications are listed before idle cap increases whatever order they were applied
    // in, so the expected lists fix the order only within each group.
    std::vector<std::string> received;
    for (const auto& m : stations->modifications) received.push_back(Describe(m.type, *m.modification));
    for (auto* m : idle->capIncreases)
        received.push_back("IdleCap " + std::to_string(m->Value()) +
                           (m->Type() == ModificationType::Add ? " add " : " multiply ") + m->Id());
    EXPECT_EQ(received, GetParam().expected);
}

// The last argument names the tests, as in Store/Products.ApplyTheirEffects/BoostEarning. Those
// names must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Store, Products,
    ::testing::Values(ProductCase{"BoostEarning", "vip_boost", {"IncomeBoost 0.100000 multiply vip_boost"}},
                      ProductCase{"OthersInOrder",
                                  "vip_boosts",
                                  {"ClassSuccess 5.000000 add vip_boosts", "ExamSuccess 3.000000 add vip_boosts",
                                   "StudyTime -0.200000 multiply vip_boosts", "IdleCap 120.000000 add vip_boosts"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fulfilment, TheAdFreeProductSwitchesAdsOff) {
    store->BuyItem("vip_no_ads", "VIPPass");
    EXPECT_TRUE(ads->SkipAds());
    EXPECT_TRUE(stations->modifications.empty());
}

TEST_F(Fulfilment, AnEffectNeedingAMissingServiceEndsTheProgramButTheHistoryStillHasThePurchase) {
    // Replaces the scene that SetUp loaded with one that has no station manager, the service the
    // boost needs.
    Load(true, SceneWithout("FakeStationManager"));
    // Outside a frame the fatal error reaches the caller; inside one the frame turns it into
    // a failing quit.
    try {
        store->BuyItem("vip_boost", "Shop");
        ADD_FAILURE() << "no error";
    } catch (const Engine::Core::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("IStudentStationManager"), std::string::npos) << e.what();
    }
    // The receipt is present although applying the effect threw, so the history must be written
    // before the effects run. In the opposite order a paid item would leave no trace.
    EXPECT_EQ(history->PurchaseHistory().size(), 1u);
}

// ---- Saving and restoring ------------------------------------------------------------------

class Persistence : public Fulfilment {
protected:
    // Saves every record, then starts a new game scene on the same records and restores it.
    void SaveAndRestart() {
        // The records are copied by value before Load, because Load starts over with new services.
        // Callers then assert on what the restored scene received, not on leftovers of the first
        // one.
        save->SaveAll();
        auto records = save->records;
        Load();
        save->records = records;
        save->RestoreAllState();
    }
};

TEST_F(Persistence, BoughtEffectsAreAppliedAgainAtRestoreWithoutNewHistory) {
    store->BuyItem("vip_boost", "Shop");
    store->BuyItem("vip_boost", "Shop");
    ASSERT_EQ(stations->modifications.size(), 2u);
    SaveAndRestart();
    // One modification per purchase in the new scene: two purchases are neither merged into one
    // nor applied twice.
    ASSERT_EQ(stations->modifications.size(), 2u);
    for (const auto& m : stations->modifications) {
        EXPECT_FLOAT_EQ(m.modification->Value(), 0.1f);
        EXPECT_EQ(m.modification->Id(), "vip_boost");
    }
    EXPECT_EQ(fulfilment->ProductHistory().size(), 2u);
    EXPECT_TRUE(bank->performed.empty()) << "resources are not delivered again";
}

TEST_F(Persistence, TheHistoryRebuildsPurchaseCountsWithTheirLinks) {
    store->BuyItem("bundle_a", "Shop");
    store->BuyItem("free_gift", "Shop");
    SaveAndRestart();
    // Two receipts produce four counts. The bundle counts for itself and, through its links, once
    // each for gold_pack and free_gift; the separate purchase of free_gift brings that one to 2.
    EXPECT_EQ(Item("bundle_a").PurchaseCount(), 1);
    EXPECT_EQ(Item("gold_pack").PurchaseCount(), 1);
    EXPECT_EQ(Item("free_gift").PurchaseCount(), 2);
    ASSERT_EQ(history->PurchaseHistory().size(), 2u);
    EXPECT_EQ(history->PurchaseHistory()[0]->ItemId(), "bundle_a");
    EXPECT_EQ(history->PurchaseHistory()[0]->PurchaseDate(), app.Clock().LocalNow());
    EXPECT_EQ(history->PurchaseHistory()[0]->PurchaseDate().Kind(), Engine::Core::DateTimeKind::Local);
}

TEST_F(Persistence, AReceiptOfAnItemNoLongerSoldRestoresAndCountsForNothing) {
    store->BuyItem("free_gift", "Shop");
    save->SaveAll();
    auto records = save->records;
    std::string& text = records["StoreHistory"];
    // The 9 is the length of "free_gift". If the saved text did not contain the id, find would
    // return npos and replace would throw, so the test cannot pass without the edit.
    text.replace(text.find("free_gift"), 9, "retired_item");
    Load();
    save->records = records;
    save->RestoreAllState();
    ASSERT_EQ(history->PurchaseHistory().size(), 1u);
    EXPECT_EQ(history->PurchaseHistory()[0]->ItemId(), "retired_item");
    EXPECT_EQ(Item("free_gift").PurchaseCount(), 0);
}

TEST_F(Persistence, ThePurchaseRecordsSurviveASaveReset) {
    store->BuyItem("bundle_a", "Shop");
    store->BuyItem("vip_boost", "Shop");
    // The reset clears every record, then writes the history and the products again.
    save->records.clear();
    history->SaveState();
    fulfilment->SaveState();
    // One record comes from the history and one from the fulfilment; the counts below need the
    // first, the modifications the second.
    EXPECT_EQ(save->records.size(), 2u);
    auto records = save->records;
    Load();
    save->records = records;
    save->RestoreAllState();
    EXPECT_EQ(Item("bundle_a").PurchaseCount(), 1);
    EXPECT_EQ(history->PurchaseHistory().size(), 2u);
    EXPECT_EQ(stations->modifications.size(), 2u) << "the bundle's boost and the VIP boost";
}

}  // namespace
