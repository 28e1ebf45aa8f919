// The store's data rule: a broken catalogue names each fault (card counts, crate tables, bundle
// rows, the ad-free offer's place, product icons); the shipped scene has none.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Game/DataCheck/DataCheckContext.h"
#include "Game/Store/UI/StoreChecks.h"
#include "Support/TempFolder.h"

namespace {

const char* BrokenAssets = R"({"assets": [
  {"type": "ResourceData", "name": "R.Gems", "identifier": "gems", "resourceName": "Gems"},
  {"type": "ResourceData", "name": "R.Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "ResourceData", "name": "R.Honor", "identifier": "honor", "resourceName": "Honor Points"},
  {"type": "ResourceData", "name": "R.Biscuits", "identifier": "biscuits", "resourceName": "Dog Biscuits"},
  {"type": "ResourceStoreItemData", "name": "Gems1", "itemId": "gems1", "resourceData": "R.Gems", "amount": 1},
  {"type": "ResourceStoreItemData", "name": "Gold1", "itemId": "gold1", "resourceData": "R.Gold", "amount": 1},
  {"type": "SupplyCrateStoreItemData", "name": "Wide", "itemId": "wide", "baseReward": "R.Gold",
   "rewards": [{"reward": "R.Gems", "percentChance": 10}, {"reward": "R.Gems", "percentChance": 10},
               {"reward": "R.Gems", "percentChance": 10}, {"reward": "R.Gems", "percentChance": 10},
               {"reward": "R.Gems", "percentChance": 10}, {"reward": "R.Gems", "percentChance": 50}]},
  {"type": "SupplyCrateStoreItemData", "name": "Short", "itemId": "short", "baseReward": "R.Gold",
   "rewards": [{"reward": "R.Gems", "percentChance": 60}, {"reward": "R.Gold", "percentChance": 30}]},
  {"type": "BundleStoreItemData", "name": "Long", "itemId": "long",
   "resources": [{"resourceData": "R.Gems", "amount": 1}, {"resourceData": "R.Gold", "amount": 1},
                 {"resourceData": "R.Honor", "amount": 1}, {"resourceData": "R.Biscuits", "amount": 1}],
   "products": [{"product": "BoostEarning", "amount": 1}, {"product": "StudyTime", "amount": 1}]},
  {"type": "VipStoreItemData", "name": "Boost", "itemId": "vip_boost", "products": [{"product": "BoostEarning", "amount": 5}]},
  {"type": "VipStoreItemData", "name": "NoAds", "itemId": "vip_no_ads", "products": [{"product": "RemoveAds"}]}
]})";

}  // namespace

TEST(StoreCheck, NamesEachFaultOfABrokenCatalogue) {
    TestSupport::TempFolder dir;
    std::filesystem::create_directories(dir.Path() / "Assets");
    std::ofstream(dir.Path() / "Assets" / "Store.json") << BrokenAssets;
    Game::DataCheck::DataCheckContext data(dir.Path());
    auto* scene = data.SceneFromText("Broken.json", R"({"name": "Broken", "objects": [
      {"name": "Store", "components": [{"type": "StoreManager",
        "storeItemData": ["Gems1", "Gold1", "Wide", "Short", "Short", "Short", "Short", "Long", "Boost", "NoAds"],
        "productIcons": [{"product": "RemoveAds", "icon": "Art/a.svg"}, {"product": "RemoveAds", "icon": "Art/b.svg"},
                         {"product": "BoostEarning"}, {"product": "OfflineTime", "icon": "Art/c.svg"},
                         {"product": "StudySuccessRate", "icon": "Art/c.svg"},
                         {"product": "AdvancementSuccessRate", "icon": "Art/c.svg"}]}]},
      {"name": "Menu", "components": [{"type": "StoreMenu", "gemResource": "R.Gems", "goldResource": "R.Gold",
        "honorPointsResource": "R.Honor"}]}]})");
    ASSERT_NE(scene, nullptr) << data.SceneError("Broken.json");
    const std::vector<std::string> expected{
        "Broken.json: store offer wide: the crate's table holds 6 rows; at most 5",
        "Broken.json: store offer short: the crate's chances sum to 90 %, not 100 %",
        "Broken.json: store offer short: the crate's chances sum to 90 %, not 100 %",
        "Broken.json: store offer short: the crate's chances sum to 90 %, not 100 %",
        "Broken.json: store offer short: the crate's chances sum to 90 %, not 100 %",
        "Broken.json: store offer long: the bundle holds 6 rows; its card shows at most 5",
        "Broken.json: store offer vip_boost: the first VIP offer must hold RemoveAds (the store's fixed ad-free card)",
        "Broken.json: store offer vip_no_ads: only the first VIP offer may hold RemoveAds (one ad-free card)",
        "Broken.json: the catalogue holds 5 crates; the store shows at most 4",
        "Broken.json: StoreManager productIcons: BoostEarning has no icon",
        "Broken.json: StoreManager productIcons: 2 rows for RemoveAds; one per product",
        "Broken.json: StoreManager productIcons: 0 rows for StudyTime; one per product",
        "Broken.json: the catalogue holds 1 offers of Gems for the store's 5 cards of it",
        "Broken.json: the catalogue holds 1 offers of Gold for the store's 4 cards of it",
        "Broken.json: the catalogue holds 0 offers of Honor Points for the store's 3 cards of it",
        "Broken.json: StoreMenu dogBiscuitResource: no resource given",
    };
    EXPECT_EQ(Game::Store::UI::CheckStoreScene(*scene, "Broken.json"), expected);
}

TEST(StoreCheck, TheShippedSceneBreaksNoStoreRule) {
    Game::DataCheck::DataCheckContext data(ACADEMY_SOURCE_DATA);
    ASSERT_NE(data.Scene("Game.json"), nullptr) << data.SceneError("Game.json");
    EXPECT_EQ(Game::Store::UI::CheckStoreScene(*data.Scene("Game.json"), "Game.json"), std::vector<std::string>{});
}
