/*
 * Supplies the catalogue, the scene text and the fixture that the store tests run on. The
 * fixture's constructor loads the catalogue; Load then sets up the ads, adopts the scene, collects
 * pointers to its components and, unless told otherwise, starts the store. SceneWithout and
 * SceneWithItems produce altered scene text to pass to Load. Random draws come from a script that
 * starts empty, so a test queues the rolls it needs through Rolls before buying a crate.
 */
#pragma once
// A small catalogue and a game scene holding the store with fakes of the bank, the save, the
// day clock, the stations and the idle time, so purchases can be followed end to end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Core/CoreTestSupport.h"
#include "../Core/StartupFakes.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/AdMediation.h"
#include "Engine/Platform/RemoteConfigSource.h"
#include "Game/Ads/AdManager.h"
#include "Game/Ads/RewardAd.h"
#include "Game/Store/FreeCrateManager.h"
#include "Game/Store/ProductFulfillment.h"
#include "Game/Store/StoreHistory.h"
#include "Game/Store/StoreManager.h"

namespace StoreTests {

using namespace StartupTests;

// An asset's name is used for references and its itemId for purchases. Being listed here does not
// put an entry on sale; the scene's storeItemData does that, and NotSold, GemsPackAgain, NoPrice,
// BundleB and WeightedCrate are left out of it. The discount variants of GemsPack are unsorted and
// repeat 10, and tests depend on that order. HalfCrate's only reward has a 40 percent chance, so
// its chances do not add up to 100.
constexpr const char* Catalogue = R"({"assets": [
  {"type": "ResourceData", "name": "Gold", "identifier": "gold"},
  {"type": "ResourceData", "name": "Gems", "identifier": "gems"},
  {"type": "ResourceData", "name": "Biscuits", "identifier": "dog_biscuits"},
  {"type": "ResourceData", "name": "Token", "identifier": "crate_token"},
  {"type": "ResourceStoreItemData", "name": "GemsPack", "itemId": "gems_pack", "priceCurrency": "Fiat",
   "fiatPrice": "4.99", "currencyCode": "USD", "resourceData": "Gems", "amount": 500,
   "discountVariants": [{"discount": 10, "price": "4.49"}, {"discount": 30, "price": "3.49"},
                        {"discount": 20, "price": "3.99", "currencyCode": "EUR"}, {"discount": 10, "price": "1"}]},
  {"type": "ResourceStoreItemData", "name": "GoldPack", "itemId": "gold_pack", "priceCurrency": "Resource",
   "priceResource": "Gems", "price": 100, "resourceData": "Gold", "amount": 30},
  {"type": "OtherStoreItem", "name": "FreeGift", "itemId": "free_gift"},
  {"type": "OtherStoreItem", "name": "NotSold", "itemId": "not_sold"},
  {"type": "BundleStoreItemData", "name": "BundleA", "itemId": "bundle_a", "priceCurrency": "Fiat",
   "fiatPrice": "9.99", "currencyCode": "USD", "havePurchaseLimit": true, "purchaseLimit": 2,
   "linkedItems": ["GoldPack", "FreeGift"],
   "resources": [{"resourceData": "Gems", "amount": 100}, {"resourceData": "Biscuits", "amount": 20}],
   "products": [{"product": "BoostEarning", "amount": 10}]},
  {"type": "SupplyCrateStoreItemData", "name": "TokenCrate", "itemId": "token_crate", "priceCurrency": "Resource",
   "priceResource": "Gems", "price": 50, "secondaryResource": "Token", "baseReward": "Gold", "baseRewardValue": 10,
   "rewards": [{"reward": "Gems", "value": 5, "weight": 5, "percentChance": 50},
               {"reward": "Biscuits", "value": 10, "weight": 3, "percentChance": 30},
               {"reward": "Gold", "value": 2, "weight": 2, "percentChance": 20}]},
  {"type": "SupplyCrateStoreItemData", "name": "HalfCrate", "itemId": "half_crate", "priceCurrency": "Free",
   "baseReward": "Gems", "baseRewardValue": 1,
   "rewards": [{"reward": "Gems", "value": 5, "weight": 1, "percentChance": 40}]},
  {"type": "SupplyCrateStoreItemData", "name": "FreeCrate", "itemId": "free_crate", "priceCurrency": "Free",
   "baseReward": "Gold", "baseRewardValue": 1,
   "rewards": [{"reward": "Gems", "value": 1, "weight": 1, "percentChance": 100}]},
  {"type": "VipStoreItemData", "name": "NoAds", "itemId": "vip_no_ads", "priceCurrency": "Fiat", "fiatPrice": "5.99",
   "currencyCode": "USD", "products": [{"product": "RemoveAds"}]},
  {"type": "VipStoreItemData", "name": "Boosts", "itemId": "vip_boosts", "priceCurrency": "Free",
   "products": [{"product": "OfflineTime", "amount": 2}, {"product": "StudySuccessRate", "amount": 5},
                {"product": "AdvancementSuccessRate", "amount": 3}, {"product": "StudyTime", "amount": 20}]},
  {"type": "VipStoreItemData", "name": "Boost", "itemId": "vip_boost", "priceCurrency": "Free",
   "products": [{"product": "BoostEarning", "amount": 10}]},
  {"type": "OtherStoreItem", "name": "GemsPackAgain", "itemId": "gems_pack"},
  {"type": "ResourceStoreItemData", "name": "NoPrice", "itemId": "no_price", "priceCurrency": "Resource",
   "price": 5, "resourceData": "Gold", "amount": 1},
  {"type": "BundleStoreItemData", "name": "BundleB", "itemId": "bundle_b", "linkedItems": ["NotSold", "FreeGift"]},
  {"type": "SupplyCrateStoreItemData", "name": "WeightedCrate", "itemId": "weighted_crate", "baseReward": "Gold",
   "rewards": [{"reward": "Gems", "weight": 1}, {"reward": "Gold", "weight": 1}, {"reward": "Biscuits", "weight": 2}]}
]})";

// The order of storeItemData is the order in which the store lists its items. SceneWithout and
// SceneWithItems search this text for exact strings, so a change of spacing, or of Boost as the
// last item, has to be made there too.
constexpr const char* Scene = R"({"name": "Game", "objects": [
  {"name": "Scene", "components": [{"type": "SceneController"}]},
  {"name": "Services", "components": [
    {"type": "FakeBank"}, {"type": "FakeSaveGame"}, {"type": "FakeDateManager"}, {"type": "FakeStationManager"},
    {"type": "FakeIdleTime"}, {"type": "FakeAnalytics"}, {"type": "AdManager"}, {"type": "AnalyticsRemoteConfig"},
    {"type": "GameDatabase"},
    {"type": "RewardValue", "goldResource": "Gold", "baseGold": 100}]},
  {"name": "Store", "components": [
    {"type": "StoreManager", "freeCrateManager": "Store/FreeCrates",
     "storeItemData": ["GemsPack", "GoldPack", "FreeGift", "BundleA", "TokenCrate", "HalfCrate", "FreeCrate",
                       "NoAds", "Boosts", "Boost"]},
    {"type": "ProductFulfillment"}, {"type": "StoreHistory"}],
   "children": [{"name": "FreeCrates", "components": [{"type": "FreeCrateManager", "cratesPerDay": 5},
     {"type": "RewardAd", "androidAdUnitId": "rw-crates"}]}]}
]})";

inline Engine::Core::Application::Options ScriptedOptions() {
    Engine::Core::Application::Options o;
    o.random = std::make_unique<CoreTests::ScriptedRandom>(std::initializer_list<uint32_t>{});
    return o;
}

// The random step that rolls this percentage in a draw between 0 and 100.
inline uint32_t Roll(double percent) {
    // The fraction is cut off, so 50 gives half of MaxStep rounded down, and 100 gives MaxStep
    // itself. Keep percent between 0 and 100, as a negative double has no defined conversion to
    // uint32_t.
    return static_cast<uint32_t>(percent / 100.0 * CoreTests::ScriptedRandom::MaxStep);
}

class StoreTest : public ::testing::Test {
protected:
    StoreTest() : app(ScriptedOptions()), assets(CoreTests::LoadAssets(Catalogue)), scenes(app, *assets) {}

    // Builds the scene; with initialize the catalogue is built as the game manager would.
    void Load(bool initialize = true, const std::string& text = Scene) {
        // Configured before the scene is adopted, so its ad components meet these timings from the
        // start.
        Engine::Platform::AdMediationSettings ads;
        ads.loadSeconds = 0;
        ads.showSeconds = 1;
        Engine::Platform::AdMediation::Get().Configure(ads);
        scenes.Adopt(text, "Game.json");
        Find();
        if (initialize) Initialize();
    }
    // The pointers belong to the adopted scene and are null until Load has run. A test that adopts
    // another scene has to call this again.
    void Find() {
        store = scenes.Find<Game::Store::StoreManager>();
        fulfilment = scenes.Find<Game::Store::ProductFulfillment>();
        history = scenes.Find<Game::Store::StoreHistory>();
        crates = scenes.Find<Game::Store::FreeCrateManager>();
        bank = scenes.Find<FakeBank>();
        save = scenes.Find<FakeSaveGame>();
        stations = scenes.Find<FakeStationManager>();
        idle = scenes.Find<FakeIdleTime>();
        ads = scenes.Find<Game::Ads::AdManager>();
    }
    void Initialize() {
        auto routine = store->Initialize();
        store->StartRoutine(std::move(routine));
        // No frame is stepped before this check, so the catalogue must be complete as soon as the
        // routine is started. ASSERT_TRUE leaves only this helper when it fails; the test body
        // goes on.
        ASSERT_TRUE(store->Initialized());
    }
    // Looks up by asset name, whereas the bank's Balance takes the identifier: Token here is
    // crate_token there.
    Game::Abstraction::IResource* Resource(const char* name) const {
        return assets->Find<Game::Core::Data::ResourceData>(name);
    }
    // The scene without one of its services.
    static std::string SceneWithout(const std::string& component) {
        // Matches a component written with its type alone and followed by a comma, such as
        // FakeBank. For other text find returns npos, and erase then throws std::out_of_range.
        std::string text = Scene;
        const std::string entry = R"({"type": ")" + component + R"("},)";
        text.erase(text.find(entry), entry.size());
        return text;
    }
    // The scene with more catalogue entries (asset names, quoted and comma-separated).
    static std::string SceneWithItems(const std::string& items) {
        std::string text = Scene;
        // The closing quote keeps this from matching Boosts. The insertion point is one character
        // before the end of the match, just ahead of the bracket, so the list ends as "Boost",
        // "BundleB"].
        const std::string last = R"("Boost"])";
        text.insert(text.find(last) + last.size() - 1, ", " + items);
        return text;
    }
    // The id must be on sale in the loaded scene, since the result of FindItem is dereferenced at
    // once.
    Game::Store::StoreItem& Item(const char* id) const { return *store->FindItem(id); }
    void Rolls(std::initializer_list<double> percents) {
        // The cast holds because the constructor starts the application with ScriptedOptions,
        // which installs a ScriptedRandom.
        auto& random = static_cast<CoreTests::ScriptedRandom&>(app.Random());
        for (double p : percents) random.Push(Roll(p));
    }

    Engine::Core::Application app;
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    SceneTexts scenes;
    Game::Store::StoreManager* store = nullptr;
    Game::Store::ProductFulfillment* fulfilment = nullptr;
    Game::Store::StoreHistory* history = nullptr;
    Game::Store::FreeCrateManager* crates = nullptr;
    FakeBank* bank = nullptr;
    FakeSaveGame* save = nullptr;
    FakeStationManager* stations = nullptr;
    FakeIdleTime* idle = nullptr;
    Game::Ads::AdManager* ads = nullptr;
};

}  // namespace StoreTests
