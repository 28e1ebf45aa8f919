// The bundle and supply-crate dialogs on their shipped layouts: the rows they are handed, the
// buttons tapped where they lie, what each closes with, and the crate dialog's buttons over the
// crate's price, the crates opened today and ad-free mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/FatalError.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core.UI/Buttons/WatchAdButton.h"
#include "Game/RegisterTypes.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/StoreBundleDialog.h"
#include "Game/Store/UI/StoreSupplyCrateDialog.h"
#include "Game/Store/UI/SupplyCrateResourceItem.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeFreeCrateManager.h"
#include "Game/Support/FakeStoreManager.h"
#include "Game/Core.UI/ShellAdFakes.h"
#include "Game/Core.UI/ShellPartsFixture.h"

using Framework::Core::UI::Documents::UiExtensions;
using Game::Core::UI::Buttons::WatchAdButton;
using Game::Store::StoreItem;
using Game::Store::SupplyCrateStoreItemData;
using Game::Store::UI::BundleResourceItem;
using Game::Store::UI::StoreBundleDialog;
using Game::Store::UI::StoreSupplyCrateDialog;
using Game::Store::UI::SupplyCrateResourceItem;

namespace {

// Drives the store's two dialogs against a fake store, bank and ad manager, with a catalogue that
// is parsed once and shared by the whole suite. A test builds a dialog through Screen or
// ShowCrate, hands ShowScreen a run-time item made by Item, steps frames and taps elements. The
// outcome is read from two places: store->bought for purchases made through the buttons, and
// events for how each screen started and ended. The scene and its fakes are new for each test;
// only the catalogue outlives one.
const char* Catalogue() {
    return R"([
  {"type": "ResourceData", "name": "Resource.Gems", "identifier": "gems", "resourceName": "Gems",
   "icon": "Art/Icons/gems.svg"},
  {"type": "ResourceData", "name": "Resource.Gold", "identifier": "gold", "resourceName": "Gold",
   "icon": "Art/Icons/gold.svg"},
  {"type": "ResourceData", "name": "Resource.Fragment", "identifier": "fragment", "resourceName": "Teacher Fragment",
   "icon": "Art/Icons/gold.svg"},
  {"type": "ResourceData", "name": "Resource.Token", "identifier": "token", "resourceName": "Crate Token",
   "icon": "Art/Icons/gold.svg"},
  {"type": "BundleStoreItemData", "name": "Bundle.Starter", "itemId": "starter", "priceCurrency": "Fiat",
   "fiatPrice": "4.99", "currencyCode": "USD", "havePurchaseLimit": true, "purchaseLimit": 1,
   "bundleName": "Starter Pack"},
  {"type": "BundleStoreItemData", "name": "Bundle.Champion", "itemId": "champion", "priceCurrency": "Fiat",
   "fiatPrice": "9.99", "currencyCode": "USD", "bundleName": "Champion Pack"},
  {"type": "SupplyCrateStoreItemData", "name": "Crate.Free", "itemId": "free_crate", "priceCurrency": "Free",
   "supplyCrateName": "Daily Crate", "baseReward": "Resource.Gold", "baseRewardValue": 30,
   "rewards": [{"reward": "Resource.Gems", "value": 5, "weight": 1, "percentChance": 60},
               {"reward": "Resource.Fragment", "value": 2, "weight": 1, "percentChance": 40}]},
  {"type": "SupplyCrateStoreItemData", "name": "Crate.Gems", "itemId": "gem_crate", "priceCurrency": "Resource",
   "priceResource": "Resource.Gems", "price": 100, "secondaryResource": "Resource.Token",
   "supplyCrateName": "Handler Crate", "baseReward": "Resource.Gold", "baseRewardValue": 60,
   "rewards": [{"reward": "Resource.Gems", "value": 20, "weight": 1, "percentChance": 100}]}
])";
}

class StoreDialogTest : public ::testing::Test {
protected:
    // The entries name their types, so registration comes before LoadText. Resolve follows the
    // load because entries refer to one another by name, as Crate.Gems does to Resource.Gems.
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
    static Game::Core::Data::ResourceData* Resource(const char* name) {
        return assets->Find<Game::Core::Data::ResourceData>(name);
    }
    // The run-time entry, and the same id listed in the store so buying it succeeds.
    StoreItem& Item(const char* name) {
        auto& data = *assets->Find<Game::Store::StoreItemData>(name);
        // Each entry sits behind its own unique_ptr, so the reference returned here stays valid
        // when a later call makes the vector grow. A second call for the same name adds another
        // entry with its own purchase count.
        items.push_back(std::make_unique<StoreItem>(data));
        items.back()->LoadPrice({data.FiatPrice(), data.CurrencyCode()});
        store->Item(data.ItemId(), "0");
        return *items.back();
    }
    // Layout, auto-hide and listeners are set while the object is inactive, so they are in place
    // before activation and Initialize run. Both listeners write to the one events list, so the
    // order of openings and closings can be checked as plain strings.
    template <class Dialog>
    Dialog& Screen(const char* layout) {
        auto& o = ui.Inactive(layout);
        auto& d = o.AddComponent<Dialog>();
        d.SetLayout(std::string("Screens/Store/") + layout + ".xml");
        d.SetAutoHide(true);
        d.ScreenStarted().Subscribe([this](const std::string& s) { events.push_back("started " + s); });
        d.ScreenEnded().Subscribe([this](const std::string& s) { events.push_back("ended " + s); });
        o.SetActive(true);
        d.Initialize(ui.document->GetDocument());
        ui.Frames(1);
        return d;
    }
    // Builds a new dialog on each call. The name must be that of a supply crate: for another kind
    // the cast gives null, and *crate would be invalid. Set crates.opened and the balances first,
    // since tests read the buttons as they stand on return.
    StoreSupplyCrateDialog& ShowCrate(const char* name) {
        auto& dialog = Screen<StoreSupplyCrateDialog>("StoreSupplyCrateDialog");
        StoreItem& item = Item(name);
        const auto* crate = dynamic_cast<const SupplyCrateStoreItemData*>(&item.Data());
        const auto rows = SupplyCrateResourceItem::ForCrate(*crate);
        dialog.ShowScreen(&item, crate, rows);
        ui.Frames(2);
        return dialog;
    }
    static bool Shown(const Engine::UI::Element* e) { return UiExtensions::IsDisplayedSelf(*e); }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    GameTestSupport::FakeFreeCrateManager crates;
    ShellParts::ReadyingRewardAd ad;
    // Members are initialised in declaration order, and the scene's callback fills these pointers
    // while ui is being constructed. Declared after ui, their nullptr initialisers would run later
    // and wipe them. The callback also hands out the addresses of crates and ad; being declared
    // earlier, both are destroyed after the scene.
    GameTestSupport::FakeStoreManager* store = nullptr;  // before the scene, which sets them
    GameTestSupport::FakeBank* bank = nullptr;
    ShellParts::FakeAdManager* ads = nullptr;
    ShellParts::ShellPartsScene ui{"", [this](ShellParts::ShellPartsScene& s) {
                                       store = &s.Service<GameTestSupport::FakeStoreManager>("Store");
                                       bank = &s.Service<GameTestSupport::FakeBank>("Bank");
                                       ads = &s.Service<ShellParts::FakeAdManager>("Ads");
                                       store->freeCrates = &crates;
                                       crates.ad = &ad;
                                   }};
    std::vector<std::unique_ptr<StoreItem>> items;
    std::vector<std::string> events;
};

}  // namespace

// One dialog is shown four times with 3, 7, 0 and 5 rows, so each showing has to undo the last:
// hidden rows come back for 7, all go for 0 and return for 5. Of the 7 rows handed in, those
// beyond RowCount have no place and are left out.
TEST_F(StoreDialogTest, TheBundleDialogShowsTheRowsItIsHandedUpToFive) {
    auto& dialog = Screen<StoreBundleDialog>("StoreBundleDialog");
    StoreItem& item = Item("Bundle.Starter");
    Engine::Render::Sprite gems("Art/Icons/gems.svg");
    std::vector<BundleResourceItem> seven;
    for (int k = 1; k <= 7; ++k) seven.emplace_back(&gems, std::to_string(k), "row " + std::to_string(k));
    for (size_t count : {3u, 7u, 0u, 5u}) {
        SCOPED_TRACE(count);
        dialog.ShowScreen(&item, std::span(seven).first(count));
        ui.Frames(1);
        EXPECT_EQ(dialog.TitleLabel()->Text(), "Starter Pack");
        for (size_t k = 0; k < StoreBundleDialog::RowCount; ++k) {
            EXPECT_EQ(Shown(dialog.Item(k).Root()), k < count) << "row " << k + 1;
            if (k < count) {
                EXPECT_EQ(dialog.Item(k).DescriptionLabel()->Text(), "row " + std::to_string(k + 1));
            }
        }
        EXPECT_EQ(dialog.GetStoreButton()->ValueLabel()->Text(), "4.99 USD");
    }
    EXPECT_EQ(events.front(), "started Shop");
}

TEST_F(StoreDialogTest, TheBundleIsBoughtOnceByItsButtonAndTheCloseButtonBuysNothing) {
    auto& dialog = Screen<StoreBundleDialog>("StoreBundleDialog");
    StoreItem& item = Item("Bundle.Starter");
    dialog.ShowScreen(&item, {});
    ui.Frames(1);
    ui.Tap().AtElement(*dialog.CloseButton());
    EXPECT_TRUE(store->bought.empty());
    EXPECT_EQ(events.back(), "ended CloseButton");
    EXPECT_FALSE(dialog.IsVisible());

    dialog.ShowScreen(&item, {});
    ui.Frames(1);
    ui.Tap().AtElement(*dialog.GetStoreButton()->GetButton());
    ASSERT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(store->bought[0], (std::pair<std::string, std::string>{"starter", "Shop"}));
    EXPECT_EQ(events.back(), "ended BuyButton");
    EXPECT_FALSE(dialog.IsVisible());

    // Shown again at its limit: "Purchased", and a tap buys nothing.
    item.AddPurchase();
    // AddPurchase raises the count on this entry by hand. Bundle.Starter has purchaseLimit 1, so
    // one purchase reaches it, and bought staying at 1 shows that the tap did not go through.
    dialog.ShowScreen(&item, {});
    ui.Frames(1);
    EXPECT_EQ(dialog.GetStoreButton()->ValueLabel()->Text(), "Purchased");
    ui.Tap().AtElement(*dialog.GetStoreButton()->GetButton());
    EXPECT_EQ(store->bought.size(), 1u);

    // The next bundle shown is buyable again.
    dialog.ShowScreen(&Item("Bundle.Champion"), {});
    ui.Frames(1);
    // Bundle.Champion has no purchase limit. Showing it right after a used-up bundle checks that
    // the Purchased label and the refused tap belong to the item and do not stick to the button.
    EXPECT_EQ(dialog.TitleLabel()->Text(), "Champion Pack");
    ui.Tap().AtElement(*dialog.GetStoreButton()->GetButton());
    ASSERT_EQ(store->bought.size(), 2u);
    EXPECT_EQ(store->bought[1].first, "champion");
}

// Exactly one of the two buttons shows in each case. With 0 crates opened it is the store button,
// ad-free or not. With 2 it is the ad button, whose text changes from Watch to a claim in ad-free
// mode. With 5 the ad button stays but is disabled in both modes.
TEST_F(StoreDialogTest, TheFreeCrateOffersTheDaysFirstCrateThenTheAdOverCratesOpenedAndAdFree) {
    const struct {
        uint16_t opened;
        bool adFree;
        // The notification is compared only where the store button shows, since the icon is looked
        // up under that button's root. Likewise adText and adEnabled are read only for the ad
        // button, so the first two cases can leave the text null.
        bool storeShown, notification;
        const char* adText;  // the ad button, when shown
        bool adEnabled;
    } cases[] = {
        {0, false, true, true, nullptr, false},
        {0, true, true, true, nullptr, false},
        {2, false, false, false, "Watch", true},
        {2, true, false, true, "Claim\nNo Ads", true},
        {5, false, false, false, "Come back \nTomorrow", false},
        {5, true, false, false, "Come back \nTomorrow", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.opened) + (c.adFree ? " ad-free" : ""));
        crates.opened = c.opened;
        crates.alwaysFree = c.adFree;
        ads->skipAds = c.adFree;
        auto& dialog = ShowCrate("Crate.Free");
        const auto* storeButton = dialog.GetStoreButton();
        const WatchAdButton* adButton = dialog.GetWatchAdButton();
        EXPECT_EQ(Shown(storeButton->Root()), c.storeShown);
        EXPECT_EQ(Shown(adButton->Root()), !c.storeShown);
        if (c.storeShown) {
            EXPECT_EQ(storeButton->ValueLabel()->Text(), "Free");
            EXPECT_EQ(Shown(storeButton->Root()->Q("notification_icon")), c.notification);
        } else {
            EXPECT_EQ(adButton->GetButton()->Text(), c.adText);
            EXPECT_EQ(adButton->IsEnabled(), c.adEnabled);
        }
        // ShowCrate makes a new dialog for each case, so the old one is destroyed and a frame
        // passes before the fakes change for the next.
        ui.scene.Destroy(dialog.Object());
        ui.Frames(1);
    }
}

// Row 0 is the base reward, 30 Gold, and the rewards follow in catalogue order. Gold and Gems put
// the amount before the name, a fragment puts it after as x2. Rows from index 3 on have nothing to
// show and must be hidden.
TEST_F(StoreDialogTest, TheCrateRowsComeBaseRewardFirstAndFragmentsReadAsPieces) {
    auto& dialog = ShowCrate("Crate.Free");
    EXPECT_EQ(dialog.TitleLabel()->Text(), "Daily Crate");
    const char* expected[] = {"<color=#EF8C2A>30</color> Gold", "<color=#EF8C2A>5</color> Gems",
                              "Teacher Fragment <color=#EF8C2A>x2</color>"};
    for (size_t k = 0; k < StoreSupplyCrateDialog::RowCount; ++k) {
        SCOPED_TRACE(k);
        const bool shown = k < std::size(expected);
        EXPECT_EQ(Shown(dialog.Item(k).Root()), shown);
        if (shown) {
            EXPECT_EQ(dialog.Item(k).DescriptionLabel()->Text(), expected[k]);
        }
    }
    // Row 1 is Gems, the one resource here whose icon is not gold.svg, so an icon taken from a
    // neighbouring row would be noticed. Get returns a pointer, which is checked before sprite is
    // read through it.
    const auto* icon = dialog.Item(1).IconElement()->Style().Get(Engine::UI::PropertyId::BackgroundImage);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, Resource("Resource.Gems")->Icon());
}

// The price is 100 Gems and the balance starts at 99, one short, so the button is disabled even
// though two of the crate's secondary resource are held. The label reads 100 throughout.
TEST_F(StoreDialogTest, AGemCrateFollowsTheBalanceAndShowsItsPriceWhileTokensAreHeld) {
    bank->Set(Resource("Resource.Gems"), 99);
    bank->Set(Resource("Resource.Token"), 2);
    auto& dialog = ShowCrate("Crate.Gems");
    auto* button = dialog.GetStoreButton();
    EXPECT_TRUE(Shown(button->Root()));
    EXPECT_FALSE(Shown(dialog.GetWatchAdButton()->Root()));
    EXPECT_EQ(button->ValueLabel()->Text(), "100");
    EXPECT_FALSE(button->IsEnabled());
    ui.Tap().AtElement(*button->GetButton());
    EXPECT_TRUE(store->bought.empty());

    // A credit to another resource changes nothing; one that covers the price enables it.
    auto credit = [this](const char* resource, uint64_t value) {
        bank->TryPerformTransaction(Game::Abstraction::BankTransaction(
            Resource(resource), value, Game::Abstraction::BankTransactionType::Credit,
            Game::Abstraction::TransactionSource::Shop, "test", false));
    };
    // A credit of 500 would cover the price if the resource were ignored, so this catches a dialog
    // that looks only at the amount. The single gem that follows makes 99 + 1 = 100, exactly
    // enough, and the open dialog picks it up without another ShowScreen.
    credit("Resource.Gold", 500);
    EXPECT_FALSE(button->IsEnabled());
    credit("Resource.Gems", 1);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(button->ValueLabel()->Text(), "100");
    ui.Tap().AtElement(*button->GetButton());
    ASSERT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(store->bought[0], (std::pair<std::string, std::string>{"gem_crate", "Shop"}));
}

TEST_F(StoreDialogTest, EachCrateShownStartsFromItsOwnPriceAndBalance) {
    // Shown in turn on the one dialog while it stays open: the free crate, a gem crate the
    // balance does not cover (until a credit arrives), then the free crate again.
    bank->Set(Resource("Resource.Gems"), 10);
    auto& dialog = Screen<StoreSupplyCrateDialog>("StoreSupplyCrateDialog");
    auto show = [&](const char* name) {
        StoreItem& item = Item(name);
        const auto* crate = dynamic_cast<const SupplyCrateStoreItemData*>(&item.Data());
        dialog.ShowScreen(&item, crate, SupplyCrateResourceItem::ForCrate(*crate));
        ui.Frames(1);
    };
    auto* button = dialog.GetStoreButton();
    show("Crate.Free");
    EXPECT_TRUE(button->IsEnabled());
    show("Crate.Gems");
    EXPECT_FALSE(button->IsEnabled());
    bank->Set(Resource("Resource.Gems"), 99);
    bank->TryPerformTransaction(Game::Abstraction::BankTransaction(Resource("Resource.Gems"), 1,
                                                                   Game::Abstraction::BankTransactionType::Credit,
                                                                   Game::Abstraction::TransactionSource::Shop, "test", false));
    EXPECT_TRUE(button->IsEnabled()) << "the gem crate's price resource is followed";
    // The button is enabled at this point. With the balance down to 10 and the gem crate shown
    // again, its state has to be worked out anew from 10 against 100 instead of being carried
    // over.
    bank->Set(Resource("Resource.Gems"), 10);
    show("Crate.Gems");
    EXPECT_FALSE(button->IsEnabled());
    show("Crate.Free");
    EXPECT_EQ(button->ValueLabel()->Text(), "Free");
    EXPECT_TRUE(button->IsEnabled());
    ui.Tap().AtElement(*button->GetButton());
    ASSERT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(store->bought[0].first, "free_crate");
    // Four showings raise one started event, because the dialog was never closed between them.
    EXPECT_EQ(std::count(events.begin(), events.end(), "started Shop"), 1);
}

// With one crate already opened the ad button is the one showing, and its purchase reaches the
// store under the crate's own id. This dialog then ends with its own name, where the bundle dialog
// ends with BuyButton.
TEST_F(StoreDialogTest, TheCrateDialogClosesWhenItsCrateIsBoughtAnywhere) {
    crates.opened = 1;
    auto& dialog = ShowCrate("Crate.Free");
    // Another offer bought elsewhere leaves it open.
    store->Buy(store->Item("something_else", "0"));
    EXPECT_TRUE(dialog.IsVisible());
    // The ad button buys through the store; the store grants the crate at once here.
    ui.Tap().AtElement(*dialog.GetWatchAdButton()->GetButton());
    // Buy on the fake store reports a purchase without entering it in bought, so something_else is
    // not counted and the ad button's purchase is the only one, here and at the end.
    ASSERT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(store->bought[0], (std::pair<std::string, std::string>{"free_crate", "Shop"}));
    EXPECT_EQ(events.back(), "ended StoreSupplyCrateDialog");
    EXPECT_FALSE(dialog.IsVisible());

    // Hidden, it no longer listens; shown again, its close button closes it with "Shop".
    store->Buy(store->items["free_crate"].get());
    EXPECT_EQ(events.back(), "ended StoreSupplyCrateDialog");
    dialog.ShowScreen(dialog.GetStoreButton()->Data(), nullptr, {});
    ui.Frames(1);
    ui.Tap().AtElement(*dialog.CloseButton());
    EXPECT_EQ(events.back(), "ended Shop");
    EXPECT_EQ(store->bought.size(), 1u);
}

TEST_F(StoreDialogTest, ALayoutLackingAnElementStopsTheGameNamingFileAndElement) {
    // The layout holds the title, the close button and the store button, so of the elements named
    // here only the ad button is left for the lookup to miss.
    ui.Context().AddLayout(
        "Tests/NoAdButton.xml",
        ui.Layout(R"(<Layout><VisualElement><Label name="title_label"/><Button name="close_button"/>
                     <Include src="Store/StoreButton.xml" name="store_button"/></VisualElement></Layout>)",
                  "Tests/NoAdButton.xml"));
    // Built by hand because Screen forms its path from Screens/Store/ and calls Initialize itself,
    // while the error has to be caught around that call.
    auto& o = ui.Inactive("Broken");
    auto& d = o.AddComponent<StoreSupplyCrateDialog>();
    d.SetLayout("Tests/NoAdButton.xml");
    o.SetActive(true);
    try {
        d.Initialize(ui.document->GetDocument());
        ADD_FAILURE() << "no error";
    } catch (const Engine::Core::FatalError& e) {
        EXPECT_STREQ(e.what(),
                     "UI/Tests/NoAdButton.xml: the layout has no element \"watch_ad_button\" of the kind the screen needs");
    }
}
