// The content rows of bundles and crates: what each resource and product shows on a card and in
// the dialogs, and the bundle card's row widget on its shipped layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/FatalError.h"
#include "Engine/UI/TextElement.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/RegisterTypes.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/BundleResourceItem.h"
#include "Game/Store/UI/StoreBundleResourceItem.h"
#include "Game/Store/UI/SupplyCrateResourceItem.h"
#include "Game/Core.UI/ShellPartsFixture.h"

using Game::Store::BundleStoreItemData;
using Game::Store::StoreProductIcon;
using Game::Store::UI::BundleResourceItem;
using Game::Store::UI::StoreBundleResourceItem;

namespace {

// The shared catalogue. Its three look-alike resource names probe how a crate row recognises a
// fragment: "Teacher Fragment" holds the word, "FRAGMENTS of Fame" holds it in capitals, and
// "Fragrant Soap" shares just its first letters. Resource.Shards has no icon, and the RemoveAds
// product has no amount, so rows lacking one or the other are covered as well.
const char* Catalogue() {
    return R"([
  {"type": "ResourceData", "name": "Resource.Gold", "identifier": "gold", "resourceName": "Gold",
   "icon": "Art/Icons/gold.svg"},
  {"type": "ResourceData", "name": "Resource.Gems", "identifier": "gems", "resourceName": "Gems",
   "icon": "Art/Icons/gems.svg"},
  {"type": "BundleStoreItemData", "name": "Bundle.Mixed", "itemId": "mixed", "priceCurrency": "Fiat",
   "fiatPrice": "4.99", "currencyCode": "USD", "bundleName": "Mixed",
   "resources": [{"resourceData": "Resource.Gold", "amount": 100}, {"resourceData": "Resource.Gems", "amount": 50}],
   "products": [{"product": "BoostEarning", "amount": 25}, {"product": "OfflineTime", "amount": 2},
                {"product": "StudySuccessRate", "amount": 5}, {"product": "AdvancementSuccessRate", "amount": 7.5},
                {"product": "StudyTime", "amount": 20}, {"product": "RemoveAds"}]},
  {"type": "ResourceData", "name": "Resource.Fragment", "identifier": "fragment", "resourceName": "Teacher Fragment",
   "icon": "Art/Icons/fragment.svg"},
  {"type": "ResourceData", "name": "Resource.Shards", "identifier": "shards", "resourceName": "FRAGMENTS of Fame"},
  {"type": "ResourceData", "name": "Resource.Frag", "identifier": "frag", "resourceName": "Fragrant Soap"},
  {"type": "SupplyCrateStoreItemData", "name": "Crate.Mixed", "itemId": "crate", "priceCurrency": "Free",
   "baseReward": "Resource.Gold", "baseRewardValue": 30,
   "rewards": [{"reward": "Resource.Fragment", "value": 2, "percentChance": 40},
               {"reward": "Resource.Shards", "value": 1.5, "percentChance": 30},
               {"reward": "Resource.Frag", "value": 3, "percentChance": 20},
               {"reward": "Resource.Gems", "value": 12, "percentChance": 10}]}
])";
}

// The tests share one database, built once for the suite, and just read from it. A test that
// changed an asset would change it for the tests after it.
class BundleRowsTest : public ::testing::Test {
protected:
    // The order matters: entries name their class in "type", so the types are registered before
    // the text is loaded, and Resolve runs after the load, when the assets that entries refer to
    // by name are there.
    static void SetUpTestSuite() {
        Game::RegisterTypes();
        assets = new Engine::Assets::AssetDatabase();
        assets->LoadText(Catalogue(), "Assets/Store/Test.json");
        assets->Resolve();
    }
    // The database is a raw pointer owned by the suite, so it is deleted here and cleared to leave
    // no dangling pointer behind.
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }
    // Callers use the result unchecked, so the name has to be one that Catalogue declares.
    static Game::Core::Data::ResourceData* Resource(const char* name) {
        return assets->Find<Game::Core::Data::ResourceData>(name);
    }
    // Dereferences the lookup directly, so renaming the bundle in Catalogue means renaming it here
    // too.
    static const BundleStoreItemData& Bundle() { return *assets->Find<BundleStoreItemData>("Bundle.Mixed"); }

    // Inline, so the static member is defined right here and needs no separate definition outside
    // the class.
    static inline Engine::Assets::AssetDatabase* assets = nullptr;
};

}  // namespace

// The rows keep the order of the bundle's two arrays, resources before products, and the table
// below lists them in that same order. Amounts print without needless decimals: 5 reads "5%",
// while 7.5 keeps its fraction as "7.5%".
TEST_F(BundleRowsTest, ResourcesThenProductsEachInItsFormatAndSentence) {
    // The sprites live on the stack and the rows hand back plain pointers to them, so they have to
    // outlive the rows compared further down.
    Engine::Render::Sprite perMinute("Art/UI/Store/gold_per_minute.svg");
    Engine::Render::Sprite boost("Art/UI/Store/boost.svg"), boost2("Art/UI/Store/boost2.svg");
    Engine::Render::Sprite noAds("Art/UI/Store/no_ads.svg");
    // Only the first row of a product counts; a product without a row has no picture.
    const std::vector<StoreProductIcon> icons{{Game::Store::StoreProduct::BoostEarning, &boost},
                                              {Game::Store::StoreProduct::BoostEarning, &boost2},
                                              {Game::Store::StoreProduct::RemoveAds, &noAds}};
    // Row k of the result is held against entry k here, so a product added to the bundle needs its
    // entry at the matching place. The sentences are compared to the last character, including the
    // space that ends the boost sentence.
    const struct {
        const Engine::Render::Sprite* icon;
        const char* value;
        const char* description;
    } expected[] = {
        {&perMinute, "100Min", "Add academy earnings for <color=#EF8C2A>100Min</color>"},
        {Resource("Resource.Gems")->Icon(), "50", "Add <color=#EF8C2A>50</color> Gems"},
        {&boost, "25%", "Boost academy earnings by <color=#EF8C2A>25%</color> "},
        {nullptr, "2H", "Offline earnings increased by <color=#EF8C2A>2H</color>"},
        {nullptr, "5%", "Increase study success rate by <color=#EF8C2A>5%</color>"},
        {nullptr, "7.5%", "Increase student's advancement rate by <color=#EF8C2A>7.5%</color>"},
        // A percentage of lesson time, not minutes.
        {nullptr, "20%", "Decrease study time by <color=#EF8C2A>20%</color>"},
        {&noAds, "", "Enjoy ad-free mode"},
    };
    // Resource.Gold is passed as the card's gold, which is why the 100 gold turns into "100Min"
    // with the per-minute picture, while the 50 gems stay a plain "50" with their own icon.
    const auto rows = BundleResourceItem::ForBundle(Bundle(), Resource("Resource.Gold"), &perMinute, icons);
    // An assertion rather than an expectation, because the loop indexes the table by the row
    // number and a longer result would read past its end.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(expected[k].description);
        // Compares the pointers, so boost2 would fail here even if it showed the same picture as
        // boost.
        EXPECT_EQ(rows[k].Icon(), expected[k].icon);
        EXPECT_EQ(rows[k].Value(), expected[k].value);
        EXPECT_EQ(rows[k].Description(), expected[k].description);
    }
}

// Minutes depend on which resource the caller names as gold, not on the resource's identifier or
// name.
TEST_F(BundleRowsTest, GoldCountsMinutesOnlyForTheCardsGoldResource) {
    // A card given another resource as its gold shows the gold as a plain resource, and the
    // resource it was given in minutes.
    Engine::Render::Sprite perMinute("Art/UI/Store/gold_per_minute.svg");
    // Gems are passed in the gold's place and no product icons are given. The bundle's first row
    // is then 100 plain gold, and its second, the 50 gems, becomes "50Min".
    const auto rows = BundleResourceItem::ForBundle(Bundle(), Resource("Resource.Gems"), &perMinute, {});
    // Stops the test before rows 0 and 1 are read if there are fewer. The product rows are left to
    // the test above.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].Value(), "100");
    EXPECT_EQ(rows[0].Description(), "Add <color=#EF8C2A>100</color> Gold");
    EXPECT_EQ(rows[0].Icon(), Resource("Resource.Gold")->Icon());
    EXPECT_EQ(rows[1].Value(), "50Min");
    EXPECT_EQ(rows[1].Icon(), &perMinute);
}

// The base reward stands outside the crate's rewards array yet comes out as row 0, followed by the
// array in its own order. A fragment puts its name first and its amount after as "x2"; other
// resources put the amount first. The chance of a draw appears in none of these texts.
TEST_F(BundleRowsTest, CrateRowsComeBaseRewardFirstAndFragmentsInAnyCaseReadAsPieces) {
    const struct {
        const char* resource;
        const char* description;
    } expected[] = {
        {"Resource.Gold", "<color=#EF8C2A>30</color> Gold"},
        {"Resource.Fragment", "Teacher Fragment <color=#EF8C2A>x2</color>"},
        {"Resource.Shards", "FRAGMENTS of Fame <color=#EF8C2A>x1.5</color>"},
        {"Resource.Frag", "<color=#EF8C2A>3</color> Fragrant Soap"},
        {"Resource.Gems", "<color=#EF8C2A>12</color> Gems"},
    };
    // The amounts pass through with their fractions: 1.5 shards read "x1.5", while 3 soaps read
    // "3" with no decimals.
    const auto rows =
        Game::Store::UI::SupplyCrateResourceItem::ForCrate(*assets->Find<Game::Store::SupplyCrateStoreItemData>("Crate.Mixed"));
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(expected[k].resource);
        EXPECT_EQ(rows[k].Description(), expected[k].description);
        // Compared with the resource's own icon rather than a path, so the row of Resource.Shards,
        // which declares no icon, goes through the same check.
        EXPECT_EQ(rows[k].Icon(), Resource(expected[k].resource)->Icon());
    }
}

// One widget is loaded three times in a row. The third case repeats the first, so the big-picture
// class set by the ad-free row has to come off again and the amount has to return.
TEST_F(BundleRowsTest, TheRowWidgetShowsPictureAndAmountAndALargePictureWithoutOne) {
    // Includes the shipped layout under the name that the widget is then bound to, so a renamed
    // element in that layout fails here.
    ShellParts::ShellPartsScene ui{R"(<Include src="Screens/Store/StoreBundleResourceItem.xml" name="resource_1"/>)"};
    StoreBundleResourceItem row{ui.host, &ui.Q("resource_1")};
    row.Initialize();
    Engine::Render::Sprite gems("Art/Icons/gems.svg"), noAds("Art/UI/Store/no_ads.svg");
    const struct {
        BundleResourceItem item;
        bool big;
    } cases[] = {{{&gems, "50", "Add 50 Gems"}, false}, {{&noAds, "", "Enjoy ad-free mode"}, true},
                 {{&gems, "50", "Add 50 Gems"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.Description());
        // LoadData hands over the item and Refresh puts it on the elements, so the style, class
        // and text are read after both.
        row.LoadData(c.item);
        EXPECT_TRUE(row.Refresh());
        const auto* image = row.ResourceIcon()->Style().Get(Engine::UI::PropertyId::BackgroundImage);
        // The image is dereferenced on the next line, so a missing background has to end the test
        // here.
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, c.item.Icon());
        EXPECT_EQ(row.ResourceIcon()->HasClass(StoreBundleResourceItem::IconBigClass), c.big);
        EXPECT_EQ(row.ResourceValue()->Text(), c.item.Value());
    }
}

// The layout below has the icon but no "resource_value", so the widget finds one of its two
// elements and has to fail on the other.
TEST_F(BundleRowsTest, ARowLayoutWithoutItsAmountStopsTheGameNamingFileAndElement) {
    ShellParts::ShellPartsScene ui{R"(<VisualElement name="resource_1"><VisualElement name="resource_icon"/></VisualElement>)"};
    // Gives the inline layout a file name, which the error repeats with "UI/" in front.
    ui.host->SetLayout("Tests/BundleCard.xml");
    StoreBundleResourceItem row{ui.host, &ui.Q("resource_1")};
    // Written as a try block because the message is checked as well as the type of the error.
    try {
        row.Initialize();
        // Reached just when Initialize returns normally, which would mean the missing element went
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Engine::Core::FatalError& e) {
        EXPECT_STREQ(e.what(), "UI/Tests/BundleCard.xml: the layout has no element \"resource_value\" of the kind the screen needs");
    }
}
