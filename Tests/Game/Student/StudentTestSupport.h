#pragma once
// Stand-ins for the services the students use that other features provide: the game loop, the
// stations, the save service, the approval rating, the bank, the day clock and the rewarded ad.
// Each is a scene component providing its contract, registered under its class name.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAcademyEvaluation.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IDateManager.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/Station/IStationStatistics.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Core/Stats/FloatStat.h"

namespace StudentTests {

using namespace Game::Abstraction;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentState;
using Game::Abstraction::Student::StudentSubState;

// The game loop's share of the students (Part of the game manager): it keeps the list of
// students in the academy, and each frame, last to first, moves each along its path or starts
// its next leg, routes free students, and releases those that have walked out.
class FakeGameManager final : public Framework::Core::BaseComponent<IGameManager>, public IGameManager {
public:
    template <class V>
    void Fields(V& v) {
        v("runLoop", runLoop);
        v("speed", speed);
        v("listen", listen);
        v("patience", patience);
    }
    Engine::Core::Event<>& GameInitialized() override { return gameInitialized; }
    Engine::Core::Event<int32_t>& InitializationProgressionChanged() override { return progress; }
    Engine::Core::Event<>& GameStopChanged() override { return stopChanged; }
    Engine::Core::Event<bool>& GameFocusChanged() override { return focus; }
    void SetTimeScale(float, bool stopGame) override { stopped = stopGame; }
    void SetTimeScale(float, float, bool stopGame) override { stopped = stopGame; }
    const std::vector<Student::IStudent*>& Students() const override { return students; }
    void PauseGame(bool) override {}
    bool IsPaused() const override { return false; }
    bool IsStopped() const override { return stopped; }
    IStat<float>* StudentMovementSpeed() const override { return nullptr; }
    // The queue patience, when the scene gives one.
    IStat<float>* StudentQueuePatience() const override {
        if (patience <= 0) return nullptr;
        patienceStat.SetValue(patience);
        return &patienceStat;
    }

    std::vector<Student::IStudent*> students;
    bool stopped = false;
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
                        const auto p = s->Position();
                        const auto& start = map->MapCells().at(map->Grid()->WorldToCell({p.x, p.y, 0}));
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

    Engine::Core::Event<> gameInitialized, stopChanged;
    Engine::Core::Event<int32_t> progress;
    Engine::Core::Event<bool> focus;
    Student::IStudentManager* studentManager = nullptr;
    Station::IStudentStationManager* stations = nullptr;
};

// A station seen only through its state: whether it is a main room and the experience it gives.
class FakeStationState final : public Station::IStudentStationState {
public:
    Engine::Core::Event<>& StateChanged() override { return stateChanged; }
    Engine::Core::Event<IStudentStationState*>& StationUnlocked() override { return stationUnlocked; }
    Engine::Core::Event<IStudentStationState*>& StationCompleted() override { return stationCompleted; }
    Engine::Core::Event<int32_t>& SeatUnlocked() override { return seatUnlocked; }
    Engine::Core::Event<float, int32_t>& ProcessingTimeChanged() override { return processingTimeChanged; }
    bool TryUnlockSeat() override { return false; }
    bool TryUpgradeProcessingTime(int32_t) override { return false; }
    float GetProcessingTime(int32_t, bool) override { return 0; }
    int32_t GetProcessingTimeUpgradeLevel(int32_t) override { return 0; }
    bool IsProcessingTimeMaxLevel(int32_t) override { return false; }
    bool DidStudentPass() override { return true; }
    Station::IStudentStationData* BaseData() const override { return nullptr; }
    int32_t UnlockedSeats() const override { return 1; }
    int32_t SuccessChance() const override { return 100; }
    uint64_t RewardAmount() const override { return 0; }
    IResource* RewardResource() const override { return nullptr; }
    bool IsUnlocked() const override { return unlocked; }
    Station::IStudentStationSettings* Settings() const override { return nullptr; }
    Station::IStudentStationPathSettings* PathSettings() const override { return nullptr; }
    const std::vector<Station::IStudentSeatInfo*>& SeatInfo() const override { return seats; }
    bool IsQueueFull() const override { return queueFull; }
    int32_t Index() const override { return 0; }
    bool IsMainRoom() const override { return mainRoom; }
    float Xp() const override { return xp; }
    bool IsStationCompleted() const override { return false; }
    const Framework::Abstraction::IIdentifier& Identifier() const override { return *identifier; }

    bool mainRoom = true;
    bool unlocked = true;
    bool queueFull = false;
    float xp = 10;
    const Framework::Abstraction::IIdentifier* identifier = nullptr;
    Engine::Core::Event<IStudentStationState*> stationUnlocked;

private:
    Engine::Core::Event<> stateChanged;
    Engine::Core::Event<IStudentStationState*> stationCompleted;
    Engine::Core::Event<int32_t> seatUnlocked;
    Engine::Core::Event<float, int32_t> processingTimeChanged;
    std::vector<Station::IStudentSeatInfo*> seats;
};

class FakeStation final : public Station::IStudentStation {
public:
    Engine::Core::Event<>& Initialized() override { return initialized; }
    Engine::Core::Event<IStudentStation*, IStudent*>& StudentFinished() override { return finished; }
    Engine::Core::Event<>& StudentEnteredQueue() override { return entered; }
    void DoWork() override {}
    void EnqueueStudent(IStudent*) override {}
    void MoveToStation(IStudent*) override {}
    const std::string& Name() const override { return name; }
    Station::IStudentStationState* State() const override { return const_cast<FakeStationState*>(&state); }
    Engine::Core::Vec3Int StationEntrance() const override { return {}; }
    const std::vector<Engine::Core::Vec3Int>& PathToQueuePosition() const override { return path; }
    Engine::Core::Vec3 WorldPosition() const override { return {}; }

    std::string name = "Room";
    FakeStationState state;

private:
    Engine::Core::Event<> initialized, entered;
    Engine::Core::Event<IStudentStation*, IStudent*> finished;
    std::vector<Engine::Core::Vec3Int> path;
};

// No stations yet: a free student leaves at once by the exit cells, as the station manager
// sends a student whose main room is locked.
class FakeStationManager final : public Framework::Core::BaseComponent<Station::IStudentStationManager>,
                                 public Station::IStudentStationManager {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<Station::IStudentStationState*>& StationCompleted() override { return completed; }
    Engine::Core::Event<Station::IStudentStation*, IStudent*>& StudentFinished() override { return finished; }
    Engine::Core::Event<IStudent*>& StudentLeaveAcademy() override { return leave; }
    Engine::Core::Routine Initialize() override { co_return; }
    void AssignStationToStudent(IStudent*) override {}
    void RestoreStudent(IStudent* s) override { restored.push_back(s); }
    void MoveStudentToStation(IStudent* s) override { LeaveAcademy(s, StudentSubState::Finished, {}); }
    Station::IStudentStation* GetStation(const std::string&) override { return nullptr; }
    bool TryGetStation(const std::string&, Station::IStudentStation*& s) override {
        s = nullptr;
        return false;
    }
    bool TryGetStation(const Framework::Abstraction::IIdentifier& id, Station::IStudentStation*& s) override {
        s = nullptr;
        for (auto* st : stations)
            if (st->State()->Identifier().Equals(id)) s = st;
        return s != nullptr;
    }
    void LeaveAcademy(IStudent* s, StudentSubState subState, std::span<const Engine::Core::Vec3Int>) override {
        s->SetSubState(subState);
        if (auto* students = Resolve<Student::IStudentManager>())
            for (const auto& c : students->ExitCells()) s->DestinationQueue()->Enqueue(c.cellId);
        s->SetState(StudentState::Leaving);
        leave.Raise(s);
    }
    void AddStationModification(Station::StationModificationType, IStatModification*) override {}
    const std::vector<Station::IStudentStation*>& MainStations() const override { return stations; }
    const std::vector<Station::IStudentStation*>& SideStations() const override { return none; }

    std::vector<Station::IStudentStation*> stations;
    std::vector<IStudent*> restored;
    Engine::Core::Event<Station::IStudentStation*, IStudent*> finished;

private:
    Engine::Core::Event<Station::IStudentStationState*> completed;
    Engine::Core::Event<IStudent*> leave;
    std::vector<Station::IStudentStation*> none;
};

// Records kept as their JSON texts, as the save file keeps them.
class FakeSaveGame final : public Framework::Core::BaseComponent<ISaveGame>, public ISaveGame {
public:
    template <class V>
    void Fields(V&) {}
    void Initialize(const std::string&) override {}
    void SaveGame(float delay) override { saveDelays.push_back(delay); }
    Engine::Core::Routine SaveGame() override { co_return; }
    Engine::Core::Routine LoadGame() override { co_return; }
    bool SaveStateJson(const std::string& id, const std::string& json) override {
        records[id] = json;
        return true;
    }
    bool RestoreStateJson(const std::string& id, std::string& json) override {
        auto it = records.find(id);
        if (it == records.end()) return false;
        json = it->second;
        return true;
    }
    void RestoreAllState() override {}
    void PauseSaveGame(bool, const std::string&) override {}
    Engine::Core::Routine ResetSave() override { co_return; }
    Engine::Core::DateTime LastSaveDate() const override { return lastSave; }
    Engine::Core::TimeSpan PlayTime() const override { return {}; }

    std::map<std::string, std::string> records;
    std::vector<float> saveDelays;
    Engine::Core::DateTime lastSave;
};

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
    uint32_t MaxFreeAdPromotion() const override { return 0; }
    bool CanUseFreeAdPromotion() const override { return true; }

    float interval = 1;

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

class FakeBank final : public Framework::Core::BaseComponent<IBank>, public IBank {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<>& DataLoaded() override { return dataLoaded; }
    Engine::Core::Event<const BankTransaction&, uint64_t>& TransactionPerformed() override { return performed; }
    Engine::Core::Event<const BankTransaction&>& TransactionFailed() override { return failed; }
    Engine::Core::Event<std::span<const BankTransaction>>& TransactionsFailed() override { return batchFailed; }
    bool TryPerformTransaction(const BankTransaction& t) override {
        log.push_back(t);
        return accept;
    }
    bool TryPerformTransaction(std::span<const BankTransaction> ts) override {
        for (const auto& t : ts) log.push_back(t);
        return accept;
    }
    bool ValidateTransaction(const BankTransaction&) override { return accept; }
    bool ValidateTransaction(std::span<const BankTransaction>) override { return accept; }
    uint64_t GetResource(IResource* r) override {
        const auto it = balances.find(r);
        return it == balances.end() ? 0 : it->second;
    }

    std::vector<BankTransaction> log;
    std::map<const IResource*, uint64_t> balances;  // what GetResource reads; not changed by transactions
    bool accept = true;

private:
    Engine::Core::Event<> dataLoaded;
    Engine::Core::Event<const BankTransaction&, uint64_t> performed;
    Engine::Core::Event<const BankTransaction&> failed;
    Engine::Core::Event<std::span<const BankTransaction>> batchFailed;
};

class FakeDateManager final : public Framework::Core::BaseComponent<IDateManager>, public IDateManager {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<>& NewDay() override { return newDay; }
    void Initialize() override {}
    bool HasDayPassed(Engine::Core::DateTime) override { return dayPassed; }
    Engine::Core::DateTime DayStart() const override { return {}; }
    Engine::Core::DateTime DayEnd() const override { return {}; }
    bool dayPassed = false;
    Engine::Core::Event<> newDay;
};

class FakeStationStatistics final : public Framework::Core::BaseComponent<Station::IStationStatistics>,
                                    public Station::IStationStatistics {
public:
    template <class V>
    void Fields(V& v) {
        v("income", income);
    }
    uint64_t GetIncomePerMinute(IResource*) override { return income; }
    uint64_t income = 0;
};

class FakeAdManager final : public IAdManager {
public:
    Engine::Core::Event<>& Initialized() override { return e0; }
    Engine::Core::Event<>& SkipAdsChanged() override { return e1; }
    Engine::Core::Event<>& AdWatched() override { return e2; }
    Engine::Core::Event<const std::string&>& AdLoaded() override { return s0; }
    Engine::Core::Event<const std::string&, const std::string&>& AdLoadFailed() override { return ss0; }
    Engine::Core::Event<const std::string&>& AdDisplayed() override { return s1; }
    Engine::Core::Event<const std::string&, const std::string&>& AdDisplayFailed() override { return ss1; }
    Engine::Core::Event<const std::string&>& AdClicked() override { return s2; }
    Engine::Core::Event<const std::string&>& AdHidden() override { return s3; }
    Engine::Core::Event<const std::string&>& AdReceivedReward() override { return s4; }
    Engine::Core::Event<const RevenuePaidEventArgs&>& AdRevenuePaid() override { return revenue; }
    void Initialize() override {}
    void Register(Ads::IRewardAd*) override {}
    void EnableSkipAds() override { skip = true; }
    bool SkipAds() const override { return skip; }
    const std::string& SdkName() const override { return name; }
    bool skip = false;

private:
    Engine::Core::Event<> e0, e1, e2;
    Engine::Core::Event<const std::string&> s0, s1, s2, s3, s4;
    Engine::Core::Event<const std::string&, const std::string&> ss0, ss1;
    Engine::Core::Event<const RevenuePaidEventArgs&> revenue;
    std::string name = "test";
};

// A placement whose ad is shown by the test raising AdSuccess.
class FakeRewardAd final : public Framework::Core::BaseComponent<>, public Ads::IRewardAd {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<>& AdSuccess() override { return success; }
    Engine::Core::Event<>& AdFailed() override { return failedEvent; }
    Engine::Core::Event<>& AdLoaded() override { return loaded; }
    void ShowAd() override {
        ++shown;
        if (adManager.SkipAds()) success.Raise();
    }
    bool AdIsReady() const override { return true; }
    IAdManager* AdManager() const override { return const_cast<FakeAdManager*>(&adManager); }
    const std::string& AdUnit() const override { return unit; }
    int shown = 0;
    FakeAdManager adManager;
    Engine::Core::Event<> success;

private:
    Engine::Core::Event<> failedEvent, loaded;
    std::string unit = "enrolment";
};

// Students released on demand, for the listeners of the student manager.
class FakeStudentManager final : public Framework::Core::BaseComponent<Student::IStudentManager>,
                                 public Student::IStudentManager {
public:
    template <class V>
    void Fields(V&) {}
    Engine::Core::Event<IStudent*>& StudentSpawned() override { return spawned; }
    Engine::Core::Event<IStudent*>& StudentReleased() override { return released; }
    Engine::Core::Routine Initialize() override { co_return; }
    void ReleaseStudent(IStudent* s) override { released.Raise(s); }
    IStudent* SpawnStudent() override { return nullptr; }
    const std::vector<MapCell>& SpawnCells() const override { return cells; }
    const std::vector<MapCell>& ExitCells() const override { return cells; }

private:
    Engine::Core::Event<IStudent*> spawned, released;
    std::vector<MapCell> cells;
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
