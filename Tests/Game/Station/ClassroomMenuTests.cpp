// The classroom menu on its shipped layouts over the station tests' classroom: the class level
// row (texts, the point gate, "orange-bg", the bar, the last level), the passive upgrades and the
// booster entry, the booster dialog, the teacher tab with its attributes and its retry after a
// conversion, and the tab the menu reopens on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClassroomMenuFixture.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/TextElement.h"
#include "Game/Core/Utils/NumberFormat.h"

using namespace ClassroomMenuTests;
using Framework::Abstraction::UiSfxEnum;
using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::TransactionSource;
using Game::Station::UI::ClassroomLevelUpgradeUI;
using Game::Station::UI::TeacherUpgradeUI;

namespace {

// The charges the bank took, as "resource amount reason".
std::vector<std::string> Charges(const GameTestSupport::FakeBank& bank) {
    // Keeps the order the bank worked in and leaves credits out, so comparing the whole list
    // checks amount, reason and sequence at once. The list reaches back to the world's
    // construction: levels bought by BuyLevels are in it unless the test clears performed first.
    std::vector<std::string> out;
    for (const auto& t : bank.performed)
        if (t.Type() == BankTransactionType::Charge)
            out.push_back(t.Resource()->Identifier().Id() + " " + std::to_string(t.Value()) + " " + t.Reason());
    return out;
}

// Adds to a balance through a bank transaction instead of overwriting it as SetBalance does. The
// tests use it while a menu is open, to see the row or dialog react to the bank by itself.
void Credit(MenuWorld& w, const std::string& resource, uint64_t amount) {
    w.world.bank->TryPerformTransaction(
        BankTransaction(w.Resource(resource), amount, BankTransactionType::Credit, TransactionSource::Core, "Test", true));
}

// A teacher with five attributes, each starting at base 10 x (i + 1) and growing by i + 1.
void FiveAttributes(Json& assets, Json&) {
    // Runs before the assets are built and replaces the template's whole attribute list. The
    // position in the list matters: entry i is read by widget i and starts at teacher level i + 1.
    for (auto& a : assets["assets"])
        if (a["name"] == "Teacher")
            a["levels"] = Json::parse(R"([
              {"type": "ClassSuccessChance", "baseValue": 10, "valuePerLevel": 1},
              {"type": "RewardBonus", "baseValue": 20, "valuePerLevel": 2},
              {"type": "ExcitementProbability", "baseValue": 30, "valuePerLevel": 3},
              {"type": "ReduceLaziness", "baseValue": 40, "valuePerLevel": 4},
              {"type": "ExamSuccessRate", "baseValue": 50, "valuePerLevel": 5}])");
}

ClassroomLevelUpgradeUI& LevelRow(MenuWorld& w) { return *w.menu->ClassUpgradeUI()->LevelUpgradeUI(); }
TeacherUpgradeUI& TeacherTab(MenuWorld& w) { return *w.menu->TeacherUI(); }

}  // namespace

// The fixture's table: levels 1-10 "Desks" (100 + 20 per minor level, the tenth 1,000), levels
// 11-20 "Boards" (500 + 50, the twentieth 5,000), every level of the second block gated by 40
// points.
TEST(ClassroomLevelRow, ShowsTheNextLevelsNameBarAndPrice) {
    // The classroom starts at level 1, so the row offers level bought + 2. The price adds the step
    // once per level after the block's first: level 2 costs 100 + 20 x 1 = 120, level 11 the bare
    // 500. The bar is the current level's place in the offered level's block: level 9 of 1-10
    // gives 90, while level 10 with Boards on offer gives 0.
    const struct {
        int bought;  // levels bought before the menu opens
        const char* title;
        const char* start;
        const char* end;
        float bar;
        const char* price;
        const char* resource;
        uint64_t points;  // held when the menu opens
    } cases[] = {
        {0, "Desks", "Lv:1", "Lv:10", 10, "120", "gold", 0},      // level 2, minor 2
        {8, "Desks", "Lv:1", "Lv:10", 90, "1,000", "gold", 0},    // level 10, the major one
        {9, "Boards", "Lv:11", "Lv:20", 0, "500", "gold", 40},    // level 11 with its points
        {9, "Boards", "Lv:11", "Lv:20", 0, "40", "points", 39},   // ... one point short: the gate
    };
    for (const auto& c : cases) {
        MenuWorld w;
        w.BuyLevels(c.bought);
        // Has to follow BuyLevels, which sets the points to 1,000 to get through the gates. The
        // other way round, the case with 39 points would open with its gate met.
        w.SetBalance("Points", c.points);
        w.Open();
        auto& row = LevelRow(w);
        SCOPED_TRACE(c.bought);
        EXPECT_EQ(row.UpgradeTitle()->Text(), c.title);
        EXPECT_EQ(row.ProgressBar()->StartLevelText()->Text(), c.start);
        EXPECT_EQ(row.ProgressBar()->EndLevelText()->Text(), c.end);
        EXPECT_FLOAT_EQ(row.ProgressBar()->Bar()->Value(), c.bar);
        EXPECT_EQ(row.UpgradeButton()->ValueText()->Text(), c.price);
        EXPECT_EQ(row.UpgradeButton()->CurrentResource()->Identifier().Id(), c.resource);
        // The expected tuition and chance are read from the classroom itself, so these two lines
        // check that the row shows the current values in the right format, not how the values are
        // computed.
        EXPECT_EQ(row.TuitionValue()->Text(),
                  Game::Core::Utils::NumberFormat::Format(w.Class().RewardAmount(), "N0"));
        EXPECT_EQ(row.SuccessChanceValue()->Text(), std::to_string(w.Class().SuccessChance()) + "%");
    }
}

// Nine purchases put the classroom at level 10, so level 11 is on offer and needs 40 points. The
// gold is ample throughout, which leaves the points as the one thing that can refuse the tap.
TEST(ClassroomLevelRow, AMissingPointGateRefusesTheTapUntilThePointsArrive) {
    MenuWorld w;
    w.BuyLevels(9);
    w.SetBalance("Points", 10);
    w.SetBalance("Gold", 10'000);
    w.Open();
    auto& button = *LevelRow(w).UpgradeButton();
    ASSERT_FALSE(LevelRow(w).HavePoints());
    EXPECT_FALSE(button.IsEnabled());
    // Drops the nine charges of BuyLevels and the sounds made so far, so that the two lists below
    // hold only what the tap causes.
    w.world.bank->performed.clear();
    w.audio->uiSounds.clear();
    // The tap is delivered although the price button reports itself disabled: the click sound
    // still plays, and the refusal shows in the charges and the level, not in the tap's result.
    EXPECT_TRUE(MenuWorld::Tap(button.GetButton()));
    EXPECT_EQ(Charges(*w.world.bank), std::vector<std::string>{}) << "the gate holds: nothing is charged";
    EXPECT_EQ(w.Class().Level(), 10);
    EXPECT_EQ(w.audio->uiSounds, std::vector<UiSfxEnum>{UiSfxEnum::Click}) << "the button's own click only";

    // 10 + 30 meets the gate of 40 exactly, so holding the required number is enough. The open row
    // then swaps the point price for the gold price without being reopened.
    Credit(w, "Points", 30);  // 40 now
    EXPECT_TRUE(LevelRow(w).HavePoints());
    EXPECT_EQ(button.ValueText()->Text(), "500");
    EXPECT_EQ(button.CurrentResource()->Identifier().Id(), "gold");
    EXPECT_TRUE(button.IsEnabled());
    MenuWorld::Tap(button.GetButton());
    // The points are a condition and not a payment: gold is the one resource charged for level 11.
    EXPECT_EQ(Charges(*w.world.bank), std::vector<std::string>{"gold 500 Class_LevelUp"});
    EXPECT_EQ(w.Class().Level(), 11);
    EXPECT_EQ(button.ValueText()->Text(), "550") << "the row shows the level after";
}

// Orange needs three things together: the next level closes its block, its points are held and its
// gold is held. Each of the cases that expect no orange breaks one of them.
TEST(ClassroomLevelRow, OrangeOnlyOnAnAffordableMajorLevel) {
    const struct {
        int bought;
        uint64_t gold;
        bool orange;
    } cases[] = {
        {8, 1'000, true},   // major level 10, affordable
        {8, 999, false},    // major, one short
        {0, 1'000, false},  // minor level 2, affordable
        {18, 5'000, false}, // major level 20 behind its point gate (no points held)
    };
    for (const auto& c : cases) {
        MenuWorld w;
        w.BuyLevels(c.bought);
        // BuyLevels leaves points over from its 1,000, which would open the gate of level 20. With
        // none held, 5,000 gold covers that level's price and the gate alone keeps the button
        // plain.
        w.SetBalance("Points", 0);
        w.SetBalance("Gold", c.gold);
        w.Open();
        auto* button = LevelRow(w).UpgradeButton()->GetButton();
        EXPECT_EQ(button->HasClass(ClassroomLevelUpgradeUI::MajorLevelButtonStyle), c.orange) << c.bought << " " << c.gold;
    }
}

// Two update paths are told apart here. A balance change recomputes whether the button is enabled,
// while the orange class is set when the row is refreshed and so outlives the loss of the money.
TEST(ClassroomLevelRow, TheBankChangesTheEnabledStateButLeavesOrangeToTheRefresh) {
    MenuWorld w;
    w.BuyLevels(8);
    w.SetBalance("Gold", 1'000);
    w.Open();
    auto& button = *LevelRow(w).UpgradeButton();
    ASSERT_TRUE(button.GetButton()->HasClass("orange-bg"));
    // Takes a single gold from the 1,000 that level 10 costs, so 999 remain and the price is no
    // longer met.
    w.world.bank->TryPerformTransaction(
        BankTransaction(w.Resource("Gold"), 1, BankTransactionType::Charge, TransactionSource::Core, "Test", true));
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_TRUE(button.GetButton()->HasClass("orange-bg"));
}

TEST(ClassroomLevelRow, ATapBuysTheLevelAndTheRowMovesOn) {
    MenuWorld w;
    w.SetBalance("Gold", 1'000);
    w.Open();
    w.audio->uiSounds.clear();
    auto& row = LevelRow(w);
    MenuWorld::Tap(row.UpgradeButton()->GetButton());
    EXPECT_EQ(Charges(*w.world.bank), std::vector<std::string>{"gold 120 Class_LevelUp"});
    // The first click belongs to the button and sounds on a refused tap as well. The upgrade sound
    // and the second click come with the purchase, in this order.
    EXPECT_EQ(w.audio->uiSounds, (std::vector<UiSfxEnum>{UiSfxEnum::Click, UiSfxEnum::Upgrade, UiSfxEnum::Click}));
    // Level 3 is now on offer: 100 + 20 x 2 = 140. The bar stands at level 2 of the ten, which is
    // 20.
    EXPECT_EQ(row.UpgradeButton()->ValueText()->Text(), "140");
    EXPECT_FLOAT_EQ(row.ProgressBar()->Bar()->Value(), 20);
    EXPECT_EQ(row.TuitionValue()->Text(), Game::Core::Utils::NumberFormat::Format(w.Class().RewardAmount(), "N0"));
}

TEST(ClassroomLevelRow, TheLastLevelShowsItselfAFullBarAndTheMaxLook) {
    MenuWorld w;
    // Nineteen purchases from level 1 reach level 20, the end of the fixture's table. There is no
    // next level to offer, so the row has to fall back on the current one for its title and bar.
    w.BuyLevels(19);
    ASSERT_EQ(w.Class().Level(), 20);
    w.Open();
    auto& row = LevelRow(w);
    EXPECT_TRUE(row.ReachedMaxLevel());
    EXPECT_EQ(row.UpgradeTitle()->Text(), "Boards");
    EXPECT_FLOAT_EQ(row.ProgressBar()->Bar()->Value(), 100);
    EXPECT_TRUE(row.UpgradeButton()->IsMaxLevel());
    EXPECT_TRUE(MenuWorld::Shown(row.UpgradeButton()->MaxContainer()));
    // The text is compared with itself before and after the credit, so the test does not depend on
    // what the button holds in its max look.
    const std::string before = row.UpgradeButton()->ValueText()->Text();
    Credit(w, "Gold", 1);
    EXPECT_EQ(row.UpgradeButton()->ValueText()->Text(), before) << "the bank no longer touches the button";
}

// Passive upgrades: the first major level carries an exam bonus and reaches passive upgrade 0.
TEST(ClassroomPassiveUpgrades, ItemsAreEnabledUpToTheReachedIndex) {
    // The index is that of the last upgrade reached, and -1 means none. Level 10 after nine
    // purchases reaches 0, level 20 after nineteen reaches 1.
    const struct {
        int bought;
        int index;
    } cases[] = {{0, -1}, {9, 0}, {19, 1}};
    for (const auto& c : cases) {
        // Supplies four named upgrades so that there is one for each of the four items checked.
        // The fixture's two major levels reach only the first two, which leaves items that must
        // stay disabled in each case.
        MenuWorld w([](Json& assets, Json&) {
            for (auto& a : assets["assets"])
                if (a["name"] == "Class")
                    a["classUpgrade"]["passiveUpgrades"] = Json::parse(R"([{"name": "Quiet"}, {"name": "Tidy"},
                        {"name": "Brave"}, {"name": "Wise"}])");
        });
        w.BuyLevels(c.bought);
        ASSERT_EQ(w.Class().PassiveUpgradeIndex(), c.index);
        w.Open();
        auto* passive = w.menu->ClassUpgradeUI()->PassiveUpgradeUI();
        // An item is lit when its position is not above the index: with index 1, items 0 and 1 are
        // enabled and 2 and 3 are not. With -1 the comparison fails for the whole row.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(passive->Item(static_cast<size_t>(i))->Root()->EnabledSelf(), i <= c.index) << c.bought << " item " << i;
    }
}

TEST(ClassroomPassiveUpgrades, AReachedUpgradePlaysTheRevealAndItsItemLightsWhenItCompletes) {
    MenuWorld w;
    w.BuyLevels(8);
    w.SetBalance("Gold", 1'000);
    w.Open();
    auto* item = w.menu->ClassUpgradeUI()->PassiveUpgradeUI()->Item(0);
    // Buys level 10, the major level that carries passive upgrade 0; eight levels were bought
    // before and 1,000 gold is its exact price.
    MenuWorld::Tap(LevelRow(w).UpgradeButton()->GetButton());
    ASSERT_EQ(w.Class().PassiveUpgradeIndex(), 0);
    ASSERT_EQ(w.classBuff->shown.size(), 1u);
    EXPECT_EQ(w.classBuff->shown[0].name, "Quiet");
    EXPECT_FALSE(item->Root()->EnabledSelf()) << "not before the reveal ends";
    w.classBuff->complete.Raise();
    EXPECT_TRUE(item->Root()->EnabledSelf());
}

TEST(ClassroomPassiveUpgrades, TheRevealLandsOnTheItemInScreenPixelsFromTheBottom) {
    MenuWorld w;
    w.Open();
    auto* item = w.menu->ClassUpgradeUI()->PassiveUpgradeUI()->Item(2);
    auto& camera = w.world.scene->CreateObject("Camera").AddComponent<Engine::Render::Camera>();
    // The camera gets the same pixel size as the document's screen, so one layout unit is one
    // pixel and the expected position needs no scaling.
    camera.SetPixelSize(1080, 1920);
    w.world.camera->main = &camera;
    // These bounds exist because Open ends with a layout pass; they have to be read after it.
    const auto& b = item->Root()->WorldBound();
    const Engine::Core::Vec3 p = item->EffectPosition();
    EXPECT_NEAR(p.x, b.x + b.width / 2, 0.5f);
    // The layout counts y from the top and the reveal from the bottom, hence the subtraction from
    // 1920. The point then drops by the height divided by 1.9: an item at y 1000 and 190 high has
    // its centre at 1095, which is 825 from the bottom, and the result is 825 - 100 = 725.
    EXPECT_NEAR(p.y, 1920 - (b.y + b.height / 2) - item->Root()->LayoutRect().height / 1.9f, 0.5f);
}

TEST(ClassroomBoosterEntry, OpensTheDialogWhileTheBoosterIsNotBought) {
    MenuWorld w;
    // Exactly the booster's price, so the purchase further down goes through without another
    // credit.
    w.SetBalance("Gold", 300);
    w.Open();
    auto* entry = w.menu->ClassUpgradeUI()->PassiveUpgradeUI()->BoosterElement();
    EXPECT_TRUE(entry->EnabledSelf());
    std::vector<std::string> sources;
    auto c = w.dialog->ScreenStarted().Connect([&](const std::string& s) { sources.push_back(s); });
    MenuWorld::Tap(entry);
    EXPECT_TRUE(w.dialog->IsVisible());
    // The dialog is told who opened it, and the name it gets is that of the passive upgrade panel,
    // not of the menu that hosts it.
    EXPECT_EQ(sources, std::vector<std::string>{"PassiveUpgradeUI"});
    EXPECT_TRUE(w.menu->IsVisible()) << "the menu stays open beneath";
    MenuWorld::Tap(w.dialog->BuyButton()->GetButton());
    EXPECT_TRUE(w.Class().IsBoosterUnlocked());
    // The entry is disabled by the purchase itself; the menu beneath was neither closed nor loaded
    // again.
    EXPECT_FALSE(entry->EnabledSelf());
}

TEST(ClassroomBoosterEntry, WithoutTheDialogTheMenuSaysSoAndOpensNothing) {
    // Has to be created before the world, because the message is logged while the world's
    // constructor initializes the menu.
    Engine::Core::LogCapture log;
    MenuWorld w({}, false);
    EXPECT_EQ(log.Count("Unlock booster ui is missing!"), 1);
    w.Open();
    // Tries both ways to the dialog, the direct call and the tap on the entry. Neither may fail or
    // charge anything when there is no dialog to show.
    w.menu->OpenBoosterUI();
    MenuWorld::Tap(w.menu->ClassUpgradeUI()->PassiveUpgradeUI()->BoosterElement());
    EXPECT_TRUE(w.menu->IsVisible());
    EXPECT_EQ(Charges(*w.world.bank), std::vector<std::string>{});
}

// The fixture's booster: 300 gold, tuition +50 %, exam success +4.
TEST(UnlockBoosterDialog, BeforeThePurchaseThePriceAfterItTheActiveLook) {
    MenuWorld w;
    // One gold short of the price, so the dialog opens with the price shown and the button
    // disabled, and a credit of 1 is enough to turn it.
    w.SetBalance("Gold", 299);
    w.Open();
    w.menu->OpenBoosterUI();
    auto& d = *w.dialog;
    EXPECT_TRUE(MenuWorld::Shown(d.BuyButton()->Root()));
    EXPECT_FALSE(MenuWorld::Shown(d.ActiveText()));
    EXPECT_FALSE(d.BoosterBg()->EnabledSelf());
    EXPECT_EQ(d.BuyButton()->ValueText()->Text(), "300");
    EXPECT_FALSE(d.BuyButton()->IsEnabled());
    EXPECT_EQ(d.BonusLabel()->Text(), "+50%");
    EXPECT_EQ(d.SuccessRateLabel()->Text(), "+4");
    EXPECT_EQ(d.SuccessRateTitleLabel()->Text(), "Advances success rate of Dog Trainer:");

    MenuWorld::Tap(d.BuyButton()->GetButton());
    EXPECT_EQ(Charges(*w.world.bank), std::vector<std::string>{}) << "a disabled buy does not try";
    Credit(w, "Gold", 1);
    EXPECT_TRUE(d.HaveMoney());
    EXPECT_TRUE(d.BuyButton()->IsEnabled());

    // Removes the sounds of opening and of the refused tap, so the list below belongs to the
    // purchase alone.
    w.audio->uiSounds.clear();
    MenuWorld::Tap(d.BuyButton()->GetButton());
    // The charges were not cleared on the way, so this single entry also confirms that the earlier
    // tap took nothing.
    EXPECT_EQ(Charges(*w.world.bank), std::vector<std::string>{"gold 300 Class_BoosterUnlock"});
    EXPECT_EQ(w.audio->uiSounds, (std::vector<UiSfxEnum>{UiSfxEnum::Click, UiSfxEnum::BoosterUnlock}));
    EXPECT_FALSE(MenuWorld::Shown(d.BuyButton()->Root()));
    EXPECT_TRUE(MenuWorld::Shown(d.ActiveText()));
    EXPECT_TRUE(d.BoosterBg()->EnabledSelf());
}

TEST(UnlockBoosterDialog, TheTuitionBonusIsTheDataWholePercent) {
    // 15 / 100 as a float times 100 is not 15 exactly.
    for (int percent : {15, 25, 7}) {
        // The edit runs inside the world's constructor, before the booster asset is built, so the
        // dialog reads the changed percentage from the start.
        MenuWorld w([percent](Json& assets, Json&) {
            for (auto& a : assets["assets"])
                if (a["name"] == "Booster") a["rewardBonus"] = percent;
        });
        w.Open();
        w.menu->OpenBoosterUI();
        EXPECT_EQ(w.dialog->BonusLabel()->Text(), "+" + std::to_string(percent) + "%");
    }
}

// The fixture's teacher: 100 coins (+50 a level) and 5 fragments (+2); three levels at most.
TEST(TeacherTab, TheFragmentsBarCountsTowardsTheNextLevel) {
    // The fill stops at 1 when more is held than needed, while the title keeps the true numbers:
    // 30 of 20 reads "30/20" with a full bar. Below the price it is the plain share, 5 / 20 =
    // 0.25.
    const struct {
        uint64_t held, price;
        const char* title;
        float fill;
    } cases[] = {{30, 20, "30/20", 1.0f}, {5, 20, "5/20", 0.25f}, {0, 20, "0/20", 0.0f}};
    for (const auto& c : cases) {
        // Replaces the fixture's fragment price of 5. The teacher is still locked at level 0, so
        // the next level costs this base price with no growth added.
        MenuWorld w([&c](Json& assets, Json&) {
            for (auto& a : assets["assets"])
                if (a["name"] == "Teacher") a["fragmentCost"] = c.price;
        });
        w.SetBalance("Fragments", c.held);
        w.Open();
        auto* bar = TeacherTab(w).FragmentsBar();
        EXPECT_EQ(bar->Title(), c.title);
        EXPECT_FLOAT_EQ(bar->HighValue(), static_cast<float>(c.price));
        EXPECT_FLOAT_EQ(bar->FillFraction(), c.fill) << c.title;
    }
}

TEST(TeacherTab, UnlockThenUpgradeThenMax) {
    MenuWorld w;
    w.SetBalance("Coins", 10'000);
    w.SetBalance("Fragments", 100);
    w.Open();
    auto& tab = TeacherTab(w);
    auto& button = *tab.UpgradeButton();
    // Each entry is what the tab shows before that round's tap. The coin price is 100 + 50 x
    // level: 100, 150, 200. Level 0 is the locked teacher, which is why its label differs.
    const struct {
        const char* level;
        const char* label;
        const char* price;
        bool max;
    } steps[] = {{"Lvl 0", "Unlock", "100", false}, {"Lvl 1", "Upgrade", "150", false},
                 {"Lvl 2", "Upgrade", "200", false}, {"Lvl 3", nullptr, nullptr, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        EXPECT_EQ(tab.LevelLabel()->Text(), s.level);
        EXPECT_EQ(button.IsMaxLevel(), s.max);
        // The last entry has no label or price, so the loop must leave before the comparisons read
        // its null pointers.
        if (s.max) break;
        EXPECT_EQ(button.GetButton()->Text(), s.label);
        EXPECT_EQ(button.ValueText()->Text(), s.price);
        EXPECT_TRUE(button.IsEnabled());
        MenuWorld::Tap(button.GetButton());
    }
    // Coins are charged before fragments at each level, and the fragments grow by 2: 5, 7, 9. A
    // purchase therefore leaves two entries under one reason.
    EXPECT_EQ(Charges(*w.world.bank),
              (std::vector<std::string>{"coins 100 Class_TeacherUpgrade", "fragments 5 Class_TeacherUpgrade",
                                        "coins 150 Class_TeacherUpgrade", "fragments 7 Class_TeacherUpgrade",
                                        "coins 200 Class_TeacherUpgrade", "fragments 9 Class_TeacherUpgrade"}));
    // Three levels were bought, but only the step from 0 to 1 counts as an unlock.
    EXPECT_EQ(std::count(w.audio->uiSounds.begin(), w.audio->uiSounds.end(), UiSfxEnum::TeacherUnlock), 1);
}

// No coins or fragments are given here. Unlike the level row and the booster dialog, this button
// does not follow the balance, so a tap without the money still gets through to the purchase
// attempt.
TEST(TeacherTab, ThePriceButtonStaysEnabledWhateverTheBalance) {
    MenuWorld w;
    w.Open();
    EXPECT_TRUE(TeacherTab(w).UpgradeButton()->IsEnabled());
    EXPECT_EQ(TeacherTab(w).UpgradeButton()->ValueText()->Text(), "100");
}

TEST(TeacherTab, AttributesLockedUntilTheirLevel) {
    MenuWorld w(FiveAttributes);
    w.SetBalance("Coins", 10'000);
    w.SetBalance("Fragments", 100);
    ASSERT_TRUE(w.Class().TryUpgradeTeacher());
    ASSERT_TRUE(w.Class().TryUpgradeTeacher());  // level 2
    w.Open();
    // Attribute i starts at teacher level i + 1, and its value is base + step x (level - (i + 1)),
    // or 0 before that. At level 2, attribute 2 reads 0 now and its base of 30 next. Attribute 4
    // starts at level 5, so its next value is still 0.
    const struct {
        size_t index;
        bool locked;
        const char* current;
        const char* next;
        const char* unlock;
    } cases[] = {
        {0, false, "11 %", "12 %", nullptr},  // 10 + 1 x (2 - 1), then one more
        {1, false, "20 %", "22 %", nullptr},  // started at level 2
        {2, true, "0 %", "30 %", "Unlock at Lvl3"},
        {4, true, "0 %", "0 %", "Unlock at Lvl5"},
    };
    for (const auto& c : cases) {
        auto& a = *TeacherTab(w).Attribute(c.index);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(a.Root()->EnabledSelf(), !c.locked);
        EXPECT_EQ(MenuWorld::Shown(a.DetailsContainer()), !c.locked);
        EXPECT_EQ(MenuWorld::Shown(a.UnlockLabel()), c.locked);
        if (c.unlock) {
            EXPECT_EQ(a.UnlockLabel()->Text(), c.unlock);
        }
        EXPECT_EQ(a.CurrentValueLabel()->Text(), c.current);
        EXPECT_EQ(a.NextValueLabel()->Text(), c.next);
    }
    EXPECT_EQ(TeacherTab(w).Attribute(3)->NameLabel()->Text(), "Reduce Laziness");
    // A level bought while open moves the widgets on.
    MenuWorld::Tap(TeacherTab(w).UpgradeButton()->GetButton());
    // The tap raised the teacher to level 3, the starting level of attribute 2, so its value is
    // the bare base of 30.
    EXPECT_TRUE(TeacherTab(w).Attribute(2)->Root()->EnabledSelf());
    EXPECT_EQ(TeacherTab(w).Attribute(2)->CurrentValueLabel()->Text(), "30 %");
}

// The fixture's template lists two attributes: the other three widgets have nothing to read.
TEST(TeacherTab, AWidgetBeyondTheTemplatesAttributesIsHidden) {
    MenuWorld w;
    w.Open();
    // Walks through the widgets the layout provides, not the attributes in the data. A widget past
    // the end of the template's list must cope with having no level, and it hides its whole root.
    for (size_t i = 0; i < TeacherUpgradeUI::AttributeCount; ++i) {
        auto& a = *TeacherTab(w).Attribute(i);
        EXPECT_EQ(a.HasLevel(), i < 2) << i;
        EXPECT_EQ(MenuWorld::Shown(a.Root()), i < 2) << i;
    }
    EXPECT_EQ(TeacherTab(w).Attribute(1)->NameLabel()->Text(), "Exam Success Rate");
}

// A refused teacher purchase is retried once after a successful conversion it started itself.
TEST(TeacherTab, RetriesOnlyItsOwnConvertedPurchase) {
    // What happens to the menu after the conversion has started and before it ends.
    enum class Between { Nothing, Hide, Reload };
    // A retry needs all of this: the conversion names this classroom's teacher upgrade as its
    // reason, it ends in success, and the menu was neither hidden nor loaded again meanwhile. The
    // other cases each break one condition.
    const struct {
        const char* name;
        const char* reason;  // what the conversion says it started for
        Between between;
        bool success;
        bool retried;
    } cases[] = {
        {"own, converted", "Class_TeacherUpgrade", Between::Nothing, true, true},
        {"own, closed", "Class_TeacherUpgrade", Between::Nothing, false, false},
        {"another row's", "Class_LevelUp", Between::Nothing, true, false},
        {"a single charge's source", "Core", Between::Nothing, true, false},
        {"another classroom's", "Lab_TeacherUpgrade", Between::Nothing, true, false},
        {"hidden meanwhile", "Class_TeacherUpgrade", Between::Hide, true, false},
        {"reloaded meanwhile", "Class_TeacherUpgrade", Between::Reload, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld w;
        w.Open();
        // Makes the bank refuse, so the tap fails and leaves a purchase that a conversion could
        // complete. Without this refused attempt there would be nothing to retry.
        w.world.bank->accept = false;
        MenuWorld::Tap(TeacherTab(w).UpgradeButton()->GetButton());
        ASSERT_EQ(w.Class().Teacher()->CurrentLevel(), 0);
        w.convertor->started.Raise(c.reason);
        // The menu is shown again before the conversion ends, so it is active at that moment. That
        // it still does not buy shows that hiding drops the waiting purchase for good.
        if (c.between == Between::Hide) {
            w.menu->HideScreen("Test");
            w.menu->ShowScreen("Test");
        }
        if (c.between == Between::Reload) w.menu->LoadState(&w.Class());
        // The conversion credited what was missing.
        w.world.bank->accept = true;
        // The exact price of the first level, given in every case. Where no retry is expected, the
        // money is there, so only the rules above can hold the purchase back.
        w.SetBalance("Coins", 100);
        w.SetBalance("Fragments", 5);
        w.convertor->ended.Raise(c.success);
        EXPECT_EQ(w.Class().Teacher()->CurrentLevel(), c.retried ? 1 : 0);
        // A later conversion of anything does not buy either.
        w.convertor->ended.Raise(true);
        // Where nothing was bought, the price is still held and the bank accepts, so an unchanged
        // level shows that no request was left waiting for a later success.
        EXPECT_EQ(w.Class().Teacher()->CurrentLevel(), c.retried ? 1 : 0);
    }
}

TEST(ClassroomMenu, TheClassTabCarriesTheClassroomsName) {
    MenuWorld w([](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Class") a["stationName"] = "Puppy Basics";
    });
    w.Open();
    EXPECT_EQ(w.menu->Tabs()->TabButtons()[0]->Text(), "Puppy Basics");
    EXPECT_EQ(w.menu->Tabs()->TabButtons()[1]->Text(), "Teacher");
}

// A hide selects the Class tab a second later; a showing before that keeps the tab shown.
TEST(ClassroomMenu, ReopenedBeforeTheDelayedSelectionItStaysOnItsTab) {
    // The times lie on both sides of the one second delay. When the menu reopens at 0.5 or 0.95 s
    // the selection has not run yet and is dropped; at 1.1 s it has already moved the closed menu
    // to the Class tab.
    const struct {
        float closedFor;
        bool teacherAfter;
    } cases[] = {{0.5f, true}, {0.95f, true}, {1.1f, false}};
    for (const auto& c : cases) {
        MenuWorld w;
        w.Open();
        w.menu->OpenTeacherUI();
        ASSERT_TRUE(MenuWorld::Shown(w.menu->TeacherTabContent()));
        w.menu->HideScreen("CloseButton");
        EXPECT_TRUE(w.menu->ClassSelectionPending());
        // Ten steps of a tenth each, so the time passes over several frames as it would in play:
        // 0.95 s is ten steps of 0.095.
        w.world.Wait(c.closedFor / 10, 10);
        w.menu->ShowScreen("StationsUiManager");
        // Two more seconds with the menu open. A selection left running from the hide would fire
        // in this time and switch the tab under the player.
        w.world.Wait(0.2f, 10);  // well past the second
        EXPECT_EQ(MenuWorld::Shown(w.menu->TeacherTabContent()), c.teacherAfter) << c.closedFor;
        EXPECT_EQ(MenuWorld::Shown(w.menu->ClassTabContent()), !c.teacherAfter) << c.closedFor;
    }
}

TEST(ClassroomMenu, ALoadErrorIsLoggedWithWhatTheMenuHoldsAndThrownOn) {
    MenuWorld w;
    // The template is shared data that the teacher hands out as const. The cast lets the test
    // damage it after the world was built, so that the load fails and not the construction.
    auto* tpl = const_cast<Game::Station::Progression::Teacher::TeacherTemplate*>(w.Class().Teacher()->Template());
    // Keeps the fixture's prices and changes only the attribute list. Its one entry has the type
    // value 9, which the teacher tab cannot resolve while loading, and this raises the
    // std::out_of_range expected below.
    tpl->Set(w.Resource("Coins"), 100, 50, w.Resource("Fragments"), 5, 2,
             {{static_cast<Game::Station::Progression::Teacher::TeacherUpgradeType>(9), 1, 1}});
    // Starts after the world is built, so only lines logged by the failing load are captured.
    Engine::Core::LogCapture log;
    EXPECT_THROW(w.menu->LoadState(&w.Class()), std::out_of_range);
    std::vector<std::string> errors;
    for (const auto& l : log.Lines())
        if (l.level == Engine::Core::LogLevel::Error) errors.push_back(l.text);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The exception's own text follows and is not compared, as it comes from the standard
    // library.
    EXPECT_EQ(errors[0].rfind("Error when opening Classroom ui for Class. Ui Objects:true,true,true. Message:", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find(", Stacktrace:ClassroomMenu.LoadExtraState > TeacherUpgradeUI.LoadData, "
                             "Source:ClassroomMenu"),
              std::string::npos)
        << errors[0];
}

TEST(ClassroomMenu, ALayoutWithoutAnElementStopsTheStartNamingIt) {
    try {
        MenuWorld w([](Json&, Json& scene) {
            // The edit runs after AddMenus, so the UI object is already in the scene. Its first
            // child is the classroom menu, which here gets the layout of one tab in place of its
            // own.
            for (auto& o : scene["objects"])
                if (o["name"] == "UI") o["children"][0]["components"][0]["layout"] = "Screens/Stations/TeacherTab.xml";
        });
        FAIL() << "built";
    } catch (const Engine::Core::FatalError& e) {
        // The message must name both the layout file and the missing element, so that a broken
        // layout can be found from the log alone.
        EXPECT_NE(std::string(e.what()).find("UI/Screens/Stations/TeacherTab.xml: the layout has no element \"root\""),
                  std::string::npos)
            << e.what();
    }
}

// A press that reaches a hidden menu (the teacher's placeholder opens the tab from the world):
// the class level waits for the menu to be active, the teacher button acts either way.
TEST(ClassroomMenu, OnlyTheTeacherButtonActsWhileTheMenuIsNotActive) {
    const struct {
        const char* name;
        bool teacher;
        bool active;
        const char* charge;  // the first charge taken, or null
    } cases[] = {
        {"level, active", false, true, "gold 120 Class_LevelUp"},
        {"level, hidden", false, false, nullptr},
        {"teacher, active", true, true, "coins 100 Class_TeacherUpgrade"},
        {"teacher, hidden", true, false, "coins 100 Class_TeacherUpgrade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld w;
        w.SetBalance("Gold", 1'000);
        w.SetBalance("Coins", 1'000);
        w.SetBalance("Fragments", 100);
        w.Open();
        if (!c.active) w.menu->HideScreen("CloseButton");
        auto& button = c.teacher ? *TeacherTab(w).UpgradeButton() : *LevelRow(w).UpgradeButton();
        // Raises the price button's event directly, since a press from outside the menu does not
        // go through a click on its element. Shown or hidden, both cases enter by the same path.
        button.ButtonClicked().Raise();
        const auto charges = Charges(*w.world.bank);
        if (!c.charge) {
            EXPECT_EQ(charges, std::vector<std::string>{});
        } else {
            // Stops the case before charges[0] is read from an empty list. Only the first entry is
            // compared, because a teacher purchase also charges fragments.
            ASSERT_FALSE(charges.empty());
            EXPECT_EQ(charges[0], c.charge);
        }
    }
}

// The Class tab's seat strip and time panel serve the loaded classroom: its seats (one of two
// unlocked, the second 200 gold) and its study time (10 s, 1 s off for 10 gold).
TEST(ClassroomMenu, TheClassTabsSeatStripAndTimePanelBuyForTheClassroom) {
    MenuWorld w;
    w.SetBalance("Gold", 1'000);
    w.Open();
    auto& tab = *w.menu->ClassUpgradeUI();
    EXPECT_EQ(tab.SeatUpgradeUI()->Label()->Text(), "1 Seats");
    // The strip has nine items whatever the classroom offers; this one has only two seats.
    EXPECT_EQ(tab.SeatUpgradeUI()->SeatItems().size(), 9u);
    MenuWorld::Tap(tab.SeatUpgradeUI()->GetUpgradeButton()->GetButton());
    MenuWorld::Tap(tab.TimeUpgradeUI()->GetUpgradeButton()->GetButton());
    EXPECT_EQ(Charges(*w.world.bank), (std::vector<std::string>{"gold 200 Class_SeatUpgrade", "gold 10 Class_TimeUpgrade"}));
    EXPECT_EQ(tab.SeatUpgradeUI()->Label()->Text(), "2 Seats");
    // One purchase gives 2, so the study time's upgrade level counts from 1 and not from 0.
    EXPECT_EQ(w.Class().GetProcessingTimeUpgradeLevel(0), 2);
}
