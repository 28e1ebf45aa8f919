// The crate opening in the shipped game, started headless: the day's free crate bought through
// the store (as the crate dialog's button buys it) shows the overlay with the four rewards the
// fulfilment has just credited, dealt one by one and summed up.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IStoreItem.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/Utils/StringUtils.h"
#include "Game/Store/UI/StoreSupplyCrateOpenUi.h"
#include "Game/Store/UI/StoreSupplyCrateRewardItemUi.h"
#include "Support/TempFolder.h"

TEST(ShippedCrateOpening, TheFreeDailyCrateShowsItsFourCreditedRewards) {
    Engine::Core::Log::SetConsoleEnabled(false);
    TestSupport::TempFolder dir;
    Game::Autoplay::HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    ASSERT_TRUE(academy.StartGame());
    academy.App().StepFrames(180);  // the splash fades and goes
    auto* overlay = academy.Game()->GetScene().FindFirst<Game::Store::UI::StoreSupplyCrateOpenUi>();
    ASSERT_NE(overlay, nullptr);
    auto& store = academy.Service<Game::Abstraction::IStoreManager>();
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    ASSERT_TRUE(academy.StepUntil([&] { return store.Initialized(); }, 60 * 60));
    ASSERT_FALSE(overlay->IsOpened());

    // Every credit of the purchase, by resource.
    std::map<Game::Abstraction::IResource*, uint64_t> credited;
    auto credits = bank.TransactionPerformed().Connect([&](const Game::Abstraction::BankTransaction& t, uint64_t) {
        if (t.Type() == Game::Abstraction::BankTransactionType::Credit) credited[t.Resource()] += t.Value();
    });
    store.BuyItem("free_supply_crate", "Shop");
    credits.Disconnect();
    ASSERT_TRUE(overlay->IsOpened());
    EXPECT_EQ(overlay->StoreItem()->Id(), "free_supply_crate");

    const auto& rewards = overlay->Crates();
    ASSERT_EQ(rewards.size(), 4u);
    std::map<Game::Abstraction::IResource*, uint64_t> shown;
    for (const auto& r : rewards) {
        ASSERT_NE(r.Item(), nullptr);
        shown[r.Item()] += r.Value();
    }
    EXPECT_EQ(shown, credited) << "the overlay shows what was credited, no more, no less";
    for (size_t k = 0; k < 4; ++k) {
        const auto& card = *overlay->RewardItems()[k];
        EXPECT_EQ(card.Icon()->GetSprite(), rewards[k].Item()->Icon()) << k;
        EXPECT_EQ(card.ValueLabel()->GetText(), Game::Core::Utils::StringUtils::FormatCurrency(rewards[k].Value(), "N2"))
            << k;
    }

    // Opened by the tap and played through: the summary with the ad for the day's next crate.
    auto& app = academy.App();
    app.StepFrames(static_cast<int>(overlay->ShowSeconds() * 60) + 4);
    auto* scene = &academy.Game()->GetScene();
    scene->Find("Supply Crate Opening/Main/Crate")->GetComponent<Engine::UI::SpriteUI::Button>()->Click();
    app.StepFrames(static_cast<int>(overlay->OpeningSeconds(4) * 60) + 4);
    EXPECT_TRUE(scene->Find("Supply Crate Opening/Main/Rewards")->ActiveInHierarchy());
    EXPECT_TRUE(scene->Find("Supply Crate Opening/Main/Watch Ad")->ActiveInHierarchy());
    EXPECT_EQ(overlay->WatchAdRemaining()->GetText(), "No. of times remaining: 4/5");
}
