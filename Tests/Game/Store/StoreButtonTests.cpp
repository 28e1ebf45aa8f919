// The store button on its shipped layout over currency, purchase limit, sale and balance: what it
// shows, whether a tap buys (and with which cart), and a click at a limit the button has not yet
// heard of; and the VIP card of both kinds.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/RegisterTypes.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/StoreButton.h"
#include "Game/Store/UI/StoreVipServiceItemUi.h"
#include "Game/Store/VipStoreItemData.h"
#include "Game/Support/FakeStoreManager.h"
#include "Game/Core.UI/ShellPartsFixture.h"

using namespace ShellParts;
using Framework::Abstraction::UiSfxEnum;
using Framework::Core::UI::Documents::UiExtensions;
using Game::Store::StoreItem;
using Game::Store::UI::StoreButton;
using Game::Store::UI::StoreVipServiceItemUi;

namespace {

// Offers of every currency, loaded as the catalogue is.
const char* Catalogue() {
    // Free, Fiat and Gold each have a limit of 1, so one purchase exhausts them. The sale price
    // has two sources: Offer.Fiat takes the variant's own "1.99", while Offer.Gold's variant says
    // "0" and its price is worked out from the percentage, 150 less 20% = 120. Night, Boost and
    // NoAds serve the VIP card test and have no limit.
    return R"([
  {"type": "ResourceData", "name": "Resource.Gold", "identifier": "gold", "resourceName": "Gold",
   "icon": "Art/Icons/gold.svg", "iconDisabled": "Art/Icons/gold_disabled.svg",
   "textColor": "#F5C242", "textOutlineColor": "#7A5500"},
  {"type": "VipStoreItemData", "name": "Offer.Free", "itemId": "free", "priceCurrency": "Free",
   "havePurchaseLimit": true, "purchaseLimit": 1, "title": "Free", "products": []},
  {"type": "VipStoreItemData", "name": "Offer.Fiat", "itemId": "fiat", "priceCurrency": "Fiat",
   "fiatPrice": "3.99", "currencyCode": "USD", "havePurchaseLimit": true, "purchaseLimit": 1,
   "discountVariants": [{"discount": 50, "price": "1.99"}], "title": "Fiat", "products": []},
  {"type": "VipStoreItemData", "name": "Offer.Gold", "itemId": "gold_offer", "priceCurrency": "Resource",
   "priceResource": "Resource.Gold", "price": 150, "havePurchaseLimit": true, "purchaseLimit": 1,
   "discountVariants": [{"discount": 20, "price": "0"}], "title": "Gold", "products": []},
  {"type": "VipStoreItemData", "name": "Offer.Night", "itemId": "vip_offline_time", "priceCurrency": "Fiat",
   "fiatPrice": "3.99", "currencyCode": "USD", "title": "Night Shift", "description": "Earns for longer.",
   "characterIcon": "Art/UI/Shell/offline_time.svg", "topBackground": "Art/UI/Shell/sparkle.svg",
   "products": [{"product": "OfflineTime", "amount": 4}]},
  {"type": "VipStoreItemData", "name": "Offer.Boost", "itemId": "vip_boost", "priceCurrency": "Fiat",
   "fiatPrice": "7.99", "currencyCode": "USD", "title": "Golden Whistle", "description": "Pays more.",
   "products": [{"product": "BoostEarning", "amount": 25}]},
  {"type": "VipStoreItemData", "name": "Offer.NoAds", "itemId": "vip_no_ads", "priceCurrency": "Fiat",
   "fiatPrice": "5.99", "currencyCode": "USD", "title": "No Ads", "description": "No ads.",
   "characterIcon": "Art/UI/Shell/offline_time.svg", "products": [{"product": "RemoveAds"}]}
])";
}

// The catalogue is loaded once for the suite and only read by the tests. The scene, the fake store
// and the button are new for each test, so no purchase or balance carries over from one test to
// another.
class StoreButtonTest : public ::testing::Test {
protected:
    // Types are registered first because the catalogue names them by string. Resolve follows the
    // load, as Offer.Gold refers to its price resource by name.
    static void SetUpTestSuite() {
        Game::RegisterTypes();
        assets = new Engine::Assets::AssetDatabase();
        assets->LoadText(Catalogue(), "Assets/Store/Test.json");
        assets->Resolve();
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }
    // A run-time entry of an offer, as the store builds it.
    static std::unique_ptr<StoreItem> Item(const char* name) {
        // The name must be in the catalogue: the result of Find is dereferenced unchecked.
        auto& data = *assets->Find<Game::Store::VipStoreItemData>(name);
        auto item = std::make_unique<StoreItem>(data);
        // Prices are loaded into the item separately from its data. Each variant gets the offer's
        // own currency code, since a variant in the catalogue holds just a discount and a price.
        item->LoadPrice({data.FiatPrice(), data.CurrencyCode()});
        for (const auto& v : data.DiscountVariants())
            item->AddDiscountVariant(v.Discount(), {v.Price(), data.CurrencyCode()});
        return item;
    }

    // Only the fixture's button is initialised here; tests that make further buttons or cards must
    // initialise those themselves.
    StoreButtonTest() { button.Initialize(); }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    // Members are initialised in declaration order: placed below ui, this null would overwrite the
    // pointer that the scene's lambda has just stored.
    GameTestSupport::FakeStoreManager* store = nullptr;  // before the scene, which sets it
    // The two parts are placed apart, the button at top 300px and the card at top 800px, so a tap
    // on one doesn't land on the other.
    ShellPartsScene ui{
        R"(<Include src="Store/StoreButton.xml" name="store_button" style="position: absolute; left: 200px; top: 300px"/>
           <Include src="Store/StoreVipServiceItem.xml" name="vip_card" style="position: absolute; left: 40px; top: 800px; width: 1000px"/>)",
        [this](ShellPartsScene& s) { store = &s.Service<GameTestSupport::FakeStoreManager>("Store"); }};
    StoreButton button{ui.host, &ui.Q("store_button")};
};

}  // namespace

TEST_F(StoreButtonTest, ShowsThePriceOfEachCurrencyLimitSaleAndBalance) {
    // Any leaves ValidateBalance uncalled, Covers passes 200 and Short passes 100, against a price
    // of 150, or 120 on sale.
    enum Balance { Any, Covers, Short };
    const struct {
        // The rows also fix which state wins. Offer.Fiat at its limit and on sale shows
        // "Purchased" with no old price, and Offer.Gold at its limit stays disabled although 200
        // covers its 150. A null oldText means that no sale parts are shown.
        const char* offer;
        bool atLimit, onSale;
        Balance balance;
        const char* text;
        bool icon, fiatClass, enabled, coloured;
        const char* oldText;
        const char* offText;
    } cases[] = {
        {"Offer.Free", false, false, Any, "Free", false, false, true, false, nullptr, nullptr},
        {"Offer.Free", true, false, Any, "Purchased", false, false, false, false, nullptr, nullptr},
        {"Offer.Fiat", false, false, Any, "3.99 USD", false, true, true, false, nullptr, nullptr},
        {"Offer.Fiat", false, true, Any, "1.99 USD", false, true, true, false, "3.99 USD", "50%\nOFF"},
        {"Offer.Fiat", true, true, Any, "Purchased", false, true, false, false, nullptr, nullptr},
        {"Offer.Gold", false, false, Covers, "150", true, false, true, true, nullptr, nullptr},
        {"Offer.Gold", false, false, Short, "150", true, false, false, false, nullptr, nullptr},
        {"Offer.Gold", false, true, Covers, "120", true, false, true, true, "150", "20%\nOFF"},
        {"Offer.Gold", true, false, Covers, "Purchased", false, false, false, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.offer) + (c.atLimit ? " at its limit" : "") + (c.onSale ? " on sale" : "") +
                                 (c.balance == Short ? " short" : "");
        auto item = Item(c.offer);
        // Purchase and discount are applied before LoadData, so the button meets the item already
        // in its final state.
        if (c.atLimit) item->AddPurchase();
        if (c.onSale) item->ActivateDiscount(100);
        // Each row binds a new button to the same element, so classes, colour and icon left by the
        // row before must be replaced or removed by this button. The row after the fiat sale, for
        // example, must lose its sale parts.
        StoreButton b{ui.host, &ui.Q("store_button")};
        b.Initialize();
        b.LoadData(item.get());
        b.Refresh();
        // Comes after Refresh, so the verdict on the balance is the last thing to set the enabled
        // state and the colour.
        if (c.balance != Any) b.ValidateBalance(c.balance == Covers ? 200 : 100);
        EXPECT_EQ(b.ValueLabel()->Text(), c.text) << what;
        EXPECT_EQ(UiExtensions::IsDisplayedSelf(*b.Icon()), c.icon) << what;
        EXPECT_EQ(b.ValueLabel()->HasClass(StoreButton::TextFiatClass), c.fiatClass) << what;
        EXPECT_EQ(b.IsEnabled(), c.enabled) << what;
        EXPECT_EQ(b.GetButton()->EnabledSelf(), c.enabled) << what;
        // Just the affordable resource price gets a colour of its own on the label; a short
        // balance or a money price leaves it to the style sheet.
        EXPECT_EQ(b.ValueLabel()->Style().Has(Engine::UI::PropertyId::Color), c.coloured) << what;
        const bool sale = c.oldText != nullptr;
        EXPECT_EQ(UiExtensions::IsDisplayedSelf(*b.OldValueContainer()), sale) << what;
        EXPECT_EQ(UiExtensions::IsDisplayedSelf(*b.OffContainer()), sale) << what;
        // The big classes belong to a price standing alone; on sale they go, as the old price and
        // the percentage are shown as well.
        EXPECT_EQ(b.ValueLabel()->HasClass(StoreButton::TextBigClass), !sale) << what;
        EXPECT_EQ(b.Icon()->HasClass(StoreButton::IconBigClass), !sale) << what;
        if (sale) {
            EXPECT_EQ(b.OldValueLabel()->Text(), c.oldText) << what;
            EXPECT_EQ(b.OffLabel()->Text(), c.offText) << what;
        }
        // A tap buys, with the button's cart type, exactly when the button is enabled.
        store->bought.clear();
        ui.Tap().AtElement(*b.GetButton());
        // The list was cleared for this row, so 1 means exactly one purchase. The fixture's own
        // button sits on the same element but has no item in this test and adds none.
        EXPECT_EQ(store->bought.size(), c.enabled ? 1u : 0u) << what;
        if (!store->bought.empty()) {
            EXPECT_EQ(store->bought[0], (std::pair<std::string, std::string>{item->Id(), "Shop"}));
        }
        if (c.icon) {
            const auto* image = b.Icon()->Style().Get(Engine::UI::PropertyId::BackgroundImage);
            ASSERT_NE(image, nullptr) << what;
            const auto* gold = assets->Find<Game::Core::Data::ResourceData>("Resource.Gold");
            // With 100 against 150 the price stays visible, but its icon changes to the disabled
            // picture.
            EXPECT_EQ(image->sprite, c.enabled ? gold->Icon() : gold->IconDisabled()) << what;
        }
    }
}

TEST_F(StoreButtonTest, ATapBuysWithTheCartTypeOnlyWhileEnabled) {
    auto gold = Item("Offer.Gold");
    button.LoadData(gold.get());
    // Differs from the default "Shop", so the purchase below proves that the value set here
    // reaches the store.
    button.SetCartType("OfflineRevenue");
    int clicked = 0;
    button.ButtonClicked().Subscribe([&] {
        ++clicked;
        // Checked inside the handler, the one moment that can tell whether the event comes before
        // or after the purchase.
        EXPECT_TRUE(store->bought.empty()) << "raised before the purchase";
    });
    button.Refresh();
    button.ValidateBalance(100);
    ui.Tap().AtElement(*button.GetButton());
    EXPECT_TRUE(store->bought.empty()) << "a disabled button takes no tap";
    // A balance equal to the price is enough: 150 against 150 enables the button that 100 had
    // disabled.
    EXPECT_EQ(button.ValidateBalance(150), true);
    ui.Tap().AtElement(*button.GetButton());
    ASSERT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(store->bought[0], (std::pair<std::string, std::string>{"gold_offer", "OfflineRevenue"}));
    // Two taps but one event, and below one sound: the tap on the disabled button raised neither.
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(ui.audio->uiSounds, std::vector<UiSfxEnum>{UiSfxEnum::Click});
    // This button is never initialised, so "Shop" comes from its construction alone.
    EXPECT_EQ(StoreButton(ui.host, &ui.Q("store_button")).CartType(), "Shop") << "the cart type of a new button";
}

TEST_F(StoreButtonTest, AClickAtALimitTheButtonHasNotHeardOfShowsPurchasedAndBuysNothing) {
    auto fiat = Item("Offer.Fiat");
    button.LoadData(fiat.get());
    button.Refresh();
    ASSERT_TRUE(button.IsEnabled());
    // The purchase goes to the item alone, so the button keeps its enabled state and the tap gets
    // through. The limit therefore has to be read again at the click, which also brings the button
    // up to date.
    fiat->AddPurchase();  // bought elsewhere; nothing refreshed the button
    ui.Tap().AtElement(*button.GetButton());
    EXPECT_TRUE(store->bought.empty());
    EXPECT_EQ(button.ValueLabel()->Text(), "Purchased");
    EXPECT_FALSE(button.GetButton()->EnabledSelf());

    StoreButton empty{ui.host, &ui.Q("store_button")};
    empty.Initialize();
    // Enabled by force, so that the missing item, not a disabled state, is what prevents the
    // purchase. Refresh reports the missing item by returning false.
    empty.SetIsEnabled(true);
    EXPECT_FALSE(empty.Refresh());
    Framework::Core::UI::Documents::UiExtensions::TriggerClick(empty.GetButton());
    EXPECT_TRUE(store->bought.empty()) << "a button without an item buys nothing";
}

TEST_F(StoreButtonTest, TheVipCardShowsItsOfferAndItsFirstProductsBoost) {
    // The boost texts follow the first product and its amount: OfflineTime with 4 gives "+4H",
    // BoostEarning with 25 gives "+25%", and RemoveAds, which has no amount, leaves both texts
    // empty.
    const struct {
        const char* offer;
        bool noAds;
        const char* boostText;
        const char* boostValue;
    } cases[] = {
        {"Offer.NoAds", true, "", ""},  // first: the cards share one element
        {"Offer.Night", false, "Offline Earning", "+4H"},
        {"Offer.Boost", false, "Income Boost", "+25%"},
    };
    for (const auto& c : cases) {
        auto item = Item(c.offer);
        // The last argument picks the kind of card, and has to agree with the offer loaded below.
        StoreVipServiceItemUi card{ui.host, &ui.Q("vip_card"), {}, c.noAds};
        card.Initialize();
        card.SetCartType("OfflineRevenue");
        std::vector<std::string> clicked;
        card.ButtonClicked().Subscribe([&](const std::string& id) { clicked.push_back(id); });
        card.LoadData(item.get());
        // Has to succeed before VipData is dereferenced on the next line.
        ASSERT_TRUE(card.Refresh());
        const auto& data = *card.VipData();
        EXPECT_EQ(card.TitleLabel()->Text(), data.Title()) << c.offer;
        EXPECT_EQ(card.DescriptionLabel()->Text(), data.Description()) << c.offer;
        EXPECT_EQ(card.BoostDescriptionLabel()->Text(), c.boostText) << c.offer;
        EXPECT_EQ(card.BoostValueLabel()->Text(), c.boostValue) << c.offer;
        const auto* character = ui.Q("vip_card").Q("character_icon")->Style().Get(Engine::UI::PropertyId::BackgroundImage);
        // The ad-free card never sets the character, even though its offer names an icon, so a
        // picture from an earlier row would still be there; hence its place at the front.
        // Offer.Boost has no icon and follows Offer.Night, so its card must also remove the
        // picture that Night left.
        EXPECT_EQ(character != nullptr && character->sprite != nullptr, !c.noAds && data.CharacterIcon() != nullptr)
            << "the ad-free card stops after its texts: " << c.offer;
        ui.Tap().AtElement(*card.GetStoreButton()->GetButton());
        EXPECT_EQ(clicked, std::vector<std::string>{item->Id()}) << c.offer;
        ASSERT_FALSE(store->bought.empty());
        // Purchases pile up over the rows, so the last one is compared; the offers' ids differ, so
        // an older entry can't match.
        EXPECT_EQ(store->bought.back(), (std::pair<std::string, std::string>{item->Id(), "OfflineRevenue"}));
        // The handler refers to clicked, which is declared after the card and so destroyed before
        // it; the subscription is dropped while both still exist.
        card.ClearEvents();
    }
}
