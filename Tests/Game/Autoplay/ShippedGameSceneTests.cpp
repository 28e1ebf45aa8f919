// Services of the shipped game scene, started headless as the game starts it: the offline
// earnings' rewarded advert, which pays the bonus, the pool manager the scene's pools register
// with, and the students' pictures.
#include <gtest/gtest.h>

#include <map>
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
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Student/Dog/DogVisual.h"
#include "Game/Student/Visuals/StudentVisualsPool.h"

namespace {

using Game::Autoplay::HeadlessAcademy;

// Each test gets its own fixture, and with it a fresh folder and a first start of the academy. A
// constructor cannot use ASSERT, so a failed start is recorded by EXPECT and the test body still
// runs.
struct ShippedGame : ::testing::Test {
    ShippedGame() {
        Engine::Core::Log::SetConsoleEnabled(false);
        EXPECT_TRUE(academy.StartGame());
    }
    TestSupport::TempFolder dir;
    // Declared after dir because its initialiser reads dir.Path(). Members are destroyed in
    // reverse, so the academy is gone before its folder.
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
};

TEST_F(ShippedGame, TheOfflineEarningsAdvertPaysTheBonus) {
    auto& idle = academy.Service<Game::Abstraction::IIdleTimeManager>();
    auto* ad = idle.RewardAd();
    ASSERT_NE(ad, nullptr) << "the rewarded advert beside the idle-time manager";
    EXPECT_EQ(ad->AdUnit(), "rw-offline-earnings");

    // Half an hour in the background offers a reward.
    auto& app = academy.App();
    // The cast to a reference throws if the application runs on another kind of clock, which ends
    // the test here instead of letting it wait on real time.
    auto& clock = dynamic_cast<Engine::Core::SimulatedClock&>(app.Clock());
    app.SetBackground(true);
    // The clock jumps while the app is in the background and no frame is stepped, so the half hour
    // passes as absence and not as play.
    clock.SetUtcNow(clock.UtcNow() + Engine::Core::TimeSpan(0, 30, 0));
    app.SetBackground(false);
    ASSERT_TRUE(idle.RewardAvailable());
    // Read before the advert is shown, as the expected payment. Being greater than IdleGold, it
    // lets the last check tell the bonus from the plain reward.
    const uint64_t bonus = idle.IdleGoldBonus();
    ASSERT_GT(bonus, idle.IdleGold());

    std::vector<uint64_t> offline;
    auto credits = academy.Service<Game::Abstraction::IBank>().TransactionPerformed().Connect(
        [&](const Game::Abstraction::BankTransaction& t, uint64_t) {
            // Frames keep running while the advert loads and plays, so the reason filter keeps
            // other transactions out of the list.
            if (t.Reason() == "OfflineRevenue") offline.push_back(t.Value());
        });
    ASSERT_TRUE(academy.StepUntil([&] { return ad->AdIsReady(); }, 60 * 60)) << "the advert loads";
    ad->ShowAd();
    ASSERT_TRUE(academy.StepUntil([&] { return !idle.RewardAvailable(); }, 5 * 60 * 60)) << "the advert pays out";
    EXPECT_TRUE(idle.BonusClaimed());
    // Comparing whole lists checks the count as well as the amount: a second payment, or the plain
    // gold beside the bonus, would fail.
    EXPECT_EQ(offline, std::vector<uint64_t>{bonus});
}

struct Token : Engine::Core::Component {};
struct TokenPool : Framework::Core::ObjectPoolBase<Token> {
    std::string Name() const override { return "tokens"; }
    // Sets the template directly; the test calls it while the pool's object is still inactive.
    void Use(Token* t) { templateObject = t; }
};

TEST_F(ShippedGame, APoolRegistersWithThePoolManagerAndIsFoundByName) {
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<Token>("TestToken");
    // This cast is unchecked, so the name asked for and the type cast to must belong to the same
    // interface.
    auto* pools = static_cast<Framework::Abstraction::IPoolManager*>(
        academy.Game()->ResolveService(Framework::Abstraction::IPoolManager::TypeName));
    ASSERT_NE(pools, nullptr) << "the game scene provides IPoolManager";

    auto& scene = academy.Game()->GetScene();
    auto& templates = scene.CreateObject("Templates");
    templates.SetActive(false);
    auto& token = scene.CreateObject("Token", &templates).AddComponent<Token>();
    auto& poolObject = scene.CreateObject("Tokens");
    // Switched off before the pool is added, so the pool does not start up until it has its
    // template.
    poolObject.SetActive(false);
    auto& pool = poolObject.AddComponent<TokenPool>();
    pool.Use(&token);
    // Capture starts just before activation, so the error count covers only the registration and
    // the lookup.
    Engine::Core::LogCapture log;
    poolObject.SetActive(true);  // created now: it registers
    Engine::Core::IObjectPool<Token*>* found = nullptr;
    ASSERT_TRUE(pools->TryGetPool<Token>("tokens", found)) << log.Dump();
    EXPECT_EQ(found, &pool);
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0) << log.Dump();
}

TEST_F(ShippedGame, EveryStudentHasOnePictureWhereItIsAndItsDogIsShownFromRankSeven) {
    auto& game = academy.Service<Game::Abstraction::IGameManager>();
    auto& scene = academy.Game()->GetScene();
    auto* pool = scene.FindFirst<Game::Student::Visuals::StudentVisualsPool>();
    ASSERT_NE(pool, nullptr);
    // Five minutes: students walk in, queue, learn and leave.
    bool sawDog = false;
    for (int minute = 0; minute < 5; ++minute) {
        // The condition is never true, so this runs its full 3599 frames and its result is
        // ignored. The single step below makes it 3600, one minute.
        academy.StepUntil([] { return false; }, 60 * 60 - 1);
        // The game loop moves the students in the routine phase, after the pictures' frame
        // step: a picture stands where its student stood at the end of the frame before.
        std::map<int32_t, Engine::Core::Vec3> before;
        for (auto* student : game.Students()) before[student->StudentId()] = student->Position();
        academy.Step();
        const auto& students = game.Students();
        ASSERT_FALSE(students.empty());
        EXPECT_EQ(pool->ActiveCount(), students.size()) << "minute " << minute;
        for (auto* student : students) {
            auto* picture = pool->VisualOf(student->StudentId());
            ASSERT_NE(picture, nullptr) << student->StudentId();
            EXPECT_EQ(student->Transform(), &picture->GetTransform());
            EXPECT_EQ(picture->Actor(), student);
            const auto at = picture->GetTransform().Position();
            const auto it = before.find(student->StudentId());
            // A student who arrived in the last step has no earlier position, so its picture is
            // compared with where it stands now.
            const auto want = it == before.end() ? student->Position() : it->second;
            EXPECT_NEAR(at.x, want.x, 1e-4) << student->StudentId();
            EXPECT_NEAR(at.y, want.y, 1e-4) << student->StudentId();
            auto* dog = dynamic_cast<Game::Student::Dog::DogVisual*>(student->Dog()->Visual());
            ASSERT_EQ(dog, picture->DogPicture());
            EXPECT_EQ(dog->Sprite()->Enabled(), student->Rank() >= 7) << "rank " << student->Rank();
            sawDog = sawDog || student->Rank() >= 7;
        }
    }
    std::vector<Game::Student::Visuals::StudentVisuals*> all;
    scene.FindAll(all, true);
    size_t bound = 0;
    // Counted from the scene's pictures and not from the pool's own figure, so a picture left
    // bound after its student has gone raises the total.
    for (auto* p : all) bound += p->IsBound() ? 1 : 0;
    EXPECT_EQ(bound, game.Students().size()) << "no picture bound twice or left bound";
    if (!sawDog) {
        // A fresh academy has no one past the first rooms yet: promote one to see its dog come.
        auto* student = game.Students().front();
        auto* dog = pool->VisualOf(student->StudentId())->DogPicture();
        // Ranks 6 and 7 are the two sides of the limit. No frame is stepped in between, so the
        // dog's sprite has to follow SetRank at once.
        student->SetRank(6);
        EXPECT_FALSE(dog->Sprite()->Enabled());
        student->SetRank(7);
        EXPECT_TRUE(dog->Sprite()->Enabled());
    }
}

}  // namespace
