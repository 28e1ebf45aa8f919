// The sale notice in the shipped game, started headless with "store_discount" 20 in the player's
// remote-configuration overrides: a second after the offline earnings are claimed it shows the
// discount, and its go button asks for the store.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/UI/SummerSaleModal.h"
#include "Support/PlayerTap.h"
#include "Support/TempFolder.h"

TEST(ShippedSaleNotice, ShowsASecondAfterTheOfflineClaimAndGoesToTheStore) {
    Engine::Core::Log::SetConsoleEnabled(false);
    TestSupport::TempFolder dir;
    std::ofstream(dir.Path() / "remote-config.json") << R"({"store_discount": "20"})";
    Game::Autoplay::HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    ASSERT_TRUE(academy.StartGame());
    academy.App().StepFrames(180);  // the splash fades and goes
    auto* notice = academy.Game()->GetScene().FindFirst<Game::Store::UI::SummerSaleModal>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(academy.StepUntil([&] { return notice->ShouldShow(); }, 60 * 60)) << "the discount arrives";
    std::vector<std::string> requests;
    auto* store = dynamic_cast<Game::Store::StoreManager*>(&academy.Service<Game::Abstraction::IStoreManager>());
    ASSERT_NE(store, nullptr);
    auto opened = store->OpenUI().Connect([&](const std::string& s, const Engine::Core::AnyObject&) { requests.push_back(s); });

    // Half an hour away offers the offline earnings; claiming them starts the notice's second.
    auto& app = academy.App();
    auto& clock = dynamic_cast<Engine::Core::SimulatedClock&>(app.Clock());
    app.SetBackground(true);
    clock.SetUtcNow(clock.UtcNow() + Engine::Core::TimeSpan(0, 30, 0));
    app.SetBackground(false);
    auto& idle = academy.Service<Game::Abstraction::IIdleTimeManager>();
    ASSERT_TRUE(idle.RewardAvailable());
    idle.ClaimIdleReward("OkayButton");
    for (int k = 0; k < 50; ++k) academy.Step();
    EXPECT_FALSE(notice->IsVisible()) << "not before a second has passed";
    ASSERT_TRUE(academy.StepUntil([&] { return notice->IsVisible(); }, 60 * 60));
    EXPECT_EQ(notice->DiscountText()->Text(), "<color=white><gradient=Summer Sale Text>20%</gradient></color>");

    TestSupport::PlayerTap tap(app);
    tap.AtElement(*notice->GoButton());
    EXPECT_FALSE(notice->IsVisible());
    EXPECT_EQ(requests, std::vector<std::string>{"SummerSaleModal"});
}
