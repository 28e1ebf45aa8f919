// The sprite-UI price and ad buttons: their looks by state (pictures, label colour and material),
// the state choice of the ad button, and a player's tap on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Game/Core.UI/Buttons/BuyButtonLegacy.h"
#include "Game/Core.UI/Buttons/WatchAdButtonLegacy.h"
#include "ShellAdFakes.h"
#include "ShellPartsFixture.h"

using namespace ShellParts;
using Engine::UI::SpriteUI::LabelMaterial;
using Game::Core::UI::Buttons::BuyButtonLegacy;
using Game::Core::UI::Buttons::WatchAdButtonLegacy;
namespace SpriteUI = Engine::UI::SpriteUI;

namespace {

// A canvas of the screen's size with one button: its picture, an icon, a label, a sparkle and a
// notification badge.
struct SpriteButtonParts {
    Engine::Core::SceneObject* canvas = nullptr;
    Engine::Core::SceneObject* buttonObject = nullptr;
    SpriteUI::Button* button = nullptr;
    SpriteUI::Image* picture = nullptr;
    SpriteUI::Image* icon = nullptr;
    SpriteUI::Text* label = nullptr;
    Engine::Core::SceneObject* sparkle = nullptr;
    Engine::Core::SceneObject* badge = nullptr;

    // Everything is built in the scene passed in, which owns the objects; the struct keeps plain
    // pointers that hold only as long as that scene.
    explicit SpriteButtonParts(ShellPartsScene& ui) {
        canvas = &ui.scene.CreateObject("Canvas");
        auto& c = canvas->AddComponent<SpriteUI::Canvas>();
        c.SetReferenceResolution({1080, 1920});
        c.SetScaleMode(SpriteUI::CanvasScaleMode::MatchWidthOrHeight);
        buttonObject = &ui.scene.CreateObject("Button", canvas);
        auto& rect = buttonObject->AddComponent<Engine::UI::RectTransform>();
        rect.SetAnchoredPosition({0, -300});
        rect.SetSizeDelta({300, 120});
        picture = &buttonObject->AddComponent<SpriteUI::Image>();
        button = &buttonObject->AddComponent<SpriteUI::Button>();
        icon = &ui.scene.CreateObject("Icon", buttonObject).AddComponent<SpriteUI::Image>();
        // The icon lies over the button as its child. Taking it out of hit testing lets a tap
        // there reach the button.
        icon->SetRaycastTarget(false);
        label = &ui.scene.CreateObject("Label", buttonObject).AddComponent<SpriteUI::Text>();
        // The sparkle and the badge need no picture: the tests look only at whether these objects
        // are active.
        sparkle = &ui.scene.CreateObject("Sparkle", buttonObject);
        badge = &ui.scene.CreateObject("Badge", buttonObject);
    }
};

// The tests compare sprites by address, not by picture. That is why disabledBg and adIcon can use
// the same file and still be told apart. At file scope they outlive the fixtures whose buttons
// point to them.
Engine::Render::Sprite enabledBg("Art/UI/Shell/plus.svg"), disabledBg("Art/UI/Shell/advert.svg");
Engine::Render::Sprite vipBg("Art/UI/Shell/no_ads.svg"), adIcon("Art/UI/Shell/advert.svg"),
    adIconOff("Art/UI/Shell/sparkle.svg");

class BuyButtonLegacyTest : public ::testing::Test {
protected:
    // The button gets its parts while its object is inactive, and only after activation its
    // resource and first state. The two click events write different words into one list, so a
    // test sees which was raised, how often and in what order.
    BuyButtonLegacyTest() {
        disabledLook.SetOutlineWidth(2);
        auto& o = ui.Inactive("Buy");
        buy = &o.AddComponent<BuyButtonLegacy>();
        buy->Wire(parts.button, parts.icon, parts.label, parts.badge, {&enabledBg, &enabledLook},
                  {&disabledBg, &disabledLook});
        o.SetActive(true);
        buy->LoadData(&gold);
        buy->UpdateState();
        buy->ButtonClicked().Subscribe([this] { clicks.push_back("enabled"); });
        buy->ButtonClickedDisabled().Subscribe([this] { clicks.push_back("disabled"); });
    }

    ShellPartsScene ui{""};
    // Must stay below ui: members are built in the order of their declaration, and the parts are
    // created in ui's scene.
    SpriteButtonParts parts{ui};
    ColouredResource gold{"gold"};
    LabelMaterial enabledLook, disabledLook;
    BuyButtonLegacy* buy = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(BuyButtonLegacyTest, TheBalanceChoosesTheLookOfEachState) {
    // Equality is enough to buy: at a price of 150, a balance of 150 or 151 enables the button and
    // 149 does not. A price of 0 is affordable even with a balance of 0.
    const struct {
        uint64_t price, balance;
        bool enabled;
    } cases[] = {{0, 0, true}, {150, 150, true}, {150, 149, false}, {150, 151, true}};
    for (const auto& c : cases) {
        // The price goes in first because ValidateBalance compares the balance with it.
        buy->SetValue(c.price, "N1");
        EXPECT_EQ(buy->ValidateBalance(c.balance), c.enabled);
        EXPECT_EQ(buy->IsEnabled(), c.enabled);
        EXPECT_EQ(parts.button->Interactable(), c.enabled);
        EXPECT_EQ(parts.icon->GetSprite(), c.enabled ? gold.Icon() : gold.IconDisabled());
        EXPECT_EQ(parts.picture->GetSprite(), c.enabled ? &enabledBg : &disabledBg);
        EXPECT_EQ(parts.label->Material(), c.enabled ? &enabledLook : &disabledLook);
        // The resource's own text colour belongs to the enabled state only; a disabled label is
        // white whatever the resource.
        EXPECT_EQ(parts.label->GetColor(), c.enabled ? gold.TextColor() : Engine::Core::Color::White());
    }
    // "N1" gives the short form its single decimal, 150.0K. A value of 99,999 is still written in
    // full with its separator, so the short form starts somewhere above it.
    buy->SetValue(150000, "N1");
    EXPECT_EQ(parts.label->GetText(), "150.0K");
    buy->SetValue(99999, "N1");
    EXPECT_EQ(parts.label->GetText(), "99,999");
    // The leading spaces must survive: text set directly is shown as given, neither trimmed nor
    // formatted.
    buy->SetText("  3X");
    EXPECT_EQ(parts.label->GetText(), "  3X");
    buy->SetNotification(false);
    EXPECT_FALSE(parts.badge->ActiveSelf());
}

TEST_F(BuyButtonLegacyTest, ATapRaisesTheClickWithoutASoundAndADisabledButtonTakesNone) {
    buy->SetValue(10, "N0");
    ui.Tap().AtSpriteObject(*parts.buttonObject);
    EXPECT_TRUE(ui.Tap().TakenByUi());
    // 5 is below the price of 10, which disables the button. The list must then still hold the one
    // "enabled" entry: the second tap raises neither the normal click nor the one for a disabled
    // button.
    buy->ValidateBalance(5);
    ui.Tap().AtSpriteObject(*parts.buttonObject);
    EXPECT_EQ(clicks, std::vector<std::string>{"enabled"});
    EXPECT_TRUE(ui.audio->uiSounds.empty());
}

namespace {

class WatchAdButtonLegacyTest : public ::testing::Test {
protected:
    WatchAdButtonLegacyTest() {
        auto& o = ui.Inactive("Ad");
        button = &o.AddComponent<WatchAdButtonLegacy>();
        // The first three values are the icon, background and label material while enabled, the
        // last three the same while disabled. The two states share their disabled half and their
        // icons, so only an enabled button shows which of them was chosen, by its background and
        // material.
        WatchAdButtonLegacy::ButtonState watch{&adIcon, &enabledBg, &enabledLook, &adIconOff, &disabledBg, &disabledLook};
        WatchAdButtonLegacy::ButtonState vip{&adIcon, &vipBg, &vipLook, &adIconOff, &disabledBg, &disabledLook};
        button->Wire(parts.button, parts.label, parts.icon, parts.sparkle, parts.badge, watch, vip);
        o.SetActive(true);
        button->OnClicked().Subscribe([this] { ++clicks; });
    }
    struct Shown {
        std::string text;
        bool enabled;
        const Engine::Render::Sprite* bg;
        const LabelMaterial* material;
        bool sparkle;
    };
    // The icon isn't part of Shown because it follows from the enabled flag, both states using the
    // same pair. The text passed as what names the case when a check fails.
    void Expect(const Shown& want, const std::string& what) {
        EXPECT_EQ(parts.label->GetText(), want.text) << what;
        EXPECT_EQ(button->IsEnabled(), want.enabled) << what;
        EXPECT_EQ(parts.button->Interactable(), want.enabled) << what;
        EXPECT_EQ(parts.picture->GetSprite(), want.bg) << what;
        EXPECT_EQ(parts.label->Material(), want.material) << what;
        EXPECT_EQ(parts.icon->GetSprite(), want.enabled ? &adIcon : &adIconOff) << what;
        EXPECT_EQ(parts.sparkle->ActiveSelf(), want.sparkle) << what;
    }

    ReadyingRewardAd ad;                  // outlives the button, which follows it
    FakeAdManager* ads = nullptr;         // before the scene, which sets it
    // The callback assigns ads while ui is being constructed. Were ads declared below ui, its
    // nullptr initializer would run afterwards and wipe the pointer.
    ShellPartsScene ui{"", [this](ShellPartsScene& s) { ads = &s.Service<FakeAdManager>("Ads"); }};
    SpriteButtonParts parts{ui};
    LabelMaterial enabledLook, disabledLook, vipLook;
    WatchAdButtonLegacy* button = nullptr;
    // Read through the lambda given to EnableAutoMode, so a test changes the answer by setting
    // this and then calling Refresh or raising an ad event.
    bool canWatch = true;
    int clicks = 0;
};

}  // namespace

TEST_F(WatchAdButtonLegacyTest, RefreshChoosesTheStateAndItsLook) {
    button->EnableAutoMode(&ad, [this] { return canWatch; });
    ASSERT_TRUE(button->AutoUpdateMode());
    // The cases also fix which condition wins. "No more today" has a ready ad and skipAds set, yet
    // the daily limit decides; "loading" is reached only because an ad may still be watched; and
    // the ad-free look needs both the permission and a ready ad.
    const struct {
        const char* what;
        bool canWatch, ready, skipAds;
        Shown shown;
    } cases[] = {
        {"default", true, true, false, {"Watch", true, &enabledBg, &enabledLook, false}},
        {"no more today", false, true, true, {"Come back\nTomorrow", false, &disabledBg, &disabledLook, false}},
        {"loading", true, false, false, {"Loading Ad", false, &disabledBg, &disabledLook, false}},
        {"ad-free", true, true, true, {"Claim\nNo Ads", true, &vipBg, &vipLook, true}},
    };
    // One button goes through all the cases in turn, so each Refresh must replace everything the
    // one before it has set.
    for (const auto& c : cases) {
        canWatch = c.canWatch;
        ad.ready = c.ready;
        ads->skipAds = c.skipAds;
        button->Refresh();
        Expect(c.shown, c.what);
    }
}

TEST_F(WatchAdButtonLegacyTest, FollowsTheAdWhileEnabledAndAReloadNeverBeatsTheDailyLimit) {
    button->EnableAutoMode(&ad, [this] { return canWatch; });
    ad.ready = false;
    button->Refresh();
    ad.ready = true;
    // There is no Refresh after this event: the button must pick up the new state from the event
    // alone.
    ad.loaded.Raise();
    Expect({"Watch", true, &enabledBg, &enabledLook, false}, "loaded");
    canWatch = false;
    // The ad is still ready and reports it again, but the test now says no, and that outranks the
    // ad.
    ad.loaded.Raise();
    Expect({"Come back\nTomorrow", false, &disabledBg, &disabledLook, false}, "loaded, no more today");
    button->SetEnabled(true);  // the component's flag, not the object's
    button->Object().SetActive(false);
    canWatch = true;
    ad.success.Raise();
    EXPECT_EQ(parts.label->GetText(), "Come back\nTomorrow") << "not followed while inactive";
    // The event is raised once more before the text is checked. The test thus shows that following
    // resumes with activation, and leaves open whether activation alone brings the text up to
    // date.
    button->Object().SetActive(true);
    ad.success.Raise();
    EXPECT_EQ(parts.label->GetText(), "Watch");
}

TEST_F(WatchAdButtonLegacyTest, WithoutATestItCanWatchAndWithoutAnAdItLoadsWithOneWarning) {
    button->EnableAutoMode(&ad, nullptr);
    // Automatic updating needs a test function, but a manual Refresh works without one and takes
    // its absence as a yes.
    EXPECT_FALSE(button->AutoUpdateMode());
    button->Refresh();
    EXPECT_EQ(parts.label->GetText(), "Watch") << "no test: an ad can be watched";
    // The capture starts only now, so the count covers just the part without an ad. Any warning
    // counts, whatever its text, and two refreshes must still add up to one.
    Engine::Core::LogCapture log;
    button->EnableAutoMode(nullptr, nullptr);
    button->Refresh();
    button->Refresh();
    EXPECT_EQ(parts.label->GetText(), "Loading Ad");
    int warnings = 0;
    for (const auto& l : log.Lines()) warnings += l.level == Engine::Core::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
}

TEST_F(WatchAdButtonLegacyTest, ATapRaisesOnClickedWithoutASoundAndTheTitleIsShownWhenSet) {
    button->EnableAutoMode(&ad, [this] { return canWatch; });
    button->Refresh();
    ui.Tap().AtSpriteObject(*parts.buttonObject);
    EXPECT_EQ(clicks, 1);
    canWatch = false;
    button->Refresh();
    ui.Tap().AtSpriteObject(*parts.buttonObject);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui.audio->uiSounds.empty());
    // The title appears at once, without a Refresh, and replaces "Come back\nTomorrow" even though
    // the button is disabled at this point.
    button->SetDefaultTitle("Free crate");
    EXPECT_EQ(parts.label->GetText(), "Free crate");
    button->SetNotification(true);
    EXPECT_TRUE(parts.badge->ActiveSelf());
}
