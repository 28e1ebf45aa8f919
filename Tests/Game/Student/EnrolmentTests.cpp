// Enrolment: the rate of new students by level, the approval bonus, and the promotions paid
// with gold or by an ad, on the simulated clock; the enrolment's save record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Assets/SceneLoader.h"
#include "Game/Core/CoreTestSupport.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Student/StudentManagerState.h"
#include "Game/Student/StudentSpawnSaveData.h"
#include "Game/Student/StudentTypeManagerState.h"
#include "Game/Student/StudentSpawnIntervalManager.h"
#include "Game/Student/StudentTestSupport.h"

namespace {

using namespace StudentTests;
using Game::Student::StudentSpawnIntervalManager;

// Both arguments are pasted in as raw JSON, so each must be a complete array, "[]" for none. Tests
// pick promotions by position (0 Open Day, 2 Radio Spot, 3 Word of Mouth), so reordering the list
// changes what they activate. Bonuses are whole percentages here and fractions in the manager: 50
// becomes 0.5.
std::string Assets(const std::string& levels, const std::string& tiers) {
    return R"({"assets": [
      {"type": "GameplayData", "name": "Tuning", "studentSpawnInterval": 6},
      {"type": "ResourceData", "name": "Gold", "identifier": "gold"},
      {"type": "StudentSpawnData", "name": "Enrolment", "costResource": "Gold", "maxFreeAdPromotion": 2,
       "defaultPromotion": 2, "levelData": )" +
           levels + R"(, "evaluationBuffData": )" + tiers + R"(,
       "promotions": [
         {"title": "Open Day", "cost": 5, "duration": 600, "bonus": 25},
         {"title": "Poster Run", "cost": 10, "duration": 900, "bonus": 40},
         {"title": "Radio Spot", "cost": 20, "duration": 300, "bonus": 50},
         {"title": "Word of Mouth", "cost": 0, "duration": 300, "bonus": 50}]}
    ]})";
}

// Level n is entry n - 1, and its value replaces the base rate of 6 students a minute instead of
// adding to it: level 1 gives 7, level 5 gives 12.
constexpr const char* FiveLevels =
    R"([{"cost": 100, "value": 7}, {"cost": 200, "value": 8}, {"cost": 300, "value": 9}, {"cost": 400, "value": 10},
        {"cost": 500, "value": 12}])";
// Thresholds are percentages of a rating that runs from 0 to 1, so a rating of 0.5 reaches the
// tier at 50 and earns 0.1.
constexpr const char* ThreeTiers =
    R"([{"evaluationThreshold": 0, "bonus": 0}, {"evaluationThreshold": 50, "bonus": 10},
        {"evaluationThreshold": 75, "bonus": 20}])";

// The income of 100 prices the paid promotions, whose cost counts minutes of income: a cost of 20
// is charged as 2000 gold.
constexpr const char* Scene = R"({"name": "Enrolment", "objects": [
  {"name": "Services", "components": [
    {"type": "SceneController"},
    {"type": "GameDatabase", "gameplayData": "Tuning", "resourceDatabase": {"resources": ["Gold"]}},
    {"type": "StudentFakeStationStatistics", "income": 100},
    {"type": "RewardValue", "goldResource": "Gold"},
    {"type": "StudentFakeBank"}, {"type": "StudentFakeEvaluation"}, {"type": "StudentFakeDateManager"}, {"type": "StudentFakeSaveGame"}]},
  {"name": "Enrolment", "components": [{"type": "StudentSpawnIntervalManager", "data": "Enrolment"}, {"type": "StudentFakeRewardAd"}]}
]})";

// The manager with the stand-ins of its services.
struct EnrolmentScene {
    // The comma expression registers the fakes before the assets load and before the body builds
    // the scene, which names them by type. The constructor doesn't restore the manager, so a test
    // can first set the rating or a save record and then call RestoreState.
    explicit EnrolmentScene(const std::string& levels = FiveLevels, const std::string& tiers = ThreeTiers)
        : assets((RegisterFakes(), CoreTests::LoadAssets(Assets(levels, tiers)))) {
        Engine::Assets::SceneLoader loader(*assets, {});
        app.AdoptScene(loader.LoadText(app, Scene, "Enrolment.json"));
        auto* scene = app.CurrentScene();
        // These pointers are borrowed from the scene the application has adopted; the struct
        // doesn't own them.
        manager = scene->FindFirst<StudentSpawnIntervalManager>();
        bank = scene->FindFirst<FakeBank>();
        evaluation = scene->FindFirst<FakeEvaluation>();
        dates = scene->FindFirst<FakeDateManager>();
        save = scene->FindFirst<FakeSaveGame>();
        ad = scene->FindFirst<FakeRewardAd>();
    }
    // Seconds of real time, one frame a second.
    void Wait(int seconds) {
        // One long step would not do: the promotion test counts an update for each frame, and
        // others check the second just before a promotion ends.
        for (int i = 0; i < seconds; ++i) app.Step(1.0);
    }
    // Records are dated from the application's own clock, so "250 seconds ago" is exact and
    // doesn't depend on how fast the test runs.
    Engine::Core::DateTime Now() const { return app.Clock().UtcNow(); }

    Engine::Core::Application app;
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    StudentSpawnIntervalManager* manager = nullptr;
    FakeBank* bank = nullptr;
    FakeEvaluation* evaluation = nullptr;
    FakeDateManager* dates = nullptr;
    FakeSaveGame* save = nullptr;
    FakeRewardAd* ad = nullptr;
};

// Each test gets a fresh scene with the default levels and tiers. Tests that need other data build
// an EnrolmentScene themselves.
class Enrolment : public ::testing::Test, public EnrolmentScene {};

TEST_F(Enrolment, StartsFromTheGameplayRateOnceRestored) {
    evaluation->rating = 0.3f;  // no approval bonus
    // Until RestoreState has run there is no rate, and the interval reads 0. Afterwards it is 60 /
    // 6 = 10 seconds.
    EXPECT_FLOAT_EQ(manager->StudentSpawnInterval(), 0);
    manager->RestoreState();
    EXPECT_FLOAT_EQ(manager->StudentsPerMinute(), 6);
    EXPECT_FLOAT_EQ(manager->StudentSpawnInterval(), 10);
    // Levels count from 1 here. 0 and 6 lie outside the five-entry table and give a pair of zeros
    // instead of failing.
    EXPECT_EQ(manager->GetUpgradeData(1), (std::pair<uint32_t, float>{100, 7}));
    EXPECT_EQ(manager->GetUpgradeData(0), (std::pair<uint32_t, float>{0, 0}));
    EXPECT_EQ(manager->GetUpgradeData(6), (std::pair<uint32_t, float>{0, 0}));
}

TEST_F(Enrolment, BuyingALevelChargesItsPriceAndSetsItsRate) {
    evaluation->rating = 0.3f;
    manager->RestoreState();
    int levelUps = 0, changes = 0;
    manager->LevelUp().Subscribe([&] { ++levelUps; });
    manager->SpawnIntervalChanged().Subscribe([&] { ++changes; });
    // A refused charge must leave the level alone and raise neither event; both counters below
    // still stand at 1 after the purchase that follows.
    bank->accept = false;
    EXPECT_FALSE(manager->TryUpgradeTime());
    EXPECT_EQ(manager->CurrentLevel(), 0);
    bank->accept = true;
    EXPECT_TRUE(manager->TryUpgradeTime());
    EXPECT_EQ(manager->CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(manager->StudentsPerMinute(), 7);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(changes, 1);
    // The bank logs refused attempts too, so the accepted charge is the second entry.
    ASSERT_EQ(bank->log.size(), 2u);
    const auto& charge = bank->log.back();
    EXPECT_EQ(charge.Value(), 100u);
    EXPECT_EQ(charge.Type(), Game::Abstraction::BankTransactionType::Charge);
    EXPECT_EQ(charge.Reason(), "UpgradeStudentsSpawnInterval");
    EXPECT_TRUE(charge.Major());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(manager->TryUpgradeTime());
    EXPECT_TRUE(manager->IsMaxLevel());
    EXPECT_FALSE(manager->TryUpgradeTime());
    // One refused attempt plus five purchases. The try at the highest level is turned down before
    // it reaches the bank.
    EXPECT_EQ(bank->log.size(), 6u);
    EXPECT_FLOAT_EQ(manager->StudentsPerMinute(), 12);
}

// One case: the tier table as JSON text, the rating from 0 to 1, and the bonus expected as a
// fraction.
struct Tier {
    const char* name;
    const char* tiers;
    float rating;
    float bonus;
};
// GoogleTest finds this overload by argument lookup and prints the case's name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const Tier& t, std::ostream* os) {
    *os << t.name;
}

class ApprovalBonus : public ::testing::TestWithParam<Tier> {};

TEST_P(ApprovalBonus, IsTheLastTierTheRatingReaches) {
    EnrolmentScene f(FiveLevels, GetParam().tiers);
    f.evaluation->rating = GetParam().rating;
    f.manager->RestoreState();
    EXPECT_FLOAT_EQ(f.manager->EvaluationModifier(), GetParam().bonus);
    // The bonus scales the base rate: in the "High" case 6 * (1 + 0.2) = 7.2 students a minute.
    EXPECT_FLOAT_EQ(f.manager->StudentsPerMinute(), 6 * (1 + GetParam().bonus));
}

// "OnTheThreshold" pins the comparison as inclusive. A lone tier applies even below its threshold:
// 0.1 is far under 0.9 and still earns 0.15. The last argument supplies the test names, which must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Tiers, ApprovalBonus,
                         ::testing::Values(Tier{"High", ThreeTiers, 0.8f, 0.2f}, Tier{"Low", ThreeTiers, 0.3f, 0},
                                           Tier{"OnTheThreshold", ThreeTiers, 0.5f, 0.1f},
                                           Tier{"SingleTierAlwaysApplies",
                                                R"([{"evaluationThreshold": 90, "bonus": 15}])", 0.1f, 0.15f},
                                           Tier{"NoTiers", "[]", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Enrolment, ANewReviewMovesTheBonus) {
    manager->RestoreState();
    EXPECT_FLOAT_EQ(manager->EvaluationModifier(), 0.2f);  // rating 1 before any review
    // The bonus has to follow a review without another restore. 0.6 and 0.74 both stay in the tier
    // at 50, and 0.75 is exactly enough for the next.
    evaluation->Review(0.6f);
    EXPECT_FLOAT_EQ(manager->EvaluationModifier(), 0.1f);
    evaluation->Review(0.74f);
    EXPECT_FLOAT_EQ(manager->EvaluationModifier(), 0.1f);
    evaluation->Review(0.75f);
    EXPECT_FLOAT_EQ(manager->EvaluationModifier(), 0.2f);
}

TEST_F(Enrolment, APaidPromotionRunsOnTheWallClock) {
    evaluation->rating = 0.8f;  // +20 %
    manager->RestoreState();
    std::vector<std::string> events;
    manager->PromotionStarted().Subscribe([&](auto* p) { events.push_back("started " + p->Title()); });
    manager->PromotionEnded().Subscribe([&] { events.push_back("ended"); });
    int updates = 0;
    manager->PromotionUpdate().Subscribe([&] { ++updates; });
    manager->TryActivatePromotion(2);  // Radio Spot: 20 minutes of income, +50 % for 300 s
    ASSERT_EQ(bank->log.size(), 1u);
    EXPECT_EQ(bank->log[0].Value(), 2000u);
    EXPECT_EQ(bank->log[0].Reason(), "Radio Spot");
    EXPECT_EQ(events, std::vector<std::string>{"started Radio Spot"});
    // Starting a promotion asks for one save, with a delay of 2.
    EXPECT_EQ(save->saveDelays, std::vector<float>{2});
    // The approval and promotion bonuses are added, not multiplied: 6 * (1 + 0.2 + 0.5) = 10.2,
    // where compounding would give 10.8. The interval is then 60 / 10.2 = 5.882 seconds.
    EXPECT_NEAR(manager->StudentsPerMinute(), 10.2f, 1e-4f);
    EXPECT_NEAR(manager->StudentSpawnInterval(), 5.882f, 1e-3f);
    Game::Abstraction::Student::IStudentSpawnPromotionData* running = nullptr;
    EXPECT_TRUE(manager->IsPromotionActive(running));
    EXPECT_EQ(manager->GetStudentSpawnPromotionIndex(running), 2);

    manager->TryActivatePromotion(0);  // one at a time
    EXPECT_EQ(bank->log.size(), 1u);
    // The time scale does not stop it.
    app.SetTimeScale(0);
    Wait(120);
    EXPECT_EQ(manager->PromotionElapsedSeconds(), 120);
    // 120 + 180 reaches the duration of 300 exactly, and the promotion ends on that second, not
    // one later.
    Wait(180);
    EXPECT_EQ(events.back(), "ended");
    EXPECT_EQ(updates, 300);
    EXPECT_FALSE(manager->IsPromotionActive(running));
    // Only the approval bonus is left: 60 / (6 * 1.2) = 8.333 seconds.
    EXPECT_NEAR(manager->StudentSpawnInterval(), 8.333f, 1e-3f);
    EXPECT_EQ(manager->PromotionStartTime(), Engine::Core::DateTime::MinValue());
}

TEST_F(Enrolment, PromotionsOutsideTheListOrRefusedChargesStartNothing) {
    manager->RestoreState();
    // Valid positions are 0 to 3; those on either side are ignored before the bank is asked.
    manager->TryActivatePromotion(-1);
    manager->TryActivatePromotion(4);
    EXPECT_TRUE(bank->log.empty());
    bank->accept = false;
    manager->TryActivatePromotion(0);
    Game::Abstraction::Student::IStudentSpawnPromotionData* running = nullptr;
    EXPECT_FALSE(manager->IsPromotionActive(running));
    EXPECT_EQ(manager->GetStudentSpawnPromotionData(4), nullptr);
    // Null gives 0, which is also the position of the first promotion, so a caller must ask
    // IsPromotionActive before relying on the index.
    EXPECT_EQ(manager->GetStudentSpawnPromotionIndex(nullptr), 0);
}

TEST_F(Enrolment, TheAdPromotionStartsWhenTheAdReportsSuccess) {
    manager->RestoreState();
    // This promotion costs 0, so it shows an ad instead of charging the bank, and it stays
    // inactive until the success event is raised.
    manager->TryActivatePromotion(3);
    EXPECT_EQ(ad->shown, 1);
    EXPECT_TRUE(bank->log.empty());
    Game::Abstraction::Student::IStudentSpawnPromotionData* running = nullptr;
    EXPECT_FALSE(manager->IsPromotionActive(running));
    ad->success.Raise();
    EXPECT_TRUE(manager->IsPromotionActive(running));
    EXPECT_EQ(manager->FreeAdPromotionCounter(), 0);  // an ad was watched
    EXPECT_TRUE(manager->CanUseFreeAdPromotion());
}

TEST_F(Enrolment, PlayersWhoSkipAdsHaveAFewFreePromotionsADay) {
    manager->RestoreState();
    // With ads skipped no success event is needed, and each start uses up one of the two free
    // promotions set by maxFreeAdPromotion.
    ad->adManager.skip = true;
    for (int i = 0; i < 2; ++i) {
        manager->TryActivatePromotion(3);  // paid out at once
        // One second more than the 300 the promotion lasts; while it still ran, the next
        // activation would be ignored.
        Wait(301);
    }
    EXPECT_EQ(manager->FreeAdPromotionCounter(), 2);
    EXPECT_FALSE(manager->CanUseFreeAdPromotion());
    dates->newDay.Raise();
    EXPECT_TRUE(manager->CanUseFreeAdPromotion());
}

TEST_F(Enrolment, ARestoredPromotionResumesFromItsStart) {
    // The record names the promotion by title, not position, and keeps its start time, so 50 of
    // its 300 seconds are left.
    save->records[StudentSpawnIntervalManager::SaveId] = Engine::Storage::ToSaveJson(Game::Student::StudentSpawnSaveData{
        3, std::string("Radio Spot"), Now() - Engine::Core::TimeSpan::FromSeconds(250), 1});
    int started = 0, ended = 0;
    // Subscribed before the restore because RestoreState itself raises PromotionStarted for a
    // resumed promotion.
    manager->PromotionStarted().Subscribe([&](auto*) { ++started; });
    manager->PromotionEnded().Subscribe([&] { ++ended; });
    manager->RestoreState();
    EXPECT_EQ(manager->CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(manager->GetUpgradeData(3).second, 9);
    EXPECT_EQ(started, 1);
    Wait(1);
    EXPECT_EQ(manager->PromotionElapsedSeconds(), 251);
    // 251 + 48 = 299, the last second on which it still runs; the next one ends it.
    Wait(48);
    EXPECT_EQ(ended, 0);
    Wait(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(Enrolment, APromotionThatRanOutWhileAwayIsNotResumed) {
    // 400 seconds have passed since the start of a 300-second promotion, so the restore drops it
    // without a started event and the rate is back to 6 a minute.
    save->records[StudentSpawnIntervalManager::SaveId] = Engine::Storage::ToSaveJson(Game::Student::StudentSpawnSaveData{
        0, std::string("Radio Spot"), Now() - Engine::Core::TimeSpan::FromSeconds(400), 0});
    int started = 0;
    manager->PromotionStarted().Subscribe([&](auto*) { ++started; });
    evaluation->rating = 0.3f;
    manager->RestoreState();
    Game::Abstraction::Student::IStudentSpawnPromotionData* running = nullptr;
    EXPECT_FALSE(manager->IsPromotionActive(running));
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(manager->StudentSpawnInterval(), 10);
}

// The free ad promotions counted today come back from every record, whatever the level, and
// start again after a day has passed.
struct CounterCase {
    const char* name;
    int32_t level;
    // An empty text is stored as a record with no promotion at all, not as an empty title.
    const char* promotion;
    bool dayPassed;
    // The count expected after the restore; the record itself holds 2 in each case.
    uint16_t counter;
};
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

class EnrolmentCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(EnrolmentCounter, IsTakenOverFromTheRecord) {
    EnrolmentScene f;
    const auto& c = GetParam();
    // Must be set before RestoreState, which decides there whether the saved count still holds.
    f.dates->dayPassed = c.dayPassed;
    f.save->records[StudentSpawnIntervalManager::SaveId] =
        Engine::Storage::ToSaveJson(Game::Student::StudentSpawnSaveData{
            c.level, c.promotion[0] ? std::optional<std::string>(c.promotion) : std::nullopt, f.Now(), 2});
    f.manager->RestoreState();
    EXPECT_EQ(f.manager->FreeAdPromotionCounter(), c.counter);
}

INSTANTIATE_TEST_SUITE_P(Records, EnrolmentCounter,
                         ::testing::Values(CounterCase{"LevelZero", 0, "", false, 2},
                                           CounterCase{"LevelZeroNextDay", 0, "", true, 0},
                                           CounterCase{"NoPromotionNextDay", 4, "", true, 0},
                                           CounterCase{"WithPromotion", 4, "Open Day", false, 2},
                                           CounterCase{"WithPromotionNextDay", 4, "Open Day", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Enrolment, ALevelPastTheTableRestoresAsTheHighest) {
    save->records[StudentSpawnIntervalManager::SaveId] =
        Engine::Storage::ToSaveJson(Game::Student::StudentSpawnSaveData{9, std::nullopt, {}, 0});
    manager->RestoreState();
    // 9 is cut down to the five levels there are, so the rate is that of level 5 with the bonus
    // for rating 1: 12 * 1.2 = 14.4.
    EXPECT_EQ(manager->CurrentLevel(), 5);
    EXPECT_FLOAT_EQ(manager->StudentsPerMinute(), 12 * 1.2f);
    manager->SaveState();
    const auto saved = nlohmann::json::parse(save->records.at(StudentSpawnIntervalManager::SaveId));
    // The next save writes the corrected level, not the 9 that was read.
    EXPECT_EQ(saved["level"], 5);
    EXPECT_TRUE(saved["activePromotionName"].is_null());
}

TEST(EnrolmentWithoutLevels, ASavedLevelKeepsTheBaseRate) {
    EnrolmentScene f("[]", ThreeTiers);
    EXPECT_EQ(f.manager->MaxLevel(), 0);
    // With no levels, 0 is already the highest, so an upgrade is refused without a charge; the
    // empty bank log at the end confirms it.
    EXPECT_TRUE(f.manager->IsMaxLevel());
    EXPECT_FALSE(f.manager->TryUpgradeTime());
    f.save->records[StudentSpawnIntervalManager::SaveId] =
        Engine::Storage::ToSaveJson(Game::Student::StudentSpawnSaveData{3, std::string("Nobody Knows"), {}, 1});
    // The saved level 3 falls back to 0, and a title that matches no promotion starts nothing. The
    // approval bonus still applies to the base rate: 6 * 1.2 = 7.2.
    f.manager->RestoreState();
    EXPECT_EQ(f.manager->CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(f.manager->StudentsPerMinute(), 6 * 1.2f);
    Game::Abstraction::Student::IStudentSpawnPromotionData* running = nullptr;
    EXPECT_FALSE(f.manager->IsPromotionActive(running));
    EXPECT_TRUE(f.bank->log.empty());
}

}  // namespace
