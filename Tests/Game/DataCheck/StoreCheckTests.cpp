// The store's data rule: a broken catalogue names each fault (card counts, crate tables, bundle
// rows, the ad-free offer's place, product icons), the crate opening each crate's missing
// pictures, and the store's layouts each element missing for the screen, its fixed cards and
// the cards it builds; the shipped scene has none.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Game/DataCheck/DataCheckContext.h"
#include "Game/Store/UI/StoreChecks.h"
#include "Game/Store/UI/StoreMenu.h"
#include "Support/TempFolder.h"

namespace {

// The assets are picked so that a fault shows up alone where it can. Wide has six rows, but 5 x 10
// + 50 makes 100, so just its row count is wrong; Short has two rows but 60 + 30 = 90; Long has 4
// resources and 2 products, which count together as 6 rows. Correcting or adding an entry here
// changes the messages expected below.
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

// Writes the catalogue to a temporary data folder, builds a scene over it from text and compares
// the whole message list, so a missing, extra or reordered message fails the test.
TEST(StoreCheck, NamesEachFaultOfABrokenCatalogue) {
    TestSupport::TempFolder dir;
    std::filesystem::create_directories(dir.Path() / "Assets");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the context is given the folder.
    std::ofstream(dir.Path() / "Assets" / "Store.json") << BrokenAssets;
    Game::DataCheck::DataCheckContext data(dir.Path());
    // Short is listed four times so that, with Wide, the catalogue holds 5 crates, one over the
    // limit, without four more assets. Boost stands before NoAds, which breaks both ad-free rules
    // at once. RemoveAds has two icon rows, BoostEarning a row without an icon and StudyTime no
    // row; the other three products have one complete row each.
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
    // The order is part of the expectation: offers in the order of storeItemData, then the crate
    // total, the icon rows, the rows per product, the offers per resource and last the menu's own
    // field. A fault is told once per listed entry, not once per asset, hence the four equal lines
    // for short. Biscuits get no count line, as the menu names no resource to count by.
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

// The shipped crate opening with its rows broken: the second crate's row gone, the third's open
// front picture left out and the fourth's closed picture naming no file.
TEST(StoreCheck, NamesEachCrateWithoutItsPicturesInTheCrateOpening) {
    nlohmann::json fragment;
    // The fragment is an array of scene objects, with the crate opening as its first. If the file
    // can't be read, the parse throws and the test fails here.
    std::ifstream(std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes/Parts/CrateOpening.Game.json") >> fragment;
    for (auto& component : fragment[0]["components"]) {
        if (component["type"] != "StoreSupplyCrateOpenUi") continue;
        auto& rows = component["cratesSprites"];
        // A null must count the same as a picture left out: the message expected for this crate is
        // "has no openFrontIcon".
        rows[2]["openFrontIcon"] = nullptr;
        rows[3]["closeIcon"] = "Art/UI/CrateOpening/no_such_crate.svg";
        // The erase comes last because it moves the later rows down by one; done first, indexes 2
        // and 3 would no longer mean the third and fourth crates.
        rows.erase(1);
    }
    // The fragment already is an array, so it serves as the scene's object list as it stands.
    nlohmann::json scene = {{"name", "Broken"}, {"objects", fragment}};
    // The crates to check come from a StoreManager's storeItemData, so the scene needs one beside
    // the opening. The innermost braces make one component object inside a one-element array.
    scene["objects"].push_back({{"name", "Store"},
                                {"components",
                                 {{{"type", "StoreManager"},
                                   {"storeItemData", {"Store.Crate1", "Store.Crate2", "Store.Crate3", "Store.Crate4"}}}}}});
    Game::DataCheck::DataCheckContext data(ACADEMY_SOURCE_DATA);
    auto* broken = data.SceneFromText("Broken.json", scene.dump());
    ASSERT_NE(broken, nullptr) << data.SceneError("Broken.json");
    const std::string overlay = "the StoreSupplyCrateOpenUi on 'Supply Crate Opening'";
    // Crate1 keeps its row and gives no message. After the erase the third crate's row stands
    // second, yet its missing picture is still told for rare_supply_crate, so rows must be matched
    // to their crate and not by position.
    const std::vector<std::string> expected{
        "Broken.json: store offer common_supply_crate: " + overlay + " has no cratesSprites row for it",
        "Broken.json: store offer rare_supply_crate: " + overlay + ": its cratesSprites row has no openFrontIcon",
        "Broken.json: store offer epic_supply_crate: " + overlay +
            ": its cratesSprites closeIcon Art/UI/CrateOpening/no_such_crate.svg is missing",
    };
    EXPECT_EQ(Game::Store::UI::CheckCrateOpeningScene(*broken, "Broken.json", ACADEMY_SOURCE_DATA), expected);

    // With a crate on sale but no component to open it, one message about the missing screen is
    // expected instead of messages about pictures.
    auto* alone = data.SceneFromText("Alone.json", R"({"name": "Alone", "objects": [
      {"name": "Store", "components": [{"type": "StoreManager", "storeItemData": ["Store.Crate1"]}]}]})");
    ASSERT_NE(alone, nullptr) << data.SceneError("Alone.json");
    EXPECT_EQ(Game::Store::UI::CheckCrateOpeningScene(*alone, "Alone.json", ACADEMY_SOURCE_DATA),
              std::vector<std::string>{"Alone.json: store offer free_supply_crate: no StoreSupplyCrateOpenUi shows the "
                                       "crate opened"});
}

// The shipped store screen over the shipped layouts, one of them without one element: the check
// names the file and the element, for the screen's own elements, a fixed card's (included in the
// screen's layout), a bundle card's built at the first show and the VIP card's (the fixed
// ad-free card and the card layout both).
TEST(StoreCheck, NamesTheElementAStoreLayoutLacks) {
    // Builds the expected text from the layout the check looks in, which may be another file than
    // the one that was broken.
    const auto message = [](const std::string& file, const std::string& element) {
        return "UI/" + file + ": the layout has no element \"" + element + "\" of the kind the screen needs";
    };
    // The file and element say what to break, expected what the check must then say.
    // StoreResourceItem.xml is included in the screen's layout, so its loss is told under
    // StoreMenu.xml. StoreVipServiceItem.xml is used both ways, so one lost name gives two
    // messages, the screen's first.
    const struct {
        const char* file;
        const char* element;
        std::vector<std::string> expected;
    } cases[] = {
        {"Screens/Store/StoreMenu.xml", "scroll_view_top", {message("Screens/Store/StoreMenu.xml", "scroll_view_top")}},
        {"Screens/Store/StoreResourceItem.xml", "time_value_label",
         {message("Screens/Store/StoreMenu.xml", "time_value_label")}},
        {"Screens/Store/StoreBundleItemBig.xml", "resource_5",
         {message("Screens/Store/StoreBundleItemBig.xml", "resource_5")}},
        {"Screens/Store/StoreBundleItemSmall.xml", "info_button",
         {message("Screens/Store/StoreBundleItemSmall.xml", "info_button")}},
        {"Store/StoreVipServiceItem.xml", "boost_value_label",
         {message("Screens/Store/StoreMenu.xml", "boost_value_label"),
          message("Store/StoreVipServiceItem.xml", "boost_value_label")}},
    };
    // Each case makes its own data and UI context, so a layout broken in one case can't reach the
    // next. A failed ASSERT ends the whole test and skips the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Game::DataCheck::DataCheckContext data(ACADEMY_SOURCE_DATA);
        auto* scene = data.Scene("Game.json");
        ASSERT_NE(scene, nullptr) << data.SceneError("Game.json");
        auto* menu = scene->FindFirst<Game::Store::UI::StoreMenu>(true);
        ASSERT_NE(menu, nullptr);
        Engine::UI::UiContext context(ACADEMY_SOURCE_DATA);
        std::stringstream text;
        // An unreadable file leaves the text empty; the comparison of broken with shipped then
        // fails, so a wrong path can't pass unnoticed.
        text << std::ifstream(std::filesystem::path(ACADEMY_SOURCE_DATA) / "UI" / c.file).rdbuf();
        const std::string shipped = text.str();
        // Just the name attribute is cut out: the element stays and the XML remains well formed,
        // but it can no longer be found by name. The closing quote in the pattern keeps longer
        // names that start alike, and the names used here need no regex escaping.
        const std::string broken = std::regex_replace(shipped, std::regex(std::string(" name=\"") + c.element + "\""), "");
        // Guards the case itself: if the shipped layout no longer had the name, nothing would be
        // cut and the test would be checking an unbroken layout.
        ASSERT_NE(broken, shipped);
        // The broken copy goes in under the shipped file's path, before the check runs, so that
        // lookups of that path get it. The two callbacks fetch included layouts and style sheets
        // through the same context.
        context.AddLayout(c.file, Engine::UI::LayoutAsset::Parse(
                                      broken, c.file, [&](const std::string& p) { return context.LoadLayout(p); },
                                      [&](const std::string& p) { return context.LoadStyleSheet(p); }));
        EXPECT_EQ(Game::Store::UI::CheckStoreLayouts(*menu, context), c.expected);
    }
}

// The counterpart of the tests above: all three checks must return an empty list for the shipped
// data. It fails when a change to the catalogue, the crate pictures or a layout breaks a rule, and
// the failure prints the messages.
TEST(StoreCheck, TheShippedSceneBreaksNoStoreRule) {
    Game::DataCheck::DataCheckContext data(ACADEMY_SOURCE_DATA);
    auto* scene = data.Scene("Game.json");
    ASSERT_NE(scene, nullptr) << data.SceneError("Game.json");
    EXPECT_EQ(Game::Store::UI::CheckStoreScene(*scene, "Game.json"), std::vector<std::string>{});
    EXPECT_EQ(Game::Store::UI::CheckCrateOpeningScene(*scene, "Game.json", ACADEMY_SOURCE_DATA),
              std::vector<std::string>{});
    auto* menu = scene->FindFirst<Game::Store::UI::StoreMenu>(true);
    ASSERT_NE(menu, nullptr);
    // No layout is replaced in this context, so the check sees the shipped files; an empty result
    // here shows that the messages in the layout test come from the name cut out there.
    Engine::UI::UiContext context(ACADEMY_SOURCE_DATA);
    EXPECT_EQ(Game::Store::UI::CheckStoreLayouts(*menu, context), std::vector<std::string>{});
}
