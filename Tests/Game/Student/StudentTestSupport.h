#pragma once
// Stand-ins for the services the students use that other features provide: the game loop, the
// stations, the save service, the approval rating, the bank, the day clock and the rewarded ad.
// Each is a scene component providing its contract, registered under its class name.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAcademyEvaluation.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Core/Stats/FloatStat.h"
#include "Game/Support/FakeAdManager.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeDateManager.h"
#include "Game/Support/FakeGameManager.h"
#include "Game/Support/FakeRewardAd.h"
#include "Game/Support/FakeSaveGame.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Support/FakeStationState.h"
#include "Game/Support/FakeStationStatistics.h"
#include "Game/Support/FakeStudentManager.h"

namespace StudentTests {

using namespace Game::Abstraction;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentState;
using Game::Abstraction::Student::StudentSubState;

// The game manager's share of the students, its game loop: it keeps the list of students in
// the academy, and each frame, last to first, moves each along its path or starts its next leg,
// routes free students, and releases those that have walked out.
class FakeGameManager final : public GameTestSupport::FakeGameManager {
public:
    template <class V>
    void Fields(V& v) {
        v("runLoop", runLoop);
        v("speed", speed);
        v("listen", listen);
        v("patience", patience);
    }
    // The queue patience, when the scene gives one.
    IStat<float>* StudentQueuePatience() const override {
        if (patience <= 0) return nullptr;
        patienceStat.SetValue(patience);
        return &patienceStat;
    }

    bool runLoop = false;
    bool listen = true;
    float speed = 4;
    float patience = 0;
    mutable Game::Core::Stats::FloatStat patienceStat;
    int released = 0;

protected:
    void OnFirstRun() override {
        studentManager = Resolve<Student::IStudentManager>();
        stations = Resolve<Station::IStudentStationManager>();
        if (studentManager && listen)
            studentManager->StudentSpawned().Subscribe([this](IStudent* s) {
                students.push_back(s);
                if (s->State() != StudentState::Free && stations) stations->RestoreStudent(s);
            });
        if (runLoop) StartRoutine(Loop());
    }

private:
    Engine::Core::Routine Loop() {
        auto* map = Resolve<IMapManager>();
        IPathManager* paths = Resolve<IPathManager>();
        for (;;) {
            for (size_t i = students.size(); i-- > 0;) {
                IStudent* s = students[i];
                if (s->Path()->IsFinished()) {
                    if (s->DestinationQueue()->Count() > 0) {
                        const auto& start = map->MapCells().at(map->CellUnder(s->Position()).value());
                        const auto& end = map->MapCells().at(s->DestinationQueue()->Dequeue());
                        s->Path()->FindPath(start, end, paths);
                    }
                } else {
                    s->Path()->PerformMovement(speed);
                }
                const bool arrived = s->Path()->IsFinished() && s->DestinationQueue()->Count() == 0;
                if (s->State() == StudentState::Free && stations) stations->MoveStudentToStation(s);
                if (s->State() == StudentState::Leaving && arrived) {
                    students.erase(students.begin() + static_cast<std::ptrdiff_t>(i));
                    ++released;
                    studentManager->ReleaseStudent(s);
                }
            }
            co_await Engine::Core::NextFrame{};
        }
    }

    Student::IStudentManager* studentManager = nullptr;
    Station::IStudentStationManager* stations = nullptr;
};

// A station seen only through its state, and a station that carries one.
using FakeStationState = GameTestSupport::FakeStationState;
using FakeStation = GameTestSupport::FakeStationWithState;

// No stations yet: a free student leaves at once by the exit cells, as the station manager
// sends a student whose main room is locked.
class FakeStationManager final : public GameTestSupport::FakeStationManager {
public:
    // The main stations, by the name these tests give them.
    std::vector<Station::IStudentStation*>& stations = mainStations;

    void MoveStudentToStation(IStudent* s) override { LeaveAcademy(s, StudentSubState::Finished, {}); }
    void LeaveAcademy(IStudent* s, StudentSubState subState, std::span<const Engine::Core::Vec3Int>) override {
        s->SetSubState(subState);
        if (auto* students = Resolve<Student::IStudentManager>())
            for (const auto& c : students->ExitCells()) s->DestinationQueue()->Enqueue(c.cellId);
        s->SetState(StudentState::Leaving);
        leave.Raise(s);
    }
};

// The shared save service, student manager and station statistics under types of their own:
// the type registry names each type once, and these are registered under the "StudentFake..."
// names of the scene texts.
class FakeSaveGame final : public GameTestSupport::FakeSaveGame {};
class FakeStudentManager final : public GameTestSupport::FakeStudentManager {};
class FakeStationStatistics final : public GameTestSupport::FakeStationStatistics {};

class FakeSpawnInterval final : public Framework::Core::BaseComponent<Student::IStudentSpawnInterval>,
                                public Student::IStudentSpawnInterval {
public:
    template <class V>
    void Fields(V& v) {
        v("interval", interval);
    }
    void Set(float seconds) {
        interval = seconds;
        changed.Raise();
    }
    Engine::Core::Event<>& SpawnIntervalChanged() override { return changed; }
    Engine::Core::Event<Student::IStudentSpawnPromotionData*>& PromotionStarted() override { return started; }
    Engine::Core::Event<>& PromotionEnded() override { return ended; }
    Engine::Core::Event<>& PromotionUpdate() override { return update; }
    Engine::Core::Event<>& LevelUp() override { return levelUp; }
    bool TryUpgradeTime() override { return false; }
    void TryActivatePromotion(int32_t) override {}
    std::pair<uint32_t, float> GetUpgradeData(int32_t) override { return {}; }
    Student::IStudentSpawnPromotionData* GetStudentSpawnPromotionData(int32_t) override { return nullptr; }
    int32_t GetStudentSpawnPromotionIndex(Student::IStudentSpawnPromotionData*) override { return 0; }
    bool IsPromotionActive(Student::IStudentSpawnPromotionData*& p) override {
        p = nullptr;
        return false;
    }
    float StudentsPerMinute() const override { return 60 / interval; }
    float StudentSpawnInterval() const override { return interval; }
    int32_t CurrentLevel() const override { return 0; }
    int32_t MaxLevel() const override { return 0; }
    bool IsMaxLevel() const override { return true; }
    float EvaluationModifier() const override { return 0; }
    IResource* UpgradeResource() const override { return nullptr; }
    Ads::IRewardAd* RewardAd() const override { return nullptr; }
    int32_t PromotionElapsedSeconds() const override { return 0; }
    uint32_t MaxFreeAdPromotion() const override { return maxFreeAdPromotion; }
    bool CanUseFreeAdPromotion() const override { return true; }

    float interval = 1;
    uint32_t maxFreeAdPromotion = 0;

private:
    Engine::Core::Event<> changed, ended, update, levelUp;
    Engine::Core::Event<Student::IStudentSpawnPromotionData*> started;
};

class FakeEvaluation final : public Framework::Core::BaseComponent<IAcademyEvaluation>, public IAcademyEvaluation {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<Student::IStudent*, const std::string&>& NewReview() override { return newReview; }
    float ApprovalRating() const override { return rating; }
    const std::vector<StudentReview>& AllReviews() const override { return reviews; }
    int32_t ReviewCap() const override { return 0; }
    void Review(float newRating) {
        rating = newRating;
        newReview.Raise(nullptr, std::string("fine"));
    }
    float rating = 1;

private:
    Engine::Core::Event<Student::IStudent*, const std::string&> newReview;
    std::vector<StudentReview> reviews;
};

// A bank that takes every transaction, or none, and only logs them: no balances, no events.
class FakeBank final : public GameTestSupport::FakeBank {
public:
    FakeBank() {
        keepBalances = false;
        raiseEvents = false;
    }
};

// A day clock whose answer a test sets.
class FakeDateManager final : public GameTestSupport::FakeDateManager {
public:
    FakeDateManager() { followClock = false; }
};

using GameTestSupport::FakeAdManager;

// A placement whose ad is shown by the test raising AdSuccess, or at once while its ad service
// skips ads.
class FakeRewardAd final : public GameTestSupport::FakeRewardAd {
public:
    FakeRewardAd() {
        unit = "enrolment";
        service = &adManager;
    }
    FakeAdManager adManager;
};

inline void RegisterFakes() {
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<FakeGameManager>("StudentFakeGameManager");
    r.RegisterComponent<FakeStationManager>("StudentFakeStationManager");
    r.RegisterComponent<FakeSaveGame>("StudentFakeSaveGame");
    r.RegisterComponent<FakeSpawnInterval>("StudentFakeSpawnInterval");
    r.RegisterComponent<FakeEvaluation>("StudentFakeEvaluation");
    r.RegisterComponent<FakeBank>("StudentFakeBank");
    r.RegisterComponent<FakeDateManager>("StudentFakeDateManager");
    r.RegisterComponent<FakeStationStatistics>("StudentFakeStationStatistics");
    r.RegisterComponent<FakeRewardAd>("StudentFakeRewardAd");
    r.RegisterComponent<FakeStudentManager>("StudentFakeStudentManager");
}

}  // namespace StudentTests
