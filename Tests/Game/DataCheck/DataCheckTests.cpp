// The data check: its framework, its rules on small broken data, and the shipped data, which
// must pass every rule.
#include <gtest/gtest.h>

#include <sstream>

#include "Engine/Core/Application.h"
#include "Engine/Render/WorldText.h"
#include "Game/Ads/AdChecks.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/DataCheck/DataChecks.h"
#include "Game/Feedback/ClickFeedbackManager.h"
#include "Game/Feedback/FeedbackChecks.h"
#include "Game/Feedback/ResourcesFeedbackManager.h"
#include "Game/Map/MapChecks.h"
#include "Game/Map/MapTestSupport.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Game/Student/Dog/DogVisual.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Student/StudentChecks.h"
#include "Game/Student/Visuals/StudentVisualsPool.h"

namespace {

using Engine::Core::Vec3Int;
using Game::DataCheck::CheckReport;
using Game::DataCheck::DataCheckContext;
using Game::DataCheck::DataChecker;
using Game::DataCheck::Leg;

// Runs the game's own rules over the shipped data, first through the checker and then through
// RunDataCheck, which must return 0 for sound data.
TEST(DataCheck, TheShippedDataPassesEveryRule) {
    DataCheckContext data(ACADEMY_SOURCE_DATA);
    DataChecker checker;
    Game::DataCheck::RegisterGameRules(checker);
    const CheckReport report = checker.Run(data);
    std::ostringstream text;
    report.Print(text);
    // The printed report becomes the failure text, so a broken rule shows its violations in the
    // test output.
    EXPECT_TRUE(report.Passed()) << text.str();
    // The legs the map plans and the students' paths were all walked.
    EXPECT_GT(data.Legs().size(), 50u);
    EXPECT_EQ(Game::DataCheck::RunDataCheck(ACADEMY_SOURCE_DATA, text), 0);
}

TEST(DataCheck, LegSourcesRunBeforeRulesAndFailuresAreReported) {
    DataCheckContext data(ACADEMY_SOURCE_DATA);
    DataChecker checker;
    // A log of what ran when; the lambdas capture it by reference and append to it while Run is
    // working.
    std::vector<std::string> order;
    checker.AddRule("first", [&](DataCheckContext& d, CheckReport& r) {
        order.push_back("rule with " + std::to_string(d.Legs().size()) + " legs");
        r.Violation("first", "something is off");
    });
    // An exception must not escape Run: it is turned into a violation under the rule's own name,
    // with the exception's text as the message.
    checker.AddRule("broken", [&](DataCheckContext&, CheckReport&) { throw std::runtime_error("the rule broke"); });
    // Registered last but run first, because the rules read the collected legs through the
    // context. The first rule therefore already sees one leg.
    checker.AddLegs("legs", [&](DataCheckContext&, std::vector<Leg>& legs) {
        order.push_back("legs");
        legs.push_back({{0, 0, 0}, {1, 0, 0}, "a leg"});
    });
    const auto report = checker.Run(data);
    // Only two entries, since the "broken" rule throws without logging.
    EXPECT_EQ(order, (std::vector<std::string>{"legs", "rule with 1 legs"}));
    EXPECT_EQ(report.Of("first"), std::vector<std::string>{"something is off"});
    EXPECT_EQ(report.Of("broken"), std::vector<std::string>{"the rule broke"});
    EXPECT_FALSE(report.Passed());
}

TEST(DataCheck, AMissingDataFolderIsReported) {
    std::ostringstream out;
    // A folder that cannot be read returns 2, which sets it apart from the 0 of a passing run, and
    // the reason is written to the stream.
    EXPECT_EQ(Game::DataCheck::RunDataCheck("/nonexistent-academy-data", out), 2);
    EXPECT_FALSE(out.str().empty());
}

// Legs on a small map: a U of walls open to the south (-x), around the cell (0, 0).
class LegCheck : public ::testing::Test {
protected:
    // The listed cells are the walls: x = 3 from y = -2 to 2 closes the far end, and the rows y =
    // -2 and y = 2 from x = 0 to 2 form the sides. Every test gets its own copy of this map.
    LegCheck() {
        world.cells = MapTests::OpenSquare(
            -6, 9, {{3, -2}, {3, -1}, {3, 0}, {3, 1}, {3, 2}, {0, -2}, {1, -2}, {2, -2}, {0, 2}, {1, 2}, {2, 2}});
    }
    Game::Map::WorldData world;
};

TEST_F(LegCheck, NamesLegsThatRunIntoADeadEndOrLeaveTheMap) {
    // The first leg passes in front of the opening at x = -3 and is fine. The second starts inside
    // the U with its goal straight behind the closed end, so both ends are walkable but the walk
    // gets stuck. The other two end on a cell that cannot be walked on, one a wall and one beyond
    // the edge.
    const std::vector<Leg> legs{{{-3, -3, 0}, {-3, 3, 0}, "fine"},
                                {{0, 0, 0}, {6, 0, 0}, "walled"},
                                {{0, 0, 0}, {3, 0, 0}, "into the wall"},
                                {{0, 0, 0}, {40, 0, 0}, "off the map"}};
    const auto v = Game::Map::CheckLegs(world, legs);
    // Stops the test here if the count is wrong, as the lines below index the list. The sound leg
    // adds no entry, so v[0] is about the second leg.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], "walled: the walk from (0, 0, 0) to (6, 0, 0) runs into a dead end");
    EXPECT_EQ(v[1], "into the wall: (3, 0, 0) is not a walkable cell of the map");
    EXPECT_EQ(v[2], "off the map: (40, 0, 0) is not a walkable cell of the map");
}

TEST(EnrolmentCheck, NamesEveryBrokenPromotion) {
    // One enrolment asset with many faults at once. The first promotion is the sound one, against
    // which the others are broken by price, duration, title or number.
    auto assets = CoreTests::LoadAssets(R"({"assets": [
      {"type": "ResourceData", "name": "Gold", "identifier": "gold"},
      {"type": "StudentSpawnData", "name": "Enrolment", "costResource": "Gold", "defaultPromotion": 1,
       "levelData": [{"cost": 10, "value": 7}, {"cost": 20, "value": 7}],
       "evaluationBuffData": [{"evaluationThreshold": 50, "bonus": 5}, {"evaluationThreshold": 40, "bonus": 5}],
       "promotions": [
         {"title": "A", "cost": 5, "duration": 600, "bonus": 10},
         {"title": "B", "cost": 0, "duration": 600, "bonus": 10},
         {"title": "A", "cost": 5, "duration": 3600, "bonus": 10},
         {"title": "Ad", "cost": 3, "duration": 600, "bonus": 10},
         {"title": "Extra", "cost": 1, "duration": 60, "bonus": 10}]}]})");
    const auto v = Game::Student::CheckEnrolment(*assets->Find<Game::Student::StudentSpawnData>("Enrolment"));
    // Looks for a part of a message in the whole list, so the test does not depend on the order in
    // which the faults are reported.
    auto has = [&](const std::string& text) {
        for (const auto& m : v)
            if (m.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("5 promotions, not 4"));
    EXPECT_TRUE(has("promotions[1] \"B\": costs nothing"));
    EXPECT_TRUE(has("promotions[2] \"A\": lasts 3600 s"));
    // The title repeats that of promotions[0], and the later of the two is the one named. The
    // final check on promotions[0] relies on this.
    EXPECT_TRUE(has("promotions[2] \"A\": its title is empty or not unique"));
    EXPECT_TRUE(has("promotions[3] \"Ad\": the last promotion is paid by an advert"));
    EXPECT_TRUE(has("the default promotion is 1, not 2"));
    // Both levels have the value 7; an equal value counts as a fault just like a smaller one.
    EXPECT_TRUE(has("levelData[1]: brings no more students"));
    // The second threshold, 40, is lower than the 50 before it.
    EXPECT_TRUE(has("evaluationBuffData[1]: thresholds rise"));
    EXPECT_FALSE(has("promotions[0]"));
}

TEST(StudentTypeCheck, NamesTypesOutOfOrderOrWithoutTheirRewards) {
    auto assets = CoreTests::LoadAssets(R"({"assets": [
      {"type": "ResourceData", "name": "Gems", "identifier": "gems"},
      {"type": "StudentTypeData", "name": "A", "identifier": "a", "stateName": "A", "rank": 1, "haveRewards": false},
      {"type": "StudentTypeData", "name": "B", "identifier": "b", "stateName": "B", "rank": 1, "haveRewards": false},
      {"type": "StudentTypeData", "name": "C", "identifier": "c", "stateName": "C", "rank": 3, "rewards": [
        {"xpRequirement": 10, "resources": [{"resource": "Gems", "amount": 1}]},
        {"xpRequirement": 5, "resources": [{"resource": "Gems", "amount": 1}]}]}]})");
    std::vector<Game::Student::StudentTypeData*> types;
    assets->FindAll(types);
    // The second argument is the number of main rooms, which the last type's rank has to reach.
    const auto v = Game::Student::CheckStudentTypes(types, 11);
    // The whole list is compared, order included. B shares rank 1 with A, and equal ranks do not
    // ascend. C, the third type, has two rewards instead of three, and its second asks for 5
    // experience after 10. A and B have no rewards and are not blamed for it.
    const std::vector<std::string> expected{
        "A: the first type starts at rank 0", "B: the types are not in ascending rank order",
        "C: a type from the third on carries exactly three rewards", "C rewards[1]: the experience needed must rise",
        "C: the last type's rank 3 is below the 11 main rooms"};
    EXPECT_EQ(v, expected);
}

TEST(StudentPictureCheck, NamesTypesWithoutALookASmallPoolAndDogThresholdsOutOfOrder) {
    auto assets = CoreTests::LoadAssets(R"({"assets": [
      {"type": "AnimatorController", "name": "Look", "states": [{"name": "Idle", "clip": {"length": 1}}]},
      {"type": "StudentTypeData", "name": "A", "identifier": "a", "stateName": "A", "rank": 0, "visualModel": "Look"},
      {"type": "StudentTypeData", "name": "B", "identifier": "b", "stateName": "B", "rank": 1}]})");
    std::vector<Game::Student::StudentTypeData*> types;
    assets->FindAll(types);
    // A has a visual model and goes unmentioned.
    EXPECT_EQ(Game::Student::CheckStudentLooks(types), std::vector<std::string>{"B: no look (visualModel)"});

    Engine::Core::Application app;
    Engine::Assets::SceneLoader loader(*assets, {});
    auto scene = loader.LoadText(app, R"({"name": "P", "objects": [
      {"name": "Pool", "components": [{"type": "StudentVisualsPool", "templateObject": "Pool/T#StudentVisuals",
        "defaultCapacity": 50, "maxSize": 300}],
       "children": [{"name": "T", "active": false, "components": [
         {"type": "StudentVisuals", "dogVisual": "Pool/T/Dog#DogVisual"}],
         "children": [{"name": "Dog", "components": [{"type": "DogVisual", "progression": [5, 9, 9]}]}]}]}]})",
                                  "P.json");
    auto* pool = scene->FindFirst<Game::Student::Visuals::StudentVisualsPool>(true);
    auto* dog = scene->FindFirst<Game::Student::Dog::DogVisual>(true);
    // Both must be found before the check runs: a null pool is a case of its own, tested at the
    // end.
    ASSERT_TRUE(pool && dog);
    // The maximum of 300 is enough for 200 students, but the default capacity of 50 is not, and
    // one short value is enough for the message. The progression 5, 9, 9 starts below 7 and
    // repeats 9, which is named by the index of the second 9.
    const std::vector<std::string> expected{
        "StudentVisualsPool: defaultCapacity 50 and maxSize 300 must reach maxStudentAmount 200",
        "DogVisual progression: starts at rank 7", "DogVisual progression[2]: the thresholds do not ascend"};
    EXPECT_EQ(Game::Student::CheckStudentVisuals(pool, dog, 200), expected);
    // Without a pool the check reports only that, and the faults of the dog passed beside it are
    // not listed.
    EXPECT_EQ(Game::Student::CheckStudentVisuals(nullptr, dog, 200),
              std::vector<std::string>{"no StudentVisualsPool \"student_visuals_pool\""});
}

// A component that pays through a rewarded ad needs the placement beside it, on its unit.
TEST(RewardAdCheck, NamesAComponentWhoseAdvertIsMissingOrOnAnotherUnit) {
    DataCheckContext data(ACADEMY_SOURCE_DATA);
    // The same component text goes into two objects, one without an advert and one with the right
    // one, so the advert is the only difference between them.
    const std::string idle =
        R"({"type": "IdleTimeManager", "settings": "Settings/IdleTime.json", "goldResource": "Resource.Gold"})";
    auto* scene = data.SceneFromText("Broken.json", R"({"name": "Broken", "objects": [
      {"name": "NoAdvert", "components": [)" + idle + R"(]},
      {"name": "Store", "children": [{"name": "FreeCrates", "components": [
        {"type": "FreeCrateManager"}, {"type": "RewardAd", "androidAdUnitId": "rw-gold-frenzy"}]}]},
      {"name": "Wired", "components": [)" + idle + R"(,
        {"type": "RewardAd", "androidAdUnitId": "rw-offline-earnings"}]}]})");
    // A scene that does not load gives null, and the assertion then prints the reason stored under
    // the same name.
    ASSERT_NE(scene, nullptr) << data.SceneError("Broken.json");
    std::vector<Game::Ads::AdUnitData*> units;
    // The ad units come from the shipped data, so the unit ids expected below have to match it.
    data.Assets().FindAll(units);
    // 'Wired' has the right unit beside its manager and is absent from the list. Objects are named
    // by their path in the scene, so the child reads 'Store/FreeCrates'.
    const std::vector<std::string> expected{
        "Scenes/Broken.json: IdleTimeManager on 'NoAdvert': its rewardAd (a RewardAd on the same object, "
        "placement OfflineEarnings) is missing",
        "Scenes/Broken.json: FreeCrateManager on 'Store/FreeCrates': the RewardAd beside it has androidAdUnitId "
        "\"rw-gold-frenzy\", not \"rw-free-crates\" of the placement FreeCrates"};
    EXPECT_EQ(Game::Ads::CheckRewardAdUsers(*scene, "Scenes/Broken.json", units), expected);
    // Without any ad units the placement itself is named.
    EXPECT_EQ(Game::Ads::CheckRewardAdUsers(*scene, "Scenes/Broken.json", {}).back(),
              "Scenes/Broken.json: IdleTimeManager on 'Wired': no AdUnitData has the placement OfflineEarnings");
}

}  // namespace

// Two popup managers, no canvas popup, tap or bubble manager, no class buff reveal, a station without its reward
// feedback and a world text outlined in pixels instead of world units: each is named.
TEST(WorldFeedbackCheck, NamesMissingAndDoubledManagersAndStationsWithoutRewardFeedback) {
    Engine::Core::Application app;
    auto& scene = app.CreateScene("feedback check");
    scene.BeginBuild();
    // Two objects with the same manager: the rule wants exactly one, so a second is reported just
    // like a missing one.
    scene.CreateObject("Popups").AddComponent<Game::Feedback::ResourcesFeedbackManager>();
    scene.CreateObject("More Popups").AddComponent<Game::Feedback::ResourcesFeedbackManager>();
    scene.CreateObject("Desk").AddComponent<Game::Station::StudentStation>();
    auto& label = scene.CreateObject("Label").AddComponent<Engine::Render::WorldText>();
    label.SetFontSize(0.3f);
    // The limit is a quarter of the font size, 0.3 / 4 = 0.075, so a width of 2 is far beyond it.
    label.SetOutlineWidth(2);
    auto& thin = scene.CreateObject("Thin").AddComponent<Engine::Render::WorldText>();
    thin.SetFontSize(0.3f);
    thin.SetOutlineWidth(0.075f);  // a quarter: the thickest taken
    const auto found = Game::Feedback::CheckWorldFeedback(scene);
    // The full list in order: the managers first, then the station, then the label. 'Thin' is not
    // in it, which shows that the limit itself is still allowed.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "the game scene holds 2 ResourcesFeedbackManager (one wanted)",
                         "the game scene holds 0 ResourcesUiFeedbackManager (one wanted)",
                         "the game scene holds 0 ClickFeedbackManager (one wanted)",
                         "the game scene holds 0 EmoticonFeedbackManager (one wanted)",
                         "the game scene holds 0 ClassBuffFeedback (one wanted)",
                         "station 'Desk' has 0 StationResourceGeneratedFeedback (one wanted)",
                         "the world text on 'Label' has outlineWidth 2 (world units), more than a quarter of its "
                         "fontSize 0.3"}));
}
