// The VIP pass in the shipped game, started headless as the game starts: opened by a tap on the
// side menu's ad-free pass button or by itself after three watched adverts, and bought there, after
// which the player is ad-free and the pass never opens by itself again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/IStoreHistory.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IStoreReceipt.h"
#include "Game/Abstraction/IUiManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core.UI/Navigation/SideMenu.h"
#include "Game/Core.UI/Navigation/SideNavigationButtons/VipSideMenuButton.h"
#include "Game/Store/UI/VipPassMenu.h"
#include "Support/PlayerTap.h"
#include "Support/TempFolder.h"

namespace {

using Game::Store::UI::VipPassMenu;

// Fixture that starts a whole headless game for each test and keeps the pass, a player's tap and a
// log of the pass's screen events. The constructor runs the game past its splash and any start-up
// dialog, so a test begins with the pass closed and free to be opened by a tap or by adverts.
struct ShippedVipPass : ::testing::Test {
    ShippedVipPass() {
        Engine::Core::Log::SetConsoleEnabled(false);
        EXPECT_TRUE(academy.StartGame());
        auto& scene = academy.Game()->GetScene();
        pass = scene.FindFirst<VipPassMenu>();
        // An ASSERT_ macro returns from its function and so can't be used in a constructor;
        // throwing stops the test before the subscriptions below use a null pass.
        if (!pass) throw std::runtime_error("the game scene has no VIP pass");
        pass->ScreenStarted().Subscribe([this](const std::string& s) { events.push_back("started " + s); });
        pass->ScreenEnded().Subscribe([this](const std::string& s) { events.push_back("ended " + s); });
        // The subscriptions come before these frames, so a pass that opened during start-up would
        // be in events too.
        academy.App().StepFrames(180);  // the splash fades and goes
        tap = std::make_unique<TestSupport::PlayerTap>(academy.App());
        // No menu open: any start-up dialog is gone.
        academy.StepUntil([this] { return academy.Service<Game::Abstraction::IUiManager>().ActiveMenus() <= 0; },
                          60 * 60);
    }
    // One rewarded advert watched to the end (the free crates' advert, which needs no state).
    void WatchAd() {
        auto* ad = academy.Service<Game::Abstraction::IStoreManager>().FreeCrateManager()->RewardAd();
        // A failed ASSERT_ leaves only WatchAd; the calling test goes on with its next line.
        ASSERT_NE(ad, nullptr);
        ASSERT_TRUE(academy.StepUntil([&] { return ad->AdIsReady(); }, 60 * 60)) << "the advert loads";
        bool paid = false;
        // Connected before ShowAd, so a payout raised inside that call is still seen.
        auto success = ad->AdSuccess().Connect([&] { paid = true; });
        ad->ShowAd();
        ASSERT_TRUE(academy.StepUntil([&] { return paid; }, 60 * 60)) << "the advert pays out";
        // One more frame lets whatever reacts to the payout run before the caller looks at the
        // pass.
        academy.Step();
    }
    // Needs the pass to be open already. The tests read the result straight afterwards, with no
    // step of their own.
    void BuyFromThePass() {
        ASSERT_TRUE(pass->IsVisible());
        tap->AtElement(*pass->GetStoreButton()->GetButton());
    }
    // Counts receipts instead of looking for one, so a purchase recorded twice gives 2 and fails
    // the tests' comparison with 1.
    size_t Receipts(const std::string& id) {
        size_t n = 0;
        for (auto* r : academy.Service<Game::Abstraction::IStoreHistory>().PurchaseHistory())
            if (r->ItemId() == id) ++n;
        return n;
    }

    // Declared before academy, so the folder is destroyed after the game that was given its path.
    TestSupport::TempFolder dir;
    Game::Autoplay::HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    std::unique_ptr<TestSupport::PlayerTap> tap;
    VipPassMenu* pass = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(ShippedVipPass, TheSideMenusButtonOpensThePassAndBuyingItMakesThePlayerAdFree) {
    auto* menu = academy.Game()->GetScene().FindFirst<Game::Core::UI::Navigation::SideMenu>();
    ASSERT_NE(menu, nullptr);
    Game::Core::UI::Navigation::SideMenuButtonBase* button = nullptr;
    for (const auto& b : menu->SideButtons())
        if (dynamic_cast<Game::Core::UI::Navigation::SideNavigationButtons::VipSideMenuButton*>(b.get()))
            button = b.get();
    ASSERT_NE(button, nullptr) << "the ad-free pass button is on in the shipped scene";
    ASSERT_TRUE(button->IsShown());
    tap->AtElement(*button->Root());
    ASSERT_TRUE(pass->IsVisible());
    ASSERT_NE(pass->ShownItem(), nullptr);
    // Kept as a string of its own, since the purchase below closes the pass that shows the item.
    const std::string id = pass->ShownItem()->Id();
    EXPECT_EQ(id, "vip_no_ads");

    BuyFromThePass();
    EXPECT_FALSE(pass->IsVisible());
    EXPECT_EQ(events.back(), "ended VipPassModal");
    EXPECT_EQ(Receipts(id), 1u);
    EXPECT_TRUE(academy.Service<Game::Abstraction::IAdManager>().SkipAds());
    EXPECT_FALSE(pass->CountsAds());
    // Three adverts are what opens the pass for a player without it, so the same number must now
    // leave it closed.
    for (int k = 0; k < 3; ++k) WatchAd();
    EXPECT_FALSE(pass->IsVisible());
}

TEST_F(ShippedVipPass, ThreeAdvertsOpenThePassAndAdvertsAreSkippedOnceItIsBought) {
    WatchAd();
    WatchAd();
    EXPECT_FALSE(pass->IsVisible());
    WatchAd();
    ASSERT_TRUE(pass->IsVisible());
    // The whole list is compared: neither start-up nor the first two adverts raised an event.
    EXPECT_EQ(events, std::vector<std::string>{"started VipPassModal"});

    BuyFromThePass();
    EXPECT_EQ(Receipts("vip_no_ads"), 1u);
    EXPECT_TRUE(academy.Service<Game::Abstraction::IAdManager>().SkipAds());
    for (int k = 0; k < 3; ++k) WatchAd();
    EXPECT_FALSE(pass->IsVisible());
    // One start and one end: the three adverts after the purchase added nothing.
    EXPECT_EQ(events.size(), 2u);
}
