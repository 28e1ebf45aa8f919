// The shipped store catalogue, ad units and scenes: what the screens and features rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Game/Ads/AdUnitData.h"
#include "Game/Ads/RewardAd.h"
#include "Game/RegisterTypes.h"
#include "Game/Store/ResourceStoreItemData.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/VipStoreItemData.h"

using Game::Store::StoreCategory;
using Game::Store::StoreItemCurrency;

namespace {

// Loads the game's own data folder once and builds the Game scene anew for each test, without
// starting it. The tests then walk the store's catalogue, its crate tables and prices, and the ad
// units, and check them against what other code depends on. Category and OffersOf are the filters
// on that catalogue. Since the expectations are literal counts and ids, a change to the data can
// require a change here.
const std::filesystem::path Data = ACADEMY_SOURCE_DATA;

class ShippedStoreAndScenes : public ::testing::Test {
protected:
    // Loading and resolving the whole data folder is done once; all tests build their scenes from
    // this one database.
    static void SetUpTestSuite() {
        Game::RegisterTypes();
        assets = new Engine::Assets::AssetDatabase();
        assets->LoadGameData(Data, Data.parent_path());
        assets->Resolve();
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }
    // The game scene, built (not started), and its store's catalogue.
    void SetUp() override {
        Engine::Assets::SceneLoader loader(*assets, Data / "Scenes");
        game = loader.LoadByName(app, "Game");
        store = game->FindFirst<Game::Store::StoreManager>(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use store
        // without checking it.
        ASSERT_NE(store, nullptr);
    }
    // Keeps the catalogue's order, which the VIP test relies on when it expects the ad-free offer
    // at index 0.
    std::vector<const Game::Store::StoreItemData*> Category(StoreCategory c) const {
        std::vector<const Game::Store::StoreItemData*> out;
        for (auto* d : store->Catalogue())
            if (d->Category() == c) out.push_back(d);
        return out;
    }
    // Entries of the Resources category that are not ResourceStoreItemData are passed over, since
    // the cast gives null for them. An id that nothing sells returns an empty list, which shows up
    // as a wrong count.
    std::vector<const Game::Store::ResourceStoreItemData*> OffersOf(const std::string& resource) const {
        std::vector<const Game::Store::ResourceStoreItemData*> out;
        for (auto* d : Category(StoreCategory::Resources)) {
            auto* r = dynamic_cast<const Game::Store::ResourceStoreItemData*>(d);
            if (r && r->Resource()->Identifier().Id() == resource) out.push_back(r);
        }
        return out;
    }

    static Engine::Assets::AssetDatabase* assets;
    // Declared before game so that the scene is destroyed before the application it was built
    // with.
    Engine::Core::Application app;
    std::unique_ptr<Engine::Core::Scene> game;
    Game::Store::StoreManager* store = nullptr;
};

Engine::Assets::AssetDatabase* ShippedStoreAndScenes::assets = nullptr;

TEST_F(ShippedStoreAndScenes, TheStoreSellsTheOffersItsScreensShow) {
    // These counts are exact, so adding or removing an offer in the data fails here until the
    // number is adjusted.
    EXPECT_EQ(OffersOf("gems").size(), 5u);
    EXPECT_EQ(OffersOf("gold").size(), 4u);
    EXPECT_EQ(OffersOf("honor_points").size(), 3u);
    EXPECT_EQ(OffersOf("dog_biscuits").size(), 4u);
    EXPECT_EQ(Category(StoreCategory::SupplyCrate).size(), 4u);
    for (auto* gems : OffersOf("gems")) EXPECT_EQ(gems->Currency(), StoreItemCurrency::Fiat) << gems->ItemId();
}

TEST_F(ShippedStoreAndScenes, EveryCrateTableSumsToAHundredPercent) {
    int freeCrates = 0;
    for (auto* d : Category(StoreCategory::SupplyCrate)) {
        auto* crate = dynamic_cast<const Game::Store::SupplyCrateStoreItemData*>(d);
        ASSERT_NE(crate, nullptr);
        float sum = 0;
        for (const auto& row : crate->Rewards()) {
            EXPECT_NE(row.Item(), nullptr) << crate->ItemId();
            EXPECT_GT(row.Value(), 0) << crate->ItemId();
            sum += row.PercentChance();
        }
        // The chances are floats and may not add up to exactly 100, hence the tolerance. A table
        // that falls short has rolls with no row: with chances up to 40, a roll of 90 would
        // deliver nothing.
        EXPECT_NEAR(sum, 100, 1e-3) << crate->ItemId();
        EXPECT_NE(crate->BaseReward(), nullptr) << crate->ItemId();
        if (crate->Currency() == StoreItemCurrency::Free) ++freeCrates;
    }
    EXPECT_EQ(freeCrates, 1) << "the daily free crate";
}

TEST_F(ShippedStoreAndScenes, BundlesVipOffersAndTheFeaturesEntriesAreThere) {
    std::set<std::string> bundles;
    for (auto* d : Category(StoreCategory::Bundle)) bundles.insert(d->ItemId());
    EXPECT_TRUE(bundles.count("trainer_kit_bundle"));
    EXPECT_GE(bundles.size(), 3u);

    const auto vips = Category(StoreCategory::VIP);
    ASSERT_GE(vips.size(), 2u);
    // Every entry of the VIP category has to be a VipStoreItemData, because the result of the cast
    // is used directly.
    auto products = [](const Game::Store::StoreItemData* d) {
        return dynamic_cast<const Game::Store::VipStoreItemData*>(d)->Products();
    };
    ASSERT_FALSE(products(vips[0]).empty());
    EXPECT_EQ(products(vips[0])[0].StoreProduct(), Game::Store::StoreProduct::RemoveAds) << "the ad-free offer first";
    bool offlineTime = false;
    // One match anywhere is enough; which offer carries it does not matter.
    for (auto* v : vips)
        for (const auto& p : products(v)) offlineTime |= p.StoreProduct() == Game::Store::StoreProduct::OfflineTime;
    EXPECT_TRUE(offlineTime) << "the offline earnings dialog sells one";

    std::set<std::string> ids;
    // insert reports false in second when the id is already in the set, so the loop finds
    // duplicates and at the same time fills the set for the two lookups below.
    for (auto* d : store->Catalogue()) EXPECT_TRUE(ids.insert(d->ItemId()).second) << d->ItemId() << " repeats";
    EXPECT_TRUE(ids.count("doggy_bank_break"));
    EXPECT_TRUE(ids.count("doggy_bank_reference"));
}

TEST_F(ShippedStoreAndScenes, EveryEntryHasTheRightPrice) {
    for (auto* d : store->Catalogue()) {
        switch (d->Currency()) {
            case StoreItemCurrency::Fiat:
                EXPECT_GT(d->FiatPrice(), Engine::Core::Decimal(0)) << d->ItemId();
                // The code has to be three characters long, as in "USD".
                EXPECT_EQ(d->CurrencyCode().size(), 3u) << d->ItemId();
                for (const auto& v : d->DiscountVariants()) {
                    // The comparison is strict: a variant that costs the same as the full price
                    // fails as well.
                    EXPECT_LT(v.Price(), d->FiatPrice()) << d->ItemId() << " at " << v.Discount() << "%";
                    EXPECT_GT(v.Discount(), 0) << d->ItemId();
                }
                break;
            case StoreItemCurrency::Resource:
                EXPECT_NE(d->PriceResource(), nullptr) << d->ItemId();
                EXPECT_GT(d->Price(), 0u) << d->ItemId();
                break;
            case StoreItemCurrency::Free:
                break;
        }
        for (auto* linked : d->LinkedItems()) {
            bool sold = false;
            // Compares addresses, not ids, so a link must lead to the very entry in the catalogue.
            // A purchase also counts for the items it links to.
            for (auto* other : store->Catalogue()) sold |= other == linked;
            EXPECT_TRUE(sold) << d->ItemId() << " links an entry the store does not sell";
        }
    }
}

TEST_F(ShippedStoreAndScenes, EveryRewardedAdPlacementHasItsOwnAdUnit) {
    std::vector<Game::Ads::AdUnitData*> units;
    assets->FindAll(units);
    const std::set<std::string> placements{"AdGold",  "GoldFrenzy", "OfflineEarnings", "EnrolmentPromotions",
                                           "CupGame", "Missions",   "FreeCrates",      "TimeLimitedEvents"};
    std::set<std::string> seenPlacements, seenUnits;
    for (auto* u : units) {
        EXPECT_TRUE(seenPlacements.insert(u->Placement()).second) << u->Placement();
        EXPECT_TRUE(seenUnits.insert(u->AdUnitId()).second) << u->AdUnitId();
    }
    // Equality of the sets catches both a placement without a unit and a unit for a placement not
    // listed here.
    EXPECT_EQ(seenPlacements, placements);
    // The placements in the game scene use units the mediation is set up with.
    std::vector<Game::Ads::RewardAd*> ads;
    game->FindAll(ads, true);
    ASSERT_FALSE(ads.empty());
    std::vector<std::string> missing;
    for (auto* ad : ads) {
        std::string unit;
        // Reads one field out of the component through its Fields function. Each call returns the
        // reader so that calls can be chained; the string overload keeps androidAdUnitId and the
        // bool overload ignores its value. A field of another type in RewardAd would need a
        // further overload here to compile.
        struct Reader {
            std::string& unit;
            Reader& operator()(const char* name, std::string& v) {
                if (std::string(name) == "androidAdUnitId") unit = v;
                return *this;
            }
            Reader& operator()(const char*, bool&) { return *this; }
        } reader{unit};
        ad->Fields(reader);
        if (!seenUnits.count(unit)) missing.push_back(unit);
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// Loads the scene without starting it, so this covers only that its data can be built and that it
// holds the Startup object.
TEST_F(ShippedStoreAndScenes, TheStartupSceneBuilds) {
    Engine::Assets::SceneLoader loader(*assets, Data / "Scenes");
    auto startup = loader.LoadByName(app, "Startup");
    EXPECT_NE(startup->Find("Startup"), nullptr);
}

}  // namespace
