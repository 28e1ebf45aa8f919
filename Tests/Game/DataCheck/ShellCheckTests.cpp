// The shell's data rule: a screen whose layout lacks an element it looks up, and an offline
// earnings dialog whose store offers no VIP offline time, are each named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/UiContext.h"
#include "Game/Core.UI/ShellChecks.h"
#include "Game/DataCheck/DataCheckContext.h"

TEST(ShellCheck, NamesLayoutsLackingTheirElementsAndADialogWithoutAnOfflineOffer) {
    Game::DataCheck::DataCheckContext data(ACADEMY_SOURCE_DATA);
    auto* scene = data.SceneFromText("Shell.json", R"({"name": "Shell", "objects": [
      {"name": "Bar", "components": [{"type": "TopBar", "layout": "Shell/ResourceLabel.xml",
        "resourceLabelLayout": "Shell/ResourceLabel.xml"}]},
      {"name": "Dialog", "components": [{"type": "IdleTimeMenu", "layout": "IdleTime/IdleTimeMenu.xml"}]},
      {"name": "Store", "components": [{"type": "StoreManager", "storeItemData": ["Store.Vip1", "Store.Vip3"]}]}]})");
    ASSERT_NE(scene, nullptr) << data.SceneError("Shell.json");
    Engine::UI::UiContext context(ACADEMY_SOURCE_DATA);
    const std::vector<std::string> expected{
        "UI/Shell/ResourceLabel.xml: no element \"root\"",
        "UI/Shell/ResourceLabel.xml: no element \"settings_button\"",
        "Shell.json: the store's catalogue holds no VIP offer with the OfflineTime product (the offline earnings "
        "dialog offers one)"};
    EXPECT_EQ(Game::Core::UI::CheckShellScene(*scene, "Shell.json", context), expected);

    // The shipped scene's shell has all it needs.
    ASSERT_NE(data.Scene("Game.json"), nullptr);
    EXPECT_TRUE(Game::Core::UI::CheckShellScene(*data.Scene("Game.json"), "Game.json", context).empty());
}
