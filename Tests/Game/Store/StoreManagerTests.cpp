// The store's catalogue, its discounts and its purchases by currency.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/IStoreItem.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "StoreTestScene.h"

using namespace StoreTests;
using Engine::Core::Decimal;
using Engine::Core::LogCapture;
using Game::Store::StoreCategory;

namespace {

// Follows the store manager from building its catalogue to completing or refusing a purchase, in
// the scene that StoreTest loads. Tests buy by item id and then compare the purchase signals, the
// purchase counts, the bank's balances and the requested saves. Remote discounts are either set
// before Load or announced afterwards and followed by a frame. Purchases adds listeners that
// record each success and failure as text, and Charges runs on top of it over a table of balances.
// Ids reduces a list of items to their ids so that order can be compared directly.
std::vector<std::string> Ids(const std::vector<Game::Store::StoreItem*>& items) {
    std::vector<std::string> ids;
    for (auto* i : items) ids.push_back(i->Id());
    return ids;
}

// GemsPackAgain is an OtherStoreItem that reuses the id gems_pack. The first entry wins: the id
// stays under Resources, Other holds only free_gift, and the repeat is logged as an error. The
// capture starts before Load because that error is written while the catalogue is built.
TEST_F(StoreTest, BuildsTheCatalogueByCategoryInCatalogueOrder) {
    LogCapture log;
    Load(true, SceneWithItems(R"("GemsPackAgain")"));
    const auto& by = store->ItemsByCategory();
    ASSERT_EQ(by.size(), 5u) << "every category has a list, empty or not";
    EXPECT_EQ(Ids(by.at(StoreCategory::Bundle)), std::vector<std::string>{"bundle_a"});
    EXPECT_EQ(Ids(by.at(StoreCategory::SupplyCrate)),
              (std::vector<std::string>{"token_crate", "half_crate", "free_crate"}));
    EXPECT_EQ(Ids(by.at(StoreCategory::Resources)), (std::vector<std::string>{"gems_pack", "gold_pack"}));
    EXPECT_EQ(Ids(by.at(StoreCategory::VIP)), (std::vector<std::string>{"vip_no_ads", "vip_boosts", "vip_boost"}));
    EXPECT_EQ(Ids(by.at(StoreCategory::Other)), std::vector<std::string>{"free_gift"});
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "gems_pack repeats in the catalogue"));

    Game::Abstraction::IStoreItem* found = nullptr;
    EXPECT_TRUE(store->TryGetStoreItem("gems_pack", found));
    EXPECT_EQ(found->FiatPrice(), *Decimal::Parse("4.99"));
    EXPECT_EQ(found->CurrencyTicker(), "USD");
    EXPECT_EQ(found->StoreCategory(), "Resources");
    // A miss also resets the out parameter, which still pointed at gems_pack from the lookup
    // above.
    EXPECT_FALSE(store->TryGetStoreItem("nothing", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(Item("gold_pack").FiatPrice(), Decimal(0)) << "a resource price is no money price";
}

// NotSold exists as an asset but is not in the store's item list, so bundle_b loses that link with
// an error and keeps free_gift. Buying the bundle then counts the bundle and its remaining link
// once each.
TEST_F(StoreTest, DropsLinksToEntriesOutsideTheCatalogueWhenItIsBuilt) {
    LogCapture log;
    Load(true, SceneWithItems(R"("BundleB")"));
    EXPECT_EQ(Ids(Item("bundle_b").LinkedItems()), std::vector<std::string>{"free_gift"});
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "bundle_b links not_sold"));
    std::vector<std::string> failed;
    auto watch = store->PurchaseFailed().Connect([&](const auto& id, const auto&) { failed.push_back(id); });
    store->BuyItem("bundle_b", "Shop");
    EXPECT_TRUE(failed.empty()) << "the purchase completes";
    EXPECT_EQ(Item("bundle_b").PurchaseCount(), 1);
    EXPECT_EQ(Item("free_gift").PurchaseCount(), 1);
}

TEST_F(StoreTest, PurchaseLimits) {
    Load();
    auto& data = Item("gems_pack").Data();
    EXPECT_EQ(data.PurchaseLimit(), 0u);
    EXPECT_FALSE(data.ShowPurchaseLimit()) << "resource offers never show a limit";
    EXPECT_TRUE(Item("bundle_a").Data().ShowPurchaseLimit());
    EXPECT_FALSE(Item("token_crate").Data().ShowPurchaseLimit());
    // bundle_a allows 2 purchases, so the first leaves it buyable and the second reaches the
    // limit.
    store->BuyItem("bundle_a", "Shop");
    EXPECT_FALSE(Item("bundle_a").ReachedPurchaseLimit());
    store->BuyItem("bundle_a", "Shop");
    EXPECT_TRUE(Item("bundle_a").ReachedPurchaseLimit());
}

// The weights 1, 1 and 2 add up to 4, which gives 25, 25 and 50 percent. The crate is taken
// straight from the assets, so no scene is loaded.
TEST_F(StoreTest, CratePercentagesComeFromTheWeights) {
    auto* crate = assets->Find<Game::Store::SupplyCrateStoreItemData>("WeightedCrate");
    crate->CalculatePercentage();
    const auto& rows = crate->Rewards();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0].PercentChance(), 25);
    EXPECT_FLOAT_EQ(rows[1].PercentChance(), 25);
    EXPECT_FLOAT_EQ(rows[2].PercentChance(), 50);
}

// ---- Discounts -----------------------------------------------------------------------------

struct DiscountCase {
    const char* name;
    std::vector<int32_t> discounts;  // announced in turn
    const char* price;
    const char* ticker;
    // The percentage of the variant in use, which can be lower than the announced discount: 25
    // announced selects the variant for 20, and this is 20.
    float saleOff;
    bool onSale;
    // The discount last announced, kept even when no variant fits it.
    int32_t maxDiscount;
    int changes;
};

void PrintTo(const DiscountCase& c, std::ostream* os) {
    *os << c.name;
}

class Discounts : public StoreTest, public ::testing::WithParamInterface<DiscountCase> {};

// Variants are tried in catalogue order, 10, 30, 20, 10, and the last one not above the discount
// is taken. The second 10 is dropped as a repeat; kept, its price of 1 would win each time. For 30
// the entries 10, 30 and 20 all qualify, and 20 stands last, so the price is 3.99 EUR and not the
// 3.49 of the exact match.
TEST_P(Discounts, TakeTheLastVariantAtOrBelowTheDiscount) {
    const DiscountCase& c = GetParam();
    Load();
    int changes = 0;
    auto watch = store->DiscountStateChanged().Connect([&] { ++changes; });
    for (int32_t d : c.discounts) {
        // SetTexts and Fetch supply the new value, and the frame after them lets the store take it
        // up before the next discount is announced.
        Engine::Platform::RemoteConfigSource::Get().SetTexts(R"({"store_discount": ")" + std::to_string(d) + "\"}");
        Engine::Platform::RemoteConfigSource::Get().Fetch();
        app.StepFrames(1);
    }
    const auto& item = Item("gems_pack");
    EXPECT_EQ(item.FiatPrice(), *Decimal::Parse(c.price));
    EXPECT_EQ(item.FullFiatPrice(), *Decimal::Parse("4.99"));
    EXPECT_EQ(item.CurrencyTicker(), c.ticker);
    EXPECT_FLOAT_EQ(item.SaleOff(), c.saleOff);
    EXPECT_EQ(item.IsSale(), c.onSale);
    EXPECT_EQ(item.IsLimitedTime(), c.onSale);
    EXPECT_EQ(store->MaxDiscount(), c.maxDiscount);
    EXPECT_EQ(changes, c.changes);
    EXPECT_FALSE(Item("gold_pack").IsSale()) << "only money-priced entries have variants";
}

// The signal follows the announced number, not the prices: 5 fits no variant yet counts as a
// change, while 25 twice counts once. Going from 30 to 0 counts twice and brings MaxDiscount to 0,
// but the item keeps its sale price. The names become parts of test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Store, Discounts,
    ::testing::Values(DiscountCase{"LastAtOrBelowNotTheLargest", {25}, "3.99", "EUR", 20, true, 25, 1},
                      DiscountCase{"BelowEveryVariantChangesNothing", {5}, "4.99", "USD", 0, false, 5, 1},
                      DiscountCase{"ExactKey", {30}, "3.99", "EUR", 20, true, 30, 1},
                      DiscountCase{"ARepeatedKeyKeepsItsFirstEntry", {10}, "4.49", "USD", 10, true, 10, 1},
                      DiscountCase{"TheSameDiscountTwiceIsOneChange", {25, 25}, "3.99", "EUR", 20, true, 25, 1},
                      DiscountCase{"FallingToZeroLeavesTheSaleOn", {30, 0}, "3.99", "EUR", 20, true, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, TakesTheRemoteDiscountWhenTheCatalogueIsBuilt) {
    Engine::Platform::RemoteConfigSource::Get().SetTexts(R"({"store_discount": "12"})");
    Engine::Platform::RemoteConfigSource::Get().Fetch();
    Load();
    EXPECT_EQ(store->MaxDiscount(), 12);
    EXPECT_EQ(Item("gems_pack").FiatPrice(), *Decimal::Parse("4.49"));
}

// 12.5 is not a whole number, so the discount stays 0 where 12 would have selected the variant for
// 10. The two frames give a later update the chance to show.
TEST_F(StoreTest, AMalformedRemoteDiscountKeepsFullPrices) {
    Engine::Platform::RemoteConfigSource::Get().SetTexts(R"({"store_discount": "12.5"})");
    Engine::Platform::RemoteConfigSource::Get().Fetch();
    Load();
    app.StepFrames(2);
    EXPECT_EQ(store->MaxDiscount(), 0);
    EXPECT_FALSE(Item("gems_pack").IsSale());
}

// ---- Purchases -----------------------------------------------------------------------------

class Purchases : public StoreTest {
protected:
    // Load comes first because the listeners attach to the store it finds. The connections are
    // members, so they last for the whole test.
    void SetUp() override {
        Load();
        success = store->PurchaseSuccess().Connect([this](Game::Abstraction::IStorePurchase* p) {
            bought.push_back(p->StoreItem()->Id() + " " + p->CartType());
        });
        failure = store->PurchaseFailed().Connect(
            [this](const std::string& id, const std::string& why) { failed.push_back(id + " " + why); });
    }
    std::vector<std::string> bought, failed;
    Engine::Core::Connection success, failure;
};

TEST_F(Purchases, AFreeItemIsGrantedAtOnceWithTheCallersCart) {
    store->BuyItem("free_gift", "MissionsModal");
    EXPECT_EQ(bought, std::vector<std::string>{"free_gift MissionsModal"});
    EXPECT_EQ(Item("free_gift").PurchaseCount(), 1);
    EXPECT_TRUE(save->saveDelays.empty()) << "only money purchases save at once";
}

TEST_F(Purchases, AMoneyItemIsGrantedAndSavedAtOnce) {
    store->BuyItem("gems_pack", "Shop");
    EXPECT_EQ(bought, std::vector<std::string>{"gems_pack Shop"});
    EXPECT_EQ(save->saveDelays, std::vector<float>{0});
}

struct ChargeCase {
    const char* name;
    const char* itemId;
    uint64_t gems;
    uint64_t tokens;
    bool granted;
    uint64_t gemsAfter;
    uint64_t tokensAfter;
};

void PrintTo(const ChargeCase& c, std::ostream* os) {
    *os << c.name;
}

class Charges : public Purchases, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(Charges, ChargeThePriceResourceOrACrateToken) {
    const ChargeCase& c = GetParam();
    // A token crate makes three draws. Gems cover the first 50 percent of its rewards, so a roll
    // of 10 gives 5 Gems each time, 15 in all. Buying gold_pack leaves the rolls unused.
    Rolls({10, 10, 10});
    bank->Set(Resource("Gems"), c.gems);
    bank->Set(Resource("Token"), c.tokens);
    store->BuyItem(c.itemId, "Shop");
    EXPECT_EQ(bought.size(), c.granted ? 1u : 0u);
    EXPECT_EQ(failed, c.granted ? std::vector<std::string>{}
                                : std::vector<std::string>{std::string(c.itemId) + " Store Insufficient Funds"});
    EXPECT_EQ(Item(c.itemId).PurchaseCount(), c.granted ? 1 : 0);
    // What is left once the crate's own rewards (5 gems per draw here) are taken off.
    const uint64_t crateGems = c.granted && std::string(c.itemId) == "token_crate" ? 15 : 0;
    // Without tokens the crate takes 50 of 500 Gems and its draws add 15, giving 465; less the 15
    // that is the expected 450. With 2 tokens the Gems are not charged and one token goes. A
    // refused purchase leaves both balances as they were.
    EXPECT_EQ(bank->Balance("gems") - crateGems, c.gemsAfter);
    EXPECT_EQ(bank->Balance("crate_token"), c.tokensAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Store, Charges,
    ::testing::Values(ChargeCase{"ExactBalance", "gold_pack", 100, 0, true, 0, 0},
                      ChargeCase{"OneShort", "gold_pack", 99, 0, false, 99, 0},
                      ChargeCase{"CrateWithTokensCostsAToken", "token_crate", 500, 2, true, 500, 1},
                      ChargeCase{"CrateWithoutTokensCostsItsPrice", "token_crate", 500, 0, true, 450, 0},
                      ChargeCase{"CrateWithoutEnoughOfEither", "token_crate", 49, 0, false, 49, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Purchases, TheChargeIsAMajorShopChargeNamedAfterTheItem) {
    bank->Set(Resource("Gems"), 100);
    store->BuyItem("gold_pack", "Shop");
    ASSERT_FALSE(bank->performed.empty());
    // The charge is the first transaction the bank performs, ahead of the gold being granted.
    const auto& charge = bank->performed.front();
    EXPECT_EQ(charge.Type(), Game::Abstraction::BankTransactionType::Charge);
    EXPECT_EQ(charge.Source(), Game::Abstraction::TransactionSource::Shop);
    EXPECT_EQ(charge.Reason(), "gold_pack");
    EXPECT_TRUE(charge.Major());
    EXPECT_EQ(charge.Value(), 100u);
}

TEST_F(Purchases, BuyingAnItemCountsTheItemsItLinks) {
    store->BuyItem("bundle_a", "Shop");
    EXPECT_EQ(Item("bundle_a").PurchaseCount(), 1);
    EXPECT_EQ(Item("gold_pack").PurchaseCount(), 1);
    EXPECT_EQ(Item("free_gift").PurchaseCount(), 1);
}

std::vector<std::string> Errors(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.level == Engine::Core::LogLevel::Error) out.push_back(line.text);
    return out;
}

// The log names the step that failed where a stack trace would stand.
TEST_F(StoreTest, AFailedPurchaseIsLoggedWithItsMessageAndTheStepThatFailed) {
    // The scene is loaded before the capture starts, so only the two purchases can appear in the
    // compared lines. An unknown id fails in BuyItem itself, while no_price, priced in a resource
    // it does not name, gets one step further to PurchaseResourceItem. Both raise PurchaseFailed
    // with the id that was asked for.
    Load(true, SceneWithItems(R"("NoPrice")"));
    std::vector<std::string> failed;
    auto watch = store->PurchaseFailed().Connect(
        [&](const std::string& id, const std::string& why) { failed.push_back(id + ": " + why); });
    LogCapture log;
    store->BuyItem("nothing", "Shop");
    store->BuyItem("no_price", "Shop");
    EXPECT_EQ(Errors(log), (std::vector<std::string>{
                               "Purchase Failed, Message:The store has no item with the id nothing, Stack "
                               "Trace:BuyItem, Source:StoreManager",
                               "Purchase Failed, Message:The store item no_price has no price resource, Stack "
                               "Trace:BuyItem > PurchaseResourceItem, Source:StoreManager"}));
    EXPECT_EQ(failed, (std::vector<std::string>{"nothing: The store has no item with the id nothing",
                                                "no_price: The store item no_price has no price resource"}));
    EXPECT_EQ(Item("no_price").PurchaseCount(), 0);
}

TEST_F(Purchases, AListenerThatThrowsKeepsNeitherTheOthersNorTheHistoryFromThePurchase) {
    LogCapture log;
    auto broken = store->PurchaseSuccess().Connect(
        [](Game::Abstraction::IStorePurchase*) { throw std::runtime_error("screen broke"); });
    auto after =
        store->PurchaseSuccess().Connect([this](Game::Abstraction::IStorePurchase*) { bought.push_back("later"); });
    // The scene's own components may listen too, so the total is read and not written as a number.
    // The throwing listener was connected second to last, which makes it number listeners - 1 in
    // the logged message.
    const size_t listeners = store->PurchaseSuccess().Count();
    store->BuyItem("gems_pack", "Shop");
    EXPECT_EQ(bought, (std::vector<std::string>{"gems_pack Shop", "later"}));
    EXPECT_EQ(history->PurchaseHistory().size(), 1u);
    EXPECT_EQ(bank->Balance("gems"), 500u);
    EXPECT_EQ(save->saveDelays, std::vector<float>{0}) << "the purchase and its save stand";
    EXPECT_EQ(Errors(log), std::vector<std::string>{
                               "Error occured while invoking purchase success event. Error:screen broke, Stack "
                               "Trace:BuyItem > HandleItemPurchase > PurchaseSuccess listener " +
                               std::to_string(listeners - 1) + " of " + std::to_string(listeners) +
                               ", Source:StoreManager"});
}

TEST(StoreBeforeItsStart, IgnoresPurchasesAndTheStoreScreen) {
    Engine::Core::Application app(ScriptedOptions());
    auto assets = CoreTests::LoadAssets(Catalogue);
    SceneTexts scenes(app, *assets);
    scenes.Adopt(Scene);
    auto* store = scenes.Find<Game::Store::StoreManager>();
    int events = 0;
    auto a = store->PurchaseSuccess().Connect([&](auto*) { ++events; });
    auto b = store->PurchaseFailed().Connect([&](const auto&, const auto&) { ++events; });
    auto c = store->OpenUI().Connect([&](const auto&, const auto&) { ++events; });
    // Before Initialize neither a valid nor an unknown id raises a signal, not even a failure. The
    // final count of 1 comes from the OpenStoreUI call after the start, so the earlier calls were
    // dropped and not held back for later.
    store->BuyItem("free_gift", "Shop");
    store->BuyItem("nothing", "Shop");
    store->OpenStoreUI("ResourceLabel", {});
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(store->Initialized());
    store->StartRoutine(store->Initialize());
    store->OpenStoreUI("ResourceLabel", {});
    EXPECT_EQ(events, 1);
}

}  // namespace
