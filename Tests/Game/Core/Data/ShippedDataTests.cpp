// The shipped data folder loads and holds the resources the game relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/Core/Data/GameRegion.h"
#include "Game/Core/Data/GameplayData.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/RegisterTypes.h"
#include "Game/Support/ShippedAssets.h"

namespace {

using Game::Core::Data::ResourceData;

// Loads the shipped data once for the whole suite and lets each test query that one database. The
// tests only read from it, so their order does not matter. Resource checks go through a map keyed
// by identifier id, while tuning and regions are fetched from the database directly.
class ShippedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets = GameTestSupport::LoadShippedAssets(); }
    static void TearDownTestSuite() { assets.reset(); }
    // The pointers belong to the shared database and stay usable until the suite is torn down.
    static std::map<std::string, ResourceData*> ResourcesById() {
        std::vector<ResourceData*> all;
        assets->FindAll(all);
        std::map<std::string, ResourceData*> byId;
        // A repeated id overwrites the earlier entry, which leaves the map smaller than the full
        // list. The uniqueness test relies on that difference.
        for (auto* r : all) byId[r->Identifier().Id()] = r;
        return byId;
    }
    static inline std::unique_ptr<Engine::Assets::AssetDatabase> assets;
};

TEST_F(ShippedData, HoldsEveryNamedResourceWithUniqueHashes) {
    const auto byId = ResourcesById();
    for (const char* id : {"gold", "gems", "dog_biscuits", "honor_points", "academy_points", "discipline_points",
                           "teacher_coins", "common_fragment", "uncommon_fragment", "rare_fragment", "all_fragment"})
        EXPECT_TRUE(byId.count(id)) << id;

    std::vector<ResourceData*> all;
    assets->FindAll(all);
    EXPECT_EQ(byId.size(), all.size()) << "two resources share an identifier id";
    std::set<int32_t> hashes;
    // insert reports false in second when the hash is already in the set, so a collision is
    // reported with the id of the later resource.
    for (auto* r : all) EXPECT_TRUE(hashes.insert(r->Identifier().Hash()).second) << r->Identifier().Id();

    // at() throws for a missing key, so the test stops here first.
    ASSERT_TRUE(byId.count("gems"));
    EXPECT_EQ(byId.at("gems")->Name(), "Gems");
    EXPECT_TRUE(byId.at("gems")->IsCrossRegion());
}

TEST_F(ShippedData, ResourcesAreCompleteWithLowerCaseIdsAndExistingIcons) {
    // Icon paths are relative to this folder, which the build supplies as a macro.
    const std::filesystem::path data(ACADEMY_SOURCE_DATA);
    for (const auto& [id, r] : ResourcesById()) {
        for (char ch : id) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || ch == '_') << id;
        EXPECT_FALSE(r->Name().empty()) << id;
        EXPECT_FALSE(r->SimpleName().empty()) << id;
        EXPECT_FALSE(r->Description().empty()) << id;
        // Both icons are dereferenced below, so a missing one ends the test instead of crashing
        // it.
        ASSERT_NE(r->Icon(), nullptr) << id;
        ASSERT_NE(r->IconDisabled(), nullptr) << id;
        EXPECT_TRUE(std::filesystem::is_regular_file(data / r->Icon()->Path())) << r->Icon()->Path();
        EXPECT_TRUE(std::filesystem::is_regular_file(data / r->IconDisabled()->Path())) << r->IconDisabled()->Path();
    }
}

TEST_F(ShippedData, EveryFragmentRarityHasRealFragments) {
    std::map<std::string, int> perRarity;
    // The match must begin at position 0, because "uncommon_fragment_" contains "common_fragment_"
    // and would otherwise be counted twice. The trailing underscore leaves out the general
    // "common_fragment" resource.
    for (const auto& [id, r] : ResourcesById())
        for (const char* rarity : {"common_fragment_", "uncommon_fragment_", "rare_fragment_"})
            if (id.rfind(rarity, 0) == 0) ++perRarity[rarity];
    // A rarity that was never counted reads as 0 through operator[], so it fails the check without
    // throwing.
    EXPECT_GE(perRarity["common_fragment_"], 1);
    EXPECT_GE(perRarity["uncommon_fragment_"], 1);
    EXPECT_GE(perRarity["rare_fragment_"], 1);
}

TEST_F(ShippedData, HasTuningAndTheMainRegion) {
    auto* tuning = assets->FindFirst<Game::Core::Data::GameplayData>();
    ASSERT_NE(tuning, nullptr);
    EXPECT_GT(tuning->MaxStudentAmount(), 0);
    EXPECT_GT(tuning->StudentSpawnInterval(), 0);
    EXPECT_GT(tuning->StudentBaseMovementSpeed(), 0);
    EXPECT_GT(tuning->TeacherMaxLevel(), 0);

    std::vector<Game::Core::Data::GameRegion*> regions;
    assets->FindAll(regions);
    // Exactly one region is expected, and the assertion also guards the access to regions[0].
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0]->Identifier().Id(), "main_academy");
}

}  // namespace
