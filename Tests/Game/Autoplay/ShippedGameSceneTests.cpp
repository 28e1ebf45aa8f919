// Services of the shipped game scene, started headless as the game starts it: the offline
// earnings' rewarded advert, which pays the bonus, and the pool manager the scene's pools
// register with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Framework/Abstraction/IPoolManager.h"
#include "Framework/Core/ObjectPoolBase.h"
#include "Support/TempFolder.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"

namespace {

using Game::Autoplay::HeadlessAcademy;

struct ShippedGame : ::testing::Test {
    ShippedGame() {
        Engine::Core::Log::SetConsoleEnabled(false);
        EXPECT_TRUE(academy.StartGame());
    }
    TestSupport::TempFolder dir;
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
};

TEST_F(ShippedGame, TheOfflineEarningsAdvertPaysTheBonus) {
    auto& idle = academy.Service<Game::Abstraction::IIdleTimeManager>();
    auto* ad = idle.RewardAd();
    ASSERT_NE(ad, nullptr) << "the rewarded advert beside the idle-time manager";
    EXPECT_EQ(ad->AdUnit(), "rw-offline-earnings");

    // Half an hour in the background offers a reward.
    auto& app = academy.App();
    auto& clock = dynamic_cast<Engine::Core::SimulatedClock&>(app.Clock());
    app.SetBackground(true);
    clock.SetUtcNow(clock.UtcNow() + Engine::Core::TimeSpan(0, 30, 0));
    app.SetBackground(false);
    ASSERT_TRUE(idle.RewardAvailable());
    const uint64_t bonus = idle.IdleGoldBonus();
    ASSERT_GT(bonus, idle.IdleGold());

    std::vector<uint64_t> offline;
    auto credits = academy.Service<Game::Abstraction::IBank>().TransactionPerformed().Connect(
        [&](const Game::Abstraction::BankTransaction& t, uint64_t) {
            if (t.Reason() == "OfflineRevenue") offline.push_back(t.Value());
        });
    ASSERT_TRUE(academy.StepUntil([&] { return ad->AdIsReady(); }, 60 * 60)) << "the advert loads";
    ad->ShowAd();
    ASSERT_TRUE(academy.StepUntil([&] { return !idle.RewardAvailable(); }, 5 * 60 * 60)) << "the advert pays out";
    EXPECT_TRUE(idle.BonusClaimed());
    EXPECT_EQ(offline, std::vector<uint64_t>{bonus});
}

struct Token : Engine::Core::Component {};
struct TokenPool : Framework::Core::ObjectPoolBase<Token> {
    std::string Name() const override { return "tokens"; }
    void Use(Token* t) { templateObject = t; }
};

TEST_F(ShippedGame, APoolRegistersWithThePoolManagerAndIsFoundByName) {
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<Token>("TestToken");
    auto* pools = static_cast<Framework::Abstraction::IPoolManager*>(
        academy.Game()->ResolveService(Framework::Abstraction::IPoolManager::TypeName));
    ASSERT_NE(pools, nullptr) << "the game scene provides IPoolManager";

    auto& scene = academy.Game()->GetScene();
    auto& templates = scene.CreateObject("Templates");
    templates.SetActive(false);
    auto& token = scene.CreateObject("Token", &templates).AddComponent<Token>();
    auto& poolObject = scene.CreateObject("Tokens");
    poolObject.SetActive(false);
    auto& pool = poolObject.AddComponent<TokenPool>();
    pool.Use(&token);
    Engine::Core::LogCapture log;
    poolObject.SetActive(true);  // created now: it registers
    Engine::Core::IObjectPool<Token*>* found = nullptr;
    ASSERT_TRUE(pools->TryGetPool<Token>("tokens", found)) << log.Dump();
    EXPECT_EQ(found, &pool);
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
