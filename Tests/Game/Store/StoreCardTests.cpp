// The store's cards on their shipped layouts: the crate button over crate tokens and the price
// balance, the crate card's rewards and information button, the bundle card's rows (a longer
// bundle shows only the rows the card has), the resource card's values and coupon look, and a
// tap on a card whose offer reached its limit unseen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/ShellPartsFixture.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/RegisterTypes.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/FakeCoupon.h"
#include "Game/Store/ResourceStoreItemData.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/CrateStoreButton.h"
#include "Game/Store/UI/StoreBundleItemUi.h"
#include "Game/Store/UI/StoreResourceItemUi.h"
#include "Game/Store/UI/StoreSupplyCrateItemUi.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeStoreManager.h"

using namespace ShellParts;
using Framework::Core::UI::Documents::UiExtensions;
using Game::Store::StoreItem;
using namespace Game::Store::UI;

namespace {

// Entries refer to one another by name ("priceResource": "R.Gems"). The figures below are the ones
// the tests count on: Crate has a base reward plus two weighted ones, Long has two resources plus
// six products, Pair has one of each, and each Once offer has a purchaseLimit of 1, so a single
// purchase uses it up. R.Gems has a separate disabled icon, which lets a test tell the two looks
// apart.
const char* Catalogue() {
    return R"([
  {"type": "ResourceData", "name": "R.Gold", "identifier": "gold", "resourceName": "Gold", "icon": "Art/Icons/gold.svg"},
  {"type": "ResourceData", "name": "R.Gems", "identifier": "gems", "resourceName": "Gems", "icon": "Art/Icons/gems.svg",
   "iconDisabled": "Art/Icons/gems_disabled.svg", "textColor": "#00FF00", "textOutlineColor": "#004400"},
  {"type": "ResourceData", "name": "R.Token", "identifier": "token", "resourceName": "Crate Token",
   "icon": "Art/Icons/teacher_coins.svg", "textColor": "#B07CE8", "textOutlineColor": "#4A2473"},
  {"type": "ResourceData", "name": "R.Rare", "identifier": "rare", "resourceName": "Rare FRAGMENT"},
  {"type": "ResourceData", "name": "R.Biscuits", "identifier": "biscuits", "resourceName": "Dog Biscuits"},
  {"type": "SupplyCrateStoreItemData", "name": "Crate", "itemId": "crate", "priceCurrency": "Resource",
   "priceResource": "R.Gems", "price": 100, "secondaryResource": "R.Token", "baseReward": "R.Gold", "baseRewardValue": 30,
   "rewards": [{"reward": "R.Rare", "value": 2, "weight": 1}, {"reward": "R.Biscuits", "value": 15, "weight": 1}]},
  {"type": "BundleStoreItemData", "name": "Long", "itemId": "long", "priceCurrency": "Fiat", "fiatPrice": "9.99",
   "currencyCode": "USD", "bundleName": "Long", "resources": [{"resourceData": "R.Gold", "amount": 100},
   {"resourceData": "R.Gems", "amount": 50}],
   "products": [{"product": "BoostEarning", "amount": 10}, {"product": "OfflineTime", "amount": 4},
   {"product": "StudySuccessRate", "amount": 5}, {"product": "AdvancementSuccessRate", "amount": 3},
   {"product": "StudyTime", "amount": 20}, {"product": "RemoveAds"}]},
  {"type": "BundleStoreItemData", "name": "Pair", "itemId": "pair", "priceCurrency": "Free", "bundleName": "Pair",
   "resources": [{"resourceData": "R.Gems", "amount": 5}], "products": [{"product": "RemoveAds"}]},
  {"type": "ResourceStoreItemData", "name": "GoldOffer", "itemId": "gold_offer", "priceCurrency": "Resource",
   "priceResource": "R.Gems", "price": 40, "resourceData": "R.Gold", "amount": 30},
  {"type": "ResourceStoreItemData", "name": "OnceGold", "itemId": "once_gold", "priceCurrency": "Resource",
   "priceResource": "R.Gems", "price": 40, "resourceData": "R.Gold", "amount": 30, "havePurchaseLimit": true,
   "purchaseLimit": 1},
  {"type": "BundleStoreItemData", "name": "OncePair", "itemId": "once_pair", "priceCurrency": "Fiat", "fiatPrice": "1.99",
   "currencyCode": "USD", "bundleName": "Once", "resources": [{"resourceData": "R.Gems", "amount": 5}],
   "havePurchaseLimit": true, "purchaseLimit": 1},
  {"type": "SupplyCrateStoreItemData", "name": "OnceCrate", "itemId": "once_crate", "priceCurrency": "Resource",
   "priceResource": "R.Gems", "price": 100, "secondaryResource": "R.Token", "baseReward": "R.Gold", "baseRewardValue": 30,
   "havePurchaseLimit": true, "purchaseLimit": 1}
])";
}

class StoreCardTest : public ::testing::Test {
protected:
    // Types are registered before the load because the JSON names them as text, and Resolve comes
    // after it because the entries point at each other by name. The database is built once and
    // shared by the whole suite, so a test must not change its data.
    static void SetUpTestSuite() {
        Game::RegisterTypes();
        assets = new Engine::Assets::AssetDatabase();
        assets->LoadText(Catalogue(), "Assets/Store/CardTest.json");
        assets->Resolve();
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }
    // Makes a new StoreItem on each call, so a purchase added to one item is not counted on the
    // next one made from the same data. The fiat price and currency come from the entry itself.
    // The name must be in the catalogue with type T, since the result of Find is dereferenced
    // unchecked. Cards are handed a raw pointer, so the caller keeps the returned item while a
    // card shows it.
    template <class T = Game::Store::StoreItemData>
    static std::unique_ptr<StoreItem> Item(const char* name) {
        auto& data = *assets->Find<T>(name);
        auto item = std::make_unique<StoreItem>(data);
        item->LoadPrice({data.FiatPrice(), data.CurrencyCode()});
        return item;
    }
    // Borrowed from assets, which owns the resource; callers never delete it.
    static Game::Core::Data::ResourceData* R(const char* name) {
        return assets->Find<Game::Core::Data::ResourceData>(name);
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    // Both pointers are filled by the callback passed to ui, which runs while ui is being
    // constructed. They must stay declared above ui: placed below it, their nullptr initialisers
    // would run afterwards and wipe what the callback stored.
    GameTestSupport::FakeStoreManager* store = nullptr;
    GameTestSupport::FakeBank* bank = nullptr;
    // Builds the layouts under one root, each found later by its name through ui.Q. Taps are aimed
    // at an element's place on screen, so each layout has a position of its own, and another one
    // added here has to be placed clear of these four.
    ShellPartsScene ui{
        R"(<Include src="Store/StoreButton.xml" name="crate_button" style="position: absolute; left: 100px; top: 100px"/>
           <Include src="Screens/Store/StoreSupplyCrateItem.xml" name="crate_card" style="position: absolute; left: 500px; top: 100px; width: 500px"/>
           <Include src="Screens/Store/StoreBundleItemBig.xml" name="bundle_card" style="position: absolute; left: 40px; top: 700px; width: 1000px"/>
           <Include src="Screens/Store/StoreResourceItem.xml" name="resource_card" style="position: absolute; left: 40px; top: 1400px; width: 500px"/>)",
        [this](ShellPartsScene& s) {
            store = &s.Service<GameTestSupport::FakeStoreManager>("Store");
            bank = &s.Service<GameTestSupport::FakeBank>("Bank");
        }};
};

}  // namespace

TEST_F(StoreCardTest, TheCrateButtonPaysWithTokensWhileAnyAreHeld) {
    // The crate costs 100 gems, so the last two rows sit exactly on the price and one below it,
    // while the first two show that one token is enough whatever the gems. The label counts tokens
    // in the first pair and shows the price in the second.
    const struct {
        uint64_t tokens, gems;
        const char* text;
        bool enabled;
        bool tokenIcon;
    } cases[] = {
        {3, 0, "  3X", true, true},     // tokens pay whatever the price balance
        {1, 500, "  1X", true, true},
        {0, 100, "100", true, false},   // no token: the gem price, covered
        {0, 99, "100", false, false},   // no token: short of the price
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.tokens) + " tokens, " + std::to_string(c.gems) + " gems";
        // The token count goes into the bank before the button loads its item, while the gem
        // balance is handed straight to ValidateBalance further down. That is why the bank's gems
        // are not set in this test.
        bank->Set(R("R.Token"), c.tokens);
        auto item = Item("Crate");
        CrateStoreButton b{ui.host, &ui.Q("crate_button")};
        b.Initialize();
        b.LoadData(item.get());
        b.Refresh();
        // This call decides the enabled state. With 3 tokens and 0 gems the button stays enabled
        // although 0 is below 100; with no tokens, 100 gems enable it and 99 do not.
        b.ValidateBalance(c.gems);
        EXPECT_EQ(b.ValueLabel()->Text(), c.text) << what;
        EXPECT_EQ(b.IsEnabled(), c.enabled) << what;
        EXPECT_EQ(b.HasSecondaryResource(), c.tokens > 0) << what;
        EXPECT_FALSE(b.ValueLabel()->HasClass(StoreButton::TextFiatClass)) << what;
        const auto* image = b.Icon()->Style().Get(Engine::UI::PropertyId::BackgroundImage);
        // Fatal, unlike the checks around it, because the next statement reads through the
        // pointer.
        ASSERT_NE(image, nullptr) << what;
        // Three icons are possible: the token's while any token is held, the gem icon when 100
        // gems cover the price, and the disabled gem icon at 99.
        EXPECT_EQ(image->sprite, c.tokenIcon ? R("R.Token")->Icon()
                                             : (c.enabled ? R("R.Gems")->Icon() : R("R.Gems")->IconDisabled()))
            << what;
        const auto* colour = b.ValueLabel()->Style().Get(Engine::UI::PropertyId::Color);
        // The colour is checked only for the token rows. It is read after ValidateBalance, so a
        // balance check that repainted the label for 0 gems would fail here.
        if (c.tokens > 0) {
            ASSERT_NE(colour, nullptr) << what;
            EXPECT_EQ(colour->color, R("R.Token")->TextColor()) << "the token's colour stays: " << what;
        }
        // The fake store gathers purchases across rounds, so the list is emptied to make the count
        // below belong to this round's tap alone.
        store->bought.clear();
        ui.Tap().AtElement(*b.GetButton());
        EXPECT_EQ(store->bought.size(), c.enabled ? 1u : 0u) << what;
        // The next round binds another CrateStoreButton to the same element, so this one gives up
        // its events before it goes out of scope.
        b.ClearEvents();
    }
}

TEST_F(StoreCardTest, AFirstTokenEnablesACrateButtonLeftShortOfThePrice) {
    bank->Set(R("R.Token"), 0);
    auto item = Item("Crate");
    CrateStoreButton b{ui.host, &ui.Q("crate_button")};
    b.Initialize();
    b.LoadData(item.get());
    b.Refresh();
    // 10 gems against a price of 100, with no token: the button has to be disabled first, or the
    // check after the token arrives would prove nothing.
    b.ValidateBalance(10);
    ASSERT_FALSE(b.IsEnabled());
    bank->Set(R("R.Token"), 1);
    // The gems are the same 10 as before, so only the token can change the answer. There is no
    // second Refresh, which means ValidateBalance itself must read the token count again, enable
    // the button and rewrite the label from the price to "  1X".
    EXPECT_TRUE(b.ValidateBalance(10));
    EXPECT_TRUE(b.IsEnabled()) << "a token pays: the button is usable again";
    EXPECT_EQ(b.ValueLabel()->Text(), "  1X");
}

TEST_F(StoreCardTest, TheCrateCardListsTheBaseRewardFirstAndTakesNoPurchaseFromItsInformationButton) {
    StoreSupplyCrateItemUi card{ui.host, &ui.Q("crate_card")};
    card.Initialize();
    auto item = Item("Crate");
    card.LoadData(item.get());
    // The shared crate rows, the base reward first.
    ASSERT_EQ(card.RewardItems().size(), 3u);
    // The amount is baseRewardValue, 30, in its colour tag, followed by the resource's display
    // name "Gold". The two weighted rewards make up the rest of the three rows.
    EXPECT_EQ(card.RewardItems()[0].Description(), "<color=#EF8C2A>30</color> Gold");
    ASSERT_TRUE(card.Refresh());
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*card.FreeCrateContainer())) << "not a free crate";
    // Collects what the event carries, which is the itemId "crate" and not the entry's name
    // "Crate". Comparing the whole list also shows that one tap raises it exactly once.
    std::vector<std::string> info;
    card.InformationButtonClicked().Subscribe([&](const std::string& id) { info.push_back(id); });
    ui.Tap().AtElement(*card.InfoButton());
    EXPECT_EQ(info, std::vector<std::string>{"crate"});
    EXPECT_TRUE(store->bought.empty()) << "the information button buys nothing";
}

TEST_F(StoreCardTest, TheBundleCardShowsOnlyTheRowsItHas) {
    // An eight-row bundle on a five-row card: the first five rows show, filled in order; the
    // rows themselves are the shared ones (gold in minutes first).
    StoreBundleItemUi card{ui.host, &ui.Q("bundle_card"), 5, {}, nullptr, R("R.Gold")};
    card.Initialize();
    auto item = Item("Long");
    card.LoadData(item.get());
    ASSERT_TRUE(card.Refresh());
    // Two resources and six products give eight items. The card keeps them all; the limit of five
    // applies to the rows it draws.
    ASSERT_EQ(card.BundleResourceItems().size(), 8u);
    ASSERT_EQ(card.Rows().size(), 5u);
    // Each kind of row has its own format: 100 gold becomes "100Min", 50 gems stay "50",
    // BoostEarning 10 is "10%", OfflineTime 4 is "4H" and StudySuccessRate 5 is "5%". The last
    // three products, AdvancementSuccessRate, StudyTime and RemoveAds, get no row.
    const char* values[] = {"100Min", "50", "10%", "4H", "5%"};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*card.Rows()[k]->Root())) << k;
        EXPECT_EQ(card.Rows()[k]->ResourceValue()->Text(), values[k]) << k;
    }
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*card.Banner())) << "not a limited offer";
    std::vector<std::string> info;
    card.InformationButtonClicked().Subscribe([&](const std::string& id) { info.push_back(id); });
    ui.Tap().AtElement(*card.InfoButton());
    EXPECT_EQ(info, std::vector<std::string>{"long"});
    EXPECT_TRUE(store->bought.empty()) << "the information button buys nothing";
    ui.Tap().AtElement(*card.GetStoreButton()->GetButton());
    // The store records the itemId together with the place the purchase came from. The list was
    // empty just before this tap, so the single pair belongs to it.
    EXPECT_EQ(store->bought, (std::vector<std::pair<std::string, std::string>>{{"long", "Shop"}}));

    // A shorter bundle loaded later hides the rows it does not fill.
    auto shortBundle = Item("Pair");
    // The same card is loaded again without a new Initialize, so it still has five rows filled by
    // the long bundle.
    card.LoadData(shortBundle.get());
    card.Refresh();
    // Pair has one resource and one product, so rows 0 and 1 stay visible and rows 2 to 4 must be
    // hidden.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(UiExtensions::IsDisplayedSelf(*card.Rows()[k]->Root()), k < 2) << k;
}

TEST_F(StoreCardTest, TheResourceCardReadsTheBalanceAndTakesACouponsBonus) {
    // One gem short of the price of 40, so the single gem credited later is just enough.
    bank->Set(R("R.Gems"), 39);
    StoreResourceItemUi card{ui.host, &ui.Q("resource_card"), true};
    card.Initialize();
    auto item = Item("GoldOffer");
    card.LoadData(item.get());
    // Needed for the credit below: the button is expected to change with no further Refresh, so
    // the card has to hear of the new balance through its events.
    card.RegisterEvents();
    ASSERT_TRUE(card.Refresh());
    EXPECT_EQ(card.TimeValueLabel()->Text(), "30min");
    EXPECT_FALSE(card.GetStoreButton()->IsEnabled()) << "39 gems for a price of 40";
    // A credit of the price resource enables the button while the card is shown.
    bank->TryPerformTransaction(Game::Abstraction::BankTransaction(R("R.Gems"), 1,
                                                                  Game::Abstraction::BankTransactionType::Credit,
                                                                  Game::Abstraction::TransactionSource::Shop, "test", false));
    // 39 + 1 = 40, and a balance equal to the price is enough.
    EXPECT_TRUE(card.GetStoreButton()->IsEnabled());
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*card.Banner()));

    // The bonus is 50 percent of the amount, not of the price: 30 + 15 = 45 becomes the new value,
    // the plain 30 moves to the old value label, and the banner shows "50%".
    Game::Store::FakeCoupon coupon(50);
    card.UpdateCoupon(&coupon);
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*card.Banner()));
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*card.OldValueContainer()));
    EXPECT_EQ(card.OldValueLabel()->Text(), "30");
    EXPECT_EQ(card.ValueLabel()->Text(), R"(<color=white><gradient="Sale Text">45</gradient></color>)");
    EXPECT_EQ(card.BannerLabel()->Text(), "50%");
    // Null takes the coupon look off again. It also comes before the end of the test, where
    // coupon, declared after card, is destroyed first.
    card.UpdateCoupon(nullptr);
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*card.Banner()));
    EXPECT_FALSE(card.ValueLabel()->HasClass(StoreResourceItemUi::SaleClass));
    // The bank belongs to the fixture and outlives this local card, so the card's events are
    // dropped before it goes.
    card.ClearEvents();
}

// The store refreshes no section after a Resources or Other purchase, so a card may still offer
// what was just bought up to its limit elsewhere: the tap reads the limit, buys nothing, raises
// no purchase from the card and leaves its button disabled ("Purchased", or a crate's held
// tokens).
TEST_F(StoreCardTest, ATapOnACardWhoseOfferReachedItsLimitUnseenBuysNothing) {
    // Covers both gem prices, 40 and 100, so a refused tap can only come from the purchase limit.
    bank->Set(R("R.Gems"), 1000);
    StoreResourceItemUi resourceCard{ui.host, &ui.Q("resource_card"), true};
    StoreBundleItemUi bundleCard{ui.host, &ui.Q("bundle_card"), 5, {}, nullptr, R("R.Gold")};
    StoreSupplyCrateItemUi crateCard{ui.host, &ui.Q("crate_card")};
    std::vector<std::string> clicked;
    // One handler serves all three cards, since each case taps a single card and clears the list
    // beforehand.
    const auto note = [&clicked](const std::string& id) { clicked.push_back(id); };
    resourceCard.Initialize();
    bundleCard.Initialize();
    crateCard.Initialize();
    resourceCard.PurchaseButtonClicked().Subscribe(note);
    bundleCard.PurchaseButtonClicked().Subscribe(note);
    crateCard.PurchaseButtonClicked().Subscribe(note);
    // Wraps a card of any type in a closure taking just the item, so that three unrelated card
    // classes fit one std::function column. The closure holds the card by reference, so the cards
    // must be declared before the table and outlive it.
    const auto showOn = [](auto& card) {
        return [&card](StoreItem* item) {
            card.LoadData(item);
            card.Refresh();
        };
    };
    const struct {
        const char* offer;
        std::function<void(StoreItem*)> show;
        // Taken before any item is loaded, so a card has to keep the same button object through
        // LoadData and Refresh.
        StoreButton* button;
        uint64_t tokens;
        const char* label;  // none: the crate's tokens stay shown
    } cases[] = {
        {"OnceGold", showOn(resourceCard), resourceCard.GetStoreButton(), 0, "Purchased"},
        {"OncePair", showOn(bundleCard), bundleCard.GetStoreButton(), 0, "Purchased"},
        {"OnceCrate", showOn(crateCard), crateCard.GetStoreButton(), 0, "Purchased"},
        {"OnceCrate", showOn(crateCard), crateCard.GetStoreButton(), 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.offer) + " with " + std::to_string(c.tokens) + " tokens");
        bank->Set(R("R.Token"), c.tokens);
        // OnceCrate appears twice in the table; the new item starts with no purchases, so its
        // second round begins with the offer open again.
        auto item = Item(c.offer);
        c.show(item.get());
        // Confirms that the card still offers the item before the limit is reached behind its
        // back; otherwise the refused tap would show nothing.
        ASSERT_TRUE(c.button->IsEnabled());
        item->AddPurchase();  // bought up to its limit elsewhere; nothing refreshed the card
        store->bought.clear();
        clicked.clear();
        ui.Tap().AtElement(*c.button->GetButton());
        EXPECT_TRUE(store->bought.empty());
        EXPECT_TRUE(clicked.empty());
        // Both the button's own state and the UI element's are checked, because the element's is
        // what stops the second tap.
        EXPECT_FALSE(c.button->IsEnabled());
        EXPECT_FALSE(c.button->GetButton()->EnabledSelf());
        // With two tokens held the crate button keeps its token text, so there is no "Purchased"
        // to compare, yet the limit must still win over the tokens.
        if (c.label) {
            EXPECT_EQ(c.button->ValueLabel()->Text(), c.label);
        }
        ui.Tap().AtElement(*c.button->GetButton());
        EXPECT_TRUE(store->bought.empty()) << "the disabled button takes no tap";
    }
}
