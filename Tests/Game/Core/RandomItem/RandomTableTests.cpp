/*
 * Tests chance-based reward drawing: weights become percentages, a roll from 0 to 100 is matched
 * against their running sum, and a resolver turns the chosen row's factor into a resource and an
 * amount. The fixture hands a scripted random source to the application and keeps a pointer to it,
 * so a test queues a step before each draw that rolls. Draws that find no row are checked through
 * the captured log as well as the empty result. Restoring a reward skips the roll and finds the
 * resource by its hash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/RandomItem/RandomItemData.h"
#include "Game/Core/RandomItem/RandomItemDataTable.h"
#include "Game/Core/RandomItem/RandomResourceDataTable.h"
#include "Game/Core/RandomItem/RandomResourceProvider.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Support/FakeRewardValue.h"

namespace {

using CoreTests::FakeResource;
using CoreTests::ScriptedRandom;
using Engine::Core::LogCapture;
using Engine::Core::LogLevel;
using Game::Abstraction::IRandomItemData;
using Game::Abstraction::IResource;
using Game::Core::RandomItem::RandomItemData;
using Game::Core::RandomItem::RandomResourceProvider;
using Row = RandomItemData<IResource*>;

using GameTestSupport::FakeRewardValue;

// The step of the float draw that rolls just below, or just above, 50: 50 itself falls
// between two steps.
constexpr uint32_t BelowFifty = 8388607;  // 49.999996
constexpr uint32_t AboveFifty = 8388608;  // 50.000004
// Turns a roll in percent into a step of the scripted source. Rounding up keeps the step from
// falling short of the roll, so 80.001 lands past the boundary at 80 and not before it.
uint32_t StepAtLeast(double roll) {
    return static_cast<uint32_t>(std::ceil(roll / 100.0 * ScriptedRandom::MaxStep));
}

class RandomTableTest : public ::testing::Test {
protected:
    RandomTableTest() : app(Options()) {}
    Engine::Core::Application::Options Options() {
        // The raw pointer has to be taken before the move, since ownership passes on with the
        // options and the local pointer is null afterwards.
        auto r = std::make_unique<ScriptedRandom>(std::initializer_list<uint32_t>{});
        random = r.get();
        return {.clock = nullptr, .random = std::move(r)};
    }
    // A provider over the given rows (they must outlive it).
    std::unique_ptr<RandomResourceProvider> Provider(std::vector<Row>& rows) {
        // Clearing first lets one test build a second provider without the rows of the earlier
        // one. The view holds pointers into the vector, so the rows must not be added to or
        // reallocated while a provider uses them.
        view.clear();
        for (auto& row : rows) view.push_back(&row);
        auto provider = std::make_unique<RandomResourceProvider>(&resolver);
        provider->LoadItems(view);
        return provider;
    }

    // Must stay declared above the application: members are initialised in declaration order, and
    // Options() assigns this pointer while the application is being constructed. Declared below,
    // its null initialiser would run later and wipe the assignment.
    ScriptedRandom* random = nullptr;
    Engine::Core::Application app;
    FakeResource a{"a"}, b{"b"}, c{"c"};
    // By default it gives 100 per unit of factor, so factor 2 resolves to 200.
    FakeRewardValue resolver;
    // Chances 50, 30 and 20 percent with factors 1, 2 and 3.
    std::vector<Row> rows{{&a, 1, 5, 50}, {&b, 2, 3, 30}, {&c, 3, 2, 20}};
    std::vector<IRandomItemData<IResource*>*> view;
};

TEST_F(RandomTableTest, TheFirstRowWhoseRunningSumReachesTheRollIsDrawn) {
    struct Case {
        uint32_t step;
        IResource* item;
        float factor;
    };
    // The running sums are 50, 80 and 100. A roll of 50.01 passes the first sum and stops at the
    // second, giving b, while 80.001 passes both and gives c. The last case needs an inclusive
    // comparison, because the roll equals the final sum.
    const Case cases[] = {
        {0, &a, 1},
        {BelowFifty, &a, 1},
        {AboveFifty, &b, 2},
        {StepAtLeast(50.01), &b, 2},
        {StepAtLeast(79.999), &b, 2},
        {StepAtLeast(80.001), &c, 3},
        {ScriptedRandom::MaxStep, &c, 3},  // exactly 100, the last running sum
    };
    auto provider = Provider(rows);
    for (const Case& k : cases) {
        random->Push(k.step);
        const auto result = provider->GetRandomItem();
        EXPECT_EQ(result.Item(), k.item) << k.step;
        EXPECT_EQ(result.Value(), static_cast<uint64_t>(k.factor * 100)) << k.step;
        EXPECT_EQ(result.RawValue(), k.factor) << k.step;
    }
}

TEST_F(RandomTableTest, ARollBeyondThePercentagesLogsAndGivesTheEmptyResult) {
    rows.pop_back();  // the rest sum to 80
    auto provider = Provider(rows);
    LogCapture log;
    random->Push(StepAtLeast(80.001));
    const auto result = provider->GetRandomItem();
    EXPECT_EQ(result.Item(), nullptr);
    EXPECT_EQ(result.Value(), 0u);
    EXPECT_EQ(result.RawValue(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed To Get Cup Hut Reward!"));
    // No row was chosen, so there is no factor to resolve and the resolver must stay untouched.
    EXPECT_EQ(resolver.calls, 0);
}

TEST_F(RandomTableTest, ATableOfZeroWeightsNeverDraws) {
    Game::Core::RandomItem::RandomItemDataTable<IResource*> table;
    // Both rows start with a stored 50 percent, which the recalculation has to replace; otherwise
    // the steps below would draw a or b.
    table.MutableItems() = {{&a, 1, 0, 50}, {&b, 2, 0, 50}};
    table.CalculatePercent();
    // A separate copy gives the provider mutable rows that live until the end of the test.
    std::vector<Row> zero = table.Items();
    auto provider = Provider(zero);
    LogCapture log;
    // Even the lowest possible roll, 0, must not select a row.
    for (uint32_t step : {0u, AboveFifty, ScriptedRandom::MaxStep}) {
        random->Push(step);
        EXPECT_EQ(provider->GetRandomItem().Item(), nullptr);
    }
    EXPECT_EQ(log.Count("Failed To Get Cup Hut Reward!"), 3);
}

TEST_F(RandomTableTest, AnEmptyProviderLogsWithoutRolling) {
    RandomResourceProvider provider(&resolver);
    LogCapture log;
    const auto result = provider.GetRandomItem();  // the scripted source has no steps to give
    EXPECT_EQ(result.Item(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Random Item Provider Is Empty!"));

    auto loaded = Provider(rows);
    // Loading replaces the earlier rows and does not append to them, so the three rows are gone.
    loaded->LoadItems({});  // loading nothing empties it again
    EXPECT_EQ(loaded->GetRandomItem().Item(), nullptr);
    // One message comes from each of the two providers.
    EXPECT_EQ(log.Count("Random Item Provider Is Empty!"), 2);
}

TEST_F(RandomTableTest, ModificationsRaiseEveryLaterDrawButNotTheRawValue) {
    auto provider = Provider(rows);
    // A Multiply of 0.5 adds half on top and does not halve: factor 1 gives 100, raised to 150.
    Game::Core::Stats::StatModification half("half", Game::Abstraction::ModificationType::Multiply, 0.5f);
    provider->AddRewardModification(&half);
    ASSERT_EQ(provider->Modifications().size(), 1u);
    // The provider holds the caller's pointer, not a copy, so the modification must stay alive for
    // as long as draws use it.
    EXPECT_EQ(provider->Modifications()[0], &half);
    // Roll 0 picks the row of a, yet the result carries c, because the item is taken from the
    // resolver's answer.
    resolver.substitute = &c;  // the resolver decides the resource
    // The second pass shows that a modification is not used up by the first draw.
    for (int i = 0; i < 2; ++i) {
        random->Push(0);
        const auto result = provider->GetRandomItem();
        EXPECT_EQ(result.Item(), &c);
        EXPECT_EQ(result.Value(), 150u);
        EXPECT_EQ(result.RawValue(), 1);
    }
}

TEST_F(RandomTableTest, RestoredRewardsAreRecomputedNow) {
    // Restoring searches this database, not the provider's rows, so c is left out on purpose to
    // make its lookup fail.
    resolver.database.list = {&a, &b};
    auto provider = Provider(rows);
    Game::Core::Stats::StatModification half("half", Game::Abstraction::ModificationType::Multiply, 0.5f);
    provider->AddRewardModification(&half);

    RandomResourceProvider::Result restored;
    ASSERT_TRUE(provider->TryRestoreReward(b.Identifier().Hash(), 2, restored));
    EXPECT_EQ(restored.Item(), &b);
    // Factor 2 times 100 is 200, and the modification raises it to 300.
    EXPECT_EQ(restored.Value(), 300u);
    EXPECT_EQ(restored.RawValue(), 2);

    // Changing the rate between two restores of the same factor shows that the amount is worked
    // out on each call: 2 times 50, raised by half, is 150.
    resolver.perFactor = 50;
    ASSERT_TRUE(provider->TryRestoreReward(b.Identifier().Hash(), 2, restored));
    EXPECT_EQ(restored.Value(), 150u);

    // The result still holds the previous reward here, so the checks below show that a failed
    // restore resets it.
    EXPECT_FALSE(provider->TryRestoreReward(c.Identifier().Hash(), 2, restored));
    EXPECT_EQ(restored.Item(), nullptr);
    EXPECT_EQ(restored.Value(), 0u);
    EXPECT_EQ(restored.RawValue(), 0);
}

TEST(RandomItemData, PercentagesComeFromTheWeights) {
    FakeResource a("a");
    Row row(&a, 1, 2);
    // The argument is the total weight: 2 of 8 is 25 percent.
    row.CalculatePercent(8);
    EXPECT_FLOAT_EQ(row.PercentChance(), 25);

    Game::Core::RandomItem::RandomItemDataTable<IResource*> table;
    table.MutableItems() = {{&a, 1, 1, 0}, {&a, 1, 3, 0}};
    // The table adds up the weights itself, 1 + 3 = 4, and overwrites the stored zeros with 25 and
    // 75.
    table.CalculatePercent();
    EXPECT_FLOAT_EQ(table.Items()[0].PercentChance(), 25);
    EXPECT_FLOAT_EQ(table.Items()[1].PercentChance(), 75);
}

// A data asset that embeds a resource reward table, as the reward features' data do.
class RewardTableAsset final : public Engine::Assets::DataAsset {
public:
    // The visitor pairs the member with the "table" key used in the asset data below.
    template <class V>
    void Fields(V& v) {
        v("table", table);
    }
    Game::Core::RandomItem::RandomResourceDataTable table;
};

TEST(RandomResourceDataTable, ProvidersDrawTheStoredPercentagesOfTheDataRows) {
    // Registration comes before loading because the data refers to the asset type by this name.
    Engine::Assets::TypeRegistry::Instance().RegisterAsset<RewardTableAsset>("TestRewardTable");
    auto assets = CoreTests::LoadAssets(R"({"assets": [
      {"type": "ResourceData", "name": "Gold", "identifier": "gold"},
      {"type": "ResourceData", "name": "Gems", "identifier": "gems"},
      {"type": "TestRewardTable", "name": "Crate", "table": {"items": [
        {"reward": "Gold", "value": 2, "weight": 1, "percentChance": 10},
        {"reward": "Gems", "value": 5, "weight": 1, "percentChance": 90}]}}]})");
    // Both steps are queued up front, as the source is moved away next. They roll 0 and 100, which
    // reach Gold's 10 and the final sum of 100 at Gems.
    auto random = std::make_unique<ScriptedRandom>(std::initializer_list<uint32_t>{0, ScriptedRandom::MaxStep});
    Engine::Core::Application app({.clock = nullptr, .random = std::move(random)});

    FakeRewardValue resolver;
    // This reference points into the loaded asset, so the assets must outlive its use.
    const auto& table = assets->Find<RewardTableAsset>("Crate")->table;
    auto provider = table.GetProvider(&resolver);
    const auto first = provider->GetRandomItem();
    EXPECT_EQ(first.Item(), assets->Find<Game::Core::Data::ResourceData>("Gold"));
    EXPECT_EQ(first.Value(), 200u);
    const auto second = provider->GetRandomItem();
    EXPECT_EQ(second.Item(), assets->Find<Game::Core::Data::ResourceData>("Gems"));
    EXPECT_EQ(second.Value(), 500u);
    EXPECT_EQ(second.RawValue(), 5);
}

}  // namespace
