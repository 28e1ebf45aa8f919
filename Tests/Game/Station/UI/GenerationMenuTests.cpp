// The generation rooms' two menus on their shipped layouts: the room's name and the advanced
// room's row names from its data, the navigation arrows by the unlocked side rooms, and a tap on
// the panel's button buying the selected track of the room shown.
#include <gtest/gtest.h>

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Station/UI/AdvancedGenerationStationMenu.h"
#include "Game/Station/UI/GenerationStationMenu.h"
#include "GenerationPanelFixture.h"

namespace {

using Framework::Core::UI::Documents::UiExtensions;
using Game::Station::UI::AdvancedGenerationStationMenu;
using Game::Station::UI::GenerationStationMenu;

// A null element counts as not shown, so a check that something is hidden also holds when the
// lookup found nothing.
bool Shown(const Engine::UI::Element* e) {
    return e && UiExtensions::IsDisplayedSelf(*e);
}

struct MenuTest : ::testing::Test {
    // The object is created inactive under the document's object so that the layout and the
    // auto-hide flag are in place before SetActive(true); Initialize comes last because it takes
    // the document the layout goes into.
    template <class M>
    M& Open(const char* name, const char* layout) {
        auto& o = scene.ui.Inactive(name, &scene.ui.document->Object());
        auto& menu = o.AddComponent<M>();
        menu.SetLayout(layout);
        menu.SetAutoHide(true);
        o.SetActive(true);
        menu.Initialize(scene.ui.document->GetDocument());
        return menu;
    }
    // Built on first use and then reused, so a test that calls this again gets the same menu with
    // whatever it kept from the previous Show.
    GenerationStationMenu& Generation() {
        if (!generation)
            generation =
                &Open<GenerationStationMenu>("GenerationStationMenu", "Screens/Stations/GenerationStationMenu.xml");
        return *generation;
    }
    AdvancedGenerationStationMenu& Advanced() {
        if (!advanced)
            advanced = &Open<AdvancedGenerationStationMenu>("AdvancedGenerationStationMenu",
                                                            "Screens/Stations/AdvancedGenerationStationMenu.xml");
        return *advanced;
    }
    // The state goes in before the screen is shown, and one frame runs afterwards so the checks
    // and taps see a processed screen.
    template <class M, class S>
    void Show(M& menu, S& state) {
        menu.LoadState(&state);
        menu.ShowScreen("Test");
        scene.ui.Frames(1);
    }

    GenerationPanelTests::RoomScene scene{""};
    GenerationStationMenu* generation = nullptr;
    AdvancedGenerationStationMenu* advanced = nullptr;
};

TEST_F(MenuTest, TheMenusShowTheRoomsNameAndTheAdvancedRowsTheirNamesFromTheData) {
    Show(Generation(), *scene.room);
    EXPECT_EQ(Generation().Title()->Text(), "Generation Room");
    EXPECT_EQ(Generation().GenerationUpgradeUI()->UpgradeNameLabel()->Text(), "A");

    Show(Advanced(), *scene.wander);
    EXPECT_EQ(Advanced().Title()->Text(), "Wander Room");
    // The row's type is deduced, which makes Q a dependent name; the template keyword is needed
    // for the call to parse.
    const auto name = [](auto& row) { return row.Root()->template Q<Engine::UI::TextElement>("name_label")->Text(); };
    // The two texts come from separate fields of the Wander data and differ, so rows wired to each
    // other's field would fail here.
    EXPECT_EQ(name(*Advanced().WanderingTimeUi()), "Sniffing time");
    EXPECT_EQ(name(*Advanced().TimeUpgradeUI()), "Brushing time");
    EXPECT_EQ(Advanced().GenerationUpgradeUI()->UpgradeNameLabel()->Text(), "Brush");
}

// One unlocked side room hides the arrows; once two are, they show and stay shown, in both menus.
TEST_F(MenuTest, TheArrowsShowOnceTwoSideRoomsAreUnlockedAndStay) {
    const auto arrows = [](auto& menu) {
        // Adding the two bools gives 0, 1 or 2, so a single arrow showing matches none of the
        // expected counts.
        return Shown(menu.NavigationUI()->PrevButton()) + Shown(menu.NavigationUI()->NextButton());
    };
    const struct {
        bool aUnlocked, bUnlocked;
        int arrowsShown;
    } steps[] = {{true, false, 0}, {true, true, 2}, {false, false, 2}};
    // The order of the steps matters: the last one locks both rooms again and still expects 2,
    // which only holds because the same menus already went through the step with both unlocked.
    for (const auto& step : steps) {
        scene.sideA.state.unlocked = step.aUnlocked;
        scene.sideB.state.unlocked = step.bUnlocked;
        Show(Generation(), *scene.room);
        Show(Advanced(), *scene.wander);
        EXPECT_EQ(arrows(Generation()), step.arrowsShown) << step.aUnlocked << step.bUnlocked;
        EXPECT_EQ(arrows(Advanced()), step.arrowsShown) << step.aUnlocked << step.bUnlocked;
        EXPECT_TRUE(Shown(Generation().NavigationUI()->MiddleArea())) << "the close strip always shows";
    }
}

TEST_F(MenuTest, ATapOnThePanelsButtonBuysTheShownRoomsTrack) {
    // Brush's first level costs nothing and is held from the start, so the tap buys the second: 8
    // of the 100 gold, taking the track from level 1 to 2 in a single transaction.
    scene.bank->Set(scene.gold, 100);
    Show(Advanced(), *scene.wander);
    scene.ui.Tap().AtElement(*Advanced().GenerationUpgradeUI()->GetUpgradeButton()->GetButton());
    ASSERT_EQ(scene.bank->performed.size(), 1u);
    EXPECT_EQ(scene.bank->performed[0].Reason(), "Wander Room_LevelUp");
    EXPECT_EQ(scene.bank->performed[0].Value(), 8u);
    EXPECT_EQ(scene.wander->GetUpgradeLevel(0), 2);
}

}  // namespace
