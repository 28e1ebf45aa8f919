// The shared upgrade rows, the seat strip and the time panel on their shipped layouts, filled
// from the small academy's stations: value texts and font sizes, the last level's look, which
// bank events refresh a row, purchases by a tap (also on a disabled button), prices taken from
// the station's offer, the point gate of the time panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Game/Station/UI/AdvanceGenerationWanderingTimeUi.h"
#include "Game/Station/UI/StationSeatUpgradeUI.h"
#include "Game/Station/UI/StationTimeUpgradeUI.h"
#include "Game/Station/UI/UpgradeItemExperienceBonusUi.h"
#include "Game/Station/UI/UpgradeItemProcessingTimeUi.h"
#include "Game/Station/UI/UpgradeItemSeatUi.h"
#include "StationMenuTestSupport.h"

using namespace StationMenuTests;
using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::TransactionSource;
using Game::Station::State::StudentStationStateBase;
using Game::Station::UI::StationSeatUpgradeUI;
using Game::Station::UI::StationTimeUpgradeUI;
using Game::Station::UI::UpgradeItemExperienceBonusUi;
using Game::Station::UI::UpgradeItemProcessingTimeUi;
using Game::Station::UI::UpgradeItemSeatUi;
using Json = nlohmann::json;

namespace {

// Row() hands this name to Part(), which searches for it below the host's root; if the two differ,
// Q() throws before a row is built.
const char* RowLayout = R"(<Include src="Screens/Stations/UpgradeRow.xml" name="row"/>)";

// Returns a reference into the assets, so an assignment through it changes what the world is then
// built from. A name that isn't found throws, so a mistyped one can't leave the academy unchanged
// without notice.
Json& Asset(Json& assets, const std::string& name) {
    for (auto& a : assets["assets"])
        if (a["name"] == name) return a;
    throw std::runtime_error("no asset " + name);
}

// Goes through the bank instead of writing a balance, so the credit is announced and a registered
// row hears of it. Before Show() the parts aren't registered yet, and a credit just sets their
// starting balance.
void Credit(MenuWorld& w, const std::string& resource, uint64_t amount) {
    w.world.bank->TryPerformTransaction(
        BankTransaction(w.Resource(resource), amount, BankTransactionType::Credit, TransactionSource::Core, "test", false));
}

// A row of type R on the host's "row", loaded with a state and shown.
template <class R, class S, class W>
R& Row(MenuWorldOf<W>& w, S* state, const std::string& label = "Row") {
    // The order matters: Part() searches the host's layout, so the host comes first, and Show()
    // registers the parts in the host's list, so the row must be in it by then. Show() also steps
    // the frame that lays out fonts, display states and tap positions.
    w.Host(RowLayout);
    R& row = w.template Part<R>("row");
    row.SetLabelText(label);
    row.LoadData(state);
    w.Show();
    return row;
}

struct Texts {
    std::string current, next;
    float size;
};
template <class R>
Texts Shown(const R& row) {
    return {row.CurrentValueLabel()->Text(), row.NextValueLabel()->Text(),
            row.CurrentValueLabel()->Resolved().fontSize};
}

// Class lessons of 20 s with three time levels of -1 s (the last at 17 s); the exam's table one.
void LongLessons(Json& assets, Json&) {
    Asset(assets, "ClassRules")["processingTime"] = Json::parse(R"([{"time": 20}])");
}

}  // namespace

TEST(UpgradeRows, ValueTextsAndFontSizes) {
    // The two texts shorter than 9 characters together get 30, else 25; the next label counts
    // while hidden at the last level.
    const struct {
        const char* name;
        int timeLevelsBought;
        const char* current;
        const char* next;
        // Both cases have 5 + 5 = 10 characters and so get 25. If the hidden "16.0s" weren't
        // counted, the second would have 5 and get 30.
        float size;
        bool max;
    } cases[] = {
        {"first level, 10 characters", 0, "20.0s", "19.0s", 25, false},
        {"last level, next hidden but counted", 3, "17.0s", "16.0s", 25, true},
    };
    for (const auto& c : cases) {
        MenuWorld w(LongLessons);
        for (int i = 0; i < c.timeLevelsBought; ++i) {
            // The second purchase leads to level 3, which is gated by 5 points besides its gold,
            // so the points must be in the bank first. The 100 gold of each round covers that
            // round's price.
            if (i == 1) Credit(w, "Points", 5);
            Credit(w, "Gold", 100);
            ASSERT_TRUE(w.world.classroom->TryUpgradeProcessingTime(0)) << c.name;
        }
        auto& row = Row<UpgradeItemProcessingTimeUi>(w, static_cast<StudentStationStateBase*>(w.world.classroom));
        const Texts t = Shown(row);
        EXPECT_EQ(t.current, c.current) << c.name;
        EXPECT_EQ(t.next, c.next) << c.name;
        EXPECT_EQ(t.size, c.size) << c.name;
        EXPECT_EQ(row.NextValueLabel()->Resolved().fontSize, c.size) << c.name;
        EXPECT_EQ(row.NextValueLabel()->IsDisplayed(), !c.max) << c.name;
        EXPECT_EQ(row.NextArrow()->IsDisplayed(), !c.max) << c.name;
        EXPECT_EQ(row.GetUpgradeButton()->IsMaxLevel(), c.max) << c.name;
    }
}

TEST(UpgradeRows, WholeNumberRowsAndTheirPrices) {
    MenuWorld w;
    auto& exp = Row<UpgradeItemExperienceBonusUi>(w, w.world.exam, "Experience");
    // Xp starts at 1; level 2 adds 2 for 50 gold.
    EXPECT_EQ(exp.NameLabel()->Text(), "Experience");
    EXPECT_EQ(Shown(exp).current, "1");
    EXPECT_EQ(Shown(exp).next, "3");
    EXPECT_EQ(Shown(exp).size, 30);
    EXPECT_EQ(exp.GetUpgradeButton()->Value(), 50u);
    EXPECT_EQ(exp.GetUpgradeButton()->CurrentResource(), w.Resource("Gold"));
    EXPECT_FALSE(exp.GetUpgradeButton()->IsEnabled()) << "no gold yet";
}

TEST(UpgradeRows, BankEventsRefreshOnlyTheRowsResourceBelowTheLastLevel) {
    const struct {
        const char* name;
        bool atMax;
        const char* resource;
        bool refreshed;
    } cases[] = {
        {"its cost resource", false, "Gold", true},
        {"another resource", false, "Coins", false},
        {"at the last level", true, "Gold", false},
    };
    for (const auto& c : cases) {
        MenuWorld w;
        if (c.atMax) {
            // Bought before the row exists, so the row is loaded at the last level. Three
            // purchases lead from level 1 to level 4, and these balances cover all of them and the
            // point gate.
            Credit(w, "Gold", 200);
            Credit(w, "Points", 100);
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.world.classroom->TryUpgradeProcessingTime(0)) << c.name;
        }
        auto& row = Row<UpgradeItemProcessingTimeUi>(w, static_cast<StudentStationStateBase*>(w.world.classroom));
        // A credit doesn't change the lesson time, so a refresh would write the same text again
        // and go unnoticed. With the marker in place, a refresh shows as a changed text.
        row.CurrentValueLabel()->SetText("stale");
        Credit(w, c.resource, 10);
        EXPECT_EQ(row.CurrentValueLabel()->Text() != "stale", c.refreshed) << c.name;
        if (c.refreshed) {
            EXPECT_TRUE(row.GetUpgradeButton()->IsEnabled()) << "10 gold covers level 2";
        }
    }
}

TEST(UpgradeRows, ATapBuysTheShownOfferAndADisabledTapStillAttempts) {
    MenuWorld w;
    auto& row = Row<UpgradeItemExperienceBonusUi>(w, w.world.exam);
    auto* button = row.GetUpgradeButton()->GetButton();

    // Short of gold: the tap is a purchase attempt the bank refuses; nothing changes.
    Credit(w, "Gold", 49);
    ASSERT_FALSE(row.GetUpgradeButton()->IsEnabled());
    w.Tap().AtElement(*button);
    // Charges() counts the log, which also holds refused attempts, while performed holds what went
    // through. Together they tell an attempt from a purchase: one charge logged, but just the
    // credit performed.
    ASSERT_EQ(w.Charges(), 1u) << "the disabled button still tried";
    EXPECT_EQ(w.world.bank->performed.size(), 1u) << "only the credit was taken";
    EXPECT_EQ(w.world.exam->ExperienceBonusLevel(), 1);
    EXPECT_EQ(Shown(row).next, "3");

    // With the price: one charge of the shown price, reason name + "_UpgradeTime", and the row
    // moves on to the next level.
    Credit(w, "Gold", 1);
    // The balance is now 49 + 1 = 50, exactly the price, so an equal balance must be enough.
    w.Tap().AtElement(*button);
    ASSERT_EQ(w.Charges(), 2u) << "the experience bonus is charged once";
    const auto& charge = w.world.bank->log.back();
    EXPECT_EQ(charge.Value(), 50u);
    EXPECT_EQ(charge.Reason(), "Exam_UpgradeTime");
    EXPECT_EQ(w.world.exam->ExperienceBonusLevel(), 2);
    EXPECT_EQ(row.GetUpgradeButton()->Value(), 60u);

    // A hidden menu's row does not buy.
    w.host->HideScreen("Test");
    // The 100 gold covers the 60 asked, so a lack of gold can't be what stops the purchase.
    // Refused attempts are counted too, so a count still at 2 means the click never reached the
    // bank.
    Credit(w, "Gold", 100);
    w.host->SetIsActive(false);
    row.GetUpgradeButton()->ButtonClicked().Raise();
    EXPECT_EQ(w.Charges(), 2u);
}

TEST(UpgradeRows, OneRowServesTheNextStationLoaded) {
    MenuWorld w;
    // The exam holds its one seat: the last level. The lab has more to sell.
    auto& row = Row<UpgradeItemSeatUi>(w, static_cast<StudentStationStateBase*>(w.world.exam));
    ASSERT_TRUE(row.ReachedMaxLevel());
    EXPECT_TRUE(row.GetUpgradeButton()->IsMaxLevel());
    // The row gets another state without a new Part() or Show() and stays registered with the
    // host. Loading has to undo the last-level look the exam left, and the frame settles the
    // display states before they are read.
    row.LoadData(w.world.lab);
    w.Frames(1);
    EXPECT_FALSE(row.ReachedMaxLevel());
    EXPECT_FALSE(row.GetUpgradeButton()->IsMaxLevel());
    EXPECT_EQ(row.GetUpgradeButton()->Value(), 2u) << "the lab's second seat-unlock level";
    EXPECT_TRUE(row.NextValueLabel()->IsDisplayed());
}

namespace {
// The exam with nine seats sold three at a time for 0, 30 and 40 gold (locked at first, so the
// first purchase opens a row of three), six of them unlocked.
void RowsOfThree(Json& assets, Json&) {
    // Two assets have to agree: the rules allow nine seats and the exam places nine. Sold in
    // threes, that is 9 / 3 = 3 purchases, one for each of the three costs.
    auto& rules = Asset(assets, "ExamRules");
    rules["maxSeatCount"] = 9;
    auto& exam = Asset(assets, "Exam");
    exam["unlockedByDefault"] = false;
    exam["seatSettings"] = Json::parse(
        R"({"type": "Custom", "seatMultiplier": 3, "seatsPositions": [[15, 5], [15, 6], [15, 7], [16, 5], [16, 6],
            [16, 7], [17, 5], [17, 6], [17, 7]]})");
    exam["seatUnlock"] = Json::parse(R"({"costResource": "Gold", "levels": [{"cost": 0}, {"cost": 30}, {"cost": 40}]})");
}
void SixSeats(MenuWorld& w) {
    // The 30 gold pays for the first two rows, 0 + 30, and leaves nothing over, so a test can
    // credit the next price exactly. A refused unlock ends the loop through the ASSERT, but that
    // returns from this helper alone and the test goes on.
    Credit(w, "Gold", 30);
    while (w.world.exam->UnlockedSeats() < 6) ASSERT_TRUE(w.world.exam->TryUnlockSeat());
}
}  // namespace

TEST(UpgradeRows, SeatRowWithSeatRowsOfThree) {
    MenuWorld w(RowsOfThree);
    SixSeats(w);
    auto& row = Row<UpgradeItemSeatUi>(w, static_cast<StudentStationStateBase*>(w.world.exam));
    EXPECT_EQ(Shown(row).current, "6");
    EXPECT_EQ(Shown(row).next, "9") << "a purchase adds a row of three";
    EXPECT_EQ(row.NextOffer().level, 3) << "6 / 3 + 1";
    // The offer's level picks the third cost, 40: costs are counted in rows of seats, while the
    // texts above count single seats.
    EXPECT_EQ(row.GetUpgradeButton()->Value(), 40u);

    Credit(w, "Gold", 40);
    w.Tap().AtElement(*row.GetUpgradeButton()->GetButton());
    EXPECT_EQ(w.world.exam->UnlockedSeats(), 9);
    EXPECT_EQ(w.world.bank->log.back().Value(), 40u) << "charged the price shown";
    EXPECT_EQ(w.world.bank->log.back().Reason(), "Exam_SeatUpgrade");
    EXPECT_TRUE(row.ReachedMaxLevel());
    EXPECT_EQ(w.UiSounds().back(), Framework::Abstraction::UiSfxEnum::Upgrade);
}

TEST(SeatStrip, SlotsLabelAndPriceWithSeatRowsOfThree) {
    MenuWorld w(RowsOfThree);
    SixSeats(w);
    w.Host(R"(<Include src="Screens/Stations/SeatStrip9.xml" name="strip"/>)");
    auto& strip = w.Part<StationSeatUpgradeUI>("strip", 9);
    strip.LoadData(w.world.exam);
    w.Show();

    // A slot stands for a row of three, so 9 / 3 = 3 slots are shown and 6 / 3 = 2 of them are
    // enabled. The label counts seats, hence 6 and not 2.
    EXPECT_EQ(strip.MaxCount(), 3);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(strip.SeatItems()[i]->IsDisplayed(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(strip.SeatItems()[i]->EnabledSelf(), i < 2) << i;
        }
    }
    EXPECT_EQ(strip.Label()->Text(), "6 Seats");
    EXPECT_EQ(strip.NextOffer().level, 3);
    EXPECT_EQ(strip.GetUpgradeButton()->Value(), 40u);
    EXPECT_EQ(strip.GetUpgradeButton()->ValueText()->Text(), "40");
    EXPECT_FALSE(strip.GetUpgradeButton()->IsEnabled());

    // The credit of the price's resource enables it; a disabled tap still attempts.
    Credit(w, "Gold", 39);
    w.Tap().AtElement(*strip.GetUpgradeButton()->GetButton());
    EXPECT_EQ(w.world.exam->UnlockedSeats(), 6) << "the bank refused";
    EXPECT_EQ(w.world.bank->log.back().Type(), BankTransactionType::Charge);
    Credit(w, "Gold", 1);
    EXPECT_TRUE(strip.GetUpgradeButton()->IsEnabled());
    w.Tap().AtElement(*strip.GetUpgradeButton()->GetButton());
    EXPECT_EQ(w.world.exam->UnlockedSeats(), 9);
    EXPECT_EQ(strip.Label()->Text(), "9 Seats");
    EXPECT_TRUE(strip.SeatItems()[2]->EnabledSelf());
    EXPECT_TRUE(strip.GetUpgradeButton()->IsMaxLevel());
}

TEST(SeatStrip, SlotsBeyondTheCountAreHidden) {
    MenuWorld w;
    // The layout has twelve slots but the strip is made for nine. Slots 10 to 12 aren't among its
    // SeatItems(), so they are looked up by element name to see that they are hidden too.
    w.Host(R"(<Include src="Screens/Stations/SeatStrip12.xml" name="strip"/>)");
    auto& strip = w.Part<StationSeatUpgradeUI>("strip", 9);
    strip.LoadData(w.world.lab);  // 3 seats, one a slot
    w.Show();
    ASSERT_EQ(strip.SeatItems().size(), 9u);
    for (int n = 10; n <= 12; ++n) EXPECT_FALSE(w.Q("seat_" + std::to_string(n)).IsDisplayed()) << n;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(strip.SeatItems()[i]->IsDisplayed(), i < 3) << i;
}

namespace {
StationTimeUpgradeUI& Panel(MenuWorld& w, StudentStationStateBase* s) {
    w.Host(R"(<Include src="Screens/Stations/TimePanel.xml" name="panel"/>)");
    auto& panel = w.Part<StationTimeUpgradeUI>("panel");
    panel.LoadData(s);
    w.Show();
    return panel;
}
void Reduction(Json& assets, Json&) {
    // Set on the room, not on its rules, so it comes off the time that the rules and the bought
    // levels give.
    Asset(assets, "Class")["processingTimeReduction"] = 2;
}
}  // namespace

TEST(TimePanel, ShowsTheReducedTimeAlsoAfterAPurchase) {
    MenuWorld w(Reduction);
    auto& panel = Panel(w, w.world.classroom);
    EXPECT_EQ(panel.TimeText()->Text(), "8.0s") << "10 s less the room's 2 s";
    EXPECT_EQ(panel.Counter()->Progress(), 0.f);
    Credit(w, "Gold", 10);
    ASSERT_TRUE(panel.GetUpgradeButton()->IsEnabled());
    w.Tap().AtElement(*panel.GetUpgradeButton()->GetButton());
    EXPECT_EQ(w.world.classroom->GetProcessingTimeUpgradeLevel(0), 2);
    // The purchase brings the lesson to 10 - 1 = 9 s, and the room's 2 s still come off, which
    // gives 7 s. One of the three upgrades is bought, so the counter stands at a third of 100.
    EXPECT_EQ(panel.TimeText()->Text(), "7.0s") << "not the event's raw 9 s";
    EXPECT_NEAR(panel.Counter()->Progress(), 100.f / 3, 1e-3);
    EXPECT_EQ(w.UiSounds().back(), Framework::Abstraction::UiSfxEnum::Upgrade);
}

TEST(TimePanel, APointGateTurnsIntoThePriceOnThePointCredit) {
    MenuWorld w;
    // Level 2 and the gold for level 3 come before the panel, so it has to find the gate in the
    // loaded state. The 25 gold exceeds the 20 that level 3 costs, so the missing points alone
    // hold the purchase back.
    Credit(w, "Gold", 10);
    ASSERT_TRUE(w.world.classroom->TryUpgradeProcessingTime(0));  // level 3 needs 5 points
    Credit(w, "Gold", 25);
    auto& panel = Panel(w, w.world.classroom);
    auto* button = panel.GetUpgradeButton();
    EXPECT_FALSE(panel.HavePoints());
    EXPECT_EQ(button->CurrentResource(), w.Resource("Points"));
    EXPECT_EQ(button->Value(), 5u);
    EXPECT_FALSE(button->IsEnabled());

    // A tap without the points does nothing; gold credits leave the gate as it is.
    w.Tap().AtElement(*button->GetButton());
    EXPECT_EQ(w.world.classroom->GetProcessingTimeUpgradeLevel(0), 2);
    Credit(w, "Gold", 1);
    EXPECT_EQ(button->CurrentResource(), w.Resource("Points"));
    Credit(w, "Points", 4);
    EXPECT_EQ(button->CurrentResource(), w.Resource("Points")) << "4 of 5 points";

    Credit(w, "Points", 1);
    EXPECT_TRUE(panel.HavePoints());
    // The fifth point swaps the 5 points for the gold price on the same button, without another
    // load. The bank holds 25 + 1 = 26 gold against 20, so the button is enabled at once.
    EXPECT_EQ(button->CurrentResource(), w.Resource("Gold"));
    EXPECT_EQ(button->Value(), 20u);
    EXPECT_TRUE(button->IsEnabled());
    w.Tap().AtElement(*button->GetButton());
    EXPECT_EQ(w.world.classroom->GetProcessingTimeUpgradeLevel(0), 3);
}

TEST(UpgradeRows, WanderTimeRowOfAWanderingRoom) {
    MenuWorldOf<SideRoomTests::SideRoomWorld> w;
    auto* grooming = w.world.Find<Game::Station::State::AdvancedGenerationStationState>("Grooming");
    w.world.Find<Game::Station::StudentStationBase>("Grooming")->Initialize(0, false);
    auto& row = Row<Game::Station::UI::AdvanceGenerationWanderingTimeUi>(w, grooming, "Wander Time");
    // 9 s of wandering, one level of +3 s for 10 gold.
    EXPECT_EQ(Shown(row).current, "9.0s");
    EXPECT_EQ(Shown(row).next, "12.0s");
    // The texts have 4 + 5 = 9 characters, the first count that is no longer short of 9, so the
    // smaller font applies.
    EXPECT_EQ(Shown(row).size, 25) << "9 characters together";
    EXPECT_EQ(row.GetUpgradeButton()->Value(), 10u);
    EXPECT_EQ(row.GetUpgradeButton()->CurrentResource(), w.world.Resource("Gold"));

    // Writing the balance directly makes no transaction, so the purchase is the one entry in the
    // log afterwards. No credit is announced either, but a tap tries to buy whether or not the
    // button is enabled.
    w.world.bank->balances[w.world.Resource("Gold")] = 10;
    w.Tap().AtElement(*row.GetUpgradeButton()->GetButton());
    EXPECT_EQ(grooming->WanderProcessingLevel(), 2);
    ASSERT_EQ(w.world.bank->log.size(), 1u);
    EXPECT_EQ(w.world.bank->log.back().Value(), 10u);
    // The reason starts with the station's own name, not the shorter one it was found under, and
    // its ending differs from those of the experience and seat rows.
    EXPECT_EQ(w.world.bank->log.back().Reason(), "Grooming Station_TimeUpgrade");
    EXPECT_EQ(Shown(row).current, "12.0s");
    EXPECT_TRUE(row.ReachedMaxLevel());
    EXPECT_TRUE(row.GetUpgradeButton()->IsMaxLevel());
}
