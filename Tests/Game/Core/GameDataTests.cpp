// The game database and the reward resolver in a scene built from data, as the game builds it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/Identifier.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/Station/IStationStatistics.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/GameDatabase.h"
#include "Game/Core/RewardValue.h"
#include "Game/Support/FakeStationStatistics.h"

namespace {

using Game::Abstraction::IResource;
using Game::Abstraction::Station::IStationStatistics;
using Game::Core::Data::ResourceData;

// The shared income figure under a type of its own, registered as "TestStationStatistics".
class FakeStationStatistics final : public GameTestSupport::FakeStationStatistics {};

// Four of the resources are placeholders, AnyCommon to AnyFragment; the five after them are the
// fragments that can be drawn. Tuning leaves out the student's movement speed so that a test can
// see the default.
constexpr const char* Assets = R"({"assets": [
  {"type": "GameplayData", "name": "Tuning", "maxStudentAmount": 120, "teacherMaxLevel": 7},
  {"type": "ResourceData", "name": "Gold", "identifier": "gold", "resourceName": "Gold"},
  {"type": "ResourceData", "name": "Gems", "identifier": "gems", "resourceName": "Gems", "crossRegion": true},
  {"type": "ResourceData", "name": "AnyCommon", "identifier": "common_fragment"},
  {"type": "ResourceData", "name": "AnyUncommon", "identifier": "uncommon_fragment"},
  {"type": "ResourceData", "name": "AnyRare", "identifier": "rare_fragment"},
  {"type": "ResourceData", "name": "AnyFragment", "identifier": "all_fragment"},
  {"type": "ResourceData", "name": "Leash", "identifier": "common_fragment_leash"},
  {"type": "ResourceData", "name": "Collar", "identifier": "common_fragment_collar"},
  {"type": "ResourceData", "name": "Harness", "identifier": "uncommon_fragment_harness"},
  {"type": "ResourceData", "name": "Trophy", "identifier": "rare_fragment_trophy"},
  {"type": "ResourceData", "name": "Medal", "identifier": "rare_fragment_medal"}
]})";

// The resource database lists three of the resources, in an order that a test compares. The rarity
// of a fragment comes from the lists on RewardValue and not from the fragment's own data.
// AnyFragment has no list of its own here, as it draws from the other three.
constexpr const char* Scene = R"({"name": "Rewards", "objects": [
  {"name": "Services", "components": [
    {"type": "SceneController"},
    {"type": "TestStationStatistics"},
    {"type": "GameDatabase", "gameplayData": "Tuning",
     "resourceDatabase": {"resources": ["Gold", "Gems", "Leash"]}},
    {"type": "RewardValue", "goldResource": "Gold",
     "commonFragmentResource": "AnyCommon", "uncommonFragmentResource": "AnyUncommon",
     "rareFragmentResource": "AnyRare", "allFragmentResource": "AnyFragment",
     "commonFragments": ["Leash", "Collar"], "uncommonFragments": ["Harness"],
     "rareFragments": ["Trophy", "Medal"]}
  ]}
]})";

class GameDataTest : public ::testing::Test {
protected:
    GameDataTest() : app(Options()), assets(CoreTests::LoadAssets(Assets)) {
        // Services are resolved when their users are created, so the statistics come first in
        // the scene, as they must in the game's.
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<FakeStationStatistics>("TestStationStatistics");
        Engine::Assets::SceneLoader loader(*assets, {});
        app.AdoptScene(loader.LoadText(app, Scene, "Rewards.json"));
        statistics = app.CurrentScene()->FindFirst<FakeStationStatistics>();
        rewards = app.CurrentScene()->FindFirst<Game::Core::RewardValue>();
        database = app.CurrentScene()->FindFirst<Game::Core::GameDatabase>();
    }

    // The fixed seed makes the random draws the same in every run, so the test that waits for each
    // fragment to turn up cannot fail by chance from one run to the next.
    static Engine::Core::Application::Options Options() {
        return {.clock = nullptr, .random = std::make_unique<Engine::Core::Random>(1234)};
    }
    // Takes the asset's name, such as "Gold", and not its identifier "gold". The placeholders show
    // the difference: AnyCommon has the identifier common_fragment.
    IResource* Get(const char* name) const { return assets->Find<ResourceData>(name); }

    Engine::Core::Application app;
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    FakeStationStatistics* statistics = nullptr;
    Game::Core::RewardValue* rewards = nullptr;
    Game::Core::GameDatabase* database = nullptr;
};

TEST_F(GameDataTest, DatabaseHandsOutTuningResourcesAndServices) {
    ASSERT_NE(database, nullptr);
    ASSERT_NE(database->GameplayData(), nullptr);
    EXPECT_EQ(database->GameplayData()->MaxStudentAmount(), 120);
    EXPECT_EQ(database->GameplayData()->TeacherMaxLevel(), 7);
    EXPECT_FLOAT_EQ(database->GameplayData()->StudentBaseMovementSpeed(), 1);  // the default

    auto* resources = database->ResourceDatabase();
    // Compared as pointers and in order: the database has to hand out the loaded assets
    // themselves, in the order in which the scene lists them.
    EXPECT_EQ(resources->AllData(), (std::vector<IResource*>{Get("Gold"), Get("Gems"), Get("Leash")}));
    IResource* found = nullptr;
    ASSERT_TRUE(resources->TryGet(Framework::Core::Identifier("gems"), found));
    EXPECT_EQ(found->Name(), "Gems");
    EXPECT_TRUE(found->IsCrossRegion());
    EXPECT_FALSE(resources->TryGet(Framework::Core::Identifier("trophy"), found));

    Game::Abstraction::IGameDatabase& contract = *database;
    // Services are asked for by interface, and the answers must be the very components of this
    // scene.
    EXPECT_EQ(contract.Resolve<Game::Abstraction::IRewardValue>(), rewards);
    EXPECT_EQ(contract.Resolve<IStationStatistics>(), statistics);
    EXPECT_EQ(rewards->ResourceDatabase(), resources);
}

TEST_F(GameDataTest, GoldIsMinutesOfIncomeOrOfBaseGold) {
    ASSERT_NE(rewards, nullptr);
    auto result = rewards->GetRewardValue(Get("Gold"), 2);
    EXPECT_EQ(result.Resource(), Get("Gold"));
    // Two minutes give 2000, so a minute is worth 1000 before the test sets an income of its own.
    EXPECT_EQ(result.Value(), 2000u);
    EXPECT_EQ(statistics->asked, Get("Gold"));

    statistics->income = 1500;
    EXPECT_EQ(rewards->GetRewardValue(Get("Gold"), 2).Value(), 3000u);
    EXPECT_EQ(rewards->GetRewardValue(Get("Gold"), 0.5f).Value(), 750u);

    // Gold is recognised by its identifier, not by the object.
    CoreTests::FakeResource otherGold("gold");
    // The caller's object only says which kind of reward is meant. The result names the configured
    // Gold asset, and one minute at the income of 1500 gives 1500.
    result = rewards->GetRewardValue(&otherGold, 1);
    EXPECT_EQ(result.Resource(), Get("Gold"));
    EXPECT_EQ(result.Value(), 1500u);
}

// Converting a float that is negative, NaN or too large to an unsigned integer is undefined in
// C++, so the resolver has to sort these out before the cast. Too small or not a number becomes 0,
// too large becomes the maximum, and the rest lose their fraction.
TEST_F(GameDataTest, PlainResourcesTruncateAndSaturate) {
    struct Case {
        float value;
        uint64_t expected;
    };
    const Case cases[] = {{2.9f, 2},
                          {0.99f, 0},
                          {-3, 0},
                          {std::nanf(""), 0},
                          {1e30f, std::numeric_limits<uint64_t>::max()},
                          {std::numeric_limits<float>::infinity(), std::numeric_limits<uint64_t>::max()}};
    for (const Case& c : cases) {
        const auto result = rewards->GetRewardValue(Get("Gems"), c.value);
        EXPECT_EQ(result.Resource(), Get("Gems"));
        EXPECT_EQ(result.Value(), c.expected) << c.value;
    }
    // Doubling the largest income would wrap around in integer arithmetic; the gold branch has to
    // stop at the maximum like the plain resources.
    statistics->income = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(rewards->GetRewardValue(Get("Gold"), 2).Value(), std::numeric_limits<uint64_t>::max());
}

TEST_F(GameDataTest, PlaceholderFragmentsDrawFromTheirRarity) {
    struct Case {
        const char* placeholder;
        std::set<std::string> allowed;
    };
    const Case cases[] = {
        {"AnyCommon", {"Leash", "Collar"}},
        {"AnyUncommon", {"Harness"}},
        {"AnyRare", {"Trophy", "Medal"}},
        {"AnyFragment", {"Leash", "Collar", "Harness", "Trophy", "Medal"}},
    };
    for (const Case& c : cases) {
        // The set drops repeats, so after 60 draws it holds each fragment that came up at least
        // once. If five fragments are equally likely, the chance of missing one is below one in a
        // hundred thousand.
        std::set<std::string> drawn;
        for (int i = 0; i < 60; ++i) {
            const auto result = rewards->GetRewardValue(Get(c.placeholder), 3.7f);
            auto* data = dynamic_cast<ResourceData*>(result.Resource());
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(result.Value(), 3u);
            drawn.insert(data->AssetName());
        }
        // Equality checks both directions: nothing from another rarity was drawn, and nothing in
        // the list was left out.
        EXPECT_EQ(drawn, c.allowed) << c.placeholder;
    }
    const auto& all = rewards->AllFragments();
    // The combined list joins 2 common, 1 uncommon and 2 rare fragments in that order, so Leash
    // comes first and Medal last.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all.front()->AssetName(), "Leash");
    EXPECT_EQ(all.back()->AssetName(), "Medal");
}

TEST(RewardValue, WorksWithoutItsOptionalServicesAndWithAnEmptyRarity) {
    Engine::Core::Application app;
    auto assets = CoreTests::LoadAssets(R"({"assets": [
      {"type": "ResourceData", "name": "Coins", "identifier": "gold"},
      {"type": "ResourceData", "name": "AnyRare", "identifier": "rare_fragment"}]})");
    Engine::Assets::SceneLoader loader(*assets, {});
    app.AdoptScene(loader.LoadText(app, R"({"objects": [{"name": "S", "components": [
      {"type": "SceneController"},
      {"type": "RewardValue", "goldResource": "Coins", "rareFragmentResource": "AnyRare", "baseGold": 40}]}]})",
                                   "Alone.json"));
    auto* rewards = app.CurrentScene()->FindFirst<Game::Core::RewardValue>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->ResourceDatabase(), nullptr);
    // With no statistics service in the scene, the gold falls back on baseGold: 2 minutes at 40
    // each.
    EXPECT_EQ(rewards->GetRewardValue(assets->Find<ResourceData>("Coins"), 2).Value(), 80u);

    Engine::Core::LogCapture log;
    auto* placeholder = assets->Find<ResourceData>("AnyRare");
    const auto result = rewards->GetRewardValue(placeholder, 1);
    // The scene gives no rare fragments to draw from, so the placeholder itself comes back with
    // its amount kept, and one error is logged. The caller still gets a usable resource.
    EXPECT_EQ(result.Resource(), placeholder);
    EXPECT_EQ(result.Value(), 1u);
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 1);
}

}  // namespace
