// The data rule of the shell's navigation on a small broken scene: every fault is named with
// the scene's object, the field and, for layouts, the file and the element.
#include <gtest/gtest.h>

#include "Engine/UI/UiContext.h"
#include "Game/Core.UI/Navigation/NavigationChecks.h"
#include "Game/DataCheck/DataCheckContext.h"

// Runs the check on a scene given as text while layouts are read from the real data folder, so the
// faults lie in how the scene uses existing layouts, plus one path that does not exist.
TEST(NavigationCheck, NamesUnknownClassesMissingServicesWorkspacesAndElements) {
    Game::DataCheck::DataCheckContext data(ACADEMY_SOURCE_DATA);
    // Spliced into the JSON below by closing and reopening the raw string, to form full class
    // names for the logic fields.
    const std::string ns = "Game::Core::UI::Navigation::";
    // Some entries are there to stay quiet. HOME draws no message though the scene has no such
    // workspace, the empty menuId is not reported as a missing one, and the lazy-student button is
    // faulted for its layout alone because the Lazy object supplies its service.
    auto* scene = data.SceneFromText("Broken.json", R"({"name": "Broken", "objects": [
      {"name": "Lazy", "components": [{"type": "LazyStudentHelper"}]},
      {"name": "Bar", "components": [{"type": "BottomNavigation", "layout": "Navigation/SideMenu.xml",
        "navigationButtonLayout": "Navigation/NavButton.xml", "navigationSeparatorLayout": "Navigation/NavSeparator.xml",
        "buttonConfigs": [
          {"menuId": "HOME", "icon": "a.svg", "iconDisabled": "b.svg"},
          {"menuId": "StoreMenu", "icon": "a.svg", "iconDisabled": "b.svg", "customImplementation": true,
           "logic": ")" + ns + R"(BottomNavigationButtons::StoreBottomNavigationButton"},
          {"menuId": "", "icon": "a.svg", "customImplementation": true, "logic": "Nope"}]}]},
      {"name": "Side", "components": [{"type": "SideMenu", "layout": "Navigation/SideMenu.xml",
        "leftSide": [
          {"layout": "Navigation/SideButtons/CupHutButton.xml",
           "logic": ")" + ns + R"(SideNavigationButtons::LazyStudentsSideMenuButton"},
          {"layout": "Navigation/SideButtons/AdFreeButton.xml", "logic": ")" +
                                                        ns + R"(SideNavigationButtons::VipSideMenuButton"}],
        "rightSide": [
          {"layout": "Navigation/Missing.xml", "logic": ")" +
                                                        ns + R"(SideNavigationButtons::DoggyBankSideMenuButton"}]}]}
    ]})");
    // The check below dereferences the scene, so a text that fails to parse must stop the test
    // here, with the parser's message.
    ASSERT_NE(scene, nullptr) << data.SceneError("Broken.json");
    Engine::UI::UiContext ui(ACADEMY_SOURCE_DATA);
    const auto found = Game::Core::UI::Navigation::CheckNavigation(*scene, ui);
    // Findings are compared by position, so this order is part of the expectation: Bar before
    // Side, tabs by index, and the left side before the right.
    const std::vector<std::string> expected{
        "Bar BottomNavigation layout: UI/Navigation/SideMenu.xml: the layout has no element \"nav_bar\" of the kind "
        "the "
        "screen needs",
        "Bar BottomNavigation buttonConfigs[1].logic: StoreBottomNavigationButton resolves IStoreManager, which no "
        "component of the game scene provides",
        "Bar BottomNavigation buttonConfigs[1].menuId: the game scene holds no workspace 'StoreMenu'",
        "Bar BottomNavigation buttonConfigs[2]: a tab needs both its icons",
        "Bar BottomNavigation buttonConfigs[2].logic: 'Nope' is not a registered tab class",
        "Side SideMenu leftSide[0].layout: UI/Navigation/SideButtons/CupHutButton.xml: the layout has no element "
        "\"count_text\" of the kind the screen needs",
        "Side SideMenu leftSide[1].logic: VipSideMenuButton resolves IAdManager, which no component of the game "
        "scene provides",
        "Side SideMenu rightSide[0].logic: DoggyBankSideMenuButton resolves IDoggyBank, which no component of the "
        "game scene provides",
        "Side SideMenu rightSide[0].logic: DoggyBankSideMenuButton opens the workspace DoggyBankMenu, which the game "
        "scene does not hold",
    };
    // Checked ahead of the loop so that found[i] stays in range. The exact count waits until after
    // the loop, so a differing message is shown first.
    ASSERT_GE(found.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(found[i], expected[i]) << i;
    // The unreadable layout is named with the loader's message, and the count is exact.
    ASSERT_EQ(found.size(), expected.size() + 1);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The rest of the message is the loader's wording, of which just the file name is
    // required.
    EXPECT_EQ(found.back().rfind("Side SideMenu rightSide[0].layout: ", 0), 0u) << found.back();
    EXPECT_NE(found.back().find("Navigation/Missing.xml"), std::string::npos) << found.back();
}
