// The offline earnings dialog on its shipped layout: its texts, the buttons tapped where they lie,
// opening and closing with the idle-time service, and the offer that raises the cap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/IdleTime/UI/IdleTimeMenu.h"
#include "Game/RegisterTypes.h"
#include "Game/Store/VipStoreItemData.h"
#include "Game/Support/FakeStoreManager.h"
#include "ShellAdFakes.h"
#include "ShellPartsFixture.h"

using namespace ShellParts;
using Framework::Abstraction::UiSfxEnum;
using Framework::Core::UI::Documents::UiExtensions;
using Game::IdleTime::UI::IdleTimeMenu;
using Game::IdleTime::UI::OfflineRevenueUi;
using Game::Store::StoreItem;

namespace {

// The idle-time service with its answers in public fields. A test changes a field and then raises
// the event itself; claiming is the one call here that changes state and raises an event on its
// own.
class FakeIdleTimeManager : public Framework::Core::BaseComponent<Game::Abstraction::IIdleTimeManager>,
                            public Game::Abstraction::IIdleTimeManager {
public:
    // Minutes and amounts are chosen to show in the texts: 90 reads as 01h 30m, the cap of 150 as
    // 02:30, and 1500 and 3000 need a thousands separator.
    uint32_t minutes = 90, cap = 150, gems = 12;
    uint64_t gold = 1500, bonus = 3000;
    bool available = true;
    Game::Abstraction::Ads::IRewardAd* ad = nullptr;
    std::vector<std::string> claims;
    Engine::Core::Event<> rewardClaimed;
    Engine::Core::Event<const std::string&> idleTimeChanged;

    Engine::Core::Event<>& RewardClaimed() override { return rewardClaimed; }
    Engine::Core::Event<const std::string&>& IdleTimeChanged() override { return idleTimeChanged; }
    void IncreaseIdleTimeCap(Game::Abstraction::IStatModification*) override {}
    void AddIdleGoldModifier(Game::Abstraction::IStatModification*) override {}
    // The reward is marked as gone before the event is raised, so a listener that asks
    // RewardAvailable during the event already gets false.
    void ClaimIdleReward(const std::string& source) override {
        claims.push_back(source);
        available = false;
        rewardClaimed.Raise();
    }
    uint32_t IdleDoggyBankGems() const override { return gems; }
    uint64_t IdleGold() const override { return gold; }
    uint64_t IdleGoldBonus() const override { return bonus; }
    uint32_t CurrentIdleTimeMinutes() const override { return minutes; }
    uint32_t MaxIdleTime() const override { return cap; }
    bool RewardAvailable() const override { return available; }
    bool BonusClaimed() const override { return false; }
    Game::Abstraction::Ads::IRewardAd* RewardAd() const override { return ad; }
};

// NoAds has no OfflineTime product and so must be filtered out. Night and LongNight share the
// price 3.99 and a purchase limit of one, which sets up the tie. LongNight lists a boost ahead of
// its offline time, and Cheap has no limit and the lowest price.
const char* Offers() {
    return R"([
  {"type": "VipStoreItemData", "name": "NoAds", "itemId": "vip_no_ads", "priceCurrency": "Fiat", "fiatPrice": "5.99",
   "currencyCode": "USD", "products": [{"product": "RemoveAds"}]},
  {"type": "VipStoreItemData", "name": "Night", "itemId": "night", "priceCurrency": "Fiat", "fiatPrice": "3.99",
   "currencyCode": "USD", "havePurchaseLimit": true, "purchaseLimit": 1, "title": "Night Shift",
   "products": [{"product": "OfflineTime", "amount": 4}]},
  {"type": "VipStoreItemData", "name": "LongNight", "itemId": "long_night", "priceCurrency": "Fiat", "fiatPrice": "3.99",
   "currencyCode": "USD", "havePurchaseLimit": true, "purchaseLimit": 1, "title": "Long Night",
   "products": [{"product": "BoostEarning", "amount": 5}, {"product": "OfflineTime", "amount": 8}]},
  {"type": "VipStoreItemData", "name": "Cheap", "itemId": "cheap", "priceCurrency": "Fiat", "fiatPrice": "0.99",
   "currencyCode": "USD", "title": "Cheap", "products": [{"product": "OfflineTime", "amount": 1}]}
])";
}

// Assets are loaded once for the suite, while the store items, the fakes and the scene are made
// anew for each test. A test calls Start before it uses menu or Panel(), because menu is null
// until then.
class IdleTimeMenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The types have to be registered before the text is loaded, since the JSON names its
        // classes by string.
        Game::RegisterTypes();
        assets = new Engine::Assets::AssetDatabase();
        assets->LoadText(Offers(), "Assets/Store/Offers.json");
        assets->Resolve();
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    IdleTimeMenuTest() {
        // This order fixes the indices the tests use: 0 NoAds, 1 Night, 2 LongNight, 3 Cheap.
        for (const char* name : {"NoAds", "Night", "LongNight", "Cheap"}) {
            auto& data = *assets->Find<Game::Store::VipStoreItemData>(name);
            items.push_back(std::make_unique<StoreItem>(data));
            items.back()->LoadPrice({data.FiatPrice(), data.CurrencyCode()});
        }
        // The scene member has already filled in idle by the time this body runs, so the ad can be
        // attached here, before Start creates the dialog.
        idle->ad = &ad;
    }
    // The pointers are borrowed from items, which keeps ownership, so they must not be used after
    // the fixture is gone.
    std::vector<StoreItem*> Catalogue() const {
        std::vector<StoreItem*> out;
        for (const auto& i : items) out.push_back(i.get());
        return out;
    }
    // The object stays inactive until the layout, the auto-hide flag, the catalogue and the event
    // subscription are in place, so activation finds a configured menu. Initialize then binds it
    // to the document, and one frame runs before the caller looks at the result.
    IdleTimeMenu& Start(std::vector<StoreItem*> catalogue) {
        auto& o = ui.Inactive("IdleTimeMenu");
        menu = &o.AddComponent<IdleTimeMenu>();
        menu->SetLayout("IdleTime/IdleTimeMenu.xml");
        menu->SetAutoHide(true);
        menu->SetVipCatalogue(std::move(catalogue));
        menu->UiEvent().Subscribe([this](const std::string& e) { uiEvents.push_back(e); });
        o.SetActive(true);
        menu->Initialize(ui.document->GetDocument());
        ui.Frames(1);
        return *menu;
    }
    OfflineRevenueUi& Panel() { return *menu->GetOfflineRevenueUi(); }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    std::vector<std::unique_ptr<StoreItem>> items;
    ReadyingRewardAd ad;                  // outlives the dialog, which follows it
    FakeIdleTimeManager* idle = nullptr;  // before the scene, which sets them
    GameTestSupport::FakeStoreManager* store = nullptr;
    FakeAdManager* ads = nullptr;
    // The callback stores the fakes in the pointers declared above. Were those declared below this
    // member, their nullptr initialisers would run afterwards and wipe what it stored.
    ShellPartsScene ui{"", [this](ShellPartsScene& s) {
                           idle = &s.Service<FakeIdleTimeManager>("IdleTime");
                           store = &s.Service<GameTestSupport::FakeStoreManager>("Store");
                           ads = &s.Service<FakeAdManager>("Ads");
                       }};
    IdleTimeMenu* menu = nullptr;
    std::vector<std::string> uiEvents;
};

}  // namespace

TEST(OfflineRevenueTexts, AwayTimeAndCap) {
    // Away time splits off days while the cap keeps counting hours. 1563 minutes is 1 day (1440)
    // plus 123 minutes, so "01d 02h 03m", but as a cap it is 26 * 60 + 3, so "26:03".
    const struct {
        uint32_t minutes;
        const char* away;
        const char* cap;
    } cases[] = {
        {90, "00d 01h 30m", "01:30 hours"},   {45, "00d 00h 45m", "00:45 hours"},
        {150, "00d 02h 30m", "02:30 hours"},  {720, "00d 12h 00m", "12:00 hours"},
        {1563, "01d 02h 03m", "26:03 hours"}, {0, "00d 00h 00m", "00:00 hours"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OfflineRevenueUi::FormatIdleTime(c.minutes), c.away) << c.minutes;
        EXPECT_EQ(OfflineRevenueUi::FormatMaxIdleTime(c.minutes), c.cap) << c.minutes;
    }
}

TEST_F(IdleTimeMenuTest, OpensAtStartWithTheRewardAndItsTexts) {
    // No event is raised here: the fake's reward is available from the outset, and that alone
    // opens the dialog.
    Start(Catalogue());
    EXPECT_TRUE(menu->IsVisible()) << "a reward was waiting";
    EXPECT_EQ(Panel().TimerLabel()->Text(), "00d 01h 30m");
    EXPECT_EQ(Panel().MaxTimeLabel()->Text(), "02:30 hours");
    EXPECT_EQ(Panel().RegularRewardLabel()->Text(), "+1,500");
    EXPECT_EQ(Panel().BonusRewardLabel()->Text(), "+3,000");
    EXPECT_EQ(Panel().PiggyBankValueLabel()->Text(), "+12");
    EXPECT_EQ(Panel().GetWatchAdButton()->GetButton()->Text(), Panel().GetWatchAdButton()->DefaultTitle());
}

TEST_F(IdleTimeMenuTest, OkayClaimsAndTheClaimClosesTheDialog) {
    Start(Catalogue());
    std::vector<std::string> ended;
    // Subscribed after Start, so the list holds just what the tap causes.
    menu->ScreenEnded().Subscribe([&](const std::string& s) { ended.push_back(s); });
    ui.Tap().AtElement(*Panel().OkayButton());
    // The tap reaches the service with the button's name as its source. The service then raises
    // RewardClaimed, and the dialog closes with "AdWatched" as its own source, not the button's
    // name.
    EXPECT_EQ(idle->claims, std::vector<std::string>{"OkayButton"});
    EXPECT_EQ(ended, std::vector<std::string>{"AdWatched"});
    EXPECT_FALSE(menu->IsVisible());
    // The whole path of tap, claim and close may make one click sound and no second one.
    EXPECT_EQ(ui.audio->uiSounds, std::vector<UiSfxEnum>{UiSfxEnum::Click});

    // A new reward opens it again with the service's source.
    idle->available = true;
    // Changed before the event is raised, because the dialog reads the minutes from the service
    // when it opens again; 45 must replace the earlier 01h 30m.
    idle->minutes = 45;
    std::vector<std::string> started;
    menu->ScreenStarted().Subscribe([&](const std::string& s) { started.push_back(s); });
    idle->idleTimeChanged.Raise("Resumed");
    EXPECT_EQ(started, std::vector<std::string>{"Resumed"});
    EXPECT_EQ(Panel().TimerLabel()->Text(), "00d 00h 45m");
}

TEST_F(IdleTimeMenuTest, WatchShowsTheServicesAdAndRaisesWatch) {
    Start(Catalogue());
    ui.Tap().AtElement(*Panel().GetWatchAdButton()->GetButton());
    EXPECT_EQ(ad.shown, 1);
    EXPECT_EQ(uiEvents, std::vector<std::string>{"watch"});
    // The ad button follows the reward: none left, no more ads today.
    idle->available = false;
    // The event carries no data. It makes the button ask the service again, so available has to be
    // false before it is raised.
    ad.loaded.Raise();
    EXPECT_EQ(Panel().GetWatchAdButton()->GetButton()->Text(), "Come back \nTomorrow");
}

TEST_F(IdleTimeMenuTest, TheOfferIsTheDearestOfflineTimeOfferNotAtItsLimitTiesToTheLater) {
    const auto all = Catalogue();  // NoAds, Night 3.99, LongNight 3.99, Cheap 0.99
    // The numbers are indices into the catalogue. In the third case both 3.99 offers are at their
    // limit: Night stays because the first candidate is taken without a limit check, LongNight is
    // refused for its limit, and Cheap is no dearer. With {3, 1} the 3.99 offer replaces the 0.99
    // one it started from.
    const struct {
        const char* what;
        std::vector<int> purchased;
        std::vector<int> candidates;
        int chosen;
    } cases[] = {
        {"equal prices: the later", {}, {1, 2, 3}, 2},
        {"the later at its limit", {2}, {1, 2, 3}, 1},
        {"the first counts whatever its limit", {1, 2}, {1, 2, 3}, 1},
        {"a cheaper later one is not taken", {}, {3, 1}, 1},
        {"only one", {}, {3}, 3},
    };
    for (const auto& c : cases) {
        // New items are made for each case because AddPurchase changes an item, and a purchase
        // would otherwise carry over into the next case. The vector owns them for as long as
        // candidates points at them.
        std::vector<std::unique_ptr<StoreItem>> fresh;
        std::vector<StoreItem*> candidates;
        for (int i : c.candidates) {
            fresh.push_back(std::make_unique<StoreItem>(all[i]->Data()));
            fresh.back()->LoadPrice({all[i]->FiatPrice(), all[i]->CurrencyTicker()});
            // One purchase is enough to reach the limit, as Night and LongNight both have a
            // purchaseLimit of 1.
            for (int p : c.purchased)
                if (p == i) fresh.back()->AddPurchase();
            candidates.push_back(fresh.back().get());
        }
        const StoreItem* chosen = IdleTimeMenu::ChooseOffer(candidates);
        ASSERT_NE(chosen, nullptr) << c.what;
        EXPECT_EQ(chosen->Id(), all[c.chosen]->Id()) << c.what;
    }
    // An empty list gives null, so callers must be ready for no offer at all.
    EXPECT_EQ(IdleTimeMenu::ChooseOffer({}), nullptr);
}

TEST_F(IdleTimeMenuTest, TheCardOffersOnlyOfflineTimeOffersAndBuyingItRaisesTheCap) {
    Start(Catalogue());
    ASSERT_EQ(menu->StoreVipItems().size(), 3u) << "the ad-free offer holds no offline time";
    ASSERT_NE(menu->VipStoreItem(), nullptr);
    // Night and LongNight both cost 3.99, and the tie goes to the one later in the catalogue.
    EXPECT_EQ(menu->VipStoreItem()->Id(), "long_night");
    auto& card = *menu->GetStoreVipServiceItemUi();
    EXPECT_EQ(card.TitleLabel()->Text(), "Long Night");
    EXPECT_EQ(card.BoostDescriptionLabel()->Text(), "Income Boost") << "the first product's boost";
    ui.Tap().AtElement(*card.GetStoreButton()->GetButton());
    ASSERT_EQ(store->bought.size(), 1u);
    // The second part of the pair is the source the card passes along with the item id. The extra
    // parentheses keep the macro from splitting the pair at its commas.
    EXPECT_EQ(store->bought[0], (std::pair<std::string, std::string>{"long_night", "OfflineRevenue"}));
    EXPECT_EQ(uiEvents, std::vector<std::string>{"long_night"});

    // The store reports the purchase: the cap label shows the raised cap while the dialog stays.
    idle->cap = 630;
    // The report is matched by a separate item object with the same id. The cap is raised to 630
    // before it, so the refreshed label reads 10 * 60 + 30 as "10:30".
    GameTestSupport::FakeStoreItem bought("long_night", *Engine::Core::Decimal::Parse("3.99"));
    store->Buy(&bought);
    EXPECT_EQ(Panel().MaxTimeLabel()->Text(), "10:30 hours");
    EXPECT_TRUE(menu->IsVisible());
}

TEST_F(IdleTimeMenuTest, WithoutAnOfflineTimeOfferTheCardIsHiddenWithAnError) {
    // The capture must exist before Start, since the error is logged while the dialog is being set
    // up.
    Engine::Core::LogCapture log;
    Start({items[0].get()});
    EXPECT_TRUE(log.Contains("no VIP offer with the OfflineTime product"));
    // Just the card's own root is hidden, which is why the menu can still be visible below.
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*menu->GetStoreVipServiceItemUi()->Root()));
    EXPECT_EQ(menu->VipStoreItem(), nullptr);
    EXPECT_TRUE(menu->IsVisible()) << "the reward is still shown";
}
