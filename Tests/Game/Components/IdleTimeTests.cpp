// Offline earnings: what an absence offers (the 5-minute threshold, the cap, the amounts, a
// clock set back), claiming with the button or the ad, and the background cycle.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Storage/DateTimeText.h"
#include "Game/Components/BankProvider.h"
#include "Game/Components/IdleTimeManager.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/RegisterTypes.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameProvider.h"

namespace PersistenceTests {
namespace {

namespace fs = std::filesystem;
using Engine::Core::DateTime;
using Engine::Core::TimeSpan;
using Game::Abstraction::BankTransaction;
using Game::Components::IdleTimeManager;
using Game::Core::Data::ResourceData;

// A game Data folder with the shipped save settings and these idle-time numbers: a cap of
// 120 minutes, 1.5 gems a minute, an ad bonus of 2 and one minute of income per idle minute.
struct GameData {
    // The folder lives as long as this object, so each start keeps a shared pointer to it.
    TempFolder dir;
    GameData() {
        fs::create_directories(dir / "Settings");
        // Throws if the source file is missing, so a wrong source folder shows up at once.
        fs::copy_file(fs::path(ACADEMY_SOURCE_DATA) / "Settings" / "SaveGame.json", dir / "Settings" / "SaveGame.json");
        WriteText(dir / "Settings" / "IdleTime.json",
                  R"({"baseIdleTimeMinutes": 120, "doggyBankGemsPerIdleMinute": 1.5, "rewardGoldMultiplier": 2.0,
                      "idleMinuteMultiplier": 1.0})");
    }
};

// The types are registered before the text is loaded because the asset names its type. Each call
// registers them again, as each start loads its own assets. The caller owns the database and must
// keep it as long as it uses the resource.
std::unique_ptr<Engine::Assets::AssetDatabase> Gold() {
    Game::RegisterTypes();
    auto assets = std::make_unique<Engine::Assets::AssetDatabase>();
    assets->LoadText(R"({"type": "ResourceData", "name": "Gold", "identifier": "gold", "crossRegion": true})",
                     "gold.json");
    assets->Resolve();
    return assets;
}

// One start of the game scene with the offline earnings, 40 gold a minute of income.
struct IdleStart {
    // Declared before the world and so destroyed after it, which keeps the gold resource alive for
    // the components that point to it.
    std::unique_ptr<Engine::Assets::AssetDatabase> assets = Gold();
    std::shared_ptr<GameData> data;
    World world;
    ResourceData* gold = nullptr;
    IdleTimeManager* idle = nullptr;
    FakeGameManager* gameManager = nullptr;
    FakeDoggyBank* doggyBank = nullptr;
    FakeRewardAd* ad = nullptr;
    Game::SaveGame::SaveGameProvider* save = nullptr;
    std::vector<std::string> offers;
    // One text per bank transaction, such as "400 OfflineRevenue modals major".
    std::vector<std::string> credits;
    Engine::Core::Connection a, b;

    // The caller passes the save folder, so two starts that share it act as one player restarting.
    // The world takes its path from data, which is initialised first; gameData has been moved from
    // by then.
    IdleStart(std::shared_ptr<TempFolder> folder, std::shared_ptr<GameData> gameData, DateTime utcStart)
        : data(std::move(gameData)), world({}, std::move(folder), World::ClockAt(utcStart), data->dir.Path()) {
        gold = assets->Find<ResourceData>("Gold");
        world.Build([&](Engine::Core::Scene& s) {
            world.Add<Game::Platform::PlatformSdkProvider>(s, "PlatformSdk");
            save = &world.Add<Game::SaveGame::SaveGameProvider>(s, "SaveGame");
            SetField(*save, "settings", std::string("Settings/SaveGame.json"));
            gameManager = &world.Add<FakeGameManager>(s, "GameManager");
            world.Add<FakeRegionManager>(s, "Region");
            world.Add<FakeGameDatabase>(s, "Database").resources.list = {gold};
            world.Add<Game::Components::BankProvider>(s, "Bank");
            world.Add<FakeRewardValue>(s, "RewardValue");
            doggyBank = &world.Add<FakeDoggyBank>(s, "DoggyBank");
            idle = &world.Add<IdleTimeManager>(s, "IdleTimeManager");
            SetField(*idle, "settings", std::string("Settings/IdleTime.json"));
            // The same object is listed in the database above, so the bank and the idle-time
            // manager speak of one resource.
            SetField(*idle, "goldResource", gold);
            ad = &world.Add<FakeRewardAd>(s, "IdleTimeManager");
        });
        a = idle->IdleTimeChanged().Connect([this](const std::string& source) { offers.push_back(source); });
        b = Bank().TransactionPerformed().Connect([this](const BankTransaction& t, uint64_t) {
            credits.push_back(std::to_string(t.Value()) + " " + t.Reason() +
                              (t.Source() == Game::Abstraction::TransactionSource::Modals ? " modals" : "") +
                              (t.Major() ? " major" : ""));
        });
        // The user is set before the load. Loading does not yet hand the records to the
        // components; that waits for Initialize, which leaves room to change a record in between.
        save->Initialize("u1");
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(world.Run(save->LoadGame()));
        world.Frames(1);
    }
    // Goes through the provider's static instance, so it works only once the scene with the bank
    // is built.
    Game::Abstraction::IBank& Bank() { return *Game::Components::BankProvider::Instance(); }
    // The restore and GameInitialized of the game's initialisation.
    void Initialize() {
        // The credits are cleared after the restore, so the list holds only what is paid from
        // GameInitialized on.
        save->RestoreAllState();
        credits.clear();
        gameManager->GameInitialized().Raise();
    }
    // As if the last save was written this long before now.
    void LastSavedAgo(TimeSpan ago) {
        // Saved as local time with its offset: noon UTC is 13:00 at +01:00, so 10 minutes ago
        // becomes 12:50. A negative span gives a moment in the future, as after a clock was set
        // back.
        const DateTime local = world.app.Clock().LocalNow() - ago;
        Game::SaveGame::SaveGameProvider::Instance()->SaveGameData().SetRecord(
            "IdleTimeManager",
            "{\"idleStartTime\":\"" + Engine::Storage::FormatDateTime(local, world.app.Clock().LocalOffset()) + "\"}");
    }
};

const DateTime Noon = DateTime(2026, 5, 4, 12, 0, 0, Engine::Core::DateTimeKind::Utc);

TEST(IdleTimeTest, AnAbsenceOfFiveWholeMinutesOrMoreOffersGoldAndGemsForTheCountedMinutes) {
    struct Case {
        const char* name;
        TimeSpan away;
        bool offered;
        // The whole minutes away, before the cap is applied.
        uint32_t minutes;
        // The bonus is the full sum paid through the ad, not an extra on top of the gold.
        uint64_t gold, bonus;
        uint32_t gems;
    };
    // With 40 gold a minute, 10 minutes give 400 gold, 800 with the ad bonus of 2, and 10 x 1.5 =
    // 15 gems. Ten hours are still reported as 600 minutes, but only 120 are paid: 4800 gold, 9600
    // with the bonus and 180 gems.
    const Case cases[] = {
        {"4:59", TimeSpan(0, 4, 59), false, 4, 0, 0, 0},
        {"exactly 5 minutes; 7.5 gems round to 8", TimeSpan(0, 5, 0), true, 5, 200, 400, 8},
        {"10 minutes", TimeSpan(0, 10, 30), true, 10, 400, 800, 15},
        {"600 minutes count as the cap's 120", TimeSpan(10, 0, 0), true, 600, 4800, 9600, 180},
        {"a clock set back", -TimeSpan(0, 30, 0), false, 0, 0, 0, 0},
    };
    auto data = std::make_shared<GameData>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new save folder for each case, so nothing carries over from the one before.
        IdleStart start(std::make_shared<TempFolder>(), data, Noon);
        // Must come before Initialize, which restores this record and works out the offer.
        start.LastSavedAgo(c.away);
        start.Initialize();
        EXPECT_EQ(start.idle->RewardAvailable(), c.offered);
        EXPECT_EQ(start.offers, c.offered ? std::vector<std::string>{"AppStarted"} : std::vector<std::string>{});
        // Checked even without an offer: 4:59 still reports its 4 whole minutes, while a clock set
        // back reports 0 and no negative time.
        EXPECT_EQ(start.idle->CurrentIdleTimeMinutes(), c.minutes);
        EXPECT_EQ(start.idle->MaxIdleTime(), 120u);
        if (!c.offered) continue;
        EXPECT_EQ(start.idle->IdleGold(), c.gold);
        EXPECT_EQ(start.idle->IdleGoldBonus(), c.bonus);
        EXPECT_EQ(start.idle->IdleDoggyBankGems(), c.gems);
    }
}

TEST(IdleTimeTest, AFirstStartWithoutARecordOffersNothing) {
    // The save folder is new and no record is put in, so there is no start time to measure from.
    IdleStart start(std::make_shared<TempFolder>(), std::make_shared<GameData>(), Noon);
    start.Initialize();
    EXPECT_FALSE(start.idle->RewardAvailable());
    EXPECT_TRUE(start.offers.empty());
}

TEST(IdleTimeTest, TheButtonPaysThePlainAmountAndTheAdTheBonus) {
    auto data = std::make_shared<GameData>();
    for (const bool throughAd : {false, true}) {
        SCOPED_TRACE(throughAd ? "ad" : "button");
        IdleStart start(std::make_shared<TempFolder>(), data, Noon);
        start.LastSavedAgo(TimeSpan(0, 10, 0));
        start.Initialize();
        int claimed = 0;
        auto on = start.idle->RewardClaimed().Connect([&] { ++claimed; });
        // Sets a later save before the claim, so the countdown of 0.5 checked below shows that the
        // claim brought the save forward.
        start.save->SaveGame(40);
        if (throughAd)
            start.ad->ShowAd();
        else
            start.idle->ClaimIdleReward("OkayButton");
        EXPECT_EQ(start.credits, (std::vector<std::string>{(throughAd ? "800" : "400") +
                                                           std::string(" OfflineRevenue modals major")}));
        EXPECT_EQ(start.Bank().GetResource(start.gold), throughAd ? 800u : 400u);
        // The gems are 15 either way, as the ad raises only the gold. The count is a fatal check
        // because the next line reads the first element.
        ASSERT_EQ(start.doggyBank->added.size(), 1u);
        EXPECT_EQ(start.doggyBank->added[0], std::make_pair(uint64_t{15}, std::string("OfflineRevenue")));
        EXPECT_EQ(claimed, 1);
        EXPECT_EQ(start.idle->BonusClaimed(), throughAd);
        EXPECT_FALSE(start.idle->RewardAvailable());
        EXPECT_FLOAT_EQ(start.save->SaveGameCountDown(), 0.5f);
        // Nothing is pending any more.
        start.idle->ClaimIdleReward("OkayButton");
        EXPECT_EQ(start.credits.size(), 1u);
    }
}

// Going to the background starts a measurement and coming back ends it; a pending reward
// keeps the amounts first offered through later trips.
TEST(IdleTimeTest, TheBackgroundCycleMeasuresItsOwnAbsenceUnlessARewardIsPending) {
    IdleStart start(std::make_shared<TempFolder>(), std::make_shared<GameData>(), Noon);
    start.Initialize();
    auto& clock = start.world.Clock();
    // The clock is moved by hand between leaving and returning and no frame runs, so the offer
    // comes from the background change alone.
    start.world.app.SetBackground(true);
    clock.SetUtcNow(clock.UtcNow() + TimeSpan(0, 7, 0));
    start.world.app.SetBackground(false);
    EXPECT_EQ(start.offers, (std::vector<std::string>{"AppMaximazi"}));
    // 7 minutes at 40 gold a minute.
    EXPECT_EQ(start.idle->IdleGold(), 280u);

    // These 50 minutes come while the first reward is unclaimed, so they bring neither a new offer
    // nor a larger amount.
    start.world.app.SetBackground(true);
    clock.SetUtcNow(clock.UtcNow() + TimeSpan(0, 50, 0));
    start.world.app.SetBackground(false);
    EXPECT_EQ(start.offers.size(), 1u);
    EXPECT_EQ(start.idle->IdleGold(), 280u);

    // Claiming clears the pending reward, so the next return can offer again.
    start.idle->ClaimIdleReward("OkayButton");
    start.world.app.SetBackground(true);
    clock.SetUtcNow(clock.UtcNow() + TimeSpan(0, 20, 0));
    start.world.app.SetBackground(false);
    EXPECT_EQ(start.offers.size(), 2u);
    // Only the last trip counts: 20 minutes, not the 77 of all three together.
    EXPECT_EQ(start.idle->CurrentIdleTimeMinutes(), 20u);
}

// The record is the local time of the save, so a restart measures from the last save.
TEST(IdleTimeTest, ARestartMeasuresTheAbsenceFromTheLastSave) {
    // Both starts use this folder, so the second loads what the first saved.
    auto folder = std::make_shared<TempFolder>();
    auto data = std::make_shared<GameData>();
    {
        // In a scope of its own, so the first start is gone before the second is built; the save
        // provider is reached through a static instance.
        IdleStart first(folder, data, Noon);
        first.Initialize();
        ASSERT_TRUE(first.world.Run(first.save->SaveGame(), 6000));
        const auto* record = Game::SaveGame::SaveGameProvider::Instance()->SaveGameData().FindRecord("IdleTimeManager");
        // Fatal, because the record is dereferenced next.
        ASSERT_NE(record, nullptr);
        // Local time, with the clock's offset of one hour.
        EXPECT_NE(record->find("+01:00\""), std::string::npos) << *record;
    }
    IdleStart later(folder, data, Noon + TimeSpan(0, 45, 0));
    later.Initialize();
    EXPECT_TRUE(later.idle->RewardAvailable());
    // The first start's clock had already moved past noon when it wrote the save, so slightly less
    // than 45 minutes have gone by and 44 whole ones count.
    EXPECT_EQ(later.idle->CurrentIdleTimeMinutes(), 44u);
}

}  // namespace
}  // namespace PersistenceTests
