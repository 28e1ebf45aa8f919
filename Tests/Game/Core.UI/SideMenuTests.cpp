// The side menu with its nine buttons on their shipped layouts, tapped where a player taps:
// where each button goes, what each tap does, each button's looks by its feature's state, the
// missions button's call-to-action flow, the subscriptions kept for a button's life, and the
// faults that stop the game with one message.
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Core/FatalError.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "SideMenuFixture.h"
#include "Support/PlayerTap.h"

using namespace ShellTest;
using namespace NavigationTest;
using Framework::Core::UI::Documents::UiExtensions;
using Game::Core::UI::Navigation::SideMenuButtonBase;

namespace {

// Spells a sound the way the recording audio logs it, "ui:" and the enumerator's number, so that a
// value of 3 becomes "ui:3" and whole call lists can be compared as strings.
std::string Sound(Framework::Abstraction::UiSfxEnum s) {
    return "ui:" + std::to_string(static_cast<int>(s));
}

// The services exist as soon as the fixture does, but the menu is made only in Start. Between the
// two a test sets the state its buttons should find when they are created.
class SideMenuTest : public ::testing::Test {
protected:
    SideMenuTest() { w.BuildServices(ui.scene, ui.Context()); }
    // The side menu must be in the scene before the UI is built and the manager initialized, as
    // the buttons are looked up right after this. One frame then lets the first state settle.
    void Start() {
        w.BuildMenu(ui.scene);
        ui.Build();
        w.manager->Initialize();
        ui.Frames(1);
        // Sounds from the start are dropped, so a test sees only those it causes itself.
        w.audio->calls.clear();
    }
    // A player's tap at the button's place on the screen, through the window's input path.
    void Tap(SideMenuButtonBase& b) {
        // A fatal check here leaves only this helper. The calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(UiExtensions::IsDisplayedSelf(*b.Root())) << "the button is hidden";
        TestSupport::PlayerTap tap(ui.app);
        tap.AtElement(*b.Container());
        ASSERT_TRUE(tap.TakenByUi()) << "the button took no tap";
    }
    // The element must exist under that name and be a text element, since the result is used
    // without a check.
    std::string Text(SideMenuButtonBase& b, const char* name) {
        return b.Root()->Q<Engine::UI::TextElement>(name)->Text();
    }
    bool Shown(SideMenuButtonBase& b, const char* name) { return UiExtensions::IsDisplayedSelf(*b.Root()->Q(name)); }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame: 0.7 s
    // gives 42 frames even if the float product falls a hair short of 42, and 0.3 s gives 18.
    void Seconds(float s) { ui.Frames(static_cast<int>(s * 60 + 0.5f)); }

    // The scene lives in ui, and the world's pointers lead into it. It is declared first because
    // members are built in that order and destroyed in reverse.
    UiScene ui;
    SideMenuWorld w;
};

}  // namespace

TEST_F(SideMenuTest, EachItemGoesIntoItsContainerNamedAfterItsLayout) {
    Start();
    auto* root = w.menu->Root();
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*root));
    // Collects the names in child order, so the comparisons below check the order of the buttons
    // as well as which container they went to.
    auto names = [&](const char* container) {
        std::vector<std::string> out;
        for (auto& c : root->Q(container)->Children()) out.push_back(c->Name());
        return out;
    };
    EXPECT_EQ(names("left_side_top"), (std::vector<std::string>{"CupHutButton", "DoggyBankButton", "EventsButton"}));
    EXPECT_EQ(names("left_side"), (std::vector<std::string>{"LazyStudentsButton", "DogMessButton"}));
    EXPECT_EQ(names("right_side_top"),
              (std::vector<std::string>{"GoldFrenzyButton", "SeasonalGiftButton", "AdFreeButton"}));
    EXPECT_EQ(names("right_side"), std::vector<std::string>{"MissionsButton"});
    // Five items from the left list and four from the right.
    EXPECT_EQ(w.menu->SideButtons().size(), 9u);
    // Between the columns the taps are the world's.
    TestSupport::PlayerTap tap(ui.app);
    // The same point is asked about twice: the input path must leave the tap to the world, and the
    // manager must call a click there valid.
    tap.AtPixel({540, 960});
    EXPECT_FALSE(tap.TakenByUi());
    EXPECT_TRUE(w.manager->ClickIsValid({540, 960}));
}

// Each tap runs the button's action, then the click sound plays.
TEST_F(SideMenuTest, EachButtonsTapDoesItsAction) {
    // The cup hut, lazy students, dog mess, gift and events buttons are hidden with nothing to
    // offer, and Tap fails on a hidden button. Their features get something before Start, so that
    // all nine can be tapped.
    w.cupHut->available = true;
    w.lazy->count = 2;
    w.poop->count = 1;
    w.gift->available = true;
    w.events->state = Game::Abstraction::TimeLimitedEventState::NotStarted;
    Start();
    const std::string click = Sound(Framework::Abstraction::UiSfxEnum::Click);
    struct Row {
        SideMenuButtonBase* button;
        std::function<bool()> acted;
    };
    // Returns a check to be run after the tap. It wants the screen visible and its last log entry
    // to be a start from "SideNav", and tests for an empty log first because back() needs an
    // entry.
    auto opened = [](LoggingScreen* s) {
        return [s] { return s->IsVisible() && !s->log.empty() && s->log.back() == "started:SideNav"; };
    };
    for (auto* s : std::initializer_list<LoggingScreen*>{w.doggyBankMenu, w.eventsDialog, w.goldFrenzyMenu,
                                                         w.missionsMenu, w.giftDialog, w.vipMenu})
        s->Watch();
    // Three buttons ask their service for something, which the fake records, and the other six
    // open a screen.
    const std::vector<Row> rows{
        {&w.Button<Side::CupHutSideMenuButton>(),
         [&] { return w.cupHut->focused == std::vector<std::string>{"SideNav"}; }},
        {&w.Button<Side::DoggyBankSideMenuButton>(), opened(w.doggyBankMenu)},
        {&w.Button<Side::EventsSideMenuButton>(), opened(w.eventsDialog)},
        {&w.Button<Side::GoldFrenzySideMenuButton>(), opened(w.goldFrenzyMenu)},
        {&w.Button<Side::LazyStudentsSideMenuButton>(), [&] { return w.lazy->focusCalls == 1; }},
        {&w.Button<Side::MissionsSideMenuButton>(), opened(w.missionsMenu)},
        {&w.Button<Side::PoopSideMenuButton>(), [&] { return w.poop->focusCalls == 1; }},
        {&w.Button<Side::RuruzuGiftSideMenuButton>(), opened(w.giftDialog)},
        {&w.Button<Side::VipSideMenuButton>(), opened(w.vipMenu)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button->Root()->Name());
        // Clearing for each row makes the comparison below exact: one click and nothing else,
        // whatever the button opened.
        w.audio->calls.clear();
        Tap(*r.button);
        EXPECT_TRUE(r.acted());
        EXPECT_EQ(w.audio->calls, std::vector<std::string>{click});
        // All six are closed whichever was opened, so no screen is left over the next button when
        // its turn to be tapped comes.
        for (auto* s : std::initializer_list<LoggingScreen*>{w.doggyBankMenu, w.eventsDialog, w.goldFrenzyMenu,
                                                             w.missionsMenu, w.giftDialog, w.vipMenu})
            s->HideScreen("CloseButton");
    }
}

TEST_F(SideMenuTest, TheButtonsThatShowOnlyWithSomethingToOffer) {
    Start();
    auto& cup = w.Button<Side::CupHutSideMenuButton>();
    auto& gift = w.Button<Side::RuruzuGiftSideMenuButton>();
    auto& vip = w.Button<Side::VipSideMenuButton>();
    auto& events = w.Button<Side::EventsSideMenuButton>();
    EXPECT_FALSE(cup.IsShown());
    EXPECT_FALSE(gift.IsShown());
    EXPECT_TRUE(vip.IsShown()) << "the player still sees adverts";
    EXPECT_FALSE(events.IsShown()) << "no events";

    // The event carries no data: the button reads the fake's state when it is raised. The field
    // therefore has to be set first, and the same order holds for every fake below.
    w.cupHut->available = true;
    w.cupHut->availability.Raise();
    EXPECT_TRUE(cup.IsShown());
    w.gift->available = true;
    w.gift->stateChanged.Raise();
    EXPECT_TRUE(gift.IsShown());
    EXPECT_TRUE(gift.NotificationShown());
    w.ads->skipAds = true;
    w.ads->skipAdsChanged.Raise();
    EXPECT_FALSE(vip.IsShown()) << "an ad-free player never sees the pass";
}

// Without the pass's menu the ad-free button is still made and shown, and a tap only clicks.
TEST(SideMenuWithoutThePassMenu, TheAdFreeButtonHasNoAction) {
    // This test builds its world by hand because the fixture's constructor already calls
    // BuildServices, which would be too late to leave the pass's menu out.
    UiScene ui;
    SideMenuWorld w;
    w.withVipMenu = false;
    w.BuildServices(ui.scene, ui.Context());
    w.BuildMenu(ui.scene);
    ui.Build();
    w.manager->Initialize();
    auto& vip = w.Button<Side::VipSideMenuButton>();
    EXPECT_TRUE(vip.IsShown());
    // Start is not used here, so the sounds made so far are cleared by hand before the tap.
    w.audio->calls.clear();
    TestSupport::PlayerTap tap(ui.app);
    tap.AtElement(*vip.Container());
    EXPECT_TRUE(tap.TakenByUi());
    EXPECT_EQ(w.audio->calls, std::vector<std::string>{Sound(Framework::Abstraction::UiSfxEnum::Click)});
    EXPECT_EQ(w.manager->ActiveMenus(), 0);
}

TEST_F(SideMenuTest, TheEventsButtonByState) {
    using S = Game::Abstraction::TimeLimitedEventState;
    Start();
    auto& b = w.Button<Side::EventsSideMenuButton>();
    struct Row {
        S state;
        bool visible, notification, onGoing, completed, duration;
    };
    // Each row gives the looks for one state, and the rows run on one button in turn, so every
    // change must also take down what the state before it had put up.
    for (const Row& r :
         {Row{S::NotStarted, true, true, false, false, true}, Row{S::OnGoing, true, false, true, false, false},
          Row{S::Finished, true, false, false, true, false}, Row{S::None, false, false, false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(r.state));
        w.events->state = r.state;
        w.events->stateChanged.Raise();
        EXPECT_EQ(b.IsShown(), r.visible);
        // For a hidden button the inner elements are not compared, so the last four values in the
        // row for None have no effect.
        if (!r.visible) continue;
        EXPECT_EQ(b.NotificationShown(), r.notification);
        EXPECT_EQ(Shown(b, "notification_icon_on_going"), r.onGoing);
        EXPECT_EQ(Shown(b, "notification_icon_completed"), r.completed);
        EXPECT_EQ(Shown(b, "duration_label"), r.duration);
    }
    w.events->state = S::NotStarted;
    w.events->stateChanged.Raise();
    // The label shows minutes and seconds within the hour: 65 s is 01:05, while 3725 s is 1 h 2
    // min 5 s and reads 02:05.
    for (auto [seconds, text] : {std::pair{65, "01:05"}, std::pair{3725, "02:05"}, std::pair{9, "00:09"}}) {
        w.events->startRemaining = Engine::Core::TimeSpan(0, 0, seconds);
        w.events->startRemainingChanged.Raise();
        EXPECT_EQ(Text(b, "duration_label"), text);
    }
    // A state the button has no looks for throws, and the exception comes out of Raise itself
    // because listeners run inside that call.
    w.events->state = static_cast<S>(7);
    EXPECT_THROW(w.events->stateChanged.Raise(), std::out_of_range);
}

TEST_F(SideMenuTest, TheGoldFrenzyButtonStartedAndEnded) {
    // Set before Start, so the badge has to be right from the button's first look, with no event
    // raised.
    w.goldFrenzy->canActivate = true;
    Start();
    auto& b = w.Button<Side::GoldFrenzySideMenuButton>();
    EXPECT_FALSE(b.Container()->HasClass("bg__2x"));
    EXPECT_FALSE(Shown(b, "duration_label"));
    EXPECT_TRUE(b.NotificationShown()) << "a frenzy can be started";

    w.goldFrenzy->started = true;
    w.goldFrenzy->startedEvent.Raise(true);
    EXPECT_TRUE(b.Container()->HasClass("bg__2x"));
    EXPECT_TRUE(Shown(b, "duration_label"));
    // The start event shows the label but writes no time; the first text comes with the next
    // update.
    EXPECT_EQ(Text(b, "duration_label"), "");
    EXPECT_FALSE(b.NotificationShown());
    // 125 s is 2 min 5 s and reads 02:05. A remaining time below zero is shown as 00:00, never
    // with a minus sign.
    for (auto [seconds, text] : {std::pair{125, "02:05"}, std::pair{0, "00:00"}, std::pair{-1, "00:00"}}) {
        w.goldFrenzy->remaining = seconds;
        w.goldFrenzy->updated.Raise();
        EXPECT_EQ(Text(b, "duration_label"), text) << seconds;
    }
    // The duration event rewrites the label too, without an update in between: 61 s becomes 01:01.
    w.goldFrenzy->remaining = 61;
    w.goldFrenzy->duration.Raise();
    EXPECT_EQ(Text(b, "duration_label"), "01:01");

    // With both fields false there is nothing to start either, so the badge stays away once the
    // frenzy has ended.
    w.goldFrenzy->started = false;
    w.goldFrenzy->canActivate = false;
    w.goldFrenzy->ended.Raise();
    EXPECT_FALSE(b.Container()->HasClass("bg__2x"));
    EXPECT_FALSE(Shown(b, "duration_label"));
    EXPECT_FALSE(b.NotificationShown());
}

TEST_F(SideMenuTest, TheDoggyBankCountsUpAndStaysFullOnceFull) {
    w.doggyBank->stored = 40;
    Start();
    auto& b = w.Button<Side::DoggyBankSideMenuButton>();
    // Longer than the 0.6 s of a count-up, so the label has reached the stored 40.
    Seconds(0.7f);
    EXPECT_EQ(Text(b, "balance_label"), "40");
    EXPECT_FALSE(b.NotificationShown());

    // A new balance counts up from the one shown over 0.6 s.
    w.doggyBank->stored = 70;
    w.doggyBank->balance.Raise(30, "Gems");
    // Half of the count-up. The value only has to lie strictly between 40 and 70, so the test does
    // not depend on the curve.
    Seconds(0.3f);
    const int mid = std::stoi(Text(b, "balance_label"));
    EXPECT_GT(mid, 40);
    EXPECT_LT(mid, 70);
    // Full while that count-up still runs: "Full" stays.
    w.doggyBank->stored = 100;
    // The count to 70 has about 0.3 s left at this point. The second waited out below would let it
    // write a number over "Full" if it were still running.
    w.doggyBank->balance.Raise(30, "Gems");
    EXPECT_EQ(Text(b, "balance_label"), "Full");
    Seconds(1);
    EXPECT_EQ(Text(b, "balance_label"), "Full");
    EXPECT_TRUE(b.NotificationShown());
    // The balance itself stays a number while the label shows a word.
    EXPECT_EQ(b.CurrentBalance(), 100u);

    // Broken: the break sound, then a count-up from the stored amount to the new one.
    w.audio->calls.clear();
    w.doggyBank->stored = 10;
    w.doggyBank->broken.Raise(100);
    EXPECT_EQ(w.audio->calls, std::vector<std::string>{Sound(Framework::Abstraction::UiSfxEnum::DoggyBankBreak)});
    EXPECT_FALSE(b.NotificationShown());
    // One frame into the count the label must be a number again, because std::stoi throws on
    // "Full". It must also still be above 10, which shows the count began at the amount carried by
    // the event.
    ui.Frames(1);
    EXPECT_GT(std::stoi(Text(b, "balance_label")), 10) << "counting down from 100";
    Seconds(0.7f);
    EXPECT_EQ(Text(b, "balance_label"), "10");
}

TEST_F(SideMenuTest, LazyStudentsAndDogMessFollowTheirCountsForTheirWholeLife) {
    Start();
    auto& lazy = w.Button<Side::LazyStudentsSideMenuButton>();
    auto& mess = w.Button<Side::PoopSideMenuButton>();
    EXPECT_FALSE(lazy.IsShown());
    EXPECT_FALSE(mess.IsShown());
    // Heard even while the side menu's own events are cleared.
    w.menu->ClearEvents();
    w.lazy->count = 3;
    w.lazy->countChanged.Raise();
    EXPECT_TRUE(lazy.IsShown());
    EXPECT_EQ(Text(lazy, "count_text"), "3");

    w.poop->count = 4;
    w.poop->countChanged.Raise();
    auto* icon = mess.Root()->Q("Icon");
    EXPECT_TRUE(mess.IsShown());
    EXPECT_TRUE(mess.NotificationShown());
    EXPECT_FALSE(Shown(mess, "poop_icon"));
    EXPECT_TRUE(icon->HasClass("poop"));
    EXPECT_FALSE(icon->HasClass("vodizadezar"));
    EXPECT_EQ(Text(mess, "count_text"), "4");
    // The cleaning robot at work: its look, no counter.
    w.poop->robot = true;
    w.poop->count = 5;
    // The robot's event alone changes the looks. The count has gone from 4 to 5, but the text
    // keeps the 4.
    w.poop->robotChanged.Raise();
    EXPECT_FALSE(mess.NotificationShown());
    EXPECT_TRUE(Shown(mess, "poop_icon"));
    EXPECT_TRUE(icon->HasClass("vodizadezar"));
    EXPECT_FALSE(icon->HasClass("poop"));
    EXPECT_EQ(Text(mess, "count_text"), "4") << "the counter is not written";
    // The robot is still at work here, so a count of zero hides the button in either look.
    w.poop->count = 0;
    w.poop->countChanged.Raise();
    EXPECT_FALSE(mess.IsShown());

    // Their subscriptions end with them.
    EXPECT_EQ(w.lazy->countChanged.Count(), 1u);
    // A subscription left behind would call into a destroyed button at the next Raise. The counts
    // are read a frame after the menu is destroyed.
    ui.scene.Destroy(w.menu->Object());
    ui.Frames(1);
    EXPECT_EQ(w.lazy->countChanged.Count(), 0u);
    EXPECT_EQ(w.poop->countChanged.Count(), 0u);
    EXPECT_EQ(w.poop->robotChanged.Count(), 0u);
}

TEST_F(SideMenuTest, TheMissionsBadges) {
    w.missions->mission.index = 1;
    Start();
    auto& b = w.Button<Side::MissionsSideMenuButton>();
    EXPECT_TRUE(b.NotificationShown());
    EXPECT_FALSE(Shown(b, "notification_icon_completed"));
    // The two badges take turns: an open mission shows the notification, a completed one the other
    // icon.
    w.missions->mission.completed = true;
    w.missions->stateChanged.Raise();
    EXPECT_FALSE(b.NotificationShown());
    EXPECT_TRUE(Shown(b, "notification_icon_completed"));
    // Every mission claimed: hidden, and no refresh brings it back.
    w.missions->noMission = true;
    w.missions->stateChanged.Raise();
    EXPECT_FALSE(b.IsShown());
    w.missions->noMission = false;
    w.missions->stateChanged.Raise();
    EXPECT_FALSE(b.IsShown());
}

TEST_F(SideMenuTest, TheMissionsMarkerFlow) {
    // Has to be set before Start, because the button decides when it is made whether to begin the
    // countdown.
    w.missions->mission.index = 3;
    Start();
    auto& b = w.Button<Side::MissionsSideMenuButton>();
    // References, so they follow the fake as it records. Both only grow, and the numbers below are
    // running totals for the whole test.
    auto& shown = w.callToAction->shown;
    const int& releases = w.callToAction->marker.releases;

    // Made at the third mission: the countdown runs, and holds back while a menu is open.
    EXPECT_TRUE(b.CountingDown());
    w.otherMenu->ShowScreen("World");
    // One second past the countdown's 60, so only the open menu can be holding the marker back.
    Seconds(61);
    EXPECT_TRUE(shown.empty()) << "never while a menu is open";
    w.otherMenu->HideScreen("CloseButton");
    // Two frames are enough for the marker to appear, so the countdown was held at its end and not
    // begun again when the menu closed.
    ui.Frames(2);
    // Fatal, as the settings are read from the first entry next.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].targetElement, b.Container());
    EXPECT_FLOAT_EQ(shown[0].positionOffset.x, 0.02f);
    EXPECT_FLOAT_EQ(shown[0].positionOffset.y, 0.01f);
    EXPECT_TRUE(shown[0].flipX);
    EXPECT_FALSE(shown[0].flipY);

    // Opening the missions menu releases it; closing it at the third mission the first time
    // shows it again at once.
    Tap(b);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(b.MarkerShown());
    // The mission is still the third one and the marker has just been released, so this is the one
    // closing that brings it back without a countdown.
    w.missionsMenu->HideScreen("CloseButton");
    ui.Frames(2);
    EXPECT_EQ(shown.size(), 2u);

    // The second time at the third mission: the 60 s countdown instead.
    Tap(b);
    EXPECT_EQ(releases, 2);
    w.missionsMenu->HideScreen("CloseButton");
    // A second short of the countdown, so nothing may have been shown yet.
    Seconds(59);
    EXPECT_EQ(shown.size(), 2u);
    // Opening the menu during the countdown cancels it.
    Tap(b);
    EXPECT_FALSE(b.CountingDown());
    EXPECT_EQ(releases, 2) << "a marker released once is forgotten";
    w.missionsMenu->HideScreen("CloseButton");
    // Closing began a new countdown. The tap 30 s into it cancels it again, so the 60 s that
    // follow with the menu open must add nothing.
    Seconds(30);
    Tap(b);
    Seconds(60);
    EXPECT_EQ(shown.size(), 2u) << "the menu is open";
    w.missionsMenu->HideScreen("CloseButton");
    // Counted from this closing alone: the 30 s that ran before the last tap are not carried over,
    // and the full 60 s have to pass.
    Seconds(61);
    EXPECT_EQ(shown.size(), 3u);

    // Below the third mission nothing happens on closing.
    Tap(b);
    // The index changes while the menu is open, so it is the mission at the moment of closing that
    // decides, not the one at opening.
    w.missions->mission.index = 2;
    w.missionsMenu->HideScreen("CloseButton");
    EXPECT_FALSE(b.CountingDown());
    Seconds(61);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(SideMenuTest, NoMissionLeftStartsNoCountdown) {
    w.missions->noMission = true;
    Start();
    auto& b = w.Button<Side::MissionsSideMenuButton>();
    EXPECT_FALSE(b.CountingDown());
    EXPECT_FALSE(b.IsShown());
    // The screen is opened directly because the button is hidden and could not be tapped. Closing
    // it is the other moment at which a countdown could begin.
    w.missionsMenu->ShowScreen("World");
    w.missionsMenu->HideScreen("CloseButton");
    EXPECT_FALSE(b.CountingDown());
    Seconds(61);
    EXPECT_TRUE(w.callToAction->shown.empty());
}

TEST_F(SideMenuTest, ABadConfigurationStopsTheGameWithOneMessageNamingFileAndField) {
    // The first layout lacks the badge that the cup hut's button needs. The second has the badge
    // but not the count label, so the lazy students' button gets one step further before it fails.
    ui.Context().AddLayout("Tests/NoBadge.xml",
                           ui.Layout(R"(<Layout><VisualElement name="root"/></Layout>)", "Tests/NoBadge.xml"));
    ui.Context().AddLayout(
        "Tests/NoLabel.xml",
        ui.Layout(
            R"(<Layout><VisualElement name="root"><VisualElement name="notification_icon"/></VisualElement></Layout>)",
            "Tests/NoLabel.xml"));
    struct Case {
        Game::Core::UI::Navigation::SideMenuItem item;
        std::string message;
    };
    // An unknown class is reported by its place in the item list, here rightSide[0], and a broken
    // layout by its path under "UI/" and the element it lacks.
    const std::vector<Case> cases{
        {{std::string(Side::CupHutSideMenuButton::Layout), "Game::Core::UI::Navigation::SideNavigationButtons::Nope",
          false},
         "SideMenu: rightSide[0].logic: 'Game::Core::UI::Navigation::SideNavigationButtons::Nope' is not a registered "
         "side button class"},
        {{"Tests/NoBadge.xml", std::string(Side::CupHutSideMenuButton::ClassName), false},
         "UI/Tests/NoBadge.xml: notification_icon: Could not find notification icon"},
        {{"Tests/NoLabel.xml", std::string(Side::LazyStudentsSideMenuButton::ClassName), false},
         "UI/Tests/NoLabel.xml: the layout has no element \"count_text\" of the kind the screen needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        w.left.clear();
        // With the left list empty and a single item on the right, no other button can fail first,
        // and the position in the message is always 0.
        w.right = {c.item};
        w.BuildMenu(ui.scene);
        ui.Build();
        try {
            // The menu is initialized directly, not through Start, so that the error can be caught
            // here. The line after it is reached only if nothing was thrown.
            w.menu->Initialize(*w.manager->MainDocument());
            ADD_FAILURE() << "no error";
        } catch (const Engine::Core::FatalError& e) {
            // The whole text is compared, so any change to a message's wording has to be made here
            // too.
            EXPECT_EQ(e.what(), c.message);
        }
        // The failed menu is removed before the next round, as BuildMenu would otherwise add a
        // second one beside it under the same shell.
        ui.scene.Destroy(w.menu->Object());
        ui.Frames(1);
    }
}
