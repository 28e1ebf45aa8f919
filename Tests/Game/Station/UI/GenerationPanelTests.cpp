// The generation rooms' track panel on its shipped layout: which track buttons show and in which
// state, the selected track's details, the purchase through the offer list with the station's
// "_LevelUp" reason, the point gate turned into the price by a credit, the maximum's look, and
// a panel reloaded for another room.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/FatalError.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Station/StationOffers.h"
#include "Game/Station/UI/GenerationStationUpgradeUI.h"
#include "GenerationPanelFixture.h"

namespace {

using Framework::Core::UI::Documents::UiExtensions;
using Game::Station::OfferKind;
using Game::Station::StationOffer;
using Game::Station::StationOffers;
using Game::Station::UI::GenerationStationButtonUI;
using State = Game::Station::UI::GenerationStationUpgradeState;
using Panel = Game::Station::UI::GenerationStationUpgradeUI<Game::Station::Data::GenerationStationData>;

bool Shown(const Engine::UI::Element* e) {
    return e && UiExtensions::IsDisplayedSelf(*e);
}

struct PanelTest : ::testing::Test {
    // Initialize looks up the elements before RegisterEvents connects them, and a room is loaded
    // last, so each test starts with Room's track A selected and nothing bought beyond its free
    // level.
    PanelTest() {
        panel = std::make_unique<Panel>(scene.ui.host, &scene.ui.Q("level_upgrade"));
        panel->Initialize();
        panel->RegisterEvents();
        Load(*scene.room);
    }
    // The events are cleared while the scene still exists; members are destroyed only after this
    // body has run.
    ~PanelTest() override { panel->ClearEvents(); }
    // Loading replaces the room the panel works on and Refresh redraws from it; the frame that
    // follows lets later taps land on elements laid out for the new room.
    void Load(Game::Station::State::GenerationStationState& state) {
        panel->LoadData(&state);
        panel->Refresh();
        scene.ui.Frames(1);
    }
    GenerationStationButtonUI& Button(int i) { return *panel->Button(i); }
    void TapTrack(int i) { scene.ui.Tap().AtElement(*Button(i).Button()); }
    void TapBuy() { scene.ui.Tap().AtElement(*panel->GetUpgradeButton()->GetButton()); }
    const std::string& Price() { return panel->GetUpgradeButton()->ValueText()->Text(); }

    // The Include's name is the one the constructor looks up as the panel's root. The panel is
    // declared after the scene, so it is destroyed first and does not outlive the host and
    // elements it was given.
    GenerationPanelTests::RoomScene scene{
        R"(<Include src="Screens/Stations/GenerationPanel.xml" name="level_upgrade"/>)"};
    std::unique_ptr<Panel> panel;
};

TEST_F(PanelTest, ThreeTracksShowThreeButtonsTheFirstBoughtTheNextReadyTheLastLocked) {
    // One row per track in its starting state: A holds its free level, B may be bought because A
    // has a level, and C waits for B. The mark and the picture exclude each other, and a row with
    // a mark also names the class that draws it.
    const struct {
        State state;
        bool mark, picture, level, upgrade, max;
        const char* markClass;
    } expected[] = {
        {State::Unlocked, false, true, true, true, false, nullptr},
        {State::Add, true, false, false, false, false, "icon--add-state"},
        {State::Locked, true, false, false, false, false, "icon--lock-state"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& e = expected[i];
        auto& b = Button(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(b.Root()));
        EXPECT_EQ(b.State(), e.state);
        EXPECT_EQ(Shown(b.Icon()), e.mark);
        EXPECT_EQ(Shown(b.GenerationIcon()), e.picture);
        EXPECT_EQ(Shown(b.LevelContainer()), e.level);
        EXPECT_EQ(Shown(b.UpgradeIndicator()), e.upgrade);
        EXPECT_EQ(Shown(b.MaxIndicator()), e.max);
        if (e.markClass) {
            EXPECT_TRUE(b.Icon()->HasClass(e.markClass));
            // The sum must be 1, so a button that gained its new mark class without losing the
            // other one would fail even though the check above passes.
            EXPECT_EQ(b.Icon()->HasClass("icon--lock-state") + b.Icon()->HasClass("icon--add-state"), 1);
        }
    }
    EXPECT_EQ(Button(0).LevelLabel()->Text(), "Lvl 1") << "the first level is in the tuition from the start";
    // The panel has a fixed number of buttons, ButtonCount, and the room fills only three; those
    // past its last track must be hidden.
    for (int i = 3; i < Panel::ButtonCount; ++i) EXPECT_FALSE(Shown(Button(i).Root())) << i;

    // The panel opens on the first track; a locked track is not selectable, a ready one is.
    EXPECT_EQ(panel->SelectedButton(), &Button(0));
    EXPECT_TRUE(Button(0).Button()->HasClass("border--selected"));
    EXPECT_TRUE(Button(1).Button()->HasClass("border--unselected"));
    // The tap on locked C must leave A selected, while B can be selected although it has no level
    // yet, since selecting it is how its first level gets bought.
    TapTrack(2);
    EXPECT_EQ(panel->SelectedButton(), &Button(0));
    TapTrack(1);
    EXPECT_EQ(panel->SelectedButton(), &Button(1));
    // Both classes are checked on both buttons because a change of selection has to swap them: the
    // new button gains one and drops the other, and the old button does the reverse.
    EXPECT_TRUE(Button(1).Button()->HasClass("border--selected"));
    EXPECT_FALSE(Button(1).Button()->HasClass("border--unselected"));
    EXPECT_TRUE(Button(0).Button()->HasClass("border--unselected"));
    EXPECT_FALSE(Button(0).Button()->HasClass("border--selected"));
}

TEST_F(PanelTest, TheDetailAreaShowsTheSelectedTrack) {
    EXPECT_EQ(panel->UpgradeNameLabel()->Text(), "A");
    EXPECT_EQ(panel->TotalIncomeLabel()->Text(), "15") << "the room's 5 and the first level's 10";
    EXPECT_TRUE(Shown(panel->SelectedIncomeLabel()));
    EXPECT_EQ(panel->SelectedIncomeLabel()->Text(), "10");
    // The added income is the next level's own amount, not a new total: A is at level 1 with 10,
    // and level 2 brings 20 for 15 gold.
    EXPECT_EQ(panel->AddIncomeLabel()->Text(), "+20");
    EXPECT_EQ(Price(), "15");
    EXPECT_EQ(panel->GetUpgradeButton()->CurrentResource(), scene.gold);
    EXPECT_FALSE(panel->GetUpgradeButton()->IsEnabled()) << "no gold";

    TapTrack(1);
    EXPECT_EQ(panel->UpgradeNameLabel()->Text(), "B");
    EXPECT_FALSE(Shown(panel->SelectedIncomeLabel())) << "a track without a level adds nothing yet";
    EXPECT_EQ(panel->AddIncomeLabel()->Text(), "+4");
    EXPECT_EQ(Price(), "5");
}

// Each tap buys what the offer list sells for the selected track, charged to the station's
// "_LevelUp"; a bought first level makes the next track ready.
TEST_F(PanelTest, APurchaseChargesTheOffersPriceAndReadiesTheNextTrack) {
    // The track order is deliberate: B has to come before C, which stays locked until B has a
    // level. C has just one level, so its purchase goes straight to Max, while A and B each have
    // another level left and stay Unlocked.
    scene.bank->Set(scene.gold, 100);
    const struct {
        int track;
        int levelAfter;
        State after;
    } taps[] = {{1, 1, State::Unlocked}, {0, 2, State::Unlocked}, {2, 1, State::Max}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.track);
        TapTrack(t.track);
        StationOffer offer;
        // The offer is read before the tap, because buying moves the track on and the next offer
        // would carry another price. Comparing the label and then the charge with it ties what is
        // shown to what is paid.
        ASSERT_TRUE(StationOffers::Next(*scene.room, OfferKind::Track, t.track, offer));
        EXPECT_EQ(Price(), std::to_string(offer.price));
        const auto before = scene.bank->performed.size();
        TapBuy();
        // Exactly one more transaction is required, which catches a tap handled twice as well as
        // one not handled at all; back() is then known to be this purchase.
        ASSERT_EQ(scene.bank->performed.size(), before + 1);
        const auto& charge = scene.bank->performed.back();
        EXPECT_EQ(charge.Reason(), "Generation Room_LevelUp");
        EXPECT_EQ(charge.Value(), offer.price);
        EXPECT_EQ(charge.Resource(), offer.resource);
        EXPECT_EQ(charge.Type(), Game::Abstraction::BankTransactionType::Charge);
        EXPECT_EQ(scene.room->GetUpgradeLevel(t.track), t.levelAfter);
        EXPECT_EQ(Button(t.track).State(), t.after);
        // A track at its maximum is left out, as its button hides the level label.
        if (t.after == State::Unlocked) {
            EXPECT_EQ(Button(t.track).LevelLabel()->Text(), "Lvl " + std::to_string(t.levelAfter));
        }
        if (t.track == 1) {
            EXPECT_EQ(Button(2).State(), State::Add) << "any bought level readies the next track";
        }
    }
    // The balance goes 100, 95, 80, 73 as B, A and C are bought, so it confirms all three prices
    // together.
    EXPECT_EQ(scene.bank->Balance("gold"), 100u - 5u - 15u - 7u);
    EXPECT_EQ(panel->TotalIncomeLabel()->Text(), "44") << "the room's 5 and every level bought: 10 + 20, 4 and 5";
}

TEST_F(PanelTest, AShortBalanceOrAHiddenMenuBuysNothing) {
    // One gold short of A's price of 15, the closest balance that must still fail.
    scene.bank->Set(scene.gold, 14);
    TapBuy();
    EXPECT_TRUE(scene.bank->performed.empty()) << "the bank refuses the disabled button's tap";
    EXPECT_EQ(scene.room->GetUpgradeLevel(0), 1);
    EXPECT_EQ(Button(0).LevelLabel()->Text(), "Lvl 1");

    // With 100 gold the price of 15 is covered, so the inactive host is the only thing left that
    // can stop the purchase.
    scene.bank->Set(scene.gold, 100);
    scene.ui.host->SetIsActive(false);
    TapBuy();
    EXPECT_TRUE(scene.bank->performed.empty()) << "only while the menu is active";
}

TEST_F(PanelTest, APointGateShowsThePointsDisabledUntilACreditCoversThem) {
    // Gold is plentiful throughout, so whatever disables the button here is the point gate and not
    // the price.
    scene.bank->Set(scene.gold, 100);
    scene.bank->Set(scene.points, 40);
    TapTrack(1);
    TapBuy();  // B's first level; the second needs 100 points
    auto& button = *panel->GetUpgradeButton();
    EXPECT_EQ(Price(), "100");
    EXPECT_EQ(button.CurrentResource(), scene.points);
    EXPECT_FALSE(button.IsEnabled());
    // The log is counted here rather than the performed transactions, since a request that the
    // bank turned down would leave the performed list unchanged.
    const auto charges = scene.bank->log.size();
    TapBuy();
    EXPECT_EQ(scene.bank->log.size(), charges) << "below the gate nothing is asked of the bank";

    // A credit short of the gate leaves it; the one that covers it shows the price.
    scene.bank->TryPerformTransaction(
        Game::Abstraction::BankTransaction(scene.points, 30, Game::Abstraction::BankTransactionType::Credit,
                                           Game::Abstraction::TransactionSource::Core, "test", false));
    // 40 and 30 make 70, still under the gate of 100. The second credit brings exactly 100, so
    // this also fixes the boundary: reaching the gate is enough. The test does not refresh the
    // panel between credit and check, so the panel has to follow the bank's change by itself.
    EXPECT_EQ(Price(), "100");
    EXPECT_FALSE(button.IsEnabled());
    scene.bank->TryPerformTransaction(
        Game::Abstraction::BankTransaction(scene.points, 30, Game::Abstraction::BankTransactionType::Credit,
                                           Game::Abstraction::TransactionSource::Core, "test", false));
    EXPECT_EQ(Price(), "9");
    EXPECT_EQ(button.CurrentResource(), scene.gold);
    EXPECT_TRUE(button.IsEnabled());
    // B's second level costs 9 gold and takes the track to level 2; the points balance checked
    // below is still the full 100 that opened the gate.
    TapBuy();
    EXPECT_EQ(scene.room->GetUpgradeLevel(1), 2);
    EXPECT_EQ(scene.bank->Balance("points"), 100u) << "points are held, not spent";
}

TEST_F(PanelTest, ATrackAtItsMaximumShowsTheBadgeAndTheButtonsMaxLook) {
    scene.bank->Set(scene.gold, 100);
    // The first tap buys A's second level for 15 and the next its third for 25. A is selected from
    // the start, so no track has to be tapped first.
    TapBuy();
    TapBuy();
    auto& b = Button(0);
    EXPECT_EQ(b.State(), State::Max);
    EXPECT_TRUE(Shown(b.MaxIndicator()));
    EXPECT_TRUE(Shown(b.GenerationIcon()));
    EXPECT_FALSE(Shown(b.LevelContainer()));
    EXPECT_FALSE(Shown(b.UpgradeIndicator()));
    EXPECT_FALSE(Shown(panel->AddIncomeLabel()));
    // The selected income adds up the levels held, 10 + 20 + 30, and does not show the last
    // level's 30 alone.
    EXPECT_EQ(panel->SelectedIncomeLabel()->Text(), "60");
    EXPECT_TRUE(panel->GetUpgradeButton()->IsMaxLevel());
    EXPECT_TRUE(Shown(panel->GetUpgradeButton()->MaxContainer()));
    // 100 - 15 - 25 leaves 60 gold, so a request missing from the log is due to the maximum and
    // not to an empty balance.
    const auto charges = scene.bank->log.size();
    TapBuy();
    EXPECT_EQ(scene.bank->log.size(), charges);
}

TEST_F(PanelTest, LoadingAnotherRoomReloadsTheButtonsAndSelectsItsFirstTrack) {
    scene.bank->Set(scene.gold, 100);
    // B is selected first so that the reload has something to undo: Small has a single track, and
    // a selection kept from Room would point at a button that is now hidden.
    TapTrack(1);
    Load(*scene.small);
    EXPECT_EQ(panel->SelectedButton(), &Button(0));
    EXPECT_TRUE(Shown(Button(0).Root()));
    for (int i = 1; i < Panel::ButtonCount; ++i) EXPECT_FALSE(Shown(Button(i).Root())) << i;
    EXPECT_EQ(Button(0).State(), State::Max) << "a first track of one level is at its maximum from the start";
    EXPECT_EQ(panel->UpgradeNameLabel()->Text(), "Only");
    EXPECT_TRUE(panel->GetUpgradeButton()->IsMaxLevel());
    // Button 1 carried the selected look before the reload. It is hidden now, but its class must
    // be reset too, or it would look selected when a room with more tracks is loaded.
    EXPECT_TRUE(Button(1).Button()->HasClass("border--unselected"));

    // Going back checks the other direction: the maximum look from Small has to be cleared, and C
    // shows as locked again because nothing was bought in Room.
    Load(*scene.room);
    EXPECT_EQ(panel->SelectedButton(), &Button(0));
    EXPECT_FALSE(panel->GetUpgradeButton()->IsMaxLevel());
    EXPECT_EQ(Button(2).State(), State::Locked);
}

}  // namespace

namespace {

// A layout without an element the panel looks up stops the screen's build with the file and the
// element named, rather than leaving a part to fail when first used.
TEST(GenerationPanelLayout, AMissingElementIsALoadErrorNamingTheFileAndElement) {
    // The cases depend on the order in which Initialize looks elements up. The empty panel fails
    // at the first lookup; the second body supplies everything up to the first track button, so
    // the failure falls on the second. A new lookup placed earlier needs its element added to the
    // second body.
    const struct {
        const char* body;
        const char* missing;
    } cases[] = {
        {R"(<VisualElement name="level_upgrade"/>)", "income_value_label"},
        {R"(<VisualElement name="level_upgrade">
              <Label name="income_value_label"/><Label name="station_name_label"/>
              <Label name="selected_income_value_label"/><Label name="add_income_value_label"/>
              <VisualElement name="station_icon"/><Include src="Buttons/UpgradeButton.xml" name="upgrade_button"/>
              <Include src="Screens/Stations/GenerationButton.xml" name="upgrade_button_1"/>
            </VisualElement>)",
         "upgrade_button_2"},
    };
    for (const auto& c : cases) {
        // Each case builds its own scene, since the body is fixed when the scene is made and the
        // fixture above always includes the complete panel.
        GenerationPanelTests::RoomScene scene{c.body};
        scene.ui.host->SetLayout("Screens/Stations/Broken.xml");  // the file the messages name
        Panel panel(scene.ui.host, &scene.ui.Q("level_upgrade"));
        try {
            panel.Initialize();
            // Reached only when Initialize returns without throwing; otherwise a missing error
            // would let the case pass with nothing checked.
            ADD_FAILURE() << c.missing << " was not asked for";
        } catch (const Engine::Core::FatalError& e) {
            EXPECT_NE(std::string(e.what()).find("UI/Screens/Stations/Broken.xml"), std::string::npos) << e.what();
            // The name is searched with its quotation marks, so a message about an element whose
            // longer name merely contains this one does not match.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.missing + "\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace
