// The bank's provider: the starting resources over several starts, the region's and the shared
// records, and the early save after a charge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/Components/BankProvider.h"
#include "Game/Components/StartingResources.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/RegisterTypes.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameProvider.h"

namespace PersistenceTests {
namespace {

using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::TransactionSource;
using Game::Components::BankProvider;
using Game::Core::Data::ResourceData;
using Game::SaveGame::SaveGameProvider;

// Gold is shared across regions, biscuits belong to the region; gold starts at `gold`.
std::unique_ptr<Engine::Assets::AssetDatabase> Economy(uint64_t gold, uint64_t biscuits = 0) {
    // The types have to be registered before the text below asks for them by name. This runs for
    // every economy, so several times in one test.
    Game::RegisterTypes();
    auto assets = std::make_unique<Engine::Assets::AssetDatabase>();
    // The amounts are spliced between raw string pieces, and the starting resources refer to the
    // two resources by asset name. Biscuits leave out crossRegion, which keeps them with the
    // region.
    assets->LoadText(R"({"assets": [
        {"type": "ResourceData", "name": "Gold", "identifier": "gold", "crossRegion": true},
        {"type": "ResourceData", "name": "Biscuits", "identifier": "dog_biscuits"},
        {"type": "StartingResources", "name": "Start", "resources": [
            {"resource": "Gold", "value": )" +
                         std::to_string(gold) + R"(},
            {"resource": "Biscuits", "value": )" +
                         std::to_string(biscuits) + R"(}]}]})",
                     "economy.json");
    assets->Resolve();
    return assets;
}

// One start of the game scene's economy on a player folder that outlives it.
struct EconomyStart {
    // Declared before the world so that it is destroyed after it: the bank and the database hold
    // plain pointers to these assets.
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    World world;
    BankProvider* provider = nullptr;
    SaveGameProvider* save = nullptr;
    ResourceData* gold = nullptr;
    ResourceData* biscuits = nullptr;
    std::vector<std::string> transactions;  // performed and failed, in order
    // The handlers capture this object's address, so a start must not be copied or moved. Being
    // declared last, the connections are also destroyed first, before the list they write to.
    Engine::Core::Connection a, b;

    EconomyStart(std::shared_ptr<TempFolder> folder, std::unique_ptr<Engine::Assets::AssetDatabase> economy)
        : assets(std::move(economy)), world({}, std::move(folder)) {
        gold = assets->Find<ResourceData>("Gold");
        biscuits = assets->Find<ResourceData>("Biscuits");
        world.Build([&](Engine::Core::Scene& s) {
            world.Add<Game::Platform::PlatformSdkProvider>(s, "PlatformSdk");
            save = &world.Add<SaveGameProvider>(s, "SaveGame");
            SetField(*save, "settings", std::string("Settings/SaveGame.json"));
            world.Add<FakeRegionManager>(s, "Region");
            auto& database = world.Add<FakeGameDatabase>(s, "Database");
            // Both resources are listed in the database, the same objects that the starting
            // resources refer to.
            database.resources.list = {gold, biscuits};
            provider = &world.Add<BankProvider>(s, "Bank");
            SetField(*provider, "startingResources", assets->Find<Game::Components::StartingResources>("Start"));
        });
        // Connected before the load and the restore, so that the starting amounts handed out on
        // the way are written down too.
        auto& bank = *provider->GetModel();
        a = bank.TransactionPerformed().Connect(
            [this](const BankTransaction& t, uint64_t) { transactions.push_back(Describe(t, "")); });
        b = bank.TransactionFailed().Connect(
            [this](const BankTransaction& t) { transactions.push_back(Describe(t, " refused")); });
        // The same user id on the same folder lets each start find what the previous one saved.
        // The load also has to succeed on the very first start, when the folder holds no save yet.
        save->Initialize("u1");
        EXPECT_TRUE(world.Run(save->LoadGame()));
        // As in the game: the restore comes frames after the scene's first run.
        world.Frames(1);
        save->RestoreAllState();
    }
    // Gives lines such as "+100 gold Bank major core" or "-50 gold Bank major core refused".
    // Anything but a credit gets the minus sign, and "major" and "core" appear only when they
    // apply.
    static std::string Describe(const BankTransaction& t, const char* outcome) {
        return std::string(t.Type() == BankTransactionType::Credit ? "+" : "-") + std::to_string(t.Value()) + " " +
               t.Resource()->Identifier().Id() + " " + t.Reason() + (t.Major() ? " major" : "") +
               (t.Source() == TransactionSource::Core ? " core" : "") + outcome;
    }
    Game::Abstraction::IBank& Bank() { return *provider->GetModel(); }
    // Runs the save to its end, so the data is written before the next start reads the folder. The
    // quitting itself is the end of the caller's scope, which destroys the start.
    void SaveAndQuit() { ASSERT_TRUE(world.Run(save->SaveGame())); }
    std::string Record(const std::string& id) const {
        // Reads through the provider's global instance and not through the save member, so it is
        // meant for a time when only one start is alive.
        const auto* r = SaveGameProvider::Instance()->SaveGameData().FindRecord(id);
        return r ? *r : std::string("none");
    }
};

TEST(BankProviderTest, StartingResourcesAreCreditedOnceAndLaterChangesByTheirDifference) {
    // The folder is shared by all the starts below. Each start but the last sits in its own scope,
    // so one is gone before the next is built and two never run side by side.
    auto folder = std::make_shared<TempFolder>();
    {
        EconomyStart first(folder, Economy(100));
        // A starting amount of 0 is still handed out, as a credit of 0. Once it is recorded it is
        // not repeated, as the next start shows.
        EXPECT_EQ(first.transactions,
                  (std::vector<std::string>{"+100 gold Bank major core", "+0 dog_biscuits Bank major core"}));
        EXPECT_EQ(first.Bank().GetResource(first.gold), 100u);
        first.SaveAndQuit();
    }
    {
        EconomyStart same(folder, Economy(100));
        // The handed-out amounts on record equal the configured ones, so there is no difference to
        // book.
        EXPECT_TRUE(same.transactions.empty());
        EXPECT_EQ(same.Bank().GetResource(same.gold), 100u);
        same.SaveAndQuit();
    }
    {
        EconomyStart raised(folder, Economy(150));
        // Only the difference to the recorded amount is credited: 150 - 100 = 50.
        EXPECT_EQ(raised.transactions, (std::vector<std::string>{"+50 gold Bank major core"}));
        EXPECT_EQ(raised.Bank().GetResource(raised.gold), 150u);
        // Spend most of it, so lowering the amount cannot be charged.
        raised.Bank().TryPerformTransaction(
            BankTransaction(raised.gold, 120, BankTransactionType::Charge, TransactionSource::Core, "Desk", true));
        raised.SaveAndQuit();
    }
    {
        EconomyStart lowered(folder, Economy(100));
        // The difference is 100 - 150 = -50, but only 150 - 120 = 30 gold is left. The charge is
        // refused as a whole and the balance is not drained to 0.
        EXPECT_EQ(lowered.transactions, (std::vector<std::string>{"-50 gold Bank major core refused"}));
        EXPECT_EQ(lowered.Bank().GetResource(lowered.gold), 30u);
        lowered.SaveAndQuit();
    }
    // The refused charge is not tried again: the new amount of 100 counts as handed out although
    // the 50 gold was never taken back.
    EconomyStart after(folder, Economy(100));
    EXPECT_TRUE(after.transactions.empty());
}

TEST(BankProviderTest, LoweringTheStartingAmountChargesTheDifferenceWhenItCan) {
    auto folder = std::make_shared<TempFolder>();
    {
        EconomyStart first(folder, Economy(150));
        first.SaveAndQuit();
    }
    // Nothing was spent this time, so the 150 gold covers the charge of 50 and leaves 100.
    EconomyStart lowered(folder, Economy(100));
    EXPECT_EQ(lowered.transactions, (std::vector<std::string>{"-50 gold Bank major core"}));
    EXPECT_EQ(lowered.Bank().GetResource(lowered.gold), 100u);
    // Every performed charge brings the next save to 3 s from now.
    EXPECT_FLOAT_EQ(lowered.save->SaveGameCountDown(), 3);
}

// The region's record holds its own resources and the handed-out starting amounts; the
// shared record holds the resources of every region. Keys are the identifier hashes.
TEST(BankProviderTest, BalancesAreSavedPerRegionAndSharedAndTheSharedRecordWins) {
    auto folder = std::make_shared<TempFolder>();
    EconomyStart start(folder, Economy(100, 7));
    start.SaveAndQuit();
    const std::string goldHash = std::to_string(start.gold->Identifier().Hash());
    const std::string biscuitHash = std::to_string(start.biscuits->Identifier().Hash());
    EXPECT_EQ(start.provider->RegionBankId(), "main_academy_bank");
    // Gold's balance is absent from this record, but its handed-out amount is here: starting
    // amounts are tracked per region even for a shared resource. The text is compared exactly, so
    // the order of the keys matters as well.
    EXPECT_EQ(start.Record("main_academy_bank"), R"({"resources":{")" + biscuitHash +
                                                     R"(":7},"distributedStartingResources":{")" + goldHash +
                                                     R"(":100,")" + biscuitHash + R"(":7}})");
    // The shared record has the same two sections, but its handed-out amounts stay empty.
    EXPECT_EQ(start.Record("shared_bank"),
              R"({"resources":{")" + goldHash + R"(":100},"distributedStartingResources":{}})");

    auto& document = SaveGameProvider::Instance()->SaveGameData();
    // Both records now claim a gold balance, 1 here and 100 in the shared one. The handed-out
    // amounts are kept as they were, so the restore has no starting difference to book and the
    // balances come from the records alone.
    document.SetRecord("main_academy_bank", R"({"resources":{")" + goldHash + R"(":1,")" + biscuitHash +
                                                R"(":2},"distributedStartingResources":{")" + goldHash + R"(":100,")" +
                                                biscuitHash + R"(":7}})");
    // Restores from the document in memory, with no save or load in between. Biscuits going from 7
    // to 2 prove that the region's record was read again, while gold ignores the 1 in it.
    start.save->RestoreAllState();
    EXPECT_EQ(start.Bank().GetResource(start.gold), 100u);
    EXPECT_EQ(start.Bank().GetResource(start.biscuits), 2u);
}

TEST(BankProviderTest, ChargesBringTheSaveForwardAndCreditsDoNot) {
    auto folder = std::make_shared<TempFolder>();
    EconomyStart start(folder, Economy(100));
    // With a number this sets the countdown, unlike the call without one that saves at once. It
    // has to be well above 3, or the charge below would have nothing to bring forward. No frame
    // runs afterwards, so the exact values can be compared.
    start.save->SaveGame(40);
    start.Bank().TryPerformTransaction(
        BankTransaction(start.gold, 5, BankTransactionType::Credit, TransactionSource::Core, "Desk_Tuition", false));
    EXPECT_FLOAT_EQ(start.save->SaveGameCountDown(), 40);
    start.Bank().TryPerformTransaction(
        BankTransaction(start.gold, 5, BankTransactionType::Charge, TransactionSource::Core, "Desk_SeatUpgrade", true));
    EXPECT_FLOAT_EQ(start.save->SaveGameCountDown(), 3);
}

}  // namespace
}  // namespace PersistenceTests
