// Student types: the type of a rank, graduates by rank band, experience and unlocks, levels,
// rank rewards and the type records.
#include <gtest/gtest.h>

#include "Engine/Assets/SceneLoader.h"
#include "Framework/Core/Identifier.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Student/Student.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Student/StudentManagerState.h"
#include "Game/Student/StudentSpawnSaveData.h"
#include "Game/Student/StudentTypeManagerState.h"
#include "Game/Student/StudentTestSupport.h"
#include "Game/Student/StudentTypeManager.h"

namespace {

using namespace StudentTests;
using Game::Abstraction::Student::IStudentType;
using Game::Student::StudentTypeManager;

constexpr const char* Assets = R"({"assets": [
      {"type": "GameplayData", "name": "Tuning"},
      {"type": "ResourceData", "name": "Gold", "identifier": "gold"},
      {"type": "ResourceData", "name": "Gems", "identifier": "gems"},
      {"type": "ResourceData", "name": "Discipline", "identifier": "discipline_points"},
      {"type": "StudentTypeData", "name": "Applicant", "identifier": "applicant", "stateName": "Applicant", "rank": 0,
       "haveRewards": false},
      {"type": "StudentTypeData", "name": "Cadet", "identifier": "cadet", "stateName": "Cadet", "rank": 3,
       "disciplinePointResource": "Discipline", "disciplinePointsOnOnUnlock": 25, "rewards": [
         {"xpRequirement": 10, "resources": [{"resource": "Gold", "amount": 3}, {"resource": "Gems", "amount": 5}]},
         {"xpRequirement": 20, "resources": [{"resource": "Gems", "amount": 10}]},
         {"xpRequirement": 40, "resources": [{"resource": "Gems", "amount": 20}]}]},
      {"type": "StudentTypeData", "name": "Handler", "identifier": "handler", "stateName": "Handler", "rank": 6,
       "disciplinePointResource": "Discipline", "disciplinePointsOnOnUnlock": 50, "rewards": [
         {"xpRequirement": 10, "resources": []}, {"xpRequirement": 20, "resources": []},
         {"xpRequirement": 30, "resources": []}]},
      {"type": "StudentTypeData", "name": "Rookie", "identifier": "rookie", "stateName": "Rookie", "rank": 1,
       "haveRewards": false}
    ]})";

// Both arguments are pasted in as raw JSON, so types must be an array such as ["Cadet"] and
// requirement either null or a name with its quotes. The fixed income of 100 is what the gold
// rewards are later worked out from.
std::string SceneText(const std::string& types, const std::string& requirement) {
    return R"({"name": "Types", "objects": [
      {"name": "Services", "components": [
        {"type": "SceneController"},
        {"type": "GameDatabase", "gameplayData": "Tuning", "resourceDatabase": {"resources": ["Gold", "Gems"]}},
        {"type": "StudentFakeStationStatistics", "income": 100},
        {"type": "RewardValue", "goldResource": "Gold"},
        {"type": "StudentFakeBank"}, {"type": "StudentFakeSaveGame"}, {"type": "StudentFakeStationManager"}, {"type": "StudentFakeStudentManager"}]},
      {"name": "Types", "components": [{"type": "StudentTypeManager", "studentTypeDatabase": {"resources": )" +
           types + R"(}, "classRequirement": )" + requirement + R"(}]}
    ]})";
}

// One self-contained scene per instance, so a test can hold several side by side. The raw pointers
// are borrowed from the scene that app owns and must not outlive it.
struct TypesScene {
    // The comma expression registers the fakes before anything is loaded, because the scene text
    // refers to them by their registered type names.
    explicit TypesScene(const std::string& types = R"(["Applicant", "Cadet", "Handler"])",
                        const std::string& requirement = "null")
        : assets((RegisterFakes(), CoreTests::LoadAssets(Assets))) {
        Engine::Assets::SceneLoader loader(*assets, {});
        app.AdoptScene(loader.LoadText(app, SceneText(types, requirement), "Types.json"));
        auto* scene = app.CurrentScene();
        manager = scene->FindFirst<StudentTypeManager>();
        bank = scene->FindFirst<FakeBank>();
        save = scene->FindFirst<FakeSaveGame>();
        stations = scene->FindFirst<FakeStationManager>();
        students = scene->FindFirst<FakeStudentManager>();
    }
    // Follows the order of the types list: in the default scene 0 is Applicant, 1 Cadet and 2
    // Handler.
    IStudentType* Type(int i) const { return manager->AllTypes()[static_cast<size_t>(i)]; }
    // The student lives on the stack for this one call, so tests look at the types' counts
    // afterwards, not at the student.
    void Release(uint32_t rank) {
        Game::Student::Student s(0, nullptr);
        s.SetRank(rank);
        students->ReleaseStudent(&s);
    }
    // Raises the station manager's finished event directly, without any walking. The default of 10
    // experience is exactly Cadet's first requirement. The station and the student are gone once
    // the call returns.
    void Finish(uint32_t rank, bool mainRoom = true, float xp = 10) {
        FakeStation station;
        station.state.mainRoom = mainRoom;
        station.state.xp = xp;
        Game::Student::Student s(0, nullptr);
        s.SetRank(rank);
        stations->finished.Raise(&station, &s);
    }

    Engine::Core::Application app;
    std::unique_ptr<Engine::Assets::AssetDatabase> assets;
    StudentTypeManager* manager = nullptr;
    FakeBank* bank = nullptr;
    FakeSaveGame* save = nullptr;
    FakeStationManager* stations = nullptr;
    FakeStudentManager* students = nullptr;
};

// A rank gets the type with the highest starting rank it has reached. With starts at 0, 3 and 6,
// rank 4 gives Cadet and rank 9 gives Handler. A rank below the first start falls back to the
// first type, and an empty list gives null.
TEST(StudentTypes, ARankFindsTheTypeOfItsBand) {
    TypesScene s;
    ASSERT_EQ(s.manager->AllTypes().size(), 3u);
    struct Case {
        int rank;
        const char* type;
    };
    for (auto c : {Case{-1, "Applicant"}, Case{0, "Applicant"}, Case{2, "Applicant"}, Case{3, "Cadet"},
                   Case{4, "Cadet"}, Case{6, "Handler"}, Case{9, "Handler"}})
        EXPECT_EQ(s.manager->GetStudentType(c.rank)->Name(), c.type) << c.rank;
    // Rookie starts at rank 1, yet rank 0 still gets it, as there is no lower type.
    TypesScene later(R"(["Rookie", "Cadet"])");
    EXPECT_EQ(later.manager->GetStudentType(0)->Name(), "Rookie");
    TypesScene none("[]");
    EXPECT_EQ(none.manager->GetStudentType(4), nullptr);
}

// Counting differs from GetStudentType, which gives rank 3 to Cadet alone: here a rank on the edge
// between two bands counts for both.
TEST(StudentTypes, GraduatesCountInEveryBandTheirRankLiesIn) {
    TypesScene s;
    std::vector<uint32_t> balances;
    s.Type(1)->GraduatesBalanceChanged().Subscribe([&](uint32_t b) { balances.push_back(b); });
    s.Release(2);
    s.Release(3);
    s.Release(9);
    EXPECT_EQ(s.Type(0)->Graduates(), 2u);  // ranks 2 and 3
    EXPECT_EQ(s.Type(1)->Graduates(), 1u);  // rank 3, the edge of both bands
    EXPECT_EQ(s.Type(2)->Graduates(), 1u);  // rank 9
    EXPECT_EQ(balances, std::vector<uint32_t>{1});
    // A spend larger than the balance takes nothing and raises no event, so the list holds just
    // the 1 until the spend below adds a 0.
    EXPECT_FALSE(s.Type(1)->TrySpendGraduates(5));
    EXPECT_EQ(s.Type(1)->Graduates(), 1u);
    EXPECT_TRUE(s.Type(1)->TrySpendGraduates(1));
    EXPECT_EQ(balances, (std::vector<uint32_t>{1, 0}));
}

TEST(StudentTypes, ExperienceComesFromMainRoomsForExactlyTheTypesRank) {
    TypesScene s;
    int unlocked = 0, typeUnlocked = 0;
    s.Type(1)->Unlocked().Subscribe([&](IStudentType*) { ++unlocked; });
    s.manager->TypeUnlocked().Subscribe([&](IStudentType* t) {
        EXPECT_EQ(t, s.Type(1));
        ++typeUnlocked;
    });
    // GetStudentType would call rank 4 a Cadet, but experience needs the type's own rank, which is
    // 3.
    s.Finish(4);         // between two types' ranks: nobody
    s.Finish(3, false);  // a side room: nobody
    EXPECT_FALSE(s.Type(1)->IsUnlocked());
    EXPECT_TRUE(s.bank->log.empty());
    s.Finish(3, true, 5);
    // The first gain unlocked the type. This one only adds up, 5 + 1 = 6, and must not raise
    // either event or pay the 25 discipline points again.
    s.Finish(3, true, 1);
    EXPECT_FLOAT_EQ(s.Type(1)->Xp(), 6);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(typeUnlocked, 1);
    ASSERT_EQ(s.bank->log.size(), 1u);
    EXPECT_EQ(s.bank->log[0].Value(), 25u);
    EXPECT_EQ(s.bank->log[0].Reason(), "Cadet_Unlock");
    EXPECT_EQ(s.bank->log[0].Type(), Game::Abstraction::BankTransactionType::Credit);
    EXPECT_TRUE(s.bank->log[0].Major());
    EXPECT_EQ(s.Type(0)->Xp(), 0);
}

TEST(StudentTypes, OneLevelPerGainAndClaimsOncePerReward) {
    TypesScene s;
    int available = 0;
    s.manager->RewardAvailable().Subscribe([&] { ++available; });
    std::vector<std::pair<IStudentType*, int32_t>> claims;
    s.manager->RewardClaimed().Subscribe([&](IStudentType* t, int32_t i) { claims.emplace_back(t, i); });
    IStudentType* cadet = s.Type(1);
    // 25 passes the requirements of 10 and 20, but one gain lifts the level by one step at most.
    // The next gain, although just 1, brings the second level; the third needs 40.
    s.Finish(3, true, 25);  // past the first two requirements
    EXPECT_EQ(cadet->Level(), 1u);
    s.Finish(3, true, 1);
    EXPECT_EQ(cadet->Level(), 2u);
    EXPECT_TRUE(cadet->IsRewardAvailable());
    EXPECT_TRUE(s.manager->IsRewardAvailable());
    EXPECT_EQ(available, 1);  // a known reward is not announced again
    EXPECT_TRUE(cadet->CanClaimReward(1));
    // The second level is reached, but its reward stays closed until the first has been claimed;
    // the claim further down then succeeds.
    EXPECT_FALSE(cadet->CanClaimReward(2));

    // Clears the discipline credit paid for the unlock, so the log holds just the claim.
    s.bank->log.clear();
    EXPECT_TRUE(cadet->TryClaimReward(1));
    ASSERT_EQ(claims.size(), 1u);
    // Claims count levels from 1, while the event reports the reward's index from 0.
    EXPECT_EQ(claims[0].second, 0);
    // Gold counts minutes of the current income (100 a minute), other resources as they are.
    ASSERT_EQ(s.bank->log.size(), 2u);
    // 3 minutes at an income of 100 a minute make 300.
    EXPECT_EQ(s.bank->log[0].Value(), 300u);
    EXPECT_EQ(s.bank->log[0].Reason(), "Cadet_Reward");
    EXPECT_EQ(s.bank->log[1].Value(), 5u);
    // Each refusal has its own reason: 1 is already claimed, 0 lies below the first level and 4
    // lies beyond the three rewards.
    EXPECT_FALSE(cadet->TryClaimReward(1));
    EXPECT_FALSE(cadet->TryClaimReward(0));
    EXPECT_FALSE(cadet->TryClaimReward(4));
    EXPECT_TRUE(cadet->IsRewardAvailable());  // the second is still there
    EXPECT_TRUE(cadet->TryClaimReward(2));
    // Both reached rewards are claimed now, and the third needs 40 experience against the 26
    // earned.
    EXPECT_FALSE(s.manager->IsRewardAvailable());
    EXPECT_EQ(cadet->RewardsClaimed(), (std::vector<bool>{true, true, false}));

    // Takes an index from 0, unlike the claims; an index past the end gives data without rewards.
    const auto data = cadet->GetRewardData(0);
    EXPECT_EQ(data.requiredXp, 10u);
    ASSERT_EQ(data.rewards.size(), 2u);
    EXPECT_EQ(data.rewards[1].second, 5u);
    EXPECT_EQ(cadet->GetRewardData(7).rewards.size(), 0u);
    EXPECT_FALSE(s.Type(0)->TryClaimReward(1));
}

TEST(StudentTypes, RecordsComeBackByIdentifierWithoutPayingAgain) {
    TypesScene before;
    // 12 experience unlocks Cadet and reaches its first level, so the record carries a paid unlock
    // and a claimable reward.
    before.Finish(3, true, 12);
    before.Release(4);
    before.Type(1)->TryClaimReward(1);
    before.manager->SaveState();
    auto record = before.save->records.at("StudentTypeManager");

    // A type that has gone from the data is skipped; extra claimed flags are ignored.
    Game::Student::StudentTypeManagerState state;
    ASSERT_TRUE(Engine::Storage::FromSaveJson(record, state));
    state.studentTypes.push_back({12345, 99, 3, 7, {true}});
    // Five flags for three rewards: the first three are kept as they stand, gap included, and the
    // other two are dropped.
    state.studentTypes[1].claimedRewards = {true, false, true, true, true};

    TypesScene after;
    after.save->records["StudentTypeManager"] = Engine::Storage::ToSaveJson(state);
    int unlocks = 0;
    // Subscribed before the restore, so an unlock announced while loading would be counted too.
    after.Type(1)->Unlocked().Subscribe([&](IStudentType*) { ++unlocks; });
    after.manager->RestoreState();
    IStudentType* cadet = after.Type(1);
    EXPECT_FLOAT_EQ(cadet->Xp(), 12);
    EXPECT_EQ(cadet->Level(), 1u);
    EXPECT_EQ(cadet->Graduates(), 1u);
    EXPECT_EQ(cadet->RewardsClaimed(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(after.Type(0)->Graduates(), 0u);  // rank 4 lies past the first band
    EXPECT_TRUE(after.bank->log.empty());
    // The restored type already counts as unlocked, so a further gain must neither announce it nor
    // credit the bank a second time.
    after.Finish(3, true, 1);
    EXPECT_EQ(unlocks, 0);
    EXPECT_TRUE(after.bank->log.empty());
}

// With a class requirement the feature stays locked until the station with the same identifier is
// unlocked. RestoreState looks for that station, so it has to be in the station list by then. The
// three scenes cover a station unlocked later, one already unlocked, and none that matches.
TEST(StudentTypes, TheFeatureUnlocksWithTheRequiredStation) {
    // The required station's data: any asset with an identifier will do here.
    TypesScene s(R"(["Applicant", "Cadet", "Handler"])", R"("Handler")");
    FakeStation classroom;
    // A separate object with the same text as the Handler asset's identifier, so the match rests
    // on the value and not on the address.
    Framework::Core::Identifier handler("handler");
    classroom.state.identifier = &handler;
    classroom.state.unlocked = false;
    s.stations->stations.push_back(&classroom);
    int unlocked = 0;
    s.manager->Unlocked().Subscribe([&] { ++unlocked; });
    s.manager->RestoreState();
    EXPECT_FALSE(s.manager->IsUnlocked());
    classroom.state.unlocked = true;
    classroom.state.stationUnlocked.Raise(&classroom.state);
    EXPECT_TRUE(s.manager->IsUnlocked());
    // Raising the event again must not announce the feature twice.
    classroom.state.stationUnlocked.Raise(&classroom.state);
    EXPECT_EQ(unlocked, 1);

    TypesScene open(R"(["Applicant", "Cadet", "Handler"])", R"("Handler")");
    classroom.state.unlocked = true;
    open.stations->stations.push_back(&classroom);
    // The station is already unlocked, so the restore itself has to unlock the feature; no event
    // follows.
    open.manager->RestoreState();
    EXPECT_TRUE(open.manager->IsUnlocked());

    TypesScene unknown(R"(["Applicant", "Cadet", "Handler"])", R"("Handler")");
    unknown.manager->RestoreState();
    EXPECT_FALSE(unknown.manager->IsUnlocked());
}

}  // namespace
