// The two screens that advertise store offers by themselves, on their shipped layouts: the sale
// notice a second after an offline-earnings claim while a discount runs, and the VIP pass after
// every third ad until the player is ad-free.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Game/Core.UI/NavigationFakes.h"
#include "Game/Core.UI/ShellAdFakes.h"
#include "Game/Core.UI/ShellPartsFixture.h"
#include "Game/Core.UI/ShellServiceFakes.h"
#include "Game/RegisterTypes.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/SummerSaleModal.h"
#include "Game/Store/UI/VipPassMenu.h"
#include "Game/Store/VipStoreItemData.h"
#include "Game/Student/StudentTestSupport.h"
#include "Game/Support/FakeDoggyBank.h"
#include "Game/Support/FakeFreeCrateManager.h"
#include "Game/Support/FakeStoreManager.h"
#include "Game/Support/FakeUiManager.h"

using Framework::Abstraction::UiSfxEnum;
using Game::Store::StoreItem;
using Game::Store::UI::SummerSaleModal;
using Game::Store::UI::VipPassMenu;

namespace {

// Runs the sale notice and the VIP pass in a UI scene whose services are fakes. A test creates a
// screen with Make, sets state on the fakes, raises their events and steps frames, then checks
// visibility, labels and the event strings the screen left behind. The two offers below become the
// pass's catalogue, and their prices and ids reappear in the expectations. Because the screens
// react to frames and not to real time, Seconds and Ads do the stepping.
const char* Offers() {
    return R"([
  {"type": "VipStoreItemData", "name": "NoAds", "itemId": "vip_no_ads", "priceCurrency": "Fiat", "fiatPrice": "5.99",
   "currencyCode": "USD", "havePurchaseLimit": true, "purchaseLimit": 1, "products": [{"product": "RemoveAds"}]},
  {"type": "VipStoreItemData", "name": "Boost", "itemId": "vip_boost", "priceCurrency": "Fiat", "fiatPrice": "7.99",
   "currencyCode": "USD", "products": [{"product": "BoostEarning", "amount": 25}]}
])";
}

class AdvertisingScreensTest : public ::testing::Test {
protected:
    // The types are registered first because the offers name their class as text. The database is
    // shared by the whole suite, and each test builds its own StoreItems from it.
    static void SetUpTestSuite() {
        Game::RegisterTypes();
        assets = new Engine::Assets::AssetDatabase();
        assets->LoadText(Offers(), "Assets/Store/Offers.json");
        assets->Resolve();
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    // Creates the object inactive so that the layout, the auto-hide flag, the recorders and, for
    // the pass, the catalogue are in place before SetActive(true) brings the screen to life. The
    // name serves both as the object's name and as the layout's file name, so the two must match.
    template <class Screen>
    Screen& Make(const char* name) {
        auto& o = ui.Inactive(name);
        auto& s = o.AddComponent<Screen>();
        s.SetLayout(std::string("Screens/Store/") + name + ".xml");
        s.SetAutoHide(true);
        // The source is appended as it comes, so a screen started with an empty source is recorded
        // as "started " with a trailing space.
        s.ScreenStarted().Subscribe([this](const std::string& src) { events.push_back("started " + src); });
        s.ScreenEnded().Subscribe([this](const std::string& src) { events.push_back("ended " + src); });
        s.UiEvent().Subscribe([this](const std::string& e) { events.push_back("event " + e); });
        // Resolved at compile time: for the sale notice the branch is discarded, so that class
        // needs no SetVipCatalogue.
        if constexpr (std::is_same_v<Screen, VipPassMenu>) {
            for (const char* offer : {"NoAds", "Boost"}) {
                auto& data = *assets->Find<Game::Store::VipStoreItemData>(offer);
                // The screen keeps raw pointers to these items. Holding them by unique_ptr keeps
                // the addresses stable when the vector grows.
                items.push_back(std::make_unique<StoreItem>(data));
                items.back()->LoadPrice({data.FiatPrice(), data.CurrencyCode()});
                store->Item(data.ItemId(), "0");
            }
            // The ad-free offer goes first, and it is the one the pass is expected to show.
            s.SetVipCatalogue({items[0].get(), items[1].get()});
        }
        o.SetActive(true);
        s.Initialize(ui.document->GetDocument());
        ui.Frames(1);
        return s;
    }
    // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so 0.9 seconds gives
    // 54 frames even if the product comes out slightly below 54.
    void Seconds(double s) { ui.Frames(static_cast<int>(s * 60 + 0.5)); }
    // Raises all n events within one frame and then steps once so the screen can react. With n = 0
    // it still steps that frame.
    void Ads(int n) {
        for (int k = 0; k < n; ++k) ads->adWatched.Raise();
        ui.Frames(1);
    }
    size_t Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    // Declared ahead of ui because the scene's setup stores its address; members are destroyed in
    // reverse order, so it also outlives the scene.
    GameTestSupport::FakeFreeCrateManager crates;
    // Members are initialised in declaration order. If these pointers stood after ui, their
    // nullptr initialisers would run after the setup callback and wipe what it had assigned.
    GameTestSupport::FakeStoreManager* store = nullptr;  // before the scene, which sets them
    GameTestSupport::FakeUiManager* menus = nullptr;
    ShellParts::FakeIdleTimeManager* idle = nullptr;
    ShellParts::FakeAdManager* ads = nullptr;
    GameTestSupport::FakeDoggyBank* doggyBank = nullptr;
    StudentTests::FakeSpawnInterval* spawn = nullptr;
    ShellParts::ShellPartsScene ui{"", [this](ShellParts::ShellPartsScene& s) {
                                       store = &s.Service<GameTestSupport::FakeStoreManager>("Store");
                                       menus = &s.Service<GameTestSupport::FakeUiManager>("UiManager");
                                       idle = &s.Service<ShellParts::FakeIdleTimeManager>("Idle");
                                       ads = &s.Service<ShellParts::FakeAdManager>("Ads");
                                       doggyBank = &s.Service<GameTestSupport::FakeDoggyBank>("DoggyBank");
                                       spawn = &s.Service<StudentTests::FakeSpawnInterval>("Spawn");
                                       // Registered without keeping a pointer, since no test here
                                       // steers it.
                                       s.Service<NavigationTest::FakeGoldFrenzy>("GoldFrenzy");
                                       store->freeCrates = &crates;
                                   }};
    std::vector<std::unique_ptr<StoreItem>> items;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(AdvertisingScreensTest, TheSaleNoticeShowsASecondAfterAClaimOnceNoMenuIsOpen) {
    auto& notice = Make<SummerSaleModal>("SummerSaleModal");
    const struct {
        int32_t discount;
        int menuOpenSeconds;  // a menu stays open this long after the claim
        double shownAfter;    // seconds after the claim; 0 for never
    } cases[] = {{20, 0, 1}, {20, 3, 3}, {0, 0, 0}, {35, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.discount) + "% with a menu open for " + std::to_string(c.menuOpenSeconds));
        events.clear();
        // The value is set before the event is raised, so that a handler reads the new discount
        // and not the previous case's.
        store->maxDiscount = c.discount;
        store->discount.Raise();
        menus->activeMenus = c.menuOpenSeconds > 0 ? 1 : 0;
        idle->ClaimIdleReward("OkayButton");
        // For the case that never shows, the test waits just past 4 seconds, well beyond the
        // one-second delay.
        const double last = c.shownAfter > 0 ? c.shownAfter : 4;
        // Stops a tenth of a second early and crosses the mark with the 0.2 below. For a delay of
        // 1 that means hidden at 0.9 seconds and visible at 1.1.
        Seconds(last - 0.1);
        // The menu closes at 2.9 seconds, when the delay of one second is long over. The notice
        // must then appear within the next 0.2 seconds and not start a new delay.
        if (c.menuOpenSeconds > 0) {
            menus->activeMenus = 0;
        }
        EXPECT_FALSE(notice.IsVisible());
        Seconds(0.2);
        EXPECT_EQ(notice.IsVisible(), c.shownAfter > 0);
        if (c.shownAfter > 0) {
            EXPECT_EQ(events, std::vector<std::string>{"started "});
            EXPECT_EQ(notice.DiscountText()->Text(), "<color=white><gradient=Summer Sale Text>" +
                                                         std::to_string(c.discount) + "%</gradient></color>");
            // Hides the notice so that the next case starts from a hidden screen.
            notice.HideScreen("CloseButton");
        }
    }
}

TEST_F(AdvertisingScreensTest, TheSaleNoticesButtonsGoToTheStoreOrClose) {
    auto& notice = Make<SummerSaleModal>("SummerSaleModal");
    store->maxDiscount = 20;
    store->discount.Raise();
    const struct {
        bool go;
        const char* ended;
        size_t storeOpened;
    } cases[] = {{true, "ended GoToStore", 1}, {false, "ended CloseButton", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ended);
        store->opened.clear();
        ui.audio->uiSounds.clear();
        // The discount was announced once, before the loop. Each new claim brings the notice up
        // again while that discount lasts.
        idle->ClaimIdleReward("OkayButton");
        Seconds(1.1);
        ASSERT_TRUE(notice.IsVisible());
        ui.Tap().AtElement(c.go ? *notice.GoButton() : *notice.CloseButton());
        EXPECT_EQ(events.back(), c.ended);
        EXPECT_FALSE(notice.IsVisible());
        ASSERT_EQ(store->opened.size(), c.storeOpened);
        if (c.go) {
            EXPECT_EQ(store->opened[0], "SummerSaleModal");
        }
        // Comparing the whole vector demands exactly one click sound per tap.
        EXPECT_EQ(ui.audio->uiSounds, std::vector<UiSfxEnum>{UiSfxEnum::Click});
    }
}

TEST_F(AdvertisingScreensTest, TheVipPassOpensAfterEveryThirdAdOnceNoMenuIsOpen) {
    auto& pass = Make<VipPassMenu>("VipPassMenu");
    Ads(2);
    EXPECT_FALSE(pass.IsVisible());
    // The third ad arrives while a menu is open. The pass must remember that it is due and open on
    // the first frame after the menu closes, without another ad.
    menus->activeMenus = 1;
    Ads(1);
    EXPECT_FALSE(pass.IsVisible());
    menus->activeMenus = 0;
    ui.Frames(1);
    ASSERT_TRUE(pass.IsVisible());
    EXPECT_EQ(events, std::vector<std::string>{"started VipPassModal"});
    EXPECT_EQ(pass.ShownItem(), items[0].get());
    ui.Tap().AtElement(*pass.CloseButton());
    EXPECT_EQ(events.back(), "ended CloseButton");

    // The count starts again after the pass was shown: two more ads do nothing, and the third
    // opens it a second time.
    Ads(2);
    EXPECT_FALSE(pass.IsVisible());
    Ads(1);
    EXPECT_TRUE(pass.IsVisible());
    EXPECT_EQ(Count("started VipPassModal"), 2u);
}

TEST_F(AdvertisingScreensTest, TheVipPassShowsWhatTheAdFreeOfferBrings) {
    // Three different numbers, so each label can be traced to its service: 5 becomes "x5", 3
    // becomes "Student Rush x3" and 120 becomes "+120".
    crates.perDay = 5;
    spawn->maxFreeAdPromotion = 3;
    doggyBank->gemValue = 120;
    auto& pass = Make<VipPassMenu>("VipPassMenu");
    for (int32_t discount : {0, 20}) {
        SCOPED_TRACE(discount);
        // No discount event is raised here, so the screen has to pick the value up when it is
        // shown. It affects only the doggy bank icon, which is shifted by 30 during a sale and by
        // 0 otherwise.
        store->maxDiscount = discount;
        pass.ShowScreen("SideNav");
        ui.Frames(1);
        EXPECT_EQ(pass.SupplyCrateLabel()->Text(), "x5");
        EXPECT_EQ(pass.DailyGoldFrenzyLabel()->Text(), "x1");
        EXPECT_EQ(pass.StudentRushLabel()->Text(), "Student Rush x3");
        EXPECT_EQ(pass.DoggyBankLabel()->Text(), "+120");
        EXPECT_EQ(pass.GetStoreButton()->ValueLabel()->Text(), "5.99 USD");
        const auto* translate = pass.DoggyBankIcon()->Style().Get(Engine::UI::PropertyId::Translate);
        ASSERT_NE(translate, nullptr);
        EXPECT_EQ(translate->length.value, discount ? 30.0f : 0.0f);
        pass.HideScreen("CloseButton");
    }
}

TEST_F(AdvertisingScreensTest, BuyingThePassHereClosesItAndEndsTheAdCount) {
    auto& pass = Make<VipPassMenu>("VipPassMenu");
    Ads(3);
    ASSERT_TRUE(pass.IsVisible());
    ui.Tap().AtElement(*pass.GetStoreButton()->GetButton());
    ASSERT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(store->bought[0], (std::pair<std::string, std::string>{"vip_no_ads", "VIPPass"}));
    EXPECT_EQ(Count("event vip_no_ads"), 1u);
    EXPECT_EQ(events.back(), "ended VipPassModal");
    EXPECT_FALSE(pass.CountsAds());
    // Six ads would be enough for two more openings if the pass were still counting.
    Ads(6);
    EXPECT_FALSE(pass.IsVisible());
}

TEST_F(AdvertisingScreensTest, AnAdFreePlayerIsNeverOfferedThePassByAdCountHoweverAdFreeCameAbout) {
    const struct {
        const char* how;
        bool adFreeAtStart;
        int adsBefore;  // watched before the switch to ad-free
    } cases[] = {
        {"ad-free at start", true, 0},
        {"bought elsewhere", false, 0},
        // The third ad came in while a menu was open: the pass waits, and must not open once owned.
        {"bought while the pass waits", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ads->skipAds = c.adFreeAtStart;
        // A case with earlier ads also gets an open menu, which holds the pass back so that it is
        // still waiting when the player becomes ad-free.
        menus->activeMenus = c.adsBefore > 0 ? 1 : 0;
        auto& pass = Make<VipPassMenu>("VipPassMenu");
        Ads(c.adsBefore);
        if (!c.adFreeAtStart) {
            // The flag changes before the event is raised, because a listener that asks for it
            // must already see the new state.
            ads->skipAds = true;
            ads->skipAdsChanged.Raise();
        }
        menus->activeMenus = 0;
        // Three ads with no menu open would normally bring up the pass, so staying hidden shows
        // that neither the count nor an earlier waiting request is still active.
        Ads(3);
        ui.Frames(2);
        EXPECT_FALSE(pass.IsVisible());
        EXPECT_FALSE(pass.CountsAds());
        // The side menu's button still opens it.
        pass.ShowScreen("SideNav");
        EXPECT_TRUE(pass.IsVisible());
        // Removes this case's pass and steps a frame, so that it does not react to the ads of the
        // next case.
        ui.scene.Destroy(pass.Object());
        ui.Frames(1);
        ads->skipAds = false;
    }
}
