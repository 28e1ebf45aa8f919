// The shared price, upgrade and ad buttons on their shipped layouts: every state's look, and what
// a player's tap on them raises and plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/Buttons/BuyButton.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Core.UI/Buttons/WatchAdButton.h"
#include "ShellAdFakes.h"
#include "ShellPartsFixture.h"

using namespace ShellParts;
using Framework::Abstraction::UiSfxEnum;
using Framework::Core::UI::Documents::UiExtensions;
using Game::Core::UI::Buttons::BuyButton;
using Game::Core::UI::Buttons::UpgradeButton;
using Game::Core::UI::Buttons::WatchAdButton;

namespace {

// Member order carries the setup: the scene is built and started first, then the resource, then
// the two buttons that wrap elements of its layout. Destruction runs the other way, so both
// buttons go before the resource and the scene they were given.
class PriceButtonTest : public ::testing::Test {
protected:
    PriceButtonTest() {
        buy.Initialize();
        buy.LoadData(&gold);
        // Both events write to one list, so a test can check which of them fired and in what
        // order.
        buy.ButtonClicked().Subscribe([this] { clicks.push_back("enabled"); });
        buy.ButtonClickedDisabled().Subscribe([this] { clicks.push_back("disabled"); });
        upgrade.Initialize();
        upgrade.LoadData(&gold);
    }
    // Looks at the class on the element, not at IsEnabled(), so the look and the flag can be
    // checked against each other.
    bool Disabled(const BuyButton& b) { return b.GetButton()->HasClass(BuyButton::DisabledClass); }

    // Has to stay above buy and upgrade: their initialisers read ui.host and look up elements, and
    // both exist only once this constructor has run Start.
    ShellPartsScene ui{
        R"(<Include src="Buttons/BuyButton.xml" name="buy" style="position: absolute; left: 100px; top: 200px"/>
           <Include src="Buttons/UpgradeButton.xml" name="upgrade" style="position: absolute; left: 100px; top: 600px"/>)"};
    ColouredResource gold{"gold"};
    BuyButton buy{ui.host, &ui.Q("buy")};
    UpgradeButton upgrade{ui.host, &ui.Q("upgrade")};
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(PriceButtonTest, TheBalanceDecidesTheStateAndTheLook) {
    // The rows sit around the boundary: a balance equal to the price is enough (150 for 150), one
    // less is not (149), and a free item is enabled even with nothing in the bank. One button runs
    // through the rows in order, so 149 followed by 151 also checks the way back from disabled to
    // enabled.
    const struct {
        uint64_t price, balance;
        bool enabled;
    } cases[] = {{0, 0, true}, {150, 150, true}, {150, 149, false}, {150, 151, true}, {0, 5, true}};
    for (const auto& c : cases) {
        // The price goes in first, because ValidateBalance is given only the balance and judges it
        // against the stored value.
        buy.SetValue(c.price, "N1");
        EXPECT_EQ(buy.ValidateBalance(c.balance), c.enabled) << c.price << " for " << c.balance;
        EXPECT_EQ(buy.IsEnabled(), c.enabled);
        EXPECT_EQ(Disabled(buy), !c.enabled);
        const auto* icon = buy.Icon()->Style().Get(Engine::UI::PropertyId::BackgroundImage);
        // Fatal rather than EXPECT, since the next check reads through this pointer.
        ASSERT_NE(icon, nullptr);
        // The resource hands out the addresses of its own two sprites, so this tells which one was
        // chosen without comparing pictures.
        EXPECT_EQ(icon->sprite, c.enabled ? gold.Icon() : gold.IconDisabled());
        // The resource's text colours while enabled; while disabled the sheet decides.
        EXPECT_EQ(buy.ValueText()->Style().Has(Engine::UI::PropertyId::Color), c.enabled);
        EXPECT_EQ(buy.ValueText()->Style().Has(Engine::UI::PropertyId::TextOutlineColor), c.enabled);
    }
    // The checks above read inline styles, which are there at once; the resolved colour is read
    // after a frame. The last row left the button enabled, so green is the 0.8 of
    // ColouredResource::TextColor.
    ui.Frames(1);
    EXPECT_NEAR(buy.ValueText()->Resolved().color.g, 0.8f, 1e-3f) << "the enabled look carries the resource's colour";
}

TEST_F(PriceButtonTest, PricesUseTheSharedMoneyFormat) {
    // The digit in the format sets the decimals of a shortened price: 150000 with N1 gives 150.0K
    // and 2500000 with N2 gives 2.50M. 99999 is still written out with a separator, and zero stays
    // a bare 0 even with N2.
    const struct {
        uint64_t price;
        const char* format;
        const char* shown;
    } cases[] = {{150000, "N1", "150.0K"}, {99999, "N1", "99,999"}, {2500000, "N2", "2.50M"}, {0, "N2", "0"}};
    for (const auto& c : cases) {
        buy.SetValue(c.price, c.format);
        EXPECT_EQ(buy.ValueText()->Text(), c.shown);
        // Formatting must not round what is stored: Value() gives back the exact price, not the
        // shortened one.
        EXPECT_EQ(buy.Value(), c.price);
    }
}

TEST_F(PriceButtonTest, ATapRaisesTheEventOfTheStateAndPlaysTheClick) {
    ui.Tap().AtElement(*buy.GetButton());
    // The disabled state of a price button is a look, not a block: the element still takes the
    // tap, which raises the other event and plays the same click sound.
    buy.SetEnabled(false);
    ui.Tap().AtElement(*buy.GetButton());
    EXPECT_EQ(clicks, (std::vector<std::string>{"enabled", "disabled"}));
    EXPECT_EQ(ui.audio->uiSounds, (std::vector<UiSfxEnum>{UiSfxEnum::Click, UiSfxEnum::Click}));
    // Tap() makes its PlayerTap once and hands it out again, so this asks the same object that
    // made both taps.
    EXPECT_TRUE(ui.Tap().TakenByUi());
}

TEST_F(PriceButtonTest, SettingTheSameStateTwiceRefreshesOnce) {
    // Counts a call and then forwards it, so the button behaves as usual. It wraps the same
    // element as the fixture's buy, which this test leaves alone.
    struct Counting : BuyButton {
        using BuyButton::BuyButton;
        int refreshes = 0;
        bool Refresh() override { return ++refreshes, BuyButton::Refresh(); }
    } counting{ui.host, &ui.Q("buy")};
    counting.Initialize();
    counting.SetEnabled(false);
    counting.SetEnabled(false);
    counting.SetEnabled(true);
    counting.SetEnabled(true);
    // The button starts enabled, so the four calls contain two changes, to false and back to true.
    // Initialize adds nothing to the count.
    EXPECT_EQ(counting.refreshes, 2);
}

TEST_F(PriceButtonTest, TheUpgradeButtonsMaximumAndLockedStates) {
    // With a price of 10, a balance of 3 disables the button and 30 enables it again.
    upgrade.SetValue(10, "N0");
    upgrade.ValidateBalance(3);
    EXPECT_TRUE(upgrade.GetButton()->HasClass(UpgradeButton::ButtonDisabledClass));
    EXPECT_TRUE(upgrade.ValueText()->HasClass(UpgradeButton::TextDisabledClass));
    EXPECT_FALSE(upgrade.GetButton()->HasClass(BuyButton::DisabledClass)) << "its own classes in place of the base's";
    upgrade.ValidateBalance(30);
    EXPECT_FALSE(upgrade.GetButton()->HasClass(UpgradeButton::ButtonDisabledClass));

    // Shown by hand first, so that finding it hidden below proves that ReachedMaxLevel hid it.
    UiExtensions::Show(upgrade.LockedContainer());
    upgrade.ReachedMaxLevel(true);
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*upgrade.GetButton()));
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*upgrade.MaxContainer()));
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*upgrade.LockedContainer()));
    // Puts the button in a state that a repeated call would undo if it did its work again.
    UiExtensions::Show(upgrade.GetButton());
    upgrade.ReachedMaxLevel(true);  // no change: nothing is touched
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*upgrade.GetButton()));

    // Locking is tried while the maximum-level flag is set. The locked container takes the
    // button's place, and unlocking brings back the button, not the maximum container, although
    // the flag still holds.
    upgrade.SetLocked(true);
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*upgrade.LockedContainer()));
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*upgrade.GetButton()));
    upgrade.SetLocked(false);
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*upgrade.GetButton()));
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*upgrade.MaxContainer()));
    EXPECT_TRUE(upgrade.IsMaxLevel()) << "the lock keeps the maximum-level flag";

    upgrade.SetLabelText("Unlock");
    EXPECT_EQ(upgrade.GetButton()->Text(), "Unlock");
    upgrade.SetValueTextColor({0, 0, 1, 1});
    EXPECT_FLOAT_EQ(upgrade.ValueText()->Style().Get(Engine::UI::PropertyId::Color)->color.b, 1);
    // Goes back to the resource's colour rather than to no colour: green returns from the 0 of the
    // blue set above to 0.8.
    upgrade.ResetValueTextColor();
    EXPECT_FLOAT_EQ(upgrade.ValueText()->Style().Get(Engine::UI::PropertyId::Color)->color.g, 0.8f);
}

namespace {

// What an ad button shows: its title, whether it takes taps, the ad-free classes, the sparkle.
struct Look {
    std::string title;
    bool enabled, vip, sparkle;
};

class AdButtonTest : public ::testing::Test {
protected:
    AdButtonTest() {
        button.Initialize();
        button.ButtonClicked().Subscribe([this] { ++clicks; });
    }
    // Gathers the look from both sides. Enabled needs the button's own flag and the element's; vip
    // needs both ad-free classes present and the normal class gone, so a half-switched button does
    // not count as vip.
    Look Shown() {
        return {button.GetButton()->Text(), button.IsEnabled() && button.GetButton()->EnabledSelf(),
                button.GetButton()->HasClass(WatchAdButton::VipButtonClass) &&
                    button.Icon()->HasClass(WatchAdButton::VipIconClass) &&
                    !button.GetButton()->HasClass(WatchAdButton::WatchAdButtonClass),
                UiExtensions::IsDisplayedSelf(*button.Sparkle())};
    }

    // Declared after the scene, its nullptr initialiser would run later and wipe the pointer that
    // the scene's callback had stored.
    FakeAdManager* ads = nullptr;  // before the scene, which sets it
    // The callback runs before Start, so the ad service is already in the scene when the host
    // screen is built and shown.
    ShellPartsScene ui{
        R"(<Include src="Buttons/WatchAdButton.xml" name="ad" style="position: absolute; left: 100px; top: 200px"/>)",
        [this](ShellPartsScene& s) { ads = &s.Service<FakeAdManager>("Ads"); }};
    // Above the button, so that it is destroyed after it and its events outlive the button that
    // may be subscribed to them.
    ReadyingRewardAd ad;
    bool canWatch = true;
    WatchAdButton button{ui.host, &ui.Q("ad")};
    int clicks = 0;
};

// Compares field by field without stopping, so one failure names the part that differs and the
// rest are still reported.
void ExpectLook(const Look& shown, const Look& wanted, const std::string& what) {
    EXPECT_EQ(shown.title, wanted.title) << what;
    EXPECT_EQ(shown.enabled, wanted.enabled) << what;
    EXPECT_EQ(shown.vip, wanted.vip) << what;
    EXPECT_EQ(shown.sparkle, wanted.sparkle) << what;
}

}  // namespace

// The first match wins: no more today, then ad not ready, then ad-free, then the default. With
// canWatch false, ready true and skipAds true the button says to come back tomorrow, and an
// ad-free player still sees Loading Ad while the ad is not ready.
TEST_F(AdButtonTest, RefreshChoosesTheStateInItsOrder) {
    EXPECT_EQ(button.DefaultTitle(), "Watch");
    button.EnableAutoMode(&ad, [this] { return canWatch; });
    ASSERT_TRUE(button.AutoUpdateMode());
    const struct {
        const char* what;
        bool canWatch, ready, skipAds, oneLine;
        Look look;
    } cases[] = {
        {"default", true, true, false, false, {"Watch", true, false, false}},
        {"no more today, though ready", false, true, false, false, {"Come back \nTomorrow", false, false, false}},
        {"no more today, ad-free", false, true, true, false, {"Come back \nTomorrow", false, false, false}},
        {"loading", true, false, false, false, {"Loading Ad", false, false, false}},
        {"loading, ad-free", true, false, true, false, {"Loading Ad", false, false, false}},
        {"ad-free", true, true, true, false, {"Claim\nNo Ads", true, true, true}},
        {"ad-free on one line", true, true, true, true, {"Claim No Ads", true, true, true}},
    };
    for (const auto& c : cases) {
        canWatch = c.canWatch;
        ad.ready = c.ready;
        // Written straight to the fake, which raises no event, so the Refresh below is what picks
        // it up.
        ads->skipAds = c.skipAds;
        button.SetOneLineText(c.oneLine);
        button.Refresh();
        ExpectLook(Shown(), c.look, c.what);
    }
}

TEST_F(AdButtonTest, ATapRaisesTheClickThenPlaysItsSoundAndADisabledButtonTakesNone) {
    button.EnableAutoMode(&ad, [this] { return canWatch; });
    button.Refresh();
    ui.Tap().AtElement(*button.GetButton());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.audio->uiSounds, std::vector<UiSfxEnum>{UiSfxEnum::Click});
    // Unlike the price buttons, a disabled ad button swallows the tap: no event and no sound, so
    // both counts stay at one.
    ad.ready = false;
    button.Refresh();
    ui.Tap().AtElement(*button.GetButton());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.audio->uiSounds.size(), 1u);
}

TEST_F(AdButtonTest, InAutoModeTheAdsEventsRunTheWholeChoiceWhileRegistered) {
    button.EnableAutoMode(&ad, [this] { return canWatch; });
    // Starts from the loading look and registers afterwards, so the change to Watch below can come
    // only from the raised event.
    ad.ready = false;
    button.Refresh();
    button.RegisterEvents();
    ad.ready = true;
    ad.loaded.Raise();
    ExpectLook(Shown(), {"Watch", true, false, false}, "loaded");
    // A reloaded ad never re-enables a button whose test says no more today.
    canWatch = false;
    ad.loaded.Raise();
    ExpectLook(Shown(), {"Come back \nTomorrow", false, false, false}, "loaded, no more today");
    canWatch = true;
    // The success event runs the same choice as the loaded event, so the button leaves the
    // come-back state.
    ad.success.Raise();
    ExpectLook(Shown(), {"Watch", true, false, false}, "success");
    button.ClearEvents();
    // If the button still followed the ad, this would turn the title to Come back; keeping Watch
    // shows that the subscription is gone.
    canWatch = false;
    ad.loaded.Raise();
    ExpectLook(Shown(), {"Watch", true, false, false}, "cleared: not followed");
}

TEST_F(AdButtonTest, WithoutAllThreePartsOfAutoModeItNeverFollowsTheAd) {
    // The ad is there but the test function is null, which is enough to leave auto mode off.
    button.EnableAutoMode(&ad, nullptr);
    EXPECT_FALSE(button.AutoUpdateMode());
    button.Refresh();
    button.RegisterEvents();
    // The Refresh above saw a ready ad and chose Watch. An event that were followed would now give
    // Loading Ad.
    ad.ready = false;
    ad.loaded.Raise();
    EXPECT_EQ(button.GetButton()->Text(), "Watch");
    button.ClearEvents();
}

TEST_F(AdButtonTest, WithoutARewardAdItShowsLoadingDisabledWithOneWarning) {
    // Opened before the first Refresh, so the lines of both calls are collected and a repeated
    // warning would be counted.
    Engine::Core::LogCapture log;
    button.Refresh();
    button.Refresh();
    ExpectLook(Shown(), {"Loading Ad", false, false, false}, "no ad");
    int warnings = 0;
    for (const auto& l : log.Lines()) warnings += l.level == Engine::Core::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AdButtonTest, ForcedStatesAndTheDefaultTitle) {
    button.SetDefaultTile("Double it");
    EXPECT_EQ(button.GetButton()->Text(), "Watch") << "stored, not shown";
    // Leaves the default look first, so that SetDefault has a title and a disabled state to undo.
    button.SetComeBackTomorrow();
    button.SetDefault();
    ExpectLook(Shown(), {"Double it", true, false, false}, "default");
    // The forced states need no ad: none was given to this button, yet it shows the ad-free look,
    // and the loading look after it drops the vip classes and the sparkle.
    button.SetVip();
    ExpectLook(Shown(), {"Claim\nNo Ads", true, true, true}, "vip");
    button.SetLoadingAd();
    ExpectLook(Shown(), {"Loading Ad", false, false, false}, "loading");
    button.SetNotification(true);
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*button.NotificationIcon()));
    // The button is still in its disabled loading look here, yet its inline opacity is full.
    EXPECT_FLOAT_EQ(button.GetButton()->Style().Get(Engine::UI::PropertyId::Opacity)->number, 1);
}
